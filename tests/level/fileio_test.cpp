/*
 * Tests fileio::writeFileAtomic and the readers readHead, readExactHead and readSized against real
 * files in a throwaway TempAppDir. The write tests check that a save either replaces all of the
 * file's bytes or leaves the old file as it was, keeps the file's mode, owner, group, access list,
 * extended attributes and any symbolic link leading to it, and leaves no other file behind. Cases
 * that need another user run in a child through runInChild, and several run only as root, since
 * only root may hand files to other users. The read tests check that missing, wrongly sized and
 * non-plain files are told apart without blocking.
 */
#include "level/fileio.h"
#include "support/childprocess.h"
#include "support/filesizelimit.h"
#include "support/tempappdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// The result of chmod is ignored; the tests read the mode back through modeOf where it matters.
void setMode(const QString &path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// On failure the zeroed struct comes back, so a missing file reads as mode 0, owner 0 and group 0.
struct stat statusOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

mode_t modeOf(const QString &path)
{
    // The 07777 mask keeps the permission bits together with the setuid, setgid and sticky bits,
    // and drops the file type.
    return statusOf(path).st_mode & 07777;
}

// Names that are no valid UTF-8 cannot go through a QString: these take bytes.
QByteArray readBytes(const QByteArray &path)
{
    // 64 bytes are enough for any content these tests write through a byte name.
    char bytes[64];
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    const ssize_t got = fd < 0 ? -1 : ::read(fd, bytes, sizeof bytes);
    if (fd >= 0)
        ::close(fd);
    // A failed open or read gives an empty array, the same as an empty file.
    return got < 0 ? QByteArray() : QByteArray(bytes, got);
}

bool isLink(const QByteArray &path)
{
    struct stat status {};
    // lstat looks at the link itself rather than what it leads to, so this stays true for a
    // dangling link.
    return ::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

QByteArray attribute(const QByteArray &path, const char *name)
{
    char value[256];
    // getxattr follows links; values longer than 256 bytes, or any error, give an empty array.
    const ssize_t got = ::getxattr(path.constData(), name, value, sizeof value);
    return got < 0 ? QByteArray() : QByteArray(value, got);
}

// An access list as the system keeps it in system.posix_acl_access, which
// `getfacl` shows: a version, then each entry, little-endian.
QByteArray accessList(std::initializer_list<posix_acl_xattr_entry> entries)
{
    QByteArray list;
    // Each field is turned to little-endian at its own width before its raw bytes are appended,
    // giving the layout the kernel expects for system.posix_acl_access.
    const auto append = [&list](auto value) {
        value = qToLittleEndian(value);
        list.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    // The list opens with a 32-bit version number, followed by one tag, permission and id triple
    // per entry.
    append(quint32(POSIX_ACL_XATTR_VERSION));
    for (const auto &entry : entries) {
        append(entry.e_tag);
        append(entry.e_perm);
        append(entry.e_id);
    }
    return list;
}

// A user and a group with no entry in the user database: only root may give
// a file to them.
constexpr uid_t kDesignerId = 1001;
constexpr gid_t kTeamGroupId = 1001;
} // namespace

TEST(FileIo, AtomicWriteReplacesWholeFile)
{
    TempAppDir dir;
    dir.write("a.bin", QByteArray(1000, 'x'));
    // A 1000-byte file becomes 3 bytes, so no tail of the old content may survive.
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("a.bin"), "abc"));
    EXPECT_EQ(dir.read("a.bin"), QByteArray("abc"));
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("new.bin"), QByteArray()));
    EXPECT_TRUE(dir.exists("new.bin"));
    // The exact listing shows that no temporary file stays beside the saved ones.
    EXPECT_EQ(dir.entries(), (QStringList{"a.bin", "new.bin"}));
}

TEST(FileIo, WriteKeepsPermissionsAndLinks)
{
    TempAppDir dir;
    dir.write("kept.bin", "old");
    setMode(dir.file("kept.bin"), 0640);
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("kept.bin"), "new"));
    EXPECT_EQ(modeOf(dir.file("kept.bin")), 0640u);

    // umask can only be read by setting it, so it is set to 0 and at once put back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("fresh.bin"), "new"));
    // A file created fresh gets 0666 less the umask, e.g. 0644 under umask 022.
    EXPECT_EQ(modeOf(dir.file("fresh.bin")), 0666u & ~mask);

    // A link stays a link; the file it names gets the bytes.
    dir.write("target.bin", "old");
    ASSERT_TRUE(QFile::link(dir.file("target.bin"), dir.file("link.bin")));
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("link.bin"), "new"));
    EXPECT_TRUE(QFileInfo(dir.file("link.bin")).isSymLink());
    EXPECT_EQ(dir.read("target.bin"), QByteArray("new"));
}

TEST(FileIo, WriteRefusesReadOnlyFileMissingFolderAndFolder)
{
    TempAppDir dir;
    dir.write("ro.bin", "old");
    // Owner read only, mode 0400.
    QFile::setPermissions(dir.file("ro.bin"), QFileDevice::ReadOwner);
    dir.makeFolder("folder");
    dir.makeFifo("pipe");
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("ro.bin"), "new"));
    EXPECT_EQ(dir.read("ro.bin"), QByteArray("old"));
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("nofolder/x.bin"), "new"));
    // A missing folder is not created on the way.
    EXPECT_FALSE(dir.exists("nofolder"));
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("folder"), "new"));
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("pipe"), "new"));
    // Folders, pipes and the read-only file are all still there, and nothing else was added.
    EXPECT_EQ(dir.entries(), (QStringList{"folder", "pipe", "ro.bin"}));
}

// A disk that fills up midway: the write fails and the old file stays whole,
// with no trace of the attempt beside it.
TEST(FileIo, WriteThatCannotReachTheDiskKeepsTheOldFile)
{
    const struct {
        const char *what;
        qint64 size;
        // room is the limit handed to FileSizeLimit; it is smaller than size in every case, down
        // to 0, so the write must fail partway.
        rlim_t room;
    } cases[] = {
        {"level record", 931, 500},
        {"title text", 60, 30},
        {"title text, no room at all", 60, 0},
        {"game file", 118433, 65536},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempAppDir dir;
        const QByteArray old(c.size, 'o');
        dir.write("f", old);
        // Starts as true so that only a reported failure passes the check below.
        bool written = true;
        {
            // The inner block ends this object's lifetime before the old file is read back.
            const FileSizeLimit full(c.room);
            written = fileio::writeFileAtomic(dir.file("f"), QByteArray(c.size, 'n'));
        }
        EXPECT_FALSE(written);
        // Comparing with == prints only the message on failure, not both arrays, which reach
        // 118,433 bytes.
        EXPECT_TRUE(dir.read("f") == old) << "the old file changed";
        // No partial or temporary file may remain beside the old one.
        EXPECT_EQ(dir.entries(), QStringList{"f"});
    }
}

// Beyond a full disk: every write either saves and says so, or changes
// nothing and says so.
TEST(FileIo, WriteEdgeCases)
{
    // Each case is a lambda run in its own fresh TempAppDir, so no case sees another's files.
    const struct {
        const char *what;
        std::function<void(const TempAppDir &)> check;
    } cases[] = {
        {"a name of the longest length a folder takes",
         [](const TempAppDir &dir) {
             // NAME_MAX − 4 letters plus ".qea" make exactly NAME_MAX, e.g. 255 on Linux, so no
             // longer name can exist in the folder.
             const QString name = QString(NAME_MAX - 4, 'Q') + ".qea";
             dir.write(name, "old");
             ASSERT_TRUE(dir.exists(name));
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file(name), "new"));
             EXPECT_EQ(dir.read(name), QByteArray("new"));
             EXPECT_EQ(dir.entries(), QStringList{name});
         }},
        {"a folder that may be written and searched, not read",
         [](const TempAppDir &dir) {
             dir.write("drop/QETAP.1", "old");
             if (::geteuid() == 0) { // the folder is nobody's, whom its permissions bind
                 ::chown(QFile::encodeName(dir.file("drop")).constData(), kUnprivilegedId, kUnprivilegedId);
                 ::chown(QFile::encodeName(dir.file("drop/QETAP.1")).constData(), kUnprivilegedId, kUnprivilegedId);
             }
             // 0300 lets the owner create, delete and reach entries by name but not list the
             // folder; either a save or a reported failure passes, as long as the answer matches
             // the file.
             setMode(dir.file("drop"), 0300);
             // Entered first: the folders above it need not let nobody through.
             const int status = runInChild([&dir] {
                 // The child enters the folder before dropping privileges, then names the file
                 // relative to it.
                 if (::chdir(QFile::encodeName(dir.file("drop")).constData()) != 0 || !becomeUnprivileged())
                     return 2;
                 // The exit code carries the outcome: 1 saved, 0 refused, 2 the setup failed.
                 return fileio::writeFileAtomic("QETAP.1", "new") ? 1 : 0;
             });
             // The mode goes back to 0700 so the parent can read the folder and TempAppDir can
             // clear it.
             setMode(dir.file("drop"), 0700);
             // A crash, or the setup failure code 2, fails the case outright.
             ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << status;
             const bool saved = WEXITSTATUS(status) == 1;
             EXPECT_EQ(dir.read("drop/QETAP.1"), saved ? QByteArray("new") : QByteArray("old")) << "saved: " << saved;
             EXPECT_EQ(dir.entries("drop"), QStringList{"QETAP.1"});
         }},
        {"a write ended midway by a kill",
         [](const TempAppDir &dir) {
             dir.write("QETAP.1", "old");
             const int status = runInChild([&dir] {
                 // A soft file size limit of 100 bytes, with no hard limit, so the 931-byte write
                 // goes past it.
                 const rlimit limit{100, RLIM_INFINITY};
                 ::setrlimit(RLIMIT_FSIZE, &limit);
                 // The kill would leave a core file in the build tree.
                 const rlimit noCore{0, 0};
                 ::setrlimit(RLIMIT_CORE, &noCore);
                 // With the default action for SIGXFSZ, crossing the limit kills the child instead
                 // of making write fail.
                 std::signal(SIGXFSZ, SIG_DFL);
                 fileio::writeFileAtomic(dir.file("QETAP.1"), QByteArray(931, 'n'));
                 // Reached only if the child survives, which the next check treats as a failure.
                 return 0;
             });
             ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
             EXPECT_EQ(dir.read("QETAP.1"), QByteArray("old"));
             // What the kill left is hidden, so no file dialog lists it, and
             // matches none of the editor's filters.
             QStringList left = dir.entries();
             // What remains after removing the level file is whatever the killed write left
             // behind.
             left.removeOne("QETAP.1");
             // Exactly one leftover: the killed save may leave its own partial file, but nothing
             // more.
             ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
             EXPECT_TRUE(left[0].startsWith('.')) << left[0].toStdString();
             // QDir::Files without QDir::Hidden skips names starting with a dot, so a listing that
             // ignores hidden files shows only the level file.
             EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"QETAP.1"});
             for (const char *filter : {"QETAP.*", "*.qea", "*.xex"})
                 EXPECT_FALSE(QDir::match(filter, left[0])) << filter;
         }},
        {"a relative link inside a linked folder",
         [](const TempAppDir &dir) {
             // The system takes the relative link from where the folder link
             // leads, not from the path as written: app/common is a decoy.
             dir.write("../data/common/QETAP.1", "old");
             // Layout: data/common/QETAP.1 is the real file; app/ETAPY links to data/levels, and
             // data/levels/QETAP.1 links to ../common/QETAP.1. Taken from data/levels that reaches
             // data/common; taken from app/ETAPY as written it would reach the empty app/common.
             dir.makeFolder("../data/levels");
             dir.makeFolder("common");
             const QByteArray levels = QFile::encodeName(dir.parent() + "/data/levels");
             const QByteArray folderLink = QFile::encodeName(dir.file("ETAPY"));
             ASSERT_EQ(::symlink(levels.constData(), folderLink.constData()), 0);
             ASSERT_EQ(::symlink("../common/QETAP.1", (levels + "/QETAP.1").constData()), 0);
             // The bytes must land in data/common, with app/common still empty and both links
             // still links.
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file("ETAPY/QETAP.1"), "new"));
             EXPECT_EQ(dir.read("../data/common/QETAP.1"), QByteArray("new"));
             EXPECT_EQ(dir.entries("../data/common"), QStringList{"QETAP.1"});
             EXPECT_TRUE(dir.entries("common").isEmpty());
             EXPECT_TRUE(isLink(folderLink));
             EXPECT_TRUE(isLink(levels + "/QETAP.1"));
         }},
        {"a link to a missing file whose name is no UTF-8",
         [](const TempAppDir &dir) {
             const QByteArray link = QFile::encodeName(dir.file("QETAP.1"));
             // The link's target is a relative name holding byte 0xB3, which is not valid UTF-8,
             // and it does not exist yet.
             ASSERT_EQ(::symlink("zb\xb3" "d.f", link.constData()), 0);
             // Writing through a dangling link creates the file it names.
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file("QETAP.1"), "new"));
             const QByteArray target = QFile::encodeName(dir.path()) + "/zb\xb3" "d.f";
             EXPECT_EQ(readBytes(target), QByteArray("new"));
             EXPECT_TRUE(isLink(link));
             // The name decoded through QString carries U+FFFD in place of the bad byte; no such
             // file may exist, so nothing was written under a mangled name.
             EXPECT_FALSE(dir.exists(QString::fromUtf8("zb\xb3" "d.f"))) << "a name with U+FFFD in it";
             ::unlink(target.constData()); // a name that the folder's clean-up, through QString, misses
         }},
        {"links that lead nowhere: a loop, a missing folder",
         [](const TempAppDir &dir) {
             const QByteArray app = QFile::encodeName(dir.path());
             // a and b point at each other, a loop the system refuses to resolve.
             ASSERT_EQ(::symlink("b", (app + "/a").constData()), 0);
             ASSERT_EQ(::symlink("a", (app + "/b").constData()), 0);
             // c points into a folder that does not exist.
             ASSERT_EQ(::symlink("nofolder/QETAP.1", (app + "/c").constData()), 0);
             EXPECT_FALSE(fileio::writeFileAtomic(dir.file("a"), "new"));
             EXPECT_FALSE(fileio::writeFileAtomic(dir.file("c"), "new"));
             // Both writes fail, nothing new appears, and all three links stay links.
             EXPECT_EQ(dir.entries(), (QStringList{"a", "b", "c"}));
             for (const char *name : {"/a", "/b", "/c"})
                 EXPECT_TRUE(isLink(app + name)) << name;
         }},
        {"a shared folder such as /tmp: the writer's own links and the folder owner's",
         [](const TempAppDir &dir) {
             dir.write("mine/QETAP.1", "old");
             dir.write("mine/QETAP.2", "old");
             dir.makeFolder("shared");
             // Sticky and writable by everyone, as /tmp is.
             setMode(dir.file("shared"), 01777);
             const QByteArray shared = QFile::encodeName(dir.file("shared"));
             // A link created by the writer itself, so the writer owns both the link and the
             // folder.
             ASSERT_EQ(::symlink("../mine/QETAP.1", (shared + "/QETAP.1").constData()), 0);
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file("shared/QETAP.1"), "new"));
             EXPECT_EQ(dir.read("mine/QETAP.1"), QByteArray("new"));
             if (::geteuid() != 0)
                 return; // only root may give a link to another user
             // The folder's owner made it, not the writer.
             ASSERT_EQ(::symlink("../mine/QETAP.2", (shared + "/QETAP.2").constData()), 0);
             ::lchown((shared + "/QETAP.2").constData(), kDesignerId, kTeamGroupId);
             ::chown(shared.constData(), kDesignerId, kTeamGroupId);
             // The link and the folder now share an owner other than the writer, and the save is
             // still expected to follow the link.
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file("shared/QETAP.2"), "new"));
             EXPECT_EQ(dir.read("mine/QETAP.2"), QByteArray("new"));
             EXPECT_EQ(dir.entries("shared"), (QStringList{"QETAP.1", "QETAP.2"}));
         }},
        {"a link that another user planted in a folder writable by others",
         [](const TempAppDir &dir) {
             if (::geteuid() != 0)
                 return; // only root may give a link to another user
             dir.makeFolder("shared");
             const QByteArray shared = QFile::encodeName(dir.file("shared"));
             // The planted link belongs to neither the writer, root, nor the folder's owner.
             const QByteArray planted = shared + "/QETAP.1";
             ASSERT_EQ(::symlink("../mine/QETAP.1", planted.constData()), 0);
             ::lchown(planted.constData(), kUnprivilegedId, kUnprivilegedId);
             // The designer's level folder a link to the shared folder.
             ASSERT_TRUE(QFile::link(dir.file("shared"), dir.file("ETAPY")));
             // Refused only where the folder is sticky as well, as the kernel has it.
             const struct {
                 mode_t mode;
                 bool followed;
             } folders[] = {{01777, false}, {0777, true}, {01770, true}};
             for (const auto &folder : folders) {
                 SCOPED_TRACE(QString::number(folder.mode, 8).toStdString());
                 setMode(dir.file("shared"), folder.mode);
                 // The folder is reached both directly and through the ETAPY link, and both must
                 // give the same answer.
                 for (const QString &path : {dir.file("shared/QETAP.1"), dir.file("ETAPY/QETAP.1")}) {
                     // The target is reset before each write, so a follow shows as "new".
                     dir.write("mine/QETAP.1", "old");
                     EXPECT_EQ(fileio::writeFileAtomic(path, "new"), folder.followed) << path.toStdString();
                     EXPECT_EQ(dir.read("mine/QETAP.1"), folder.followed ? QByteArray("new") : QByteArray("old"));
                     // Whatever the answer, the planted link stays and no file appears in either
                     // folder.
                     EXPECT_TRUE(isLink(planted));
                     EXPECT_EQ(dir.entries("shared"), QStringList{"QETAP.1"});
                     EXPECT_EQ(dir.entries("mine"), QStringList{"QETAP.1"});
                 }
             }
         }},
        {"a team folder's file of another owner, written by one in its group",
         [](const TempAppDir &dir) {
             if (::geteuid() != 0)
                 return; // only root may give a file to another user
             dir.write("team/QETAP.1", "old");
             const QByteArray folder = QFile::encodeName(dir.file("team"));
             const QByteArray file = folder + "/QETAP.1";
             ::chown(folder.constData(), kDesignerId, kTeamGroupId);
             ::chown(file.constData(), kDesignerId, kTeamGroupId);
             // Folder 0770 and file 0660 let only the owner and the group in.
             setMode(dir.file("team"), 0770);
             setMode(dir.file("team/QETAP.1"), 0660);
             // Entered first: the folders above it need not let nobody through.
             const int status = runInChild([&folder] {
                 // The child keeps the team group, so group permissions alone allow the save.
                 if (::chdir(folder.constData()) != 0 || !becomeUnprivileged({kTeamGroupId}))
                     return 2;
                 return fileio::writeFileAtomic("QETAP.1", "new") ? 1 : 0;
             });
             // The save must succeed, not merely report truthfully.
             ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
             EXPECT_EQ(dir.read("team/QETAP.1"), QByteArray("new"));
             // After a writer who does not own the file replaced it, the file keeps the team group
             // and mode 0660.
             EXPECT_EQ(statusOf(dir.file("team/QETAP.1")).st_gid, kTeamGroupId);
             EXPECT_EQ(modeOf(dir.file("team/QETAP.1")), 0660u);
         }},
        {"a file with an access list and an extended attribute",
         [](const TempAppDir &dir) {
             dir.write("QETAP.1", "old");
             const QByteArray file = QFile::encodeName(dir.file("QETAP.1"));
             // What `setfacl -m u:nobody:rw` leaves on a file of mode 0640:
             // the group keeps r--, the mode shows the list's mask rw-.
             const QByteArray list = accessList({{ACL_USER_OBJ, ACL_READ | ACL_WRITE, quint32(ACL_UNDEFINED_ID)},
                                                 {ACL_USER, ACL_READ | ACL_WRITE, kUnprivilegedId},
                                                 {ACL_GROUP_OBJ, ACL_READ, quint32(ACL_UNDEFINED_ID)},
                                                 {ACL_MASK, ACL_READ | ACL_WRITE, quint32(ACL_UNDEFINED_ID)},
                                                 {ACL_OTHER, 0, quint32(ACL_UNDEFINED_ID)}});
             // Either attribute may be missing on the file system at hand; only EOPNOTSUPP is
             // taken as the reason to skip.
             if (::setxattr(file.constData(), "system.posix_acl_access", list.constData(), size_t(list.size()), 0) != 0
                 || ::setxattr(file.constData(), "user.qe.note", "kept", 4, 0) != 0) {
                 ASSERT_EQ(errno, EOPNOTSUPP) << std::strerror(errno);
                 GTEST_SKIP() << "no access lists on this file system";
             }
             // With an access list the mode's group bits show the mask, rw-, which gives 0660
             // rather than 0640.
             ASSERT_EQ(modeOf(dir.file("QETAP.1")), 0660u);
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file("QETAP.1"), "new"));
             EXPECT_EQ(dir.read("QETAP.1"), QByteArray("new"));
             // Hex strings make a mismatch readable in the failure message.
             EXPECT_EQ(attribute(file, "system.posix_acl_access").toHex().toStdString(), list.toHex().toStdString());
             EXPECT_EQ(attribute(file, "user.qe.note"), QByteArray("kept"));
             EXPECT_EQ(modeOf(dir.file("QETAP.1")), 0660u);
         }},
        {"root replacing a designer's file",
         [](const TempAppDir &dir) {
             if (::geteuid() != 0)
                 return; // only root may give a file to another user
             dir.write("QETAP.1", "old");
             ::chown(QFile::encodeName(dir.file("QETAP.1")).constData(), kUnprivilegedId, kUnprivilegedId);
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file("QETAP.1"), "new"));
             const struct stat status = statusOf(dir.file("QETAP.1"));
             // A file that root creates belongs to root, so these checks show the saved file kept
             // the original owner and group.
             EXPECT_EQ(status.st_uid, kUnprivilegedId);
             EXPECT_EQ(status.st_gid, kUnprivilegedId);
             EXPECT_EQ(dir.read("QETAP.1"), QByteArray("new"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new TempAppDir for each case, so every case starts from an empty folder.
        const TempAppDir dir;
        c.check(dir);
    }
}

TEST(FileIo, ReadHeadTakesOnlyWhatItNeeds)
{
    TempAppDir dir;
    dir.write("f.bin", "0123456789");
    // readHead returns at most the bytes asked for, together with the file's full size.
    auto head = fileio::readHead(dir.file("f.bin"), 4);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->bytes, QByteArray("0123"));
    EXPECT_EQ(head->size, 10);
    // readExactHead returns exactly the number asked for and refuses when the file is shorter.
    EXPECT_EQ(fileio::readExactHead(dir.file("f.bin"), 10), QByteArray("0123456789"));
    EXPECT_FALSE(fileio::readExactHead(dir.file("f.bin"), 11));
    // A missing file and a folder both give no result.
    EXPECT_FALSE(fileio::readHead(dir.file("missing"), 4));
    dir.makeFolder("folder");
    EXPECT_FALSE(fileio::readHead(dir.file("folder"), 4));
}

TEST(FileIo, ReadSizedReadsOnlyAFileOfItsSize)
{
    TempAppDir dir;
    dir.write("f.bin", "0123456789");
    // When the size matches, the bytes come back whole.
    const auto exact = fileio::readSized(dir.file("f.bin"), 10);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->bytes, QByteArray("0123456789"));
    // A file one byte short or long still gives a result, with its real size and no bytes, which
    // tells a wrong size apart from a missing file.
    for (qint64 size : {9, 11}) {
        const auto other = fileio::readSized(dir.file("f.bin"), size);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->size, 10);
        EXPECT_TRUE(other->bytes.isEmpty());
    }
    EXPECT_FALSE(fileio::readSized(dir.file("missing"), 10)) << "a file gone since it was chosen";
    dir.makeFolder("folder");
    EXPECT_FALSE(fileio::readSized(dir.file("folder"), 10));
    // A path that runs through a plain file as if it were a folder gives no result, as a missing
    // file does.
    EXPECT_FALSE(fileio::readSized(dir.file("f.bin/x"), 10));
}

// What is no plain file is refused at once: a pipe that nobody writes to
// would otherwise keep the reader waiting for ever.
TEST(FileIo, ReadersRefuseWhatIsNoPlainFileWithoutWaiting)
{
    TempAppDir dir;
    dir.makeFifo("pipe");
    dir.write("unreadable", QByteArray(10, 'x'));
    // All permission bits cleared.
    QFile::setPermissions(dir.file("unreadable"), {});
    // /dev/zero never ends, so reading it until the end would never finish.
    QStringList paths = {dir.file("pipe"), QStringLiteral("/dev/zero")};
    // Root opens the file despite its mode, so it is tested as unreadable only where the open
    // really fails.
    if (!QFile(dir.file("unreadable")).open(QIODevice::ReadOnly)) // root reads it all the same
        paths << dir.file("unreadable");
    for (const QString &path : std::as_const(paths)) {
        SCOPED_TRACE(path.toStdString());
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(fileio::readHead(path, 10));
        EXPECT_FALSE(fileio::readExactHead(path, 10));
        // A file is there, only not one to read: not a missing one.
        const auto sized = fileio::readSized(path, 10);
        ASSERT_TRUE(sized);
        EXPECT_TRUE(sized->bytes.isEmpty());
        // Each path must be refused within a second; an open that blocked on the pipe would not
        // return at all.
        EXPECT_LT(clock.elapsed(), 1000);
    }
}

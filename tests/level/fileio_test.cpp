#include "level/fileio.h"
#include "support/childprocess.h"
#include "support/filesizelimit.h"
#include "support/tempappdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <climits>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Everything in the folder, hidden files included.
QStringList entries(const TempAppDir &dir, const QString &folder = QString())
{
    return QDir(dir.file(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void setMode(const QString &path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

mode_t modeOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}
} // namespace

TEST(FileIo, AtomicWriteReplacesWholeFile)
{
    TempAppDir dir;
    dir.write("a.bin", QByteArray(1000, 'x'));
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("a.bin"), "abc"));
    EXPECT_EQ(dir.read("a.bin"), QByteArray("abc"));
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("new.bin"), QByteArray()));
    EXPECT_TRUE(dir.exists("new.bin"));
    EXPECT_EQ(entries(dir), (QStringList{"a.bin", "new.bin"}));
}

TEST(FileIo, WriteKeepsPermissionsAndLinks)
{
    TempAppDir dir;
    dir.write("kept.bin", "old");
    ::chmod(QFile::encodeName(dir.file("kept.bin")).constData(), 0640);
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("kept.bin"), "new"));
    EXPECT_EQ(modeOf(dir.file("kept.bin")), 0640u);

    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("fresh.bin"), "new"));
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
    QFile::setPermissions(dir.file("ro.bin"), QFileDevice::ReadOwner);
    dir.makeFolder("folder");
    dir.makeFifo("pipe");
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("ro.bin"), "new"));
    EXPECT_EQ(dir.read("ro.bin"), QByteArray("old"));
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("nofolder/x.bin"), "new"));
    EXPECT_FALSE(dir.exists("nofolder"));
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("folder"), "new"));
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("pipe"), "new"));
    EXPECT_EQ(entries(dir), (QStringList{"folder", "pipe", "ro.bin"}));
}

// A disk that fills up midway: the write fails and the old file stays whole,
// with no trace of the attempt beside it.
TEST(FileIo, WriteThatCannotReachTheDiskKeepsTheOldFile)
{
    const struct {
        const char *what;
        qint64 size;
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
        bool written = true;
        {
            const FileSizeLimit full(c.room);
            written = fileio::writeFileAtomic(dir.file("f"), QByteArray(c.size, 'n'));
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(dir.read("f") == old) << "the old file changed";
        EXPECT_EQ(entries(dir), QStringList{"f"});
    }
}

// Beyond a full disk: every write either saves and says so, or changes
// nothing and says so.
TEST(FileIo, WriteEdgeCases)
{
    const struct {
        const char *what;
        std::function<void(const TempAppDir &)> check;
    } cases[] = {
        {"a name of the longest length a folder takes",
         [](const TempAppDir &dir) {
             const QString name = QString(NAME_MAX - 4, 'Q') + ".qea";
             dir.write(name, "old");
             ASSERT_TRUE(dir.exists(name));
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file(name), "new"));
             EXPECT_EQ(dir.read(name), QByteArray("new"));
             EXPECT_EQ(entries(dir), QStringList{name});
         }},
        {"a folder that may be written and searched, not read",
         [](const TempAppDir &dir) {
             dir.write("drop/QETAP.1", "old");
             if (::geteuid() == 0) { // the folder is nobody's, whom its permissions bind
                 ::chown(QFile::encodeName(dir.file("drop")).constData(), kUnprivilegedId, kUnprivilegedId);
                 ::chown(QFile::encodeName(dir.file("drop/QETAP.1")).constData(), kUnprivilegedId, kUnprivilegedId);
             }
             setMode(dir.file("drop"), 0300);
             // Entered first: the folders above it need not let nobody through.
             const int status = runInChild([&dir] {
                 if (::chdir(QFile::encodeName(dir.file("drop")).constData()) != 0 || !becomeUnprivileged())
                     return 2;
                 return fileio::writeFileAtomic("QETAP.1", "new") ? 1 : 0;
             });
             setMode(dir.file("drop"), 0700);
             ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << status;
             const bool saved = WEXITSTATUS(status) == 1;
             EXPECT_EQ(dir.read("drop/QETAP.1"), saved ? QByteArray("new") : QByteArray("old")) << "saved: " << saved;
             EXPECT_EQ(entries(dir, "drop"), QStringList{"QETAP.1"});
         }},
        {"a write ended midway by a kill",
         [](const TempAppDir &dir) {
             dir.write("QETAP.1", "old");
             const int status = runInChild([&dir] {
                 const rlimit limit{100, RLIM_INFINITY};
                 ::setrlimit(RLIMIT_FSIZE, &limit);
                 std::signal(SIGXFSZ, SIG_DFL);
                 fileio::writeFileAtomic(dir.file("QETAP.1"), QByteArray(931, 'n'));
                 return 0;
             });
             ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
             EXPECT_EQ(dir.read("QETAP.1"), QByteArray("old"));
             // What the kill left is hidden, so no file dialog lists it, and
             // matches none of the editor's filters.
             QStringList left = entries(dir);
             left.removeOne("QETAP.1");
             ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
             EXPECT_TRUE(left[0].startsWith('.')) << left[0].toStdString();
             EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"QETAP.1"});
             for (const char *filter : {"QETAP.*", "*.qea", "*.xex"})
                 EXPECT_FALSE(QDir::match(filter, left[0])) << filter;
         }},
        {"root replacing a designer's file",
         [](const TempAppDir &dir) {
             if (::geteuid() != 0)
                 return; // only root may give a file to another user
             dir.write("QETAP.1", "old");
             ::chown(QFile::encodeName(dir.file("QETAP.1")).constData(), kUnprivilegedId, kUnprivilegedId);
             EXPECT_TRUE(fileio::writeFileAtomic(dir.file("QETAP.1"), "new"));
             struct stat status {};
             ::stat(QFile::encodeName(dir.file("QETAP.1")).constData(), &status);
             EXPECT_EQ(status.st_uid, kUnprivilegedId);
             EXPECT_EQ(status.st_gid, kUnprivilegedId);
             EXPECT_EQ(dir.read("QETAP.1"), QByteArray("new"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TempAppDir dir;
        c.check(dir);
    }
}

TEST(FileIo, ReadHeadTakesOnlyWhatItNeeds)
{
    TempAppDir dir;
    dir.write("f.bin", "0123456789");
    auto head = fileio::readHead(dir.file("f.bin"), 4);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->bytes, QByteArray("0123"));
    EXPECT_EQ(head->size, 10);
    EXPECT_EQ(fileio::readExactHead(dir.file("f.bin"), 10), QByteArray("0123456789"));
    EXPECT_FALSE(fileio::readExactHead(dir.file("f.bin"), 11));
    EXPECT_FALSE(fileio::readHead(dir.file("missing"), 4));
    dir.makeFolder("folder");
    EXPECT_FALSE(fileio::readHead(dir.file("folder"), 4));
}

TEST(FileIo, ReadSizedReadsOnlyAFileOfItsSize)
{
    TempAppDir dir;
    dir.write("f.bin", "0123456789");
    const auto exact = fileio::readSized(dir.file("f.bin"), 10);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->bytes, QByteArray("0123456789"));
    for (qint64 size : {9, 11}) {
        const auto other = fileio::readSized(dir.file("f.bin"), size);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->size, 10);
        EXPECT_TRUE(other->bytes.isEmpty());
    }
    EXPECT_FALSE(fileio::readSized(dir.file("missing"), 10)) << "a file gone since it was chosen";
    dir.makeFolder("folder");
    EXPECT_FALSE(fileio::readSized(dir.file("folder"), 10));
    EXPECT_FALSE(fileio::readSized(dir.file("f.bin/x"), 10));
}

// What is no plain file is refused at once: a pipe that nobody writes to
// would otherwise keep the reader waiting for ever.
TEST(FileIo, ReadersRefuseWhatIsNoPlainFileWithoutWaiting)
{
    TempAppDir dir;
    dir.makeFifo("pipe");
    dir.write("unreadable", QByteArray(10, 'x'));
    QFile::setPermissions(dir.file("unreadable"), {});
    QStringList paths = {dir.file("pipe"), QStringLiteral("/dev/zero")};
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
        EXPECT_LT(clock.elapsed(), 1000);
    }
}

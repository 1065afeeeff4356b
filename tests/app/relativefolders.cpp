/*
 * Implements Folder with the *at system calls, so each step works relative to an open descriptor
 * and no single call is given a path longer than the system allows. Folder::open is the only call
 * that takes a whole path; the others work through fd_. Each Folder owns one descriptor and closes
 * it when it goes.
 */
#include "app/relativefolders.h"

#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace relativefolders {

namespace {
// O_DIRECTORY makes opening a file fail, which is how entries and clear tell folders from files;
// O_NOFOLLOW keeps them from descending through a symbolic link into another tree.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::vector<QByteArray> names(int fd)
{
    std::vector<QByteArray> found;
    // closedir closes the descriptor that fdopendir was given, so a duplicate is passed to keep
    // fd_ open.
    DIR *dir = fdopendir(dup(fd));
    if (!dir)
        return found;
    rewinddir(dir); // the copy shares its reading position with the original
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            found.push_back(name);
    }
    closedir(dir);
    return found;
}
} // namespace

Folder &Folder::operator=(Folder &&other) noexcept
{
    // Swapping hands this folder's old descriptor to other, whose destructor then closes it.
    std::swap(fd_, other.fd_);
    return *this;
}

Folder::~Folder()
{
    if (fd_ >= 0)
        close(fd_);
}

Folder Folder::open(const QByteArray &path)
{
    return Folder(::open(path.constData(), kFolderFlags));
}

Folder Folder::make(const QByteArray &name) const
{
    // A failed mkdirat, for one because the folder exists, is ignored: openat decides, giving an
    // open Folder for an existing folder and fd -1 otherwise.
    mkdirat(fd_, name.constData(), 0755);
    return Folder(openat(fd_, name.constData(), kFolderFlags));
}

Folder Folder::makePath(const QByteArray &relative) const
{
    // Starting from a duplicate keeps fd_ open, because each assignment in the loop closes the
    // previous folder. For "PLIKI/PALETY" this makes PLIKI, then PALETY inside it, and returns
    // PALETY open.
    Folder folder(dup(fd_));
    for (const QByteArray &name : relative.split('/'))
        folder = folder.make(name);
    return folder;
}

bool Folder::copyIn(const QString &source, const QByteArray &name) const
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    QFile out;
    // O_EXCL makes the copy fail when name already exists rather than overwrite it.
    const int fd = openat(fd_, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
    // A failed openat stops before QFile is opened; a short write also gives false.
    return fd >= 0 && out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
        && out.write(bytes) == bytes.size();
}

std::set<std::string> Folder::entries() const
{
    std::set<std::string> found;
    for (const QByteArray &name : names(fd_)) {
        found.insert(name.toStdString());
        // Only entries that open as folders are descended into, so "PLIKI" holding PALETY gives
        // "PLIKI" and "PLIKI/PALETY".
        const Folder sub(openat(fd_, name.constData(), kFolderFlags));
        if (sub.isOpen())
            for (const std::string &below : sub.entries())
                found.insert(name.toStdString() + '/' + below);
    }
    return found;
}

void Folder::clear() const
{
    for (const QByteArray &name : names(fd_)) {
        const Folder sub(openat(fd_, name.constData(), kFolderFlags));
        if (sub.isOpen()) {
            // Each subfolder is emptied first because AT_REMOVEDIR removes only an empty folder;
            // this folder itself stays.
            sub.clear();
            unlinkat(fd_, name.constData(), AT_REMOVEDIR);
        } else {
            unlinkat(fd_, name.constData(), 0);
        }
    }
}

} // namespace relativefolders

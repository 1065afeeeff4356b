#include "level/fileio.h"

#include "level/descriptor.h"
#include "level/fileattributes.h"
#include "level/writetarget.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fileio {

namespace {

bool writeAll(int fd, const QByteArray &data)
{
    const char *next = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// A new file in `folder`, so that renaming it over the target never crosses a
// file system. Its name is short, whatever the target's length, and hidden:
// one that a kill or a power loss leaves behind is offered by no file dialog.
// Created with the usual permissions, which the process's umask trims.
int createTemporary(int folder, QByteArray *name)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        *name = ".qe-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = ::openat(folder, name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Writes `data` to a new file in `folder` and renames it over `name`. On any
// failure the new file is gone and `name` is as it was.
bool replaceIn(int folder, const QByteArray &name, const struct stat *old, const QByteArray &data)
{
    QByteArray temporary;
    Descriptor fd(createTemporary(folder, &temporary));
    if (!fd.valid())
        return false;
    bool written = (!old || takeAttributes(folder, name, *old, fd.get())) && writeAll(fd.get(), data) && ::fdatasync(fd.get()) == 0;
    written = fd.close() && written;
    if (written && ::renameat(folder, temporary.constData(), folder, name.constData()) == 0)
        return true;
    ::unlinkat(folder, temporary.constData(), 0);
    return false;
}

// Only plain files are read: not folders, devices or pipes. The file is opened
// without waiting, as opening a pipe would wait for a writer, and what it is
// is asked of the open file, so nothing can take its place in between.
// `error` tells why a file was not opened: ENOENT, ENOTDIR or EISDIR when the
// name names no file.
std::unique_ptr<QFile> openPlainFile(const QString &path, int *error = nullptr)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int failure = fd < 0 ? errno : 0;
    struct stat status;
    if (fd >= 0 && ::fstat(fd, &status) != 0)
        failure = errno;
    else if (fd >= 0 && !S_ISREG(status.st_mode))
        failure = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    if (error)
        *error = failure;
    if (failure != 0) {
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

} // namespace

bool writeFileAtomic(const QString &path, const QByteArray &data)
{
    // The folder is opened before anything changes, and every step works in
    // it: the rename reaches the disk only with its folder, and a folder that
    // cannot be opened to sync fails the write while the old file is in place.
    const auto target = findWriteTarget(QFile::encodeName(path));
    if (!target)
        return false;
    const int folder = target->folder.get();
    // A file without any write permission is read-only for everybody, root
    // included, as a read-only attribute would make it.
    struct stat existing;
    const bool exists = ::fstatat(folder, target->name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists && (!S_ISREG(existing.st_mode) || !(existing.st_mode & 0222) || ::faccessat(folder, target->name.constData(), W_OK, 0) != 0))
        return false;
    // EINVAL: a file system that has nothing to sync for a folder.
    return replaceIn(folder, target->name, exists ? &existing : nullptr, data) && (::fsync(folder) == 0 || errno == EINVAL);
}

std::optional<Head> readHead(const QString &path, qint64 maxBytes)
{
    const auto file = openPlainFile(path);
    if (!file)
        return std::nullopt;
    Head head;
    head.size = file->size();
    head.bytes = file->read(qMin(maxBytes, head.size));
    return head;
}

std::optional<Head> readSized(const QString &path, qint64 size)
{
    int error = 0;
    const auto file = openPlainFile(path, &error);
    if (!file)
        return error == ENOENT || error == ENOTDIR || error == EISDIR ? std::nullopt : std::optional<Head>(Head{});
    Head head;
    head.size = file->size();
    if (head.size == size)
        head.bytes = file->read(size);
    if (head.bytes.size() != size)
        head.bytes.clear(); // another length, or a file that shrank while it was read
    return head;
}

std::optional<QByteArray> readExactHead(const QString &path, qint64 n)
{
    auto head = readHead(path, n);
    if (!head || head->bytes.size() < n)
        return std::nullopt;
    return head->bytes;
}

} // namespace fileio

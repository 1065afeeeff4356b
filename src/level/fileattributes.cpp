#include "level/fileattributes.h"

#include "level/descriptor.h"

#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/xattr.h>
#include <unistd.h>

namespace fileio {

namespace {

// A list or a value whose length `read(nullptr, 0)` tells first. It may grow
// before it is read (ERANGE, or a length where there was none): asked again,
// a few times. Empty when it cannot be read.
std::optional<QByteArray> readAskingLength(const std::function<ssize_t(char *, size_t)> &read)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t length = read(nullptr, 0);
        if (length < 0)
            return std::nullopt;
        QByteArray bytes(length, Qt::Uninitialized);
        const ssize_t got = read(bytes.data(), size_t(length));
        if (got >= 0 && got <= length) {
            bytes.truncate(got);
            return bytes;
        }
        if (got < 0 && errno != ERANGE)
            return std::nullopt;
    }
    return std::nullopt;
}

// Reading them needs the old file open, which one that may be written but
// not read cannot be: it keeps no attributes.
void copyExtendedAttributes(int folder, const QByteArray &name, int fd)
{
    const Descriptor old(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!old.valid())
        return;
    const auto names = readAskingLength([&old](char *list, size_t size) { return ::flistxattr(old.get(), list, size); });
    if (!names)
        return;
    for (const QByteArray &attribute : names->split('\0')) {
        if (attribute.isEmpty())
            continue;
        const auto value = readAskingLength(
            [&](char *bytes, size_t size) { return ::fgetxattr(old.get(), attribute.constData(), bytes, size); });
        if (value) // one that may not be set (a security label) is skipped
            ::fsetxattr(fd, attribute.constData(), value->constData(), size_t(value->size()), 0);
    }
}

} // namespace

bool takeAttributes(int folder, const QByteArray &name, const struct stat &old, int fd)
{
    // The whole owner only root may give; the group one in it may keep.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int grouped = ::fchown(fd, uid_t(-1), old.st_gid);
    }
    copyExtendedAttributes(folder, name, fd);
    // The permissions last: setting an access list sets the group's bits to
    // its mask, the old file's own, but may clear the set-group-ID bit; the
    // same bits set again leave the list as it was.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

} // namespace fileio

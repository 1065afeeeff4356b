#include "level/writetarget.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>

namespace fileio {

namespace {

// As many links as the kernel follows for one name before it gives up.
constexpr int kMaxLinks = 40;

struct Place {
    QByteArray folder;
    QByteArray name;
};

Place splitPath(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return {QByteArray("."), file};
    return {slash == 0 ? QByteArray("/") : file.left(slash), file.mid(slash + 1)};
}

// Opened only to look names up in it, which needs no permission to read it.
// A relative path starts at `from`.
Descriptor openFolder(int from, const QByteArray &path)
{
    return Descriptor(::openat(from, path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

std::optional<WriteTarget> findWriteTarget(const QByteArray &path)
{
    Place place = splitPath(path);
    Descriptor folder = openFolder(AT_FDCWD, place.folder);
    for (int links = 0; folder.valid() && !place.name.isEmpty(); ++links) {
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(folder.get(), place.name.constData(), target, sizeof target);
        if (length < 0 && (errno == EINVAL || errno == ENOENT)) { // no link, or nothing there yet
            Descriptor readable(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!readable.valid())
                return std::nullopt;
            return WriteTarget{std::move(readable), place.name};
        }
        if (length < 0 || size_t(length) == sizeof target || links == kMaxLinks)
            return std::nullopt;
        place = splitPath(QByteArray(target, length));
        folder = openFolder(folder.get(), place.folder);
    }
    return std::nullopt;
}

} // namespace fileio

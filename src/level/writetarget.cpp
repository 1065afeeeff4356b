#include "level/writetarget.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The kernel's guard for shared folders such as /tmp, kept whatever the
// system's setting: in a folder that is sticky and writable by others, a link
// is followed only when it is the process's own or the folder owner's. Else
// anyone could plant one there and have a save replace another of the
// designer's files.
bool mayFollow(int folder, const struct stat &link)
{
    if (link.st_uid == ::geteuid())
        return true;
    struct stat holder;
    if (::fstat(folder, &holder) != 0)
        return false;
    const bool shared = (holder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == holder.st_uid;
}

} // namespace

std::optional<WriteTarget> findWriteTarget(const QByteArray &path)
{
    Place place = splitPath(path);
    Descriptor folder = openFolder(AT_FDCWD, place.folder);
    for (int links = 0; folder.valid() && !place.name.isEmpty(); ++links) {
        // The entry itself, not what it leads to: the link whose owner is
        // checked is the very one that is read.
        const Descriptor entry(::openat(folder.get(), place.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (entry.valid() ? ::fstat(entry.get(), &status) != 0 : errno != ENOENT)
            return std::nullopt;
        if (!S_ISLNK(status.st_mode)) { // no link, or nothing there yet
            Descriptor readable(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!readable.valid())
                return std::nullopt;
            return WriteTarget{std::move(readable), place.name};
        }
        if (links == kMaxLinks || !mayFollow(folder.get(), status))
            return std::nullopt;
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(entry.get(), "", target, sizeof target);
        if (length < 0 || size_t(length) == sizeof target)
            return std::nullopt;
        place = splitPath(QByteArray(target, length));
        folder = openFolder(folder.get(), place.folder);
    }
    return std::nullopt;
}

} // namespace fileio

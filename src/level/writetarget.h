#pragma once

#include "level/descriptor.h"

#include <QByteArray>
#include <optional>

namespace fileio {

// The file a write to a path reaches: its folder, open to read (only such a
// descriptor can be synced), and its name in it, which is no symbolic link.
struct WriteTarget {
    Descriptor folder;
    QByteArray name;
};

// Follows `path` as the kernel does: each link is read as bytes, and a
// relative one is taken from the folder that really holds it, whichever links
// led there. A link to a missing file leads to that file, for the write to
// create. In a folder that is sticky and writable by others, as /tmp, a link
// is followed only when it is the process's own or the folder owner's, as the
// kernel's protected_symlinks has it. Empty when the way ends nowhere: a
// missing folder, a loop of links, a name that ends in a slash, a link that
// is not followed.
std::optional<WriteTarget> findWriteTarget(const QByteArray &path);

} // namespace fileio

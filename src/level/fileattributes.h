#pragma once

#include <QByteArray>
#include <sys/stat.h>

namespace fileio {

// Gives the replacement `fd` what the file `name` in `folder`, described by
// `old`, has: its owner and group, its extended attributes (its access list
// among them) and its permissions. An owner, group or attribute that the
// process may not set is skipped, as a plain write would keep them but a new
// file cannot; false only when the permissions cannot be set.
bool takeAttributes(int folder, const QByteArray &name, const struct stat &old, int fd);

} // namespace fileio

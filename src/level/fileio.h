#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every file the editor writes goes through writeFileAtomic, every fixed-size
// read through readHead, so no caller ever sees a half-written file or reads
// more of an arbitrary file than it needs.
namespace fileio {

// Replaces `path` (through symbolic links, the file they name, as the system
// finds it) with `data`: the bytes go to a new hidden file beside it, which
// replaces the old one only once every byte is on the disk, with the old
// one's permissions and, where the process may set them, its owner, group and
// extended attributes (its access list). False, with the old file exactly as
// it was, when any step up to the replacement fails (a full disk included).
// False also when the folder cannot be synced after it: the new content is
// then in place, but not known to be on the disk. An existing read-only file
// is refused, as a plain write would be, and so is anything but a plain file.
bool writeFileAtomic(const QString &path, const QByteArray &data);

// The readers open only plain files: a pipe, a device or a folder is refused
// at once, never waited on.

// The first bytes of a file, at most `maxBytes` of them, together with the
// file's whole length. Empty when the path is no readable plain file.
struct Head {
    QByteArray bytes;
    qint64 size = 0;
};
std::optional<Head> readHead(const QString &path, qint64 maxBytes);

// The first `n` bytes of a file; empty when it is missing or shorter.
std::optional<QByteArray> readExactHead(const QString &path, qint64 n);

// A file that must be exactly `size` bytes long: its length is taken first,
// and only a plain readable file of that length is read. Any other file gives
// a Head with no bytes; empty only when the name names no file (nothing, or
// a folder).
std::optional<Head> readSized(const QString &path, qint64 size);

} // namespace fileio

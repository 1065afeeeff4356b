#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every file the editor writes goes through writeFileAtomic, every fixed-size
// read through readHead, so no caller ever sees a half-written file or reads
// more of an arbitrary file than it needs.
namespace fileio {

// Replaces `path` with `data` through a temporary file and a rename. An
// existing read-only file is refused, as a plain write would be.
bool writeFileAtomic(const QString &path, const QByteArray &data);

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
// and only a file of that length is read. Another length gives a Head with
// no bytes; empty when the path is no readable plain file.
std::optional<Head> readSized(const QString &path, qint64 size);

} // namespace fileio

#pragma once

#include "level/levelrecord.h"
#include "level/titletext.h"

#include <QByteArray>
#include <optional>

// The level archive: the title-text file's 60 bytes, then the records of
// levels 1 to 32, 29,852 bytes with no header, separator or checksum.
namespace archive {

constexpr int kSize = titletext::kSize + levelrecord::kLevels * levelrecord::kSize;

constexpr int recordAt(int level) { return titletext::kSize + levelrecord::kSize * (level - 1); }

// The parts back to back, as long as they are: only parts of their full
// lengths make an archive of kSize bytes, which the caller checks.
QByteArray pack(const QByteArray &title, const levelrecord::Records &records);

struct Contents {
    QByteArray title; // 60 bytes
    levelrecord::Records records;
};

// The parts of an archive; none unless it is exactly kSize bytes. The
// records are not checked: they go to the slot files as they are.
std::optional<Contents> unpack(const QByteArray &bytes);

} // namespace archive

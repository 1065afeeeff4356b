/*
 * Joins the title bytes and the 32 records in level order into one archive, and splits an archive
 * again at the fixed offsets from recordAt.
 */
#include "level/archive.h"

namespace archive {

QByteArray pack(const QByteArray &title, const levelrecord::Records &records)
{
    QByteArray bytes = title;
    bytes.reserve(kSize);
    for (const QByteArray &record : records)
        bytes += record;
    return bytes;
}

std::optional<Contents> unpack(const QByteArray &bytes)
{
    // Only the total length is checked, so every part taken below has its full width.
    if (bytes.size() != kSize)
        return std::nullopt;
    Contents contents;
    contents.title = bytes.left(titletext::kSize);
    for (int n = 1; n <= levelrecord::kLevels; ++n)
        contents.records[n - 1] = bytes.mid(recordAt(n), levelrecord::kSize);
    return contents;
}

} // namespace archive

/*
 * Converts the three title lines to and from Windows-1250 bytes, with line k starting at byte k *
 * 20.
 */
#include "level/titletext.h"

#include "level/codepage.h"

namespace titletext {

QByteArray toBytes(const Lines &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += codepage::toBytes(line);
    return bytes;
}

std::array<std::optional<QString>, kLines> fromBytes(const QByteArray &bytes)
{
    std::array<std::optional<QString>, kLines> lines;
    for (int k = 0; k < kLines; ++k) {
        const qsizetype at = qsizetype(k) * kLineLength;
        if (bytes.size() >= at + kLineLength)
            lines[k] = codepage::toText(bytes.mid(at, kLineLength));
    }
    return lines;
}

} // namespace titletext

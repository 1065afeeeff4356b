// Keeps in a PCF bitmap font only the characters a designer types into the
// editor's boxes: the Latin letters (U+0000 to U+024F) and every character of
// the Windows-1250 code page, in which the texts are stored:
//   fontsubset <font.pcf> <subset.pcf>
// The glyphs stay; only the encoding table stops naming the others. The font
// engine then looks at some 600 characters instead of thousands when the
// editor registers the font at start-up.
#include "level/codepage.h"
#include "level/fileio.h"

#include <QFile>
#include <QSet>
#include <cstdio>

namespace {

constexpr quint32 kEncodingsTable = 0x20;
constexpr quint32 kBigEndianFormat = 1 << 2;
constexpr quint16 kNoGlyph = 0xFFFF;

quint32 read32(const QByteArray &b, qsizetype at, bool big)
{
    const auto u = [&](int i) { return quint32(quint8(b[at + i])); };
    return big ? u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3) : u(3) << 24 | u(2) << 16 | u(1) << 8 | u(0);
}

quint16 read16(const QByteArray &b, qsizetype at, bool big)
{
    const auto u = [&](int i) { return quint16(quint8(b[at + i])); };
    return quint16(big ? u(0) << 8 | u(1) : u(1) << 8 | u(0));
}

constexpr quint16 kLastLatin = 0x024F;

QSet<quint16> typedCharacters()
{
    QSet<quint16> kept;
    for (quint16 c = 0; c <= kLastLatin; ++c)
        kept.insert(c);
    QByteArray codePage;
    for (int b = 0; b < 256; ++b)
        codePage.append(char(b));
    for (QChar c : codepage::toText(codePage))
        kept.insert(c.unicode());
    return kept;
}

// Points every character outside `kept` at no glyph; false when the bytes
// are no PCF font with an encoding table.
bool subset(QByteArray &font, const QSet<quint16> &kept)
{
    if (!font.startsWith("\1fcp") || font.size() < 8)
        return false;
    const quint32 tables = read32(font, 4, false);
    for (quint32 t = 0; t < tables; ++t) {
        const qsizetype entry = 8 + 16 * qsizetype(t);
        if (entry + 16 > font.size())
            return false;
        if (read32(font, entry, false) != kEncodingsTable)
            continue;
        const qsizetype at = read32(font, entry + 12, false);
        if (at + 14 > font.size())
            return false;
        const bool big = read32(font, at, false) & kBigEndianFormat;
        const int firstCol = read16(font, at + 4, big), lastCol = read16(font, at + 6, big);
        const int firstRow = read16(font, at + 8, big), lastRow = read16(font, at + 10, big);
        const int columns = lastCol - firstCol + 1;
        qsizetype index = at + 14;
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int col = firstCol; col <= lastCol; ++col, index += 2) {
                if (index + 2 > font.size() || columns <= 0)
                    return false;
                if (!kept.contains(quint16(row << 8 | col))) {
                    font[index] = char(kNoGlyph >> 8);
                    font[index + 1] = char(kNoGlyph & 0xFF);
                }
            }
        }
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontsubset <font.pcf> <subset.pcf>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fontsubset: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray font = in.readAll();
    if (!subset(font, typedCharacters())) {
        std::fprintf(stderr, "fontsubset: %s is no PCF font with an encoding table\n", argv[1]);
        return 1;
    }
    if (!fileio::writeFileAtomic(QString::fromLocal8Bit(argv[2]), font)) {
        std::fprintf(stderr, "fontsubset: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

// Keeps in a PCF bitmap font only the characters a designer types into the
// editor's boxes: the Latin letters (U+0000 to U+024F) and every character of
// the Windows-1250 code page, in which the texts are stored:
//   fontsubset <font.pcf> <subset.pcf>
// Every other glyph leaves the font, so the font engine reads some 600
// glyphs instead of thousands each time the editor starts.
#include "level/codepage.h"
#include "level/fileio.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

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

// The font's tables, as the format of the X server's PCF files lays them out.
enum Table : quint32 {
    kMetrics = 0x04,
    kBitmaps = 0x08,
    kInkMetrics = 0x10,
    kEncodings = 0x20,
    kScalableWidths = 0x40,
    kGlyphNames = 0x80,
};
constexpr quint32 kBigEndian = 1 << 2;
constexpr quint32 kCompressedMetrics = 0x100;
constexpr quint16 kNoGlyph = 0xFFFF;

// Reads the fields of one table; a read past its end fails the whole subset.
class Fields {
public:
    Fields(const QByteArray &bytes, bool big) : bytes_(bytes), big_(big) {}
    bool ok() const { return ok_; }
    qsizetype left() const { return bytes_.size() - at_; }
    void seek(qsizetype at) { at_ = at; }
    quint32 u32() { return quint32(take(4)); }
    quint16 u16() { return quint16(take(2)); }
    QByteArray raw(qsizetype n)
    {
        if (n < 0 || at_ + n > bytes_.size()) {
            ok_ = false;
            return {};
        }
        at_ += n;
        return bytes_.mid(at_ - n, n);
    }

private:
    quint64 take(int n)
    {
        const QByteArray b = raw(n);
        quint64 v = 0;
        for (int i = 0; i < b.size(); ++i)
            v |= quint64(quint8(b[big_ ? b.size() - 1 - i : i])) << (8 * i);
        return v;
    }
    const QByteArray &bytes_;
    bool big_;
    qsizetype at_ = 0;
    bool ok_ = true;
};

void put(QByteArray &out, quint64 v, int n, bool big)
{
    for (int i = 0; i < n; ++i)
        out.append(char((v >> (8 * (big ? n - 1 - i : i))) & 0xFF));
}

struct Entry {
    quint32 type, format;
    QByteArray body; // the table's bytes after its format word
};

// The glyphs kept, old index to new, in the old order.
using Kept = QMap<quint32, quint32>;

std::optional<QByteArray> subsetMetrics(Fields &in, quint32 format, const Kept &kept)
{
    const bool big = format & kBigEndian, compressed = format & kCompressedMetrics;
    const quint32 count = compressed ? in.u16() : in.u32();
    if (!kept.isEmpty() && kept.lastKey() >= count)
        return std::nullopt;
    const int size = compressed ? 5 : 12;
    QByteArray out;
    put(out, quint32(kept.size()), compressed ? 2 : 4, big);
    for (quint32 g = 0; g < count; ++g) {
        const QByteArray metric = in.raw(size);
        if (kept.contains(g))
            out += metric;
    }
    return in.ok() ? std::optional(out) : std::nullopt;
}

// A glyph count followed by one offset a glyph.
std::vector<quint32> offsetsOfGlyphs(Fields &in)
{
    const quint32 count = in.u32();
    std::vector<quint32> offsets(std::min<qsizetype>(count, in.left() / 4));
    for (quint32 &o : offsets)
        o = in.u32();
    return offsets;
}

std::optional<QByteArray> subsetBitmaps(Fields &in, quint32 format, const Kept &kept)
{
    const bool big = format & kBigEndian;
    const std::vector<quint32> offsets = offsetsOfGlyphs(in);
    quint32 sizes[4];
    for (quint32 &s : sizes)
        s = in.u32();
    const QByteArray data = in.raw(sizes[format & 3]);
    if (!in.ok())
        return std::nullopt;
    // A glyph's bitmap runs up to the next one, wherever it is stored.
    std::vector<quint32> starts(offsets);
    starts.push_back(quint32(data.size()));
    std::sort(starts.begin(), starts.end());
    QByteArray bitmaps;
    std::vector<quint32> newOffsets;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        if (it.key() >= offsets.size() || offsets[it.key()] > quint32(data.size()))
            return std::nullopt;
        const quint32 from = offsets[it.key()];
        const quint32 to = *std::upper_bound(starts.begin(), starts.end(), from);
        newOffsets.push_back(quint32(bitmaps.size()));
        bitmaps += data.mid(from, to - from);
    }
    QByteArray out;
    put(out, quint32(kept.size()), 4, big);
    for (quint32 o : newOffsets)
        put(out, o, 4, big);
    for (int i = 0; i < 4; ++i) // only the size of the padding in use means anything to a reader
        put(out, quint32(bitmaps.size()), 4, big);
    return out + bitmaps;
}

std::optional<QByteArray> subsetEncodings(Fields &in, quint32 format, const QSet<quint16> &characters, Kept &kept)
{
    const bool big = format & kBigEndian;
    const quint16 firstCol = in.u16(), lastCol = in.u16(), firstRow = in.u16(), lastRow = in.u16(), defaultChar = in.u16();
    if (!in.ok() || lastCol < firstCol || lastRow < firstRow)
        return std::nullopt;
    std::vector<std::pair<quint16, quint16>> glyphOf; // character, old glyph
    for (int row = firstRow; row <= lastRow; ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            glyphOf.push_back({quint16(row << 8 | col), in.u16()});
    if (!in.ok())
        return std::nullopt;
    for (const auto &[character, glyph] : glyphOf)
        if (glyph != kNoGlyph && characters.contains(character))
            kept.insert(glyph, 0);
    quint32 next = 0;
    for (quint32 &newIndex : kept)
        newIndex = next++;
    // Only the rows that still name a glyph stay in the table.
    const auto named = [&](const std::pair<quint16, quint16> &e) { return e.second != kNoGlyph && characters.contains(e.first); };
    const auto first = std::find_if(glyphOf.begin(), glyphOf.end(), named);
    const auto last = std::find_if(glyphOf.rbegin(), glyphOf.rend(), named);
    if (first == glyphOf.end())
        return std::nullopt;
    const quint16 usedFirstRow = first->first >> 8, usedLastRow = last->first >> 8;
    QByteArray out;
    for (quint16 v : {firstCol, lastCol, usedFirstRow, usedLastRow, defaultChar})
        put(out, v, 2, big);
    for (const auto &entry : glyphOf)
        if ((entry.first >> 8) >= usedFirstRow && (entry.first >> 8) <= usedLastRow)
            put(out, named(entry) ? kept.value(entry.second) : kNoGlyph, 2, big);
    return out;
}

std::optional<QByteArray> subsetWidths(Fields &in, quint32 format, const Kept &kept)
{
    const bool big = format & kBigEndian;
    const quint32 count = in.u32();
    if (!kept.isEmpty() && kept.lastKey() >= count)
        return std::nullopt;
    QByteArray out;
    put(out, quint32(kept.size()), 4, big);
    for (quint32 g = 0; g < count; ++g) {
        const quint32 width = in.u32();
        if (kept.contains(g))
            put(out, width, 4, big);
    }
    return in.ok() ? std::optional(out) : std::nullopt;
}

std::optional<QByteArray> subsetNames(Fields &in, quint32 format, const Kept &kept)
{
    const bool big = format & kBigEndian;
    const std::vector<quint32> offsets = offsetsOfGlyphs(in);
    const QByteArray strings = in.raw(in.u32());
    if (!in.ok())
        return std::nullopt;
    QByteArray newStrings;
    QByteArray out;
    put(out, quint32(kept.size()), 4, big);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        if (it.key() >= offsets.size())
            return std::nullopt;
        put(out, quint32(newStrings.size()), 4, big);
        const quint32 from = offsets[it.key()];
        const qsizetype end = strings.indexOf('\0', from);
        newStrings += strings.mid(from, end < 0 ? -1 : end - from + 1);
    }
    put(out, quint32(newStrings.size()), 4, big);
    return out + newStrings;
}

// The font without the glyphs of any character outside `characters`; none
// when the bytes are no PCF font with an encoding table.
std::optional<QByteArray> subset(const QByteArray &font, const QSet<quint16> &characters)
{
    if (!font.startsWith("\1fcp"))
        return std::nullopt;
    Fields toc(font, false);
    toc.seek(4);
    const quint32 tables = toc.u32();
    std::vector<Entry> entries;
    for (quint32 t = 0; t < tables && toc.ok(); ++t) {
        const quint32 type = toc.u32(), format = toc.u32(), size = toc.u32(), offset = toc.u32();
        Fields table(font, false);
        table.seek(offset);
        const quint32 own = table.u32(); // each table repeats its format
        // A table's size may count padding that the end of the file leaves out.
        const QByteArray body = table.raw(std::min(qsizetype(size), font.size() - qsizetype(offset)) - 4);
        if (!table.ok() || own != format)
            return std::nullopt;
        entries.push_back({type, format, body});
    }
    if (!toc.ok())
        return std::nullopt;

    // The encodings decide which glyphs stay; every other glyph table follows.
    Kept kept;
    auto encodings = std::find_if(entries.begin(), entries.end(), [](const Entry &e) { return e.type == kEncodings; });
    if (encodings == entries.end())
        return std::nullopt;
    {
        Fields in(encodings->body, encodings->format & kBigEndian);
        const auto body = subsetEncodings(in, encodings->format, characters, kept);
        if (!body)
            return std::nullopt;
        encodings->body = *body;
    }
    for (Entry &e : entries) {
        Fields in(e.body, e.format & kBigEndian);
        std::optional<QByteArray> body = e.body;
        switch (e.type) {
        case kMetrics:
        case kInkMetrics: body = subsetMetrics(in, e.format, kept); break;
        case kBitmaps: body = subsetBitmaps(in, e.format, kept); break;
        case kScalableWidths: body = subsetWidths(in, e.format, kept); break;
        case kGlyphNames: body = subsetNames(in, e.format, kept); break;
        default: break; // properties and accelerators stay as they are
        }
        if (!body)
            return std::nullopt;
        e.body = *body;
    }

    QByteArray out("\1fcp");
    put(out, quint32(entries.size()), 4, false);
    quint32 offset = quint32(out.size() + 16 * entries.size());
    QByteArray tablesBytes;
    for (const Entry &e : entries) {
        const quint32 size = quint32(4 + e.body.size());
        put(out, e.type, 4, false);
        put(out, e.format, 4, false);
        put(out, size, 4, false);
        put(out, offset, 4, false);
        QByteArray table;
        put(table, e.format, 4, false);
        table += e.body;
        while (table.size() % 4)
            table.append('\0');
        tablesBytes += table;
        offset += quint32(table.size());
    }
    return out + tablesBytes;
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
    const auto font = subset(in.readAll(), typedCharacters());
    if (!font) {
        std::fprintf(stderr, "fontsubset: %s is no PCF font with an encoding table\n", argv[1]);
        return 1;
    }
    if (!fileio::writeFileAtomic(QString::fromLocal8Bit(argv[2]), *font)) {
        std::fprintf(stderr, "fontsubset: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

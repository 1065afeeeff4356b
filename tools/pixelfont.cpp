#include "pixelfont.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace pixelfont {
namespace {

// Outline units in one pixel: few enough that most steps between the points
// of a glyph take one byte each.
constexpr int kUnitsPerPixel = 16;

// Writes the big-endian fields of one table.
class Writer {
public:
    Writer() : out_(&bytes_, QIODevice::WriteOnly) {}
    template <typename T>
    Writer &operator<<(T value)
    {
        out_ << value;
        return *this;
    }
    void raw(const QByteArray &bytes) { out_.writeRawData(bytes.constData(), int(bytes.size())); }
    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    QDataStream out_;
};

// The fields of a binary search over `count` entries of `size` bytes: the
// table directory's and the character map's.
void writeSearchFields(Writer &out, int count, int size)
{
    int power = 1, log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    out << quint16(power * size) << quint16(log) << quint16((count - power) * size);
}

// A rectangle of ink in outline units, y upwards from the baseline.
struct Box {
    int left, bottom, right, top;
};

// The ink of a glyph as rectangles: each run of ink in a row, and the same
// run in the rows below it, make one rectangle.
std::vector<Box> boxesOf(const Glyph &glyph)
{
    struct Run {
        int left, right, firstRow;
    };
    const QImage &ink = glyph.ink;
    std::vector<Box> boxes;
    std::vector<Run> open; // the runs of the row above
    for (int y = 0; y <= ink.height(); ++y) {
        std::vector<Run> row;
        for (int x = 0; y < ink.height() && x < ink.width(); ++x) {
            if (qAlpha(ink.pixel(x, y)) == 0)
                continue;
            const int left = x;
            while (x + 1 < ink.width() && qAlpha(ink.pixel(x + 1, y)) != 0)
                ++x;
            Run run{left, x + 1, y};
            const auto above = std::find_if(open.begin(), open.end(), [&](const Run &r) { return r.left == run.left && r.right == run.right; });
            if (above != open.end()) {
                run.firstRow = above->firstRow;
                open.erase(above);
            }
            row.push_back(run);
        }
        for (const Run &ended : open)
            boxes.push_back({(ended.left - glyph.origin.x()) * kUnitsPerPixel, (glyph.origin.y() - y) * kUnitsPerPixel,
                             (ended.right - glyph.origin.x()) * kUnitsPerPixel, (glyph.origin.y() - ended.firstRow) * kUnitsPerPixel});
        open = row;
    }
    return boxes;
}

struct Outline {
    QByteArray record; // the glyph's entry in the glyph table; empty without ink
    int advance = 0;
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int points = 0;
};

// One coordinate of a point as the step from the point before: no byte for
// no step, one byte and a sign bit for a short one, else two bytes.
void writeStep(Writer &out, int step, quint8 shortBit, quint8 sameOrPositiveBit, quint8 &flag)
{
    if (step == 0) {
        flag |= sameOrPositiveBit;
    } else if (std::abs(step) <= 255) {
        flag |= shortBit | (step > 0 ? sameOrPositiveBit : 0);
        out << quint8(std::abs(step));
    } else {
        out << qint16(step);
    }
}

Outline outlineOf(const Glyph &glyph)
{
    Outline outline;
    outline.advance = glyph.advance * kUnitsPerPixel;
    const std::vector<Box> boxes = boxesOf(glyph);
    if (boxes.empty())
        return outline;
    outline.xMin = outline.yMin = INT_MAX;
    outline.xMax = outline.yMax = INT_MIN;
    Writer ends, flags, xs, ys;
    int x = 0, y = 0;
    for (const Box &box : boxes) {
        outline.xMin = std::min(outline.xMin, box.left);
        outline.yMin = std::min(outline.yMin, box.bottom);
        outline.xMax = std::max(outline.xMax, box.right);
        outline.yMax = std::max(outline.yMax, box.top);
        // Clockwise, as every outer contour runs.
        const int corners[4][2] = {{box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}};
        for (const auto &corner : corners) {
            quint8 flag = 0x01; // on the curve
            writeStep(xs, corner[0] - x, 0x02, 0x10, flag);
            writeStep(ys, corner[1] - y, 0x04, 0x20, flag);
            flags << flag;
            x = corner[0];
            y = corner[1];
        }
        outline.points += 4;
        ends << quint16(outline.points - 1);
    }
    Writer record;
    record << qint16(boxes.size()) << qint16(outline.xMin) << qint16(outline.yMin) << qint16(outline.xMax) << qint16(outline.yMax);
    record.raw(ends.bytes());
    record << quint16(0); // no instructions
    for (const Writer *part : {&flags, &xs, &ys})
        record.raw(part->bytes());
    outline.record = record.bytes();
    return outline;
}

struct Table {
    const char *tag;
    QByteArray data;
};

quint32 checksum(const QByteArray &data)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        quint32 word = 0;
        for (qsizetype b = i; b < i + 4; ++b)
            word = word << 8 | (b < data.size() ? quint8(data[b]) : 0);
        sum += word;
    }
    return sum;
}

// The character map: one segment for each run of characters whose glyphs
// follow one another, then the closing segment.
QByteArray characterMap(const Font &font)
{
    struct Segment {
        quint16 first, last;
        qint16 delta; // glyph minus character
    };
    std::vector<Segment> segments;
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        const quint16 c = font.glyphs[i].character, glyph = quint16(i + 1);
        if (!segments.empty() && segments.back().last + 1 == c)
            segments.back().last = c;
        else
            segments.push_back({c, c, qint16(quint16(glyph - c))});
    }
    segments.push_back({0xFFFF, 0xFFFF, 1});
    const int count = int(segments.size());
    Writer map;
    map << quint16(4) << quint16(16 + 8 * count) << quint16(0) << quint16(2 * count);
    writeSearchFields(map, count, 2);
    for (const Segment &s : segments)
        map << s.last;
    map << quint16(0);
    for (const Segment &s : segments)
        map << s.first;
    for (const Segment &s : segments)
        map << s.delta;
    for (int i = 0; i < count; ++i)
        map << quint16(0); // no glyph arrays
    Writer table;
    table << quint16(0) << quint16(1) << quint16(3) << quint16(1) << quint32(12); // Windows, Unicode BMP
    table.raw(map.bytes());
    return table.bytes();
}

QByteArray names(const QString &family)
{
    QString postScript;
    for (const QChar c : family)
        if (c.unicode() > 32 && c.unicode() < 127)
            postScript += c;
    const std::pair<quint16, QString> records[] = {{1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, postScript}};
    Writer table, strings;
    table << quint16(0) << quint16(std::size(records)) << quint16(6 + 12 * std::size(records));
    for (const auto &[id, text] : records) {
        const qsizetype offset = strings.bytes().size();
        for (const QChar c : text)
            strings << c.unicode(); // UTF-16, big-endian
        table << quint16(3) << quint16(1) << quint16(0x409) << id << quint16(strings.bytes().size() - offset) << quint16(offset);
    }
    table.raw(strings.bytes());
    return table.bytes();
}

// The glyph's top, in outline units, for the height fields; 0 without it.
int topOf(const Font &font, const std::vector<Outline> &outlines, char16_t character)
{
    for (size_t i = 0; i < font.glyphs.size(); ++i)
        if (font.glyphs[i].character == character)
            return outlines[i + 1].yMax;
    return 0;
}

} // namespace

QByteArray trueType(const Font &font)
{
    const int em = font.pixelSize * kUnitsPerPixel, ascent = font.ascent * kUnitsPerPixel, descent = font.descent * kUnitsPerPixel;
    std::vector<Outline> outlines(1); // glyph 0 stands for missing characters: no ink
    for (const Glyph &glyph : font.glyphs)
        outlines.push_back(outlineOf(glyph));
    int widest = 0, averageSum = 0, averageCount = 0, maxPoints = 0, maxContours = 0;
    int xMin = INT_MAX, yMin = INT_MAX, xMax = INT_MIN, yMax = INT_MIN, minRight = INT_MAX;
    bool fixedPitch = true;
    for (size_t i = 1; i < outlines.size(); ++i) {
        const Outline &o = outlines[i];
        fixedPitch = fixedPitch && o.advance == outlines[1].advance;
        widest = std::max(widest, o.advance);
        if (o.advance > 0) {
            averageSum += o.advance;
            ++averageCount;
        }
        if (o.record.isEmpty())
            continue;
        maxPoints = std::max(maxPoints, o.points);
        maxContours = std::max(maxContours, o.points / 4);
        xMin = std::min(xMin, o.xMin);
        yMin = std::min(yMin, o.yMin);
        xMax = std::max(xMax, o.xMax);
        yMax = std::max(yMax, o.yMax);
        minRight = std::min(minRight, o.advance - o.xMax);
    }
    if (xMin == INT_MAX) // no glyph has ink
        xMin = yMin = xMax = yMax = minRight = 0;
    outlines[0].advance = widest;
    const int glyphCount = int(outlines.size());

    Writer glyphs, locations;
    for (const Outline &o : outlines) {
        locations << quint32(glyphs.bytes().size());
        glyphs.raw(o.record);
        while (glyphs.bytes().size() % 4)
            glyphs << quint8(0);
    }
    locations << quint32(glyphs.bytes().size());

    Writer metrics;
    for (const Outline &o : outlines)
        metrics << quint16(o.advance) << qint16(o.xMin); // the left side bearing is where the ink starts

    Writer head;
    head << quint32(0x00010000) << quint32(0x00010000) << quint32(0) /* checksum adjustment, set last */ << quint32(0x5F0F3CF5)
         << quint16(0x0001) /* baseline at y = 0 */ << quint16(em) << qint64(0) << qint64(0) << qint16(xMin) << qint16(yMin)
         << qint16(xMax) << qint16(yMax) << quint16(0) << quint16(font.pixelSize) << qint16(2) << qint16(1) /* 32-bit locations */
         << qint16(0);

    Writer horizontalHeader; // the least left side bearing is xMin, as each glyph's bearing is where its ink starts
    horizontalHeader << quint32(0x00010000) << qint16(ascent) << qint16(-descent) << qint16(0) << quint16(widest) << qint16(xMin)
                     << qint16(minRight) << qint16(xMax) << qint16(1) << qint16(0) << qint16(0) << qint64(0) << qint16(0)
                     << quint16(glyphCount);

    Writer maximumProfile;
    maximumProfile << quint32(0x00010000) << quint16(glyphCount) << quint16(maxPoints) << quint16(maxContours) << quint16(0) << quint16(0)
                   << quint16(2);
    for (int i = 0; i < 8; ++i) // no instructions, no composite glyphs
        maximumProfile << quint16(0);

    Writer os2;
    os2 << quint16(4) << qint16(averageCount ? averageSum / averageCount : 0) << quint16(400) /* regular */ << quint16(5) /* normal width */
        << quint16(0) /* installable */;
    const int half = em / 2;
    os2 << qint16(half) << qint16(half) << qint16(0) << qint16(descent) << qint16(half) << qint16(half) << qint16(0) << qint16(ascent / 2)
        << qint16(kUnitsPerPixel) << qint16(ascent / 3) << qint16(0);
    for (quint8 panose : {2, 0, 0, 9, 0, 0, 0, 0, 0, 0}) // Latin text, monospaced
        os2 << panose;
    os2 << quint32(0) << quint32(0) << quint32(0) << quint32(0); // Unicode ranges: read from the character map
    os2.raw("    ");
    os2 << quint16(0x0040 | 0x0080) /* regular, use these ascent and descent */ << quint16(font.glyphs.front().character)
        << quint16(font.glyphs.back().character) << qint16(ascent) << qint16(-descent) << qint16(0) << quint16(ascent) << quint16(descent)
        << quint32(0) << quint32(0) << qint16(topOf(font, outlines, u'x')) << qint16(topOf(font, outlines, u'H')) << quint16(0)
        << quint16(0x20) << quint16(1);

    Writer postScript;
    postScript << quint32(0x00030000) << quint32(0) << qint16(-kUnitsPerPixel) << qint16(kUnitsPerPixel) << quint32(fixedPitch ? 1 : 0)
               << quint32(0) << quint32(0) << quint32(0) << quint32(0);

    // By tag, as the table directory lists them.
    const Table tables[] = {
        {"OS/2", os2.bytes()},
        {"cmap", characterMap(font)},
        {"glyf", glyphs.bytes()},
        {"head", head.bytes()},
        {"hhea", horizontalHeader.bytes()},
        {"hmtx", metrics.bytes()},
        {"loca", locations.bytes()},
        {"maxp", maximumProfile.bytes()},
        {"name", names(font.family)},
        {"post", postScript.bytes()},
    };
    const int count = int(std::size(tables));
    Writer directory;
    directory << quint32(0x00010000) << quint16(count);
    writeSearchFields(directory, count, 16);
    QByteArray data;
    qsizetype headAt = 0;
    for (const Table &t : tables) {
        const qsizetype offset = 12 + 16 * count + data.size();
        if (qstrcmp(t.tag, "head") == 0)
            headAt = offset;
        directory.raw(QByteArray(t.tag, 4));
        directory << checksum(t.data) << quint32(offset) << quint32(t.data.size());
        data += t.data;
        data.append((4 - data.size() % 4) % 4, '\0');
    }
    QByteArray file = directory.bytes() + data;
    Writer adjustment;
    adjustment << quint32(0xB1B0AFBA - checksum(file));
    file.replace(headAt + 8, 4, adjustment.bytes());
    return file;
}

} // namespace pixelfont

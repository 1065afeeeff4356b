// Keeps of a bitmap font only the characters a designer types into the
// editor's boxes, the Latin letters (U+0000 to U+024F) and every character of
// the Windows-1250 code page, in which the texts are stored, and writes them
// as a scalable TrueType font, each pixel of a glyph a square of its outline:
//   fontsubset <bitmap font> <font.ttf>
// A bitmap font draws its pixels unscaled, so on a screen that scales the
// window its letters would stay small between wide gaps; the squares scale
// with the window and still cover whole pixels at every whole scale. With
// only these some 600 glyphs the font engine reads little at each start.
#include "level/codepage.h"
#include "level/fileio.h"
#include "pixelfont.h"

#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr char16_t kLastLatin = 0x024F;

std::vector<char16_t> typedCharacters()
{
    std::vector<char16_t> kept;
    for (char16_t c = 0; c <= kLastLatin; ++c)
        kept.push_back(c);
    QByteArray codePage;
    for (int b = 0; b < 256; ++b)
        codePage.append(char(b));
    for (QChar c : codepage::toText(codePage))
        kept.push_back(c.unicode());
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

// The glyph as the bitmap font draws it at its own size.
pixelfont::Glyph glyphOf(const QRawFont &bitmap, char16_t character)
{
    const quint32 index = bitmap.glyphIndexesForString(QString(QChar(character))).constFirst();
    const QRect box = bitmap.boundingRect(index).toAlignedRect();
    pixelfont::Glyph glyph{character, qRound(bitmap.advancesForGlyphIndexes({index}).constFirst().x()), QImage(), -box.topLeft()};
    if (box.isEmpty())
        return glyph;
    glyph.ink = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    glyph.ink.fill(Qt::transparent);
    QGlyphRun run;
    run.setRawFont(bitmap);
    run.setGlyphIndexes({index});
    run.setPositions({QPointF()});
    QPainter(&glyph.ink).drawGlyphRun(glyph.origin, run);
    return glyph;
}

// The bitmap font in `bytes` at its own size; an invalid font for anything else.
QRawFont bitmapFont(const QByteArray &bytes)
{
    QRawFont font(bytes, 1);
    if (!font.fontTable("glyf").isEmpty() || !font.fontTable("CFF ").isEmpty())
        return QRawFont(); // an outline font
    font.setPixelSize(font.unitsPerEm()); // a bitmap font's em is its pixels
    return font;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // it reads fonts and shows nothing
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontsubset <bitmap font> <font.ttf>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fontsubset: cannot read %s\n", argv[1]);
        return 1;
    }
    const QRawFont bitmap = bitmapFont(in.readAll());
    pixelfont::Font font{bitmap.familyName() + QStringLiteral(" Scalable"), int(bitmap.unitsPerEm()), qRound(bitmap.ascent()),
                         qRound(bitmap.descent()), {}};
    for (char16_t c : typedCharacters())
        if (bitmap.supportsCharacter(QChar(c))) // none of an invalid font
            font.glyphs.push_back(glyphOf(bitmap, c));
    if (font.glyphs.empty()) {
        std::fprintf(stderr, "fontsubset: %s is no bitmap font with the characters of the boxes\n", argv[1]);
        return 1;
    }
    if (!fileio::writeFileAtomic(QString::fromLocal8Bit(argv[2]), pixelfont::trueType(font))) {
        std::fprintf(stderr, "fontsubset: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

// A TrueType font drawn from the glyphs of a bitmap font: each pixel of a
// glyph becomes a square of its outline. At the bitmap's own size the font
// covers exactly the bitmap's pixels, and at every whole multiple of that size
// each pixel becomes a square of whole pixels; between them it scales like any
// outline font.
namespace pixelfont {

struct Glyph {
    char16_t character;
    int advance;   // in pixels
    QImage ink;    // the glyph's pixels: a pixel with any alpha is ink; null for no ink
    QPoint origin; // the pen's place on the baseline, in the pixels of `ink`
};

struct Font {
    QString family;
    int pixelSize;             // the bitmap's em, in pixels
    int ascent, descent;       // in pixels, above and below the baseline
    std::vector<Glyph> glyphs; // by rising character, at least one
};

QByteArray trueType(const Font &font);

} // namespace pixelfont

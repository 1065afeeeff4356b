#pragma once

#include <QByteArray>
#include <QImage>

// BMP forms that Qt reads but does not write, written by hand so the tests
// can check that every one of them gives the same tiles.
enum class BmpForm {
    Indexed4,       // 4 bits a pixel, 16-colour table
    Indexed8,       // 8 bits a pixel, uncompressed
    Rle8,           // 8 bits a pixel, run-length encoded
    Rgb24TopDown,   // 24 bits a pixel, rows stored from the top
    Argb32,         // 32 bits a pixel with an alpha mask (V4 header)
};

// `image` must hold no more distinct colours than the form's colour table.
QByteArray writeBmp(const QImage &image, BmpForm form);

// The 14 + 40 byte header of an uncompressed 24-bit BMP, without pixels.
QByteArray bmpHeader24(qint32 width, qint32 height);

/*
 * Builds test tile sheets of flat-coloured 32 x 32 tiles: sheet paints them with tileColour,
 * bmpBytes encodes an image as BMP, and writeSet stores one beside an empty set file.
 */
#include "support/tilesheets.h"

#include <QBuffer>

namespace tilesheets {

QRgb tileColour(int seed, int code)
{
    // Codes 128 to 191 fold onto 64 to 127, so green equals the tile's sheet column: code 130
    // gives 66.
    const int t = code < 64 ? code : code - 64;
    return qRgb(30 + 60 * seed, t, 255 - t);
}

QImage sheet(int seed)
{
    QImage image(4096, 32, QImage::Format_RGB32);
    for (int t = 0; t < 128; ++t)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                image.setPixel(32 * t + x, y, tileColour(seed, t < 64 ? t : t + 64));
    return image;
}

QByteArray bmpBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void writeSet(const TempAppDir &app, const QString &name, int seed)
{
    app.write(kExport + name, QByteArray());
    if (seed >= 0)
        app.write(kExport + name + ".TILES.BMP", bmpBytes(sheet(seed)));
}

} // namespace tilesheets

/*
 * Builds BMP files byte by byte in memory. writeBmp converts the image to ARGB32 and, for the
 * indexed forms, builds a colour table. It then encodes each row, bottom row first except in the
 * top-down form, and puts the headers and table in front, sized from the finished pixel bytes.
 * Every multi-byte field goes through put16 or put32 in little-endian order. bmpHeader24 uses the
 * same header builder for a 24-bit file with no pixels.
 */
#include "support/bmpwriter.h"

#include <QHash>
#include <QVector>

namespace {

// Low byte first, as BMP stores its fields: 0x0102 appends 02 then 01.
void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void put32(QByteArray &b, quint32 v)
{
    // Shifts of 0, 8, 16 and 24 bits, so 0x11223344 appends 44 33 22 11.
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// File header and info header; masks (V4 header) only for the 32-bit form.
QByteArray headers(qint32 width, qint32 height, int bits, quint32 compression, int colours,
                   quint32 pixelBytes, bool v4)
{
    const quint32 infoSize = v4 ? 108 : 40;
    // Pixels start after the 14-byte file header, the info header and four bytes per table colour:
    // a 40-byte header with 16 colours gives 14 + 40 + 64 = 118.
    const quint32 offset = 14 + infoSize + 4 * colours;
    QByteArray b;
    b.append("BM");
    // Size of the whole file: everything before the pixels plus the pixel bytes.
    put32(b, offset + pixelBytes);
    put32(b, 0);
    put32(b, offset);
    put32(b, infoSize);
    put32(b, quint32(width));
    put32(b, quint32(height));
    put16(b, 1);
    put16(b, quint16(bits));
    put32(b, compression);
    put32(b, pixelBytes);
    // Horizontal, then vertical, resolution in pixels per metre.
    put32(b, 2835);
    put32(b, 2835);
    put32(b, quint32(colours));
    // Count of important colours; zero counts all of them.
    put32(b, 0);
    if (v4) {
        // Red, green, blue and alpha masks that match the blue, green, red, alpha byte order of
        // each 32-bit pixel.
        for (quint32 mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u})
            put32(b, mask);
        b.append("BGRs");            // sRGB colour space, stored little-endian
        b.append(QByteArray(48, '\0')); // end points and gamma, unused for sRGB
    }
    return b;
}

} // namespace

QByteArray bmpHeader24(qint32 width, qint32 height)
{
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const quint32 stride = (quint32(width) * 3 + 3) & ~3u;
    return headers(width, height, 24, 0, 0, stride * quint32(height), false);
}

QByteArray writeBmp(const QImage &source, BmpForm form)
{
    // One conversion, so every form reads its pixels the same way whatever format the source had.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    const bool indexed = form == BmpForm::Indexed4 || form == BmpForm::Indexed8 || form == BmpForm::Rle8;

    // Colours go into the table in order of first appearance, scanning rows from the top, and
    // indexOf holds each colour's slot.
    QVector<QRgb> table;
    QHash<QRgb, int> indexOf;
    if (indexed)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!indexOf.contains(image.pixel(x, y))) {
                    indexOf.insert(image.pixel(x, y), table.size());
                    table << image.pixel(x, y);
                }
    const auto index = [&](int x, int y) { return char(indexOf.value(image.pixel(x, y))); };

    QByteArray pixels;
    const bool topDown = form == BmpForm::Rgb24TopDown;
    for (int row = 0; row < h; ++row) {
        // BMP stores rows from the bottom unless the height is negative, so the first stored row
        // is the image's last one except in the top-down form.
        const int y = topDown ? row : h - 1 - row;
        QByteArray line;
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            switch (form) {
            case BmpForm::Indexed4:
                // Two pixels share a byte, the even x in the high nibble: indexes 3 then 5 give
                // 0x35, and with an odd width the last low nibble stays zero.
                if (x % 2 == 0)
                    line.append(char(index(x, y) << 4));
                else
                    line.back() = char(line.back() | index(x, y));
                break;
            case BmpForm::Indexed8:
            case BmpForm::Rle8:
                line.append(index(x, y));
                break;
            case BmpForm::Rgb24TopDown:
                line.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
                break;
            case BmpForm::Argb32:
                line.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(qAlpha(c)));
                break;
            }
        }
        if (form == BmpForm::Rle8) {
            // Encoded mode pairs a count with an index, with runs capped at 255: indexes 7 7 7 2
            // give 03 07 01 02.
            for (int x = 0; x < w;) {
                int run = 1;
                while (x + run < w && run < 255 && line[x + run] == line[x])
                    ++run;
                pixels.append(char(run)).append(line[x]);
                x += run;
            }
            pixels.append('\0').append('\0'); // end of line
        } else {
            // Only uncompressed rows are padded to four bytes; an RLE row ends with its escape
            // code instead.
            while (line.size() % 4)
                line.append('\0');
            pixels += line;
        }
    }
    if (form == BmpForm::Rle8)
        pixels.append('\0').append('\1'); // end of bitmap

    // 4 bits for Indexed4, 8 for Indexed8 and Rle8, 32 for Argb32 and 24 for Rgb24TopDown.
    const int bits = form == BmpForm::Indexed4 ? 4 : indexed ? 8 : form == BmpForm::Argb32 ? 32 : 24;
    // Compression 1 is 8-bit RLE, 3 is bit fields with the masks of the V4 header, and 0 is none.
    const quint32 compression = form == BmpForm::Rle8 ? 1 : form == BmpForm::Argb32 ? 3 : 0;
    // A negative height marks rows stored from the top; for RLE the pixel size is the encoded
    // size.
    QByteArray bytes = headers(w, topDown ? -h : h, bits, compression, table.size(), pixels.size(),
                               form == BmpForm::Argb32);
    // Each table entry is blue, green, red and a zero byte.
    for (QRgb c : table)
        bytes.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    return bytes + pixels;
}

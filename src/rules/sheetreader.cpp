#include "rules/sheetreader.h"

#include "level/fileio.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>
#include <algorithm>
#include <limits>
#include <cstring>

namespace tilesets {

namespace {

// A sheet is 4096 x 32; these bounds only keep odd files from eating memory.
constexpr qint64 kMaxSheetFileBytes = 64 << 20;
constexpr qint64 kMaxSheetPixels = 4 << 20;
constexpr int kAllocationLimitMb = 32;

// The file's bytes followed by a tail of one repeated byte, which is never
// stored, and the furthest byte a reader has taken. Unbuffered, so only what
// the decoder asks for is read; seeks past the end fail as a QBuffer's do.
class SheetDevice : public QIODevice {
public:
    SheetDevice(const QByteArray &bytes, qint64 tail, char fill) : bytes_(bytes), tail_(tail), fill_(fill)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 furthest() const { return furthest_; }
    qint64 size() const override { return bytes_.size() + tail_; }
    bool seek(qint64 pos) override { return pos <= size() && QIODevice::seek(pos); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 from = pos();
        const qint64 n = std::clamp<qint64>(size() - from, 0, maxSize);
        const qint64 fromFile = std::clamp<qint64>(bytes_.size() - from, 0, n);
        if (fromFile > 0)
            std::memcpy(data, bytes_.constData() + from, size_t(fromFile));
        std::memset(data + fromFile, fill_, size_t(n - fromFile));
        furthest_ = std::max(furthest_, from + n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray bytes_;
    const qint64 tail_;
    const char fill_;
    qint64 furthest_ = 0;
};

// The format is named and detection by content is off: no other decoder, and
// so no image plugin, ever sees a sheet.
void readAsBmp(QImageReader &reader)
{
    reader.setFormat("bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMb);
}

QSize claimedSize(const QByteArray &bytes)
{
    SheetDevice device(bytes, 0, '\0');
    QImageReader reader(&device);
    readAsBmp(reader);
    const QSize size = reader.size();
    // Qt reports a top-down BMP's height as negative.
    return QSize(size.width(), qAbs(size.height()));
}

quint32 le32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
         | quint32(quint8(b[at + 3])) << 24;
}

// The form the object editor writes, an uncompressed 24-bit BMP with the
// plain 40-byte header, is converted here row by row: the same picture as
// Qt's reader gives, which spends some forty steps on each pixel. Anything
// else, or a file too short for its pixels, is left to Qt's reader.
std::optional<QImage> readPlain24Bit(const QByteArray &bytes)
{
    constexpr int kFileHeader = 14, kInfoHeader = 40;
    if (bytes.size() < kFileHeader + kInfoHeader || !bytes.startsWith("BM"))
        return std::nullopt;
    const quint32 pixelsAt = le32(bytes, 10);
    const qint32 width = qint32(le32(bytes, 18)), height = qint32(le32(bytes, 22));
    const quint32 planesAndBits = le32(bytes, 26);
    if (le32(bytes, 14) != kInfoHeader || planesAndBits != (24u << 16 | 1u) || le32(bytes, 30) != 0 // BI_RGB
        || width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return std::nullopt;
    const qint64 rows = qAbs(qint64(height));
    const qint64 stride = (3 * qint64(width) + 3) & ~qint64(3);
    if (qint64(width) * rows > kMaxSheetPixels || pixelsAt < kFileHeader + kInfoHeader
        || pixelsAt + stride * rows > bytes.size())
        return std::nullopt;

    QImage image(width, int(rows), QImage::Format_RGB32);
    for (qint64 r = 0; r < rows; ++r) {
        const auto *in = reinterpret_cast<const uchar *>(bytes.constData() + pixelsAt + r * stride);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(height > 0 ? rows - 1 - r : r)));
        for (qint32 x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

struct Decoded {
    QImage image;
    bool readTail = false;
};

std::optional<Decoded> decode(const QByteArray &bytes, qint64 tail, char fill)
{
    SheetDevice device(bytes, tail, fill);
    QImageReader reader(&device);
    readAsBmp(reader);
    // Qt leaves the pixels that a picture does not set (runs of an RLE sheet
    // that end early or skip) as the memory held them, and reuses an image of
    // the picture's size and format that it is given: those pixels start as 0.
    const QSize size = reader.size();
    Decoded decoded{QImage(size.width(), qAbs(size.height()), reader.imageFormat()), false};
    decoded.image.fill(0);
    if (!reader.read(&decoded.image))
        return std::nullopt;
    decoded.readTail = device.furthest() > bytes.size();
    // An indexed picture may name colours past the end of its colour table,
    // which Qt reads beyond when it compares or paints such a picture; once
    // converted, those pixels are transparent.
    decoded.image = decoded.image.convertToFormat(QImage::Format_ARGB32);
    return decoded;
}

} // namespace

// Qt decodes a BMP that is cut short and leaves its missing rows undefined. A
// complete file decodes the same whatever bytes follow it, while a cut one
// takes its missing rows from them, so two different tails tell the two apart.
// A decoder that never reached the tail read the same bytes as it would with
// any other tail: only a sheet that made it reach there is decoded twice.
std::optional<QImage> readSheet(const QString &path)
{
    // An oversized file is refused by its size, before any of it is read.
    if (QFileInfo(path).size() > kMaxSheetFileBytes)
        return std::nullopt;
    const auto head = fileio::readHead(path, kMaxSheetFileBytes + 1);
    if (!head || head->size > kMaxSheetFileBytes)
        return std::nullopt;
    if (auto plain = readPlain24Bit(head->bytes))
        return plain;

    const QSize size = claimedSize(head->bytes);
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxSheetPixels)
        return std::nullopt;

    // More than any form of the picture can still want: 4 bytes a pixel plus row ends.
    const qint64 tail = 4 * qint64(size.width()) * size.height() + 8 * qint64(size.height()) + 1024;
    const auto withZeros = decode(head->bytes, tail, '\0');
    if (!withZeros)
        return std::nullopt;
    if (!withZeros->readTail)
        return withZeros->image;
    const auto withOnes = decode(head->bytes, tail, '\xFF');
    if (!withOnes || withOnes->image != withZeros->image)
        return std::nullopt;
    return withZeros->image;
}

} // namespace tilesets

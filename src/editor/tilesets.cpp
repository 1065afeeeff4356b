#include "editor/tilesets.h"

#include "level/fileio.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace tilesets {

namespace {

// A sheet is 4096 x 32; these bounds only keep odd files from eating memory.
constexpr qint64 kMaxSheetFileBytes = 64 << 20;
constexpr qint64 kMaxSheetPixels = 4 << 20;
constexpr int kAllocationLimitMb = 32;

// A sheet is decoded as BMP whatever its bytes hold: no other decoder, and so
// no plugin, ever sees it.
void readAsBmp(QImageReader &reader)
{
    reader.setFormat("bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMb);
}

// Bytes for the decoder, remembering how far into them it has read. Unbuffered,
// so only what the decoder asks for is read.
class TrackedBuffer : public QBuffer {
public:
    explicit TrackedBuffer(const QByteArray &bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 furthest() const { return furthest_; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 from = pos();
        const qint64 n = QBuffer::readData(data, maxSize);
        furthest_ = std::max(furthest_, from + n);
        return n;
    }

private:
    qint64 furthest_ = 0;
};

struct Decoded {
    QImage image;
    qint64 bytesRead = 0;
};

std::optional<Decoded> decode(const QByteArray &bytes)
{
    TrackedBuffer buffer(bytes);
    QImageReader reader(&buffer);
    readAsBmp(reader);
    Decoded decoded{reader.read(), buffer.furthest()};
    if (decoded.image.isNull())
        return std::nullopt;
    return decoded;
}

QSize claimedSize(const QByteArray &bytes)
{
    TrackedBuffer buffer(bytes);
    QImageReader reader(&buffer);
    readAsBmp(reader);
    const QSize size = reader.size();
    // Qt reports a top-down BMP's height as negative.
    return QSize(size.width(), qAbs(size.height()));
}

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
    auto head = fileio::readHead(path, kMaxSheetFileBytes + 1);
    if (!head || head->size > kMaxSheetFileBytes)
        return std::nullopt;

    QByteArray &bytes = head->bytes;
    const qint64 fileBytes = bytes.size();
    const QSize size = claimedSize(bytes);
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxSheetPixels)
        return std::nullopt;

    // More than any form of the picture can still want: 4 bytes a pixel plus row ends.
    const qint64 tail = 4 * qint64(size.width()) * size.height() + 8 * qint64(size.height()) + 1024;
    bytes.resize(fileBytes + tail, '\0');
    const auto withZeros = decode(bytes);
    if (!withZeros)
        return std::nullopt;
    if (withZeros->bytesRead <= fileBytes)
        return withZeros->image;
    std::fill(bytes.begin() + fileBytes, bytes.end(), '\xFF');
    const auto withOnes = decode(bytes);
    if (!withOnes || withOnes->image != withZeros->image)
        return std::nullopt;
    return withZeros->image;
}

} // namespace

QStringList findTileSets(const QString &appDir)
{
    // Only matching names are kept while the folder is read, however much else
    // it holds. Hidden and system entries (sockets, broken links) are left out,
    // as are folders; name filters ignore letter case.
    const QDir folder(colours::exportFolder(appDir));
    QStringList names;
    QDirIterator it(folder.path(), {QStringLiteral("*.ND")}, QDir::Files);
    while (it.hasNext()) {
        it.next();
        names << it.fileName();
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    QStringList paths;
    for (const QString &name : names.mid(0, colours::kWorlds))
        paths << folder.filePath(name);
    return paths;
}

WorldTiles loadSheet(const QString &sheetPath)
{
    WorldTiles tiles;
    const auto sheet = readSheet(sheetPath);
    if (!sheet)
        return tiles;
    // Tiles are cut from the sheet laid on black. A sheet of the full size
    // without transparency already is that picture.
    QImage canvas = *sheet;
    if (canvas.format() != QImage::Format_RGB32 || canvas.size() != QSize(kSheetWidth, kTileSize)) {
        canvas = QImage(kSheetWidth, kTileSize, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        painter.drawImage(0, 0, *sheet);
    }
    for (int t = 0; t < kSheetTiles; ++t)
        tiles.byCode[codeOfSheetTile(t)] = canvas.copy(t * kTileSize, 0, kTileSize, kTileSize);
    tiles.loaded = true;
    return tiles;
}

ZestawSwiata WczytajZestaw(const QString &appDir, const QString &sciezka, int nrSwiata)
{
    ZestawSwiata set;
    set.tiles = loadSheet(sheetPath(sciezka));
    // A sheet that cannot be used ends the loading before the colour file.
    if (set.tiles.loaded)
        set.kolory = colours::WczytajKoloryFontu(appDir, nrSwiata);
    return set;
}

std::array<ZestawSwiata, colours::kWorlds> WczytajZestawy(const QString &appDir)
{
    std::array<ZestawSwiata, colours::kWorlds> worlds;
    const QStringList sets = findTileSets(appDir);
    for (int w = 0; w < sets.size(); ++w)
        worlds[w] = WczytajZestaw(appDir, sets[w], w);
    return worlds;
}

} // namespace tilesets

#include "editor/tilesets.h"

#include "level/fileio.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace tilesets {

namespace {

// A sheet is 4096 x 32; these bounds only keep odd files from eating memory.
constexpr qint64 kMaxSheetFileBytes = 64 << 20;
constexpr qint64 kMaxSheetPixels = 4 << 20;
constexpr int kAllocationLimitMb = 32;

std::optional<QImage> decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMb);
    // Qt leaves the pixels that a picture does not set (runs of an RLE sheet
    // that end early or skip) as the memory held them, and reuses an image of
    // the picture's size and format that it is given: those pixels start as 0.
    const QSize size = reader.size();
    QImage image(size.width(), qAbs(size.height()), reader.imageFormat());
    image.fill(0);
    if (!reader.read(&image))
        return std::nullopt;
    // An indexed picture may name colours past the end of its colour table,
    // which Qt reads beyond when it compares or paints such a picture; once
    // converted, those pixels are transparent.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSize claimedSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    // Qt reports a top-down BMP's height as negative.
    return QSize(size.width(), qAbs(size.height()));
}

// Qt decodes a BMP that is cut short and leaves its missing rows undefined. A
// complete file decodes the same whatever bytes follow it, while a cut one
// takes its missing rows from them, so two different tails tell the two apart.
std::optional<QImage> readSheet(const QString &path)
{
    const auto head = fileio::readHead(path, kMaxSheetFileBytes + 1);
    if (!head || head->size > kMaxSheetFileBytes)
        return std::nullopt;

    const QSize size = claimedSize(head->bytes);
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaxSheetPixels)
        return std::nullopt;

    // More than any form of the picture can still want: 4 bytes a pixel plus row ends.
    const qint64 tail = 4 * qint64(size.width()) * size.height() + 8 * qint64(size.height()) + 1024;
    const auto withZeros = decode(head->bytes + QByteArray(tail, '\0'));
    const auto withOnes = decode(head->bytes + QByteArray(tail, '\xFF'));
    if (!withZeros || !withOnes || *withZeros != *withOnes)
        return std::nullopt;
    return withZeros;
}

} // namespace

QStringList findTileSets(const QString &appDir)
{
    // Hidden and system entries (sockets, broken links) are left out, as are folders.
    const QDir folder(colours::exportFolder(appDir));
    QStringList names;
    for (const QString &name : folder.entryList(QDir::Files, QDir::NoSort))
        if (name.endsWith(QLatin1String(".ND"), Qt::CaseInsensitive))
            names << name;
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
    QImage canvas(kSheetWidth, kTileSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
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

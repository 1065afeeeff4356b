#include "rules/tilesets.h"

#include "rules/sheetreader.h"

#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <algorithm>

namespace tilesets {

namespace {

// Tile t of a canvas of RGB32 pixels. It shows the canvas's own pixels, which
// it keeps alive, instead of a copy of them.
QImage tileOf(const QImage &canvas, int t)
{
    auto *pixels = new QImage(canvas);
    return QImage(pixels->constScanLine(0) + t * kTileSize * int(sizeof(QRgb)), kTileSize, kTileSize,
                  pixels->bytesPerLine(), QImage::Format_RGB32,
                  [](void *image) { delete static_cast<QImage *>(image); }, pixels);
}

} // namespace

QStringList findTileSets(const QString &appDir)
{
    const auto before = [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    };
    // Only the first names in order are kept while the folder is read, however
    // many it holds. Hidden and system entries (sockets, broken links) are left
    // out, as are folders; name filters ignore letter case.
    const QDir folder(colours::exportFolder(appDir));
    QStringList first;
    QDirIterator it(folder.path(), {QStringLiteral("*.ND")}, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (first.size() == colours::kWorlds && !before(name, first.constLast()))
            continue;
        first.insert(std::upper_bound(first.cbegin(), first.cend(), name, before) - first.cbegin(), name);
        if (first.size() > colours::kWorlds)
            first.removeLast();
    }
    QStringList paths;
    for (const QString &name : std::as_const(first))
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
        tiles.byCode[codeOfSheetTile(t)] = tileOf(canvas, t);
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

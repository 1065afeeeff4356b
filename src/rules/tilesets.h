#pragma once

#include "rules/kolory.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The world tile sets exported by the object editor: a set file "*.ND" per
// world (its content is never read), beside it the set's tile sheet.
namespace tilesets {

constexpr int kTileSize = 32;
constexpr int kSheetTiles = 128;
constexpr int kSheetWidth = kSheetTiles * kTileSize; // 4096
constexpr int kCodes = 192; // codes 0..63 standard, 128..191 inverse

// Sheet tiles 0..63 are codes 0..63, tiles 64..127 the inverse codes 128..191.
constexpr int codeOfSheetTile(int tile) { return tile < 64 ? tile : tile + 64; }

// One world's tile pictures, 32 x 32 each, indexed by tile code; codes
// 64..127 have none. Nothing is loaded when the sheet cannot be used.
struct WorldTiles {
    std::array<QImage, kCodes> byCode;
    bool loaded = false;
};

// Up to three set files, full paths, in world order: plain visible files whose
// names end in ".ND" in any letter case, ordered by their case-folded names
// (ties by the exact names), so the same folder always gives the same order.
QStringList findTileSets(const QString &appDir);

inline QString sheetPath(const QString &setPath) { return setPath + ".TILES.BMP"; }

// Cuts a sheet of 128 tiles in one row. Parts of tiles beyond a smaller sheet
// are black; transparent pixels are shown over black.
WorldTiles loadSheet(const QString &sheetPath);

// One loaded set: the world's pictures and, only when the sheet loaded, the
// world's colour file (registers 4 to 8), which the caller applies.
struct ZestawSwiata {
    WorldTiles tiles;
    std::optional<colours::KoloryFontu> kolory;
};

ZestawSwiata WczytajZestaw(const QString &appDir, const QString &sciezka, int nrSwiata);

// The sets found, loaded as worlds 0, 1 and 2; a world without a set stays empty.
std::array<ZestawSwiata, colours::kWorlds> WczytajZestawy(const QString &appDir);

} // namespace tilesets

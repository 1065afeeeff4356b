#pragma once

#include "level/paths.h"
#include "support/tempappdir.h"

#include <QImage>

// Tile sheets for tests: 128 tiles of 32 x 32 in one row, each tile one
// colour that tells its sheet (seed) and its tile code apart.
namespace tilesheets {
inline const QString kExport = paths::kTileSetFolder + QLatin1Char('/');

QRgb tileColour(int seed, int code);
QImage sheet(int seed);
QByteArray bmpBytes(const QImage &image);
// A set file in the export folder and, for a seed of 0 or more, its sheet.
void writeSet(const TempAppDir &app, const QString &name, int seed);
} // namespace tilesheets

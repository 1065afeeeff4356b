#pragma once

#include <QImage>

// Simple pictograms for the 64 tiles, one look per world, bold enough to read
// at 16 x 16.
QImage drawTile(int code, int world);

// A world's tile sheet: 128 tiles of 32 x 32 in one row, the 64 tiles
// followed by their inverted pictures.
QImage drawSheet(int world);

#pragma once

#include "level/tilecodes.h"

#include <QString>

#include <array>

// The 64 tiles of the game: names, inverse codes and where the tile palette
// shows each of them. Data only; the window builds its controls from it.
namespace tiles {

constexpr int kPaletteColumns = 22;

enum class PaletteRow { Upper, Lower, Hidden };

struct Tile {
    int code;        // 0..63, also the palette position
    QString name;    // the palette position's tooltip
    PaletteRow row;
    int column;      // 0..21 from the left; -1 when hidden
    bool shown() const { return row != PaletteRow::Hidden; }
    int inverseCode() const { return tilecode::inverse(code); }
};

// Indexed by code, which is the catalogue order.
const std::array<Tile, tilecode::kTiles> &catalogue();

// The hidden buffer label's form of a code: "$" and upper-case hexadecimal
// without leading zeros ("$0", "$3F", "$8C").
QString hexCodeText(int code);

} // namespace tiles

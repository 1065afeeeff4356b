#pragma once

#include <QString>

#include <array>

// The 64 tiles of the game: names, inverse codes and where the tile palette
// shows each of them. Data only; the window builds its controls from it.
namespace tiles {

constexpr int kTileCount = 64;
constexpr int kInverseOffset = 128;
constexpr int kPaletteColumns = 22;
// Palette position 1, what the eraser paints and the one-of rules fall back to.
constexpr int kEarth = 1;

enum class PaletteRow { Upper, Lower, Hidden };

struct Tile {
    int code;        // 0..63, also the palette position
    QString name;    // the palette position's tooltip
    PaletteRow row;
    int column;      // 0..21 from the left; -1 when hidden
    bool shown() const { return row != PaletteRow::Hidden; }
    int inverseCode() const { return code + kInverseOffset; }
};

// Indexed by code, which is the catalogue order.
const std::array<Tile, kTileCount> &catalogue();

// The standard code of a board code: 0..63 as they are, 128..191 minus 128;
// -1 for the codes that have no tile (64..127, 192..255 and anything else).
int standardCode(int code);

// The hidden buffer label's form of a code: "$" and upper-case hexadecimal
// without leading zeros ("$0", "$3F", "$8C").
QString hexCodeText(int code);

} // namespace tiles

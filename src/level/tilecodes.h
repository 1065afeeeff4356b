#pragma once

// The tile codes that the editor's rules name. A code is one byte: 0 to 63
// are the game's 64 tiles, 128 to 191 the same tiles in the inverse variant;
// every other code has no picture.
namespace tilecode {

constexpr int kTiles = 64;
constexpr int kInverseOffset = 128;

constexpr int kNothing = 0;         // "NIC": a gap, also in the border
constexpr int kEarth = 1;           // "ZIEMIA"
constexpr int kTrap = 2;            // "PUŁAPKA"
constexpr int kWall = 5;            // "MUREK PIONOWY NIEZNISZCZALNY"
constexpr int kHorizontalWall = 6;  // "MUREK POZIOMY NIEZNISZCZALNY"
constexpr int kExit = 9;            // "WYJŚCIE"
constexpr int kDoor = 10;           // "DRZWI"
constexpr int kMask = 12;           // "MASKA"
constexpr int kKey = 13;            // "KLUCZ"
constexpr int kBomb = 14;           // "BOMBA"
constexpr int kMagicItem = 55;      // "MAGICZNY PRZEDMIOT"
constexpr int kMachine = 56;        // "MASZYNA"
constexpr int kTorch = 57;          // "POCHODNIA"
constexpr int kHeroine = 63;        // "TESMA"

constexpr int inverse(int code) { return code + kInverseOffset; }

// Only these codes have a tile picture.
constexpr bool isTileCode(int code)
{
    return (code >= 0 && code < kTiles) || (code >= kInverseOffset && code < kInverseOffset + kTiles);
}

// The standard tile of a code with a picture, its inverse taken as the tile
// itself; -1 for a code without one.
constexpr int standardCode(int code)
{
    return !isTileCode(code) ? -1 : code < kTiles ? code : code - kInverseOffset;
}

} // namespace tilecode

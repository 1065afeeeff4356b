/*
 * Builds the table of all tiles once, from a constant list whose position is the tile code. Each
 * entry gives a name, a palette row and a 1-based place. build turns the place into a 0-based
 * column, so a hidden tile's place 0 becomes column -1. catalogue keeps the result in a static.
 * hexCodeText formats a code for the buffer label.
 */
#include "rules/tilecatalogue.h"

namespace tiles {

namespace {

// Entry n describes tile code n, so the order of kEntries must follow the codes.
struct Entry {
    const char *name;
    PaletteRow row;
    int place; // 1..22 counted from the left, 0 when hidden
};

constexpr PaletteRow U = PaletteRow::Upper;
constexpr PaletteRow L = PaletteRow::Lower;
constexpr PaletteRow H = PaletteRow::Hidden;

// The upper and lower rows each use places 1 to 22 once. For example, MASKA is code 12 but sits
// first in the lower row.
constexpr Entry kEntries[tilecode::kTiles] = {
    {"NIC", U, 1},
    {"ZIEMIA", U, 2},
    {"PUŁAPKA", U, 3},
    {"ŚLAD", U, 4},
    {"GLINIANE NACZYNIE", U, 5},
    {"MUREK PIONOWY NIEZNISZCZALNY", U, 6},
    {"MUREK POZIOMY NIEZNISZCZALNY", U, 7},
    {"MUREK KRUCHY", U, 8},
    {"ZAROŚLA", U, 9},
    {"WYJŚCIE", U, 10},
    {"DRZWI", U, 11},
    {"WODA", U, 12},
    {"MASKA", L, 1},
    {"KLUCZ", U, 13},
    {"BOMBA", U, 14},
    {"SKRZYNIA", U, 15},
    {"FIOLKA Z ELIKSIREM", U, 16},
    {"BLOK", U, 17},
    {"PROMIENNIK", U, 18},
    {"PROMIEŃ W LEWO", U, 19},
    {"PROMIEŃ W PRAWO", U, 20},
    {"PROMIEŃ W GÓRĘ", U, 21},
    {"PROMIEŃ W DÓŁ", U, 22},
    {"ODPALONA BOMBA", L, 2},
    {"DUCH", L, 3},
    {"STWOREK", L, 4},
    {"STWÓR W LEWO", L, 5},
    {"STWÓR W PRAWO", L, 6},
    {"STRAŻNIK IDĄCY W DÓŁ", L, 7},
    {"STRAŻNIK IDĄCY W GÓRĘ", L, 8},
    {"WYBUCH_1", H, 0},
    {"WYBUCH_2", H, 0},
    {"WYBUCH_3", H, 0},
    {"WYBUCH_4", H, 0},
    {"MONETA", L, 9},
    {"OGIEŃ", L, 10},
    {"TROPICIEL IDĄCY W LEWO", L, 11},
    {"TROPICIEL IDĄCY W PRAWO", L, 12},
    {"TROPICIEL IDĄCY W GÓRĘ", L, 13},
    {"TROPICIEL IDĄCY W DÓŁ", L, 14},
    {"MIOTNIK", L, 15},
    {"MIOTACZ", L, 16},
    {"PLUJKA", L, 17},
    {"ZATRUTA STRZAŁKA W LEWO", H, 0},
    {"ZATRUTA STRZAŁKA W PRAWO", H, 0},
    {"RZUCONY KAMYK W LEWO", H, 0},
    {"RZUCONY KAMYK W PRAWO", H, 0},
    {"RZUCONY KAMYK W GÓRĘ", H, 0},
    {"RZUCONY KAMYK W DÓŁ", H, 0},
    {"BAGNO", L, 18},
    {"TESMA W BAGNIE PO OCZY", H, 0},
    {"TESMA W BAGNIE PO PACHY", H, 0},
    {"TESMA W BAGNIE PO KOLANA", H, 0},
    {"TESMA PO WYJŚCIU Z BAGNA", H, 0},
    {"EPICENTRUM WYBUCHU", H, 0},
    {"MAGICZNY PRZEDMIOT", L, 19},
    {"MASZYNA", L, 20},
    {"POCHODNIA", L, 21},
    {"TESMA KRZYCZY", H, 0},
    {"TESMA IDĄCA W DÓŁ", H, 0},
    {"TESMA IDĄCA W PRAWO", H, 0},
    {"TESMA IDĄCA W LEWO", H, 0},
    {"TESMA IDĄCA W GÓRĘ", H, 0},
    {"TESMA", L, 22},
};

std::array<Tile, tilecode::kTiles> build()
{
    std::array<Tile, tilecode::kTiles> tiles;
    for (int code = 0; code < tilecode::kTiles; ++code) {
        const Entry &e = kEntries[code];
        // ZIEMIA, code 1, place 2, becomes column 1, and a hidden entry becomes column -1.
        tiles[code] = {code, QString::fromUtf8(e.name), e.row, e.place - 1};
    }
    return tiles;
}

} // namespace

const std::array<Tile, tilecode::kTiles> &catalogue()
{
    // The function-local static is built on the first call. Later calls return the same array
    // without rebuilding it.
    static const std::array<Tile, tilecode::kTiles> tiles = build();
    return tiles;
}

QString hexCodeText(int code)
{
    // Code 0 gives "$0", 63 gives "$3F" and 140 gives "$8C".
    return QLatin1Char('$') + QString::number(code, 16).toUpper();
}

} // namespace tiles

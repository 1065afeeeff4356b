/*
 * Tests the tile catalogue and hexCodeText. The catalogue holds one entry per tile code in code
 * order. Each entry has a distinct non-empty name, an inverse code 128 higher, and a column in the
 * upper or lower palette row unless the tile is hidden. row rebuilds each palette row from the
 * catalogue so it can be compared with the expected left-to-right list.
 */
#include "rules/tilecatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace tiles;

namespace {
std::vector<int> row(PaletteRow which)
{
    // Columns start at -1. Because the whole vector is compared, a row matches only when every one
    // of the kPaletteColumns columns holds exactly the listed tile, and an empty column shows up
    // as -1.
    std::vector<int> codes(kPaletteColumns, -1);
    for (const Tile &t : catalogue()) {
        if (t.row == which) {
            EXPECT_GE(t.column, 0) << t.code;
            EXPECT_LT(t.column, kPaletteColumns) << t.code;
            // Two tiles claiming one column fail here, before the later one overwrites the first.
            EXPECT_EQ(codes.at(t.column), -1) << "two tiles in column " << t.column;
            codes.at(t.column) = t.code;
        }
    }
    return codes;
}
}

TEST(TileCatalogue, PaletteRowsOfferTheirTilesFromTheLeft)
{
    // The upper row skips 12, which opens the lower row instead.
    const std::vector<int> upper = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                    13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    const std::vector<int> lower = {12, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36,
                                    37, 38, 39, 40, 41, 42, 49, 55, 56, 57, 63};
    EXPECT_EQ(row(PaletteRow::Upper), upper);
    EXPECT_EQ(row(PaletteRow::Lower), lower);
}

TEST(TileCatalogue, TwentyTilesAreHidden)
{
    const std::set<int> hidden = {30, 31, 32, 33, 43, 44, 45, 46, 47, 48,
                                  50, 51, 52, 53, 54, 58, 59, 60, 61, 62};
    for (const Tile &t : catalogue()) {
        // A tile is shown exactly when its code is outside the twenty-code hidden set, and every
        // hidden tile has column -1.
        EXPECT_EQ(t.shown(), hidden.count(t.code) == 0) << t.code;
        if (!t.shown()) {
            EXPECT_EQ(t.column, -1) << t.code;
        }
    }
}

TEST(TileCatalogue, EntriesAreInCodeOrderWithTheirNames)
{
    for (int code = 0; code < tilecode::kTiles; ++code) {
        EXPECT_EQ(catalogue()[code].code, code);
        EXPECT_EQ(catalogue()[code].inverseCode(), code + 128);
        EXPECT_FALSE(catalogue()[code].name.isEmpty()) << code;
    }
    const struct {
        int code;
        const char *name;
    } cases[] = {
        {0, "NIC"},
        {1, "ZIEMIA"},
        {12, "MASKA"},
        {22, "PROMIEŃ W DÓŁ"},
        {28, "STRAŻNIK IDĄCY W DÓŁ"},
        {53, "TESMA PO WYJŚCIU Z BAGNA"},
        {63, "TESMA"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogue()[c.code].name, QString::fromUtf8(c.name)) << c.code;
    std::set<QString> names;
    for (const Tile &t : catalogue())
        names.insert(t.name);
    // A set drops duplicates, so this size check fails if any two tiles share a name.
    EXPECT_EQ(names.size(), std::size_t(tilecode::kTiles)) << "tile names must differ";
}

TEST(TileCatalogue, HexCodeTextIsUpperCaseWithoutLeadingZeros)
{
    // Codes print with a "$" prefix, in upper-case hex and without padding: 63 gives "$3F", and 0
    // gives "$0".
    EXPECT_EQ(hexCodeText(0), "$0");
    EXPECT_EQ(hexCodeText(1), "$1");
    EXPECT_EQ(hexCodeText(63), "$3F");
    EXPECT_EQ(hexCodeText(140), "$8C");
}

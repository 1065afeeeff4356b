/*
 * Builds the stored records of the sample level and of levels 2 to 32. Each builder starts from
 * default-constructed level data, copies in one world's colours, clears the board to walls, places
 * tiles with the row and line helpers, then fills in the mask count, world and texts and hands the
 * level to levelrecord::build. The sample level is laid out by hand, while each small level is
 * placed by formulas on its number and its SmallLevel entry.
 */
#include "samplelevel.h"

#include "rules/kolory.h"
#include "rules/textrules.h"
#include "level/boardrules.h"
#include "level/lastlevel.h"
#include "level/levelrecord.h"
#include "level/tilecodes.h"

namespace {
// The board is stored row by row, so the cell sits at row times the column count plus column.
void put(levelrecord::Board &board, int row, int column, int code)
{
    board[row * levelrecord::kColumns + column] = code;
}

// Both from and to are filled, so from 1 to 30 covers 30 cells.
void line(levelrecord::Board &board, int row, int from, int to, int code)
{
    for (int column = from; column <= to; ++column)
        put(board, row, column, code);
}

// Only the first kColourCount colours of the world are copied into the level.
void setColours(levelrecord::Level &level, const colours::Kolory::value_type &worldColours)
{
    for (int k = 0; k < levelrecord::kColourCount; ++k)
        level.colours[k] = worldColours[k];
}

// Levels 2 to 32: the heroine in the upper half, the exit in the lower one,
// a row of the obstacle between them with a gap of earth, the masks on
// either side of it and one guest tile. Only what differs is listed; the
// places follow from the level number.
struct SmallLevel {
    int world;
    int masks; // to collect; one more lies on the board
    int obstacle;
    int guest;
    const char *name;
};

// Tile codes used here that have no tilecode name.
constexpr int kBrittleWall = 7, kThicket = 8, kWater = 11, kChest = 15, kBlock = 17, kGhost = 24, kCreature = 25,
              kCoin = 34, kFire = 35, kTrackerLeft = 36, kBog = 49;

// Indexed by level number minus 2, so level 2 is the first entry and level kLevels the last.
const SmallLevel kSmallLevels[levelrecord::kLevels - 1] = {
    {0, 1, kBrittleWall, tilecode::kKey, "PIERWSZE KROKI"},
    {0, 1, kThicket, kCoin, "ZAROŚLA"},
    {0, 2, kWater, kCreature, "PRZEZ RZEKĘ"},
    {0, 2, tilecode::kHorizontalWall, tilecode::kBomb, "WĄSKIE PRZEJŚCIE"},
    {0, 3, kBog, kChest, "BAGNISKO"},
    {0, 3, kBlock, kGhost, "BLOKI"},
    {0, 4, kBrittleWall, kFire, "OGNISKO"},
    {0, 4, kWater, tilecode::kTorch, "NOCNA PRZEPRAWA"},
    {0, 2, kThicket, tilecode::kMagicItem, "GĄSZCZ"},
    {0, 3, tilecode::kHorizontalWall, kCreature, "MUR"},
    {1, 1, kWater, tilecode::kKey, "STUDNIA"},
    {1, 2, kBrittleWall, kCoin, "SKARBIEC"},
    {1, 2, kBog, kGhost, "MOKRADŁA"},
    {1, 3, kBlock, tilecode::kBomb, "KAMIENIOŁOM"},
    {1, 3, kThicket, kCreature, "DZIKI OGRÓD"},
    {1, 4, tilecode::kHorizontalWall, kChest, "KRYPTA"},
    {1, 4, kWater, kFire, "GORĄCE ŹRÓDŁA"},
    {1, 2, kBrittleWall, tilecode::kMachine, "WARSZTAT"},
    {1, 3, kBog, tilecode::kTorch, "CIEMNE BAGNO"},
    {1, 4, kBlock, tilecode::kMagicItem, "ZAGADKA"},
    {2, 1, kThicket, kCoin, "POLANA"},
    {2, 2, kWater, kGhost, "JEZIORO DUCHÓW"},
    {2, 2, tilecode::kHorizontalWall, tilecode::kKey, "ZAMEK"},
    {2, 3, kBrittleWall, kCreature, "RUINY"},
    {2, 3, kBog, kChest, "TRZĘSAWISKO"},
    {2, 4, kBlock, tilecode::kBomb, "LABIRYNT"},
    {2, 4, kThicket, kFire, "PŁONĄCY LAS"},
    {2, 3, kWater, tilecode::kMachine, "MŁYN"},
    {2, 4, tilecode::kHorizontalWall, tilecode::kMagicItem, "SKARB"},
    {2, 4, kBrittleWall, tilecode::kTorch, "OSTATNIA PRÓBA"},
    {2, 4, kBog, kGhost, "KONIEC WYPRAWY"},
};
} // namespace

QByteArray sampleLevelRecord()
{
    levelrecord::Level level;
    setColours(level, colours::KoloryDomyslne[0]);
    level.board = boardrules::clearedBoard(tilecode::kWall);
    auto &b = level.board;
    // Later puts overwrite the cells of these rows, so each door is a gap in its wall.
    line(b, 6, 1, 30, kBrittleWall);
    put(b, 6, 20, tilecode::kDoor);
    line(b, 13, 9, 38, tilecode::kHorizontalWall); // across the lower half
    put(b, 13, 30, tilecode::kDoor);
    line(b, 9, 5, 12, kWater);
    line(b, 16, 3, 8, kBog);
    put(b, 2, 3, tilecode::kHeroine);
    put(b, 17, 36, tilecode::kExit);
    put(b, 3, 15, tilecode::kMask);
    put(b, 10, 25, tilecode::kMask);
    put(b, 17, 20, tilecode::kMask);
    put(b, 4, 33, tilecode::kKey);
    put(b, 11, 3, tilecode::kKey);
    put(b, 3, 8, tilecode::kBomb);
    put(b, 15, 14, tilecode::kBomb);
    put(b, 8, 30, tilecode::kMachine);
    put(b, 15, 30, tilecode::kTorch);
    put(b, 10, 18, kCreature);
    put(b, 16, 26, kTrackerLeft);
    put(b, 4, 24, kCoin);
    put(b, 4, 25, kCoin);
    put(b, 11, 34, kChest);
    put(b, 2, 37, tilecode::kMagicItem);
    put(b, 3, 37, tilecode::kMagicItem);
    // The three masks placed above are exactly the three to collect, so none is spare.
    level.masks = 3;
    level.world = 0;
    level.greeting = textrules::FormatujPowitanie(QStringLiteral("POWODZENIA!"));
    level.description = textrules::description(QStringLiteral("PRZYKŁADOWY ETAP"));
    return levelrecord::build(level);
}

QByteArray smallLevelRecord(int n, const colours::Kolory &standardColours)
{
    // The caller must pass n from 2 to kLevels, or the table is read outside its bounds.
    const SmallLevel &small = kSmallLevels[n - 2];
    levelrecord::Level level;
    setColours(level, standardColours[small.world]);
    level.board = boardrules::clearedBoard(tilecode::kWall);
    auto &b = level.board;
    line(b, 10, 1, levelrecord::kColumns - 2, small.obstacle);
    // Placed after the obstacle row so that this one cell of earth becomes the gap through it. For
    // n = 2 the gap is at column 3 + 14 % 34 = 17.
    put(b, 10, 3 + n * 7 % 34, tilecode::kEarth);
    // For n = 2 the heroine stands at column 2 + 10 % 36 = 12, and the exit below goes to column
    // 37 - 6 % 35 = 31.
    put(b, 2, 2 + n * 5 % 36, tilecode::kHeroine);
    put(b, 17, 37 - n * 3 % 35, tilecode::kExit);
    // The loop runs masks + 1 times, so one mask more than level.masks lies on the board. Masks
    // alternate between row 5 above the obstacle and row 14 below it, 7 columns apart: for masks =
    // 4 they sit at columns 4, 11, 18, 25 and 32.
    for (int i = 0; i <= small.masks; ++i)
        put(b, i % 2 == 0 ? 5 : 14, 4 + 7 * i, tilecode::kMask);
    put(b, 7, 2 + n * 13 % 36, small.guest);
    level.masks = small.masks;
    // The level's flag is 1 exactly when lastlevel reports the switch to this level as ticked.
    level.flag = lastlevel::afterSwitchTo(n).ticked ? 1 : 0;
    level.world = small.world;
    level.greeting = textrules::FormatujPowitanie(QStringLiteral("ETAP %1").arg(n));
    level.description = textrules::description(QString::fromUtf8(small.name));
    return levelrecord::build(level);
}

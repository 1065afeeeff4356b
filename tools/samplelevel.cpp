#include "samplelevel.h"

#include "rules/kolory.h"
#include "rules/textrules.h"
#include "level/boardrules.h"
#include "level/levelrecord.h"
#include "level/tilecodes.h"

namespace {
void put(levelrecord::Board &board, int row, int column, int code)
{
    board[row * levelrecord::kColumns + column] = code;
}

void line(levelrecord::Board &board, int row, int from, int to, int code)
{
    for (int column = from; column <= to; ++column)
        put(board, row, column, code);
}
} // namespace

QByteArray sampleLevelRecord()
{
    levelrecord::Level level;
    for (int k = 0; k < levelrecord::kColourCount; ++k)
        level.colours[k] = colours::KoloryDomyslne[0][k];
    level.board = boardrules::clearedBoard(tilecode::kWall);
    auto &b = level.board;
    line(b, 6, 1, 30, 7);      // a brittle wall with a door
    put(b, 6, 20, tilecode::kDoor);
    line(b, 13, 9, 38, tilecode::kHorizontalWall); // across the lower half
    put(b, 13, 30, tilecode::kDoor);
    line(b, 9, 5, 12, 11);     // a pond
    line(b, 16, 3, 8, 49);     // a bog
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
    put(b, 10, 18, 25);        // creatures
    put(b, 16, 26, 36);
    put(b, 4, 24, 34);         // coins
    put(b, 4, 25, 34);
    put(b, 11, 34, 15);        // a chest
    put(b, 2, 37, tilecode::kMagicItem);
    put(b, 3, 37, tilecode::kMagicItem);
    level.masks = 3;
    level.world = 0;
    level.greeting = textrules::FormatujPowitanie(QStringLiteral("POWODZENIA!"));
    level.description = textrules::description(QStringLiteral("PRZYKŁADOWY ETAP"));
    return levelrecord::build(level);
}

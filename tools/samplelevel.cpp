#include "samplelevel.h"

#include "editor/colours/kolory.h"
#include "editor/textrules.h"
#include "level/boardrules.h"
#include "level/levelrecord.h"

namespace {
void put(levelrecord::Board &board, int row, int column, int code)
{
    board[row * 40 + column] = code;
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
    level.board = boardrules::clearedBoard(boardrules::kStandardWall);
    auto &b = level.board;
    line(b, 6, 1, 30, 7);      // a brittle wall with a door
    put(b, 6, 20, 10);
    line(b, 13, 9, 38, 6);     // an indestructible wall across the lower half
    put(b, 13, 30, 10);
    line(b, 9, 5, 12, 11);     // a pond
    line(b, 16, 3, 8, 49);     // a bog
    put(b, 2, 3, 63);          // the heroine
    put(b, 17, 36, 9);         // the exit
    put(b, 3, 15, 12);         // masks
    put(b, 10, 25, 12);
    put(b, 17, 20, 12);
    put(b, 4, 33, 13);         // keys
    put(b, 11, 3, 13);
    put(b, 3, 8, 14);          // bombs
    put(b, 15, 14, 14);
    put(b, 8, 30, 56);         // the machine
    put(b, 15, 30, 57);        // the torch
    put(b, 10, 18, 25);        // creatures
    put(b, 16, 26, 36);
    put(b, 4, 24, 34);         // coins
    put(b, 4, 25, 34);
    put(b, 11, 34, 15);        // a chest
    put(b, 2, 37, 55);         // magic items
    put(b, 3, 37, 55);
    level.masks = 3;
    level.world = 0;
    level.greeting = textrules::FormatujPowitanie(QStringLiteral("POWODZENIA!"));
    level.description = textrules::description(QStringLiteral("PRZYKŁADOWY ETAP"));
    return levelrecord::build(level);
}

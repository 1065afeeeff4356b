#pragma once

#include "level/levelrecord.h"

#include <QString>

// Texts and levels that many tests start from.
inline QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// "POWODZENIA!", the initial greeting, in the game's codes.
inline QByteArray greetingCodes() { return QByteArray::fromRawData("\x30\x2F\x37\x2F\x24\x3A\x25\x2E\x29\x21\x01", 11); }

// Walls 5 around earth, with the colours, masks, flag and world given and blank texts.
inline levelrecord::Level plainLevel(int world = 0, int masks = 1, int flag = 0, int colourBase = 2)
{
    levelrecord::Level level;
    for (int k = 0; k < levelrecord::kColourCount; ++k)
        level.colours[k] = colourBase + 2 * k;
    for (int i = 0; i < levelrecord::kCells; ++i) {
        const int r = i / 40, c = i % 40;
        level.board[i] = (r == 0 || r == 19 || c == 0 || c == 39) ? 5 : 1;
    }
    level.masks = masks;
    level.flag = flag;
    level.world = world;
    level.greeting = blanks(32);
    level.description = blanks(64);
    return level;
}

#pragma once

#include "level/levelrecord.h"
#include "level/titletext.h"

// Where the game file keeps its levels and its title lines. The records lie
// in two groups of 16, each record preceded by 4 bytes of the game's own;
// everything outside these stretches belongs to the template.
namespace gamelayout {

constexpr int kGameSize = 118433;

constexpr int kFirstGroupAt = 29724;  // level 1's record
constexpr int kSecondGroupAt = 44689; // level 17's record
constexpr int kGroupLevels = 16;
constexpr int kRecordStride = levelrecord::kSize + 4;

// The first byte of level n's record, n = 1 to 32.
constexpr int recordAt(int level)
{
    return level <= kGroupLevels ? kFirstGroupAt + kRecordStride * (level - 1)
                                 : kSecondGroupAt + kRecordStride * (level - 1 - kGroupLevels);
}

constexpr int kTitleAt = 116180;
constexpr int kTitleLineSize = titletext::kLineLength + 2; // column byte, text, end-of-line padding

constexpr int titleLineAt(int line) { return kTitleAt + kTitleLineSize * line; }

} // namespace gamelayout

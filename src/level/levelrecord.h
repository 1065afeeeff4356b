#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The 931-byte level record, the game's own level layout and the whole
// content of a level file. Every value is one byte; there is no header.
namespace levelrecord {

constexpr int kSize = 931;
constexpr int kLevels = 32; // the game's levels, each in a record of its own
constexpr int kColoursAt = 16;
constexpr int kColourCount = 12;
constexpr int kBoardAt = 32;
constexpr int kColumns = 40, kRows = 20;
constexpr int kCells = kColumns * kRows; // cell = row * 40 + column, row 0 at the top
constexpr int kMasksAt = 832;
constexpr int kFlagAt = 833;
constexpr int kWorldAt = 834;
constexpr int kGreetingAt = 835;
constexpr int kGreetingLength = 32;
constexpr int kDescriptionAt = 867;
constexpr int kDescriptionLength = 64;

constexpr int kMasksMin = 1, kMasksMax = 99; // masks to collect
constexpr int kFlagMax = 2;  // unticked, ticked, third state
constexpr int kWorlds = 3;   // shown to the designer as "1" to "3"

using Board = std::array<int, kCells>;

// One record for each level, level n at index n - 1.
using Records = std::array<QByteArray, kLevels>;

struct Level {
    std::array<int, kColourCount> colours{};
    Board board{};
    int masks = 1;
    int flag = 0;
    int world = 0;
    QString greeting;    // 32 characters
    QString description; // 64 characters
};

// The record of a level whose texts already have their full widths.
QByteArray build(const Level &level);

// The level a record holds, or nothing when a value is outside what the
// window can take (masks, flag, world, a code without a picture), or the
// record is not 931 bytes.
std::optional<Level> parse(const QByteArray &record);

} // namespace levelrecord

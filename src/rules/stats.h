#pragma once

#include "level/tilecodes.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The statistics panel under the board: what its value labels show after a
// recount, which of them warn, and the one-of rules that keep a second
// machine, heroine, exit or torch off the board. Pure rules; the window
// writes the results into its controls.
namespace stats {

constexpr int kLabelCount = 11;   // lblInfo(0..10)
constexpr int kIconCount = 10;    // imgInfo(0..9)
constexpr int kMasksLabel = 2;    // masks on the board
constexpr int kCollectLabel = 3;  // masks to collect, mirrors hscMonet

// Tiles that may stand on the board only once, in the order their rules run.
constexpr std::array<int, 4> kOneOfTiles = {tilecode::kMachine, tilecode::kHeroine, tilecode::kExit, tilecode::kTorch};

struct Label {
    QString text;
    bool warning = false; // pure red instead of the window-text colour
};

struct OneOf {
    int tile;      // the palette position it switches
    bool enabled;  // false while the tile stands on the board
};

struct Recount {
    // lblInfo(k). Label 3 keeps the masks to collect as given; only its
    // colour is the recount's.
    std::array<Label, kLabelCount> labels;
    std::array<OneOf, kOneOfTiles.size()> oneOf; // same order as kOneOfTiles
    // The buffer's new code (earth) when a one-of rule reset it;
    // empty when the buffer stays as it is.
    std::optional<int> newBufferCode;
};

// Counts the board's codes (inverse codes like their standard tile, codes
// without a tile not at all) and applies the colour and one-of rules.
Recount recount(const QList<int> &boardCodes, int masksToCollect, int bufferCode);

// The shared colour of labels 2 and 3: fewer masks on the board than to collect.
bool masksWarning(int masksOnBoard, int masksToCollect);

// hscMonet_Change: label 3 shows the new value, and labels 2 and 3 take
// masksWarning as their colour; the board is not recounted.
Label masksToCollectChanged(int masksOnBoard, int value);

// lblInfo_Click: a click on label 2 or 3 takes the masks to collect from the
// board's count, kept within 1..99. Empty for any other label. The window
// writes the number into label 3 and then into hscMonet.
std::optional<int> masksFromBoard(int labelIndex, int masksOnBoard);

// The panel's controls as the window first shows them.
struct InfoLabel {
    QString initialText;
    QString tooltip;
    bool shown;
};
struct InfoIcon {
    int palettePosition; // the icon shows this palette position's picture
    QString tooltip;
    bool shown;
};
const std::array<InfoLabel, kLabelCount> &infoLabels();
const std::array<InfoIcon, kIconCount> &infoIcons();

} // namespace stats

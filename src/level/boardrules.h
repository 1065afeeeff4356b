#pragma once

#include "level/levelrecord.h"

// The board rules that building and clearing a level apply.
namespace boardrules {

constexpr int kStandardWall = 5;   // "MUREK PIONOWY NIEZNISZCZALNY"
constexpr int kHorizontalWall = 6; // "MUREK POZIOMY NIEZNISZCZALNY"
constexpr int kEarth = 1;
constexpr int kHeroine = 63;
constexpr int kInverseHeroine = 191;
constexpr int kInverse = 128;

// The 116 border cells in the order the correction visits them: top and
// bottom cell of each column, then left and right cell of rows 1 to 18.
const std::array<int, 116> &borderCells();

// Every border cell other than a gap (0) or a wall 5 or 6 becomes `wall`.
void correctBorder(levelrecord::Board &board, int wall);

// Earth inside walls: top corners and sides `wall`, the rest of the top row
// and the whole bottom row `wall` + 1.
levelrecord::Board clearedBoard(int wall);

} // namespace boardrules

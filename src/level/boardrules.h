#pragma once

#include "level/levelrecord.h"
#include "level/tilecodes.h"

// The board rules that building and clearing a level apply.
namespace boardrules {

// The 116 border cells in the order the correction visits them: top and
// bottom cell of each column, then left and right cell of rows 1 to 18.
const std::array<int, 116> &borderCells();

// Every border cell other than a gap or an indestructible wall becomes `wall`.
void correctBorder(levelrecord::Board &board, int wall);

// The game knows only the standard heroine: every inverse one becomes her.
void standardHeroines(levelrecord::Board &board);

// Earth inside walls: top corners and sides `wall`, the rest of the top row
// and the whole bottom row `wall` + 1.
levelrecord::Board clearedBoard(int wall);

} // namespace boardrules

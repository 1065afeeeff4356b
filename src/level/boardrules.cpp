#include "level/boardrules.h"

namespace boardrules {

const std::array<int, 116> &borderCells()
{
    static const std::array<int, 116> cells = [] {
        std::array<int, 116> order{};
        int n = 0;
        for (int c = 0; c < 40; ++c) {
            order[n++] = c;
            order[n++] = 760 + c;
        }
        for (int r = 1; r <= 18; ++r) {
            order[n++] = 40 * r;
            order[n++] = 40 * r + 39;
        }
        return order;
    }();
    return cells;
}

void correctBorder(levelrecord::Board &board, int wall)
{
    for (int cell : borderCells()) {
        const int code = board[cell];
        if (code != 0 && code != kStandardWall && code != kHorizontalWall)
            board[cell] = wall;
    }
}

levelrecord::Board clearedBoard(int wall)
{
    levelrecord::Board board{};
    for (int c = 0; c < 40; ++c) {
        board[c] = wall + 1;
        board[760 + c] = wall + 1;
    }
    for (int i = 40; i < 760; ++i)
        board[i] = kEarth;
    for (int r = 0; r <= 18; ++r) {
        board[r * 40] = wall;
        board[r * 40 + 39] = wall;
    }
    return board;
}

} // namespace boardrules

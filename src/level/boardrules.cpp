/*
 * Board rules over the flat 800-cell array indexed by cell(row, column). borderCells builds its
 * visiting order once and correctBorder walks it, while standardHeroines and clearedBoard each
 * work on the whole board by themselves.
 */
#include "level/boardrules.h"

namespace boardrules {

namespace {
using levelrecord::kColumns;
using levelrecord::kRows;
constexpr int cell(int row, int column) { return row * kColumns + column; }
} // namespace

const std::array<int, 116> &borderCells()
{
    // Built on the first call and kept: 40 columns give 80 top and bottom cells, rows 1 to 18 give
    // 36 side cells, 116 in all.
    static const std::array<int, 116> cells = [] {
        std::array<int, 116> order{};
        int n = 0;
        for (int c = 0; c < kColumns; ++c) {
            order[n++] = cell(0, c);
            order[n++] = cell(kRows - 1, c);
        }
        for (int r = 1; r < kRows - 1; ++r) {
            order[n++] = cell(r, 0);
            order[n++] = cell(r, kColumns - 1);
        }
        return order;
    }();
    return cells;
}

void correctBorder(levelrecord::Board &board, int wall)
{
    for (int c : borderCells()) {
        const int code = board[c];
        // Gaps and both indestructible walls stay, so an opening in the border survives the
        // correction.
        if (code != tilecode::kNothing && code != tilecode::kWall && code != tilecode::kHorizontalWall)
            board[c] = wall;
    }
}

void standardHeroines(levelrecord::Board &board)
{
    for (int &code : board)
        if (code == tilecode::inverse(tilecode::kHeroine))
            code = tilecode::kHeroine;
}

levelrecord::Board clearedBoard(int wall)
{
    levelrecord::Board board{};
    board.fill(tilecode::kEarth);
    for (int c = 0; c < kColumns; ++c) {
        // The top row's corners get wall + 1 here, then `wall` from the side loop, which covers
        // rows 0 to 18; row 19 is left out, so the bottom corners keep wall + 1.
        board[cell(0, c)] = wall + 1;
        board[cell(kRows - 1, c)] = wall + 1;
    }
    for (int r = 0; r < kRows - 1; ++r) {
        board[cell(r, 0)] = wall;
        board[cell(r, kColumns - 1)] = wall;
    }
    return board;
}

} // namespace boardrules

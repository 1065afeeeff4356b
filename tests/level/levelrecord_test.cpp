/*
 * Checks levelrecord::build and parse on the 931-byte level record, and the boardrules passes on
 * the 40 × 20 board. In the expected layout the bytes before 16 are zero, 16 to 27 hold the twelve
 * colours, 32 to 831 the 800 board cells, 832 the mask count, 833 the flag, 834 the world, and the
 * greeting starts at 835, followed by the description, both as screen codes where a blank is 0.
 * parse refuses any record not of exactly 931 bytes and any value outside the ranges probed below.
 */
#include "level/boardrules.h"
#include "level/levelrecord.h"
#include "support/levels.h"

#include <gtest/gtest.h>
#include <set>

using namespace levelrecord;

namespace {
Level sampleLevel()
{
    Level level;
    for (int k = 0; k < kColourCount; ++k)
        level.colours[k] = 10 * k + 1;
    for (int i = 0; i < kCells; ++i)
        level.board[i] = (i * 7) % 64 + (i % 3 == 0 ? 128 : 0);
    level.masks = 99;
    level.flag = 2;
    level.world = 2;
    // 11 + 11 + 10 = 32 characters; the blanks encode to 0, so only the 11 bytes from 846 are
    // non-zero in the expected record.
    level.greeting = QString(11, ' ') + "POWODZENIA!" + QString(10, ' ');
    level.description = QString(64, ' ');
    return level;
}
} // namespace

TEST(LevelRecord, LayoutByteByByte)
{
    const Level level = sampleLevel();
    const QByteArray record = build(level);
    ASSERT_EQ(record.size(), 931);
    QByteArray expected(931, '\0');
    for (int k = 0; k < 12; ++k)
        expected[16 + k] = char(10 * k + 1);
    for (int i = 0; i < 800; ++i)
        expected[32 + i] = char(level.board[i]);
    expected[832] = 99;
    expected[833] = 2;
    expected[834] = 2;
    expected.replace(835 + 11, 11, greetingCodes());
    EXPECT_EQ(record, expected);
}

TEST(LevelRecord, ParseGivesTheBuiltLevelBack)
{
    const Level level = sampleLevel();
    const auto parsed = parse(build(level));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->colours, level.colours);
    EXPECT_EQ(parsed->board, level.board);
    EXPECT_EQ(parsed->masks, 99);
    EXPECT_EQ(parsed->flag, 2);
    EXPECT_EQ(parsed->world, 2);
    EXPECT_EQ(parsed->greeting, level.greeting);
    EXPECT_EQ(parsed->description, level.description);
}

TEST(LevelRecord, RefusesValuesTheWindowCannotTake)
{
    const QByteArray good = build(sampleLevel());
    const struct {
        // Refused values: mask count 0 or above 99, flag or world of 3, board cells in 64–127 or
        // 192–255.
        int offset, value;
    } bad[] = {
        {832, 0}, {832, 100}, {832, 255}, {833, 3}, {834, 3},
        {32, 64}, {32 + 400, 127}, {32 + 799, 192}, {32 + 10, 255},
    };
    for (const auto &b : bad) {
        QByteArray record = good;
        record[b.offset] = char(b.value);
        EXPECT_FALSE(parse(record)) << b.offset << "=" << b.value;
    }
    const struct {
        // Accepted: mask count 1 to 99, flag and world of 0, cells at 63, 128 and 191, and any
        // byte in a colour, the header or the last byte of the record.
        int offset, value;
    } fine[] = {{832, 1}, {832, 99}, {833, 0}, {834, 0}, {32, 63}, {32, 128}, {32, 191}, {16, 255}, {0, 7}, {930, 255}};
    for (const auto &f : fine) {
        QByteArray record = good;
        record[f.offset] = char(f.value);
        EXPECT_TRUE(parse(record)) << f.offset << "=" << f.value;
    }
    // One byte short or one byte long is refused.
    EXPECT_FALSE(parse(good.left(930)));
    EXPECT_FALSE(parse(good + 'x'));
}

TEST(BoardRules, BorderCorrection)
{
    Board board{};
    // All earth first, so only the cells set below differ.
    board.fill(1);
    board[7] = 1;      // earth on the top row
    board[0] = 1;      // a corner
    board[760 + 3] = 133;
    board[40 * 5] = 134;
    board[40 * 6 + 39] = 0; // a gap stays
    board[1] = 6;
    board[2] = 5;
    board[760 + 9] = 63;
    board[40 * 2] = 191;
    board[41] = 191; // inner cells are not the border's business
    // With wall 5, every border cell ends as 5 except those already holding 0, 5 or 6 (wall + 1);
    // earth, 133, 134, heroine 63 and 191 are overwritten, while the inner cells 41 and 42 stay as
    // they were.
    boardrules::correctBorder(board, 5);
    EXPECT_EQ(board[7], 5);
    EXPECT_EQ(board[0], 5);
    EXPECT_EQ(board[763], 5);
    EXPECT_EQ(board[200], 5);
    EXPECT_EQ(board[279], 0);
    EXPECT_EQ(board[1], 6);
    EXPECT_EQ(board[2], 5);
    EXPECT_EQ(board[769], 5);
    EXPECT_EQ(board[80], 5);
    EXPECT_EQ(board[41], 191);
    EXPECT_EQ(board[42], 1);
    std::set<int> border(boardrules::borderCells().begin(), boardrules::borderCells().end());
    // 40 top + 40 bottom + 18 × 2 sides = 116 distinct cells.
    EXPECT_EQ(border.size(), 116u);
    // The checked positions show top-row cell 0 followed by bottom-row cell 760, and the side
    // cells 40 and 79 of row 1 at positions 80 and 81.
    EXPECT_EQ(boardrules::borderCells()[0], 0);
    EXPECT_EQ(boardrules::borderCells()[1], 760);
    EXPECT_EQ(boardrules::borderCells()[80], 40);
    EXPECT_EQ(boardrules::borderCells()[81], 79);
}

TEST(BoardRules, OnlyTheInverseHeroineBecomesTheStandardOne)
{
    const struct {
        int before, after;
    } cases[] = {{191, 63}, {63, 63}, {190, 190}, {127, 127}, {255, 255}, {135, 135}};
    Board board{};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        board[40 + i] = cases[i].before;
    board[0] = 191; // the border too: the heroine pass does not know the border
    // Only 191 changes, to 63, on the border as well as inside; other values in 128–191, such as
    // 135 and 190, and values outside that range are kept.
    boardrules::standardHeroines(board);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(board[40 + i], cases[i].after) << cases[i].before;
    EXPECT_EQ(board[0], 63);
}

TEST(BoardRules, ClearedBoardPattern)
{
    for (int wall : {5, 133}) {
        const Board board = boardrules::clearedBoard(wall);
        int walls = 0, earth = 0;
        for (int i = 0; i < 800; ++i) {
            const int r = i / 40, c = i % 40;
            int expected = 1;
            // The bottom row takes wall + 1 even at its corners, because its test comes first; the
            // top row takes it only between its corners, which go with the side columns to wall.
            // That makes 40 + 38 = 78 cells of wall + 1 and 38 of wall, 116 in all, leaving 684 of
            // earth.
            if (r == 19 || (r == 0 && c != 0 && c != 39))
                expected = wall + 1;
            else if (c == 0 || c == 39)
                expected = wall;
            EXPECT_EQ(board[i], expected) << i;
            (expected == 1 ? earth : walls)++;
        }
        EXPECT_EQ(walls, 116);
        EXPECT_EQ(earth, 684);
    }
}

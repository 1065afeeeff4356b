/*
 * Checks titletext's conversion between three 20-character title lines and a flat 60-byte block.
 * toBytes lays the lines end to end with one byte per character, and fromBytes cuts them back out.
 * fromBytes yields a line only when all 20 of its bytes are present. The tests cover accented
 * capitals, short and overlong input, and a round trip of every byte value.
 */
#include "level/titletext.h"

#include <gtest/gtest.h>

TEST(TitleText, LinesBackToBackAsPlainText)
{
    const titletext::Lines lines{"ABC" + QString(17, ' '), QString::fromUtf8("ŻÓŁW") + QString(16, ' '), QString(20, 'x')};
    const QByteArray bytes = titletext::toBytes(lines);
    ASSERT_EQ(bytes.size(), 60);
    EXPECT_EQ(bytes.left(20), QByteArray("ABC") + QByteArray(17, ' '));
    // Each of the four accented capitals becomes a single byte, so the second line still starts at
    // byte 20 and is 20 bytes long.
    EXPECT_EQ(bytes.mid(20, 4), QByteArray("\xAF\xD3\xA3W"));
    const auto back = titletext::fromBytes(bytes);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(back[k], lines[k]) << k;
}

TEST(TitleText, OnlyLinesHeldInFull)
{
    const QByteArray sixty = QByteArray(20, 'A') + QByteArray(20, 'B') + QByteArray(20, 'C');
    const struct {
        int size;
        int lines;
    } cases[] = {{0, 0}, {19, 0}, {20, 1}, {39, 1}, {40, 2}, {59, 2}, {60, 3}};
    for (const auto &c : cases) {
        const auto lines = titletext::fromBytes(sixty.left(c.size));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lines[k].has_value(), k < c.lines) << c.size << " bytes, line " << k;
    }
    // Bytes past the sixtieth are dropped and never start a fourth line.
    EXPECT_EQ(titletext::fromBytes(sixty + "DDD")[2], QString(20, 'C'));
}

TEST(TitleText, EveryByteSurvivesTheRoundTrip)
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    for (int at = 0; at < 256; at += 60) {
        // Chunks start at 0, 60, 120, 180 and 240, and the last holds only 16 bytes, so
        // leftJustified pads it with blanks to a full 60 before the round trip.
        const QByteArray chunk = bytes.mid(at, 60).leftJustified(60, ' ');
        const auto lines = titletext::fromBytes(chunk);
        EXPECT_EQ(titletext::toBytes({*lines[0], *lines[1], *lines[2]}), chunk) << at;
    }
}

/*
 * Checks LiniaTytulowa, which turns a title into a fixed 22-byte line: a leading count, the screen
 * codes of the text with its outer blanks trimmed, then end-of-line bytes 155 filling the rest.
 */
#include "game/titleline.h"

#include <gtest/gtest.h>

namespace {
// Builds an expected line from the given codes followed by endOfLines copies of byte 155; each
// case picks endOfLines so the total is 22.
QByteArray codes(std::initializer_list<int> values, int endOfLines)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes + QByteArray(endOfLines, char(155));
}
} // namespace

TEST(TitleLine, CentredTextInGameCodesPaddedWithEndOfLines)
{
    // Across the cases the leading byte falls by one for every two characters of trimmed text: 12
    // for none, 11 for one, 10 for three, 8 for seven, 7 for nine or ten, 6 for eleven and 2 for
    // nineteen or twenty.
    const struct {
        const char *name;
        QString text;
        QByteArray line;
    } cases[] = {
        {"three letters", "ABC", codes({10, 33, 34, 35}, 18)},
        {"empty", "", codes({12}, 21)},
        {"all blanks", QString(20, ' '), codes({12}, 21)},
        {"blanks trimmed", "  A  ", codes({11, 33}, 20)},
        {"ten characters", "TEST ETAPU", codes({7, 52, 37, 51, 52, 0, 37, 52, 33, 48, 53}, 11)},
        {"nine characters", "ABCDEFGHI", codes({7, 33, 34, 35, 36, 37, 38, 39, 40, 41}, 12)},
        {"eleven characters", "ABCDEFGHIJK", codes({6, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, 10)},
        {"19 characters", QString(19, 'A'), codes({2}, 0) + QByteArray(19, 33) + codes({}, 2)},
        {"20 characters", QString(20, 'Z'), codes({2}, 0) + QByteArray(20, 58) + codes({}, 1)},
        {"inner blanks kept", " A B ", codes({10, 33, 0, 34}, 18)},
        {"Polish letters", QString::fromUtf8("ŁÓDŹ ŻĄ"), codes({8, 108, 111, 36, 120, 0, 122, 97}, 14)},
        // Only the blank is trimmed: a tab or a no-break space is part of the text.
        {"tab kept", "\tA", codes({11, 0, 33}, 19)},
        {"no-break space kept", QString(QChar(0xA0)) + "A", codes({11, 160, 33}, 19)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray line = LiniaTytulowa(c.text);
        // Every case fills exactly 22 bytes, so a one-byte mistake in the count or the padding
        // fails here before the byte comparison.
        EXPECT_EQ(line.size(), 22);
        EXPECT_EQ(line, c.line);
    }
}

/*
 * Checks how splice::game and splice::test put level records and title lines into a 118433-byte
 * template. The fixture draws the template and records from one seeded generator, so each run uses
 * the same bytes and a misplaced byte stands out against the template. sameOutside compares every
 * byte outside the spliced stretches. Inputs longer than needed are expected to be cut, and
 * shorter ones to change the result's length.
 */
#include "game/splice.h"
#include "game/titleline.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
QByteArray randomBytes(QRandomGenerator &random, int size)
{
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// Where the game keeps level n's record, as the game's layout gives it.
int recordOffset(int n)
{
    // Records are 935 bytes apart, 931 of record and 4 of template, with a 9-byte gap before level
    // 17: level 16 starts at 29724 + 935 × 15 = 43749 and ends at 44680.
    return n <= 16 ? 29724 + 935 * (n - 1) : 44689 + 935 * (n - 17);
}

// A byte range that starts at at and is length bytes long.
struct Stretch {
    int at, length;
};

// True when the two files agree on every byte outside the stretches.
::testing::AssertionResult sameOutside(const QByteArray &a, const QByteArray &b, const std::vector<Stretch> &stretches)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    // Marks each byte inside a stretch so the loop below skips it; the first other byte that
    // differs is reported.
    std::vector<bool> spliced(a.size(), false);
    for (const Stretch &s : stretches)
        for (int i = s.at; i < s.at + s.length; ++i)
            spliced[i] = true;
    for (int i = 0; i < a.size(); ++i)
        if (!spliced[i] && a[i] != b[i])
            return ::testing::AssertionFailure() << "byte " << i << " differs";
    return ::testing::AssertionSuccess();
}

class Splice : public ::testing::Test {
protected:
    // Members are set up in declaration order, so the template takes its bytes from the generator
    // before the records do; reordering them changes every value.
    QRandomGenerator random{20261212};
    const QByteArray szablon = randomBytes(random, 118433);
    levelrecord::Records records = [this] {
        levelrecord::Records r;
        for (QByteArray &record : r)
            record = randomBytes(random, 931);
        return r;
    }();
    const titletext::Lines lines{QStringLiteral("AUTOR"), QString(20, ' '), QString::fromUtf8("ŻÓŁW  ")};
};
} // namespace

TEST_F(Splice, GameKeepsTheTemplateOutsideRecordsAndTitleLines)
{
    const QByteArray game = splice::game(szablon, records, lines);
    ASSERT_EQ(game.size(), 118433);
    // Three title lines of 22 bytes each, starting at 116180.
    std::vector<Stretch> stretches{{116180, 66}};
    for (int n = 1; n <= 32; ++n) {
        stretches.push_back({recordOffset(n), 931});
        EXPECT_EQ(game.mid(recordOffset(n), 931), records[n - 1]) << "level " << n;
    }
    EXPECT_TRUE(sameOutside(game, szablon, stretches));
    // Nine template bytes between level 16 and level 17, four before each record.
    EXPECT_EQ(recordOffset(17) - (recordOffset(16) + 931), 9);
    EXPECT_EQ(game.mid(44680, 9), szablon.mid(44680, 9));
    EXPECT_EQ(game.mid(29720, 4), szablon.mid(29720, 4));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(game.mid(116180 + 22 * k, 22), LiniaTytulowa(lines[k])) << "line " << k;
}

TEST_F(Splice, LongerTemplateAndSlotFilesGiveTheSameGame)
{
    levelrecord::Records longer = records;
    for (QByteArray &record : longer)
        record += randomBytes(random, 69);
    // Bytes past the used length of the template and of each record are ignored, so the result
    // matches the unextended one.
    EXPECT_EQ(splice::game(szablon + randomBytes(random, 5000), longer, lines), splice::game(szablon, records, lines));
}

TEST_F(Splice, WrongLengthsShowInTheResultLength)
{
    levelrecord::Records cut = records;
    cut[4].chop(1);
    EXPECT_NE(splice::game(szablon, cut, lines).size(), 118433);
    EXPECT_NE(splice::game(szablon.left(100000), records, lines).size(), 118433);
    // A record one byte short shows in the length, just as a short template does.
    EXPECT_NE(splice::test(szablon, records[0].left(930), lines[0]).size(), 118433);
}

TEST_F(Splice, TestFileHoldsOneRecordAndTheTestTitle)
{
    const QByteArray test = splice::test(szablon, records[6], QStringLiteral(" ABC"));
    ASSERT_EQ(test.size(), 118433);
    EXPECT_TRUE(sameOutside(test, szablon, {{29724, 931}, {116180, 66}}));
    EXPECT_EQ(test.mid(29724, 931), records[6]);
    // The given " ABC" is expected to encode the same as "ABC".
    EXPECT_EQ(test.mid(116180, 22), LiniaTytulowa(QStringLiteral("ABC")));
    // The other two title lines are fixed bytes, whatever text is passed.
    EXPECT_EQ(test.mid(116202, 22), QByteArray(1, char(12)) + QByteArray(21, char(155)));
    const QByteArray testEtapu = QByteArray::fromHex("07342533340025342130") + QByteArray(1, char(53)) + QByteArray(11, char(155));
    EXPECT_EQ(test.mid(116224, 22), testEtapu);
}

/*
 * Tests textrules' text shaping. FormatujPowitanie upper-cases a greeting and centres it in
 * exactly 32 characters. description and titleLine upper-case and pad on the right without ever
 * cutting. upper changes case without changing length.
 */
#include "rules/textrules.h"

#include <gtest/gtest.h>

using namespace textrules;

TEST(TextRules, GreetingIsCentredWithTheOddBlankOnTheLeft)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"abc", blanks(15) + "ABC" + blanks(14)},
        {"POWODZENIA!", blanks(11) + "POWODZENIA!" + blanks(10)},
        {QString(31, 'a'), " " + QString(31, 'A')},
        {QString(30, 'a'), " " + QString(30, 'A') + " "},
        {"", blanks(32)},
        {"  x", blanks(15) + "  X" + blanks(14)},
        {"  centred  greeting edited here ", "  CENTRED  GREETING EDITED HERE "},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FormatujPowitanie(c.in), c.out) << c.in.toStdString();
        EXPECT_EQ(FormatujPowitanie(c.in).size(), 32);
    }
}

TEST(TextRules, WidthRulesPadOnTheRightAndNeverTrim)
{
    // description pads to 64 characters: 4 letters plus 60 blanks.
    EXPECT_EQ(description(QString::fromUtf8("żółw")), QString::fromUtf8("ŻÓŁW") + blanks(60));
    EXPECT_EQ(titleLine("abc"), "ABC" + blanks(17));
    EXPECT_EQ(titleLine(" a b"), " A B" + blanks(16));
    EXPECT_EQ(titleLine(QString(20, 'q')), QString(20, 'Q'));
}

TEST(TextRules, UpperCaseKeepsTheLength)
{
    EXPECT_EQ(upper(QString::fromUtf8("ąćęłńóśźż")), QString::fromUtf8("ĄĆĘŁŃÓŚŹŻ"));
    // ß has no single-letter capital, so upper leaves it alone rather than lengthening it to two
    // letters.
    EXPECT_EQ(upper(QString::fromUtf8("ß")), QString::fromUtf8("ß"));
    EXPECT_EQ(upper("a1!?"), "A1!?");
}

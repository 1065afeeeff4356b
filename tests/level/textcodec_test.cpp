/*
 * Checks KodujTekst and DekodujTekst, which convert between text and the game's one-byte screen
 * codes. Encoding maps characters 32–95 to codes 0–63, keeps Windows-1250 bytes of 96 and above as
 * they are, and sends the nine Polish capitals to the codes of the Latin small letters a c e l n o
 * s x z. Decoding adds 32 to codes below 96, reads the rest through the code page, and turns those
 * nine letter codes back into the capitals. Every character gives exactly one code, bad input
 * included.
 */
#include "level/textcodec.h"
#include "support/levels.h"

#include <gtest/gtest.h>

using textcodec::DekodujTekst;
using textcodec::KodujTekst;

namespace {
QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray result;
    for (int c : codes)
        result.append(char(c));
    return result;
}
} // namespace

TEST(TextCodec, EncodesByRangeRuleAndLetterTable)
{
    // Range rule worked: '!' is 33, less 32 gives 1; 'Z' is 90, giving 58; '_' is 95, giving 63.
    // 'ą' is byte 185 in the code page and stays 185.
    const struct {
        QString text;
        QByteArray codes;
    } cases[] = {
        {"", ""},
        {" ", bytes({0})},
        {"_", bytes({63})},
        {"@", bytes({32})},
        {"!,.?09AZ", bytes({1, 12, 14, 31, 16, 25, 33, 58})},
        {"ŻÓŁW", bytes({122, 111, 108, 55})},
        {"ĄĆĘŁŃÓŚŹŻ", bytes({97, 99, 101, 108, 110, 111, 115, 120, 122})},
        // Code 96 and above encode to themselves.
        {"ą", bytes({185})},
        {"a`~", bytes({97, 96, 126})},
        {"ÄÉ", bytes({196, 201})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KodujTekst(c.text), c.codes) << c.text.toStdString();
}

TEST(TextCodec, DecodesByRangeRuleAndLetterTable)
{
    // Below 96 decoding adds 32: 65 becomes 97, the code of Ą, so it too reads as Ą, while 66
    // becomes 98, an ordinary 'b'.
    const struct {
        QByteArray codes;
        QString text;
    } cases[] = {
        {"", ""},
        {bytes({0, 63, 32}), " _@"},
        {bytes({122, 111, 108, 55}), "ŻÓŁW"},
        {bytes({185}), "ą"},
        {bytes({97, 65}), "ĄĄ"},
        // Bytes 64 to 95 land on 96 to 127; the nine letters go on to the capitals.
        {bytes({64, 95}), "`\u007F"},
        {bytes({67, 69, 76, 78, 79, 83, 88, 90}), "ĆĘŁŃÓŚŹŻ"},
        {bytes({66, 98}), "bb"},
        {bytes({255}), "˙"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DekodujTekst(c.codes), c.text) << c.codes.toHex().toStdString();
}

TEST(TextCodec, GreetingEncodesToScreenCodes)
{
    const QString greeting = blanks(11) + "POWODZENIA!" + blanks(10);
    // The 21 blanks encode to 0, so the codes are zeros around the greeting's own codes.
    const QByteArray codes = QByteArray(11, 0) + greetingCodes() + QByteArray(10, 0);
    EXPECT_EQ(KodujTekst(greeting), codes);
    EXPECT_EQ(DekodujTekst(codes), greeting);
}

TEST(TextCodec, DecodingUndoesEncodingOutsideTheNineLetters)
{
    QString printable;
    for (int c = 32; c < 96; ++c)
        printable.append(QChar(c));
    const QString texts[] = {
        printable,
        "ĄĆĘŁŃÓŚŹŻ",
        "ąćęłńóśźż bdfgh ijkmp qrtuvwy ~ ÄÖÜ €",
        "ZAŻÓŁĆ GĘŚLĄ JAŹŃ",
    };
    for (const QString &t : texts)
        EXPECT_EQ(DekodujTekst(KodujTekst(t)), t) << t.toStdString();
    // The small letters a c e l n o s x z share codes with the nine capitals, so decoding brings
    // them back as capitals.
    EXPECT_EQ(DekodujTekst(KodujTekst("acelnosxz")), "ĄĆĘŁŃÓŚŹŻ");
}

TEST(TextCodec, BadInputKeepsOneBytePerCharacter)
{
    // Control characters have no screen code and become the blank's code;
    // characters outside the code page are taken as '?'.
    EXPECT_EQ(KodujTekst("A\tB\n\x1F"), bytes({33, 0, 34, 0, 0}));
    // 'ø' and 'Ж' are not in the code page, become '?', and '?' is 63 − 32 = 31.
    EXPECT_EQ(KodujTekst("øЖ"), bytes({31, 31}));
    EXPECT_EQ(KodujTekst("x\U0001F600"), bytes({120, 31, 31}));
    const QString long64 = QString(60, QChar(0x4E2D)) + "\tĄa ";
    // 60 + 4 = 64 characters in, 64 codes out, with the tab taken as the blank's code.
    EXPECT_EQ(KodujTekst(long64).size(), 64);
}

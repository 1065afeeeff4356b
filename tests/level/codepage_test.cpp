/*
 * Checks codepage::toText and codepage::toBytes against Windows-1250: each byte decodes to one
 * QChar, each QChar encodes to one byte, and characters outside the page become '?'.
 */
#include "level/codepage.h"

#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {
QByteArray allBytes()
{
    QByteArray bytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        bytes[b] = char(b);
    return bytes;
}
} // namespace

TEST(CodePage, AgreesWithTheSystemDecoderOnEveryDefinedByte)
{
    // These five bytes have no character in Windows-1250; toText is expected to map each to the
    // code point of equal value, e.g. 0x81 to U+0081.
    const QSet<int> undefined{0x81, 0x83, 0x88, 0x90, 0x98};
    const QString ours = codepage::toText(allBytes());
    ASSERT_EQ(ours.size(), 256);
    for (int b = 0; b < 256; ++b) {
        if (undefined.contains(b)) {
            EXPECT_EQ(ours[b].unicode(), b) << b;
            continue;
        }
        // A fresh decoder for each byte carries no state from one byte to the next.
        QStringDecoder icu("windows-1250");
        ASSERT_TRUE(icu.isValid());
        const QString theirs = icu.decode(QByteArray(1, char(b)));
        EXPECT_EQ(QString(ours[b]), theirs) << "byte " << b;
    }
}

TEST(CodePage, EveryByteRoundTrips)
{
    // Holds for all 256 bytes only if toBytes maps the five pass-through code points back to their
    // own bytes.
    EXPECT_EQ(codepage::toBytes(codepage::toText(allBytes())), allBytes());
}

TEST(CodePage, TextToBytesKeepsOneBytePerQChar)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"", ""},
        {"Az\t~", "Az\t~"},
        {"ŻÓŁW ąść", "\xAF\xD3\xA3W \xB9\x9C\xE6"},
        {"€ß˙", "\x80\xDF\xFF"},
        // Not in the code page: Danish ø, Cyrillic, the C1 control of byte 0x80.
        {"øЖ\u0080", "???"},
        // Outside the BMP: two UTF-16 units, two bytes.
        {"a\U0001F600b", "a??b"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(codepage::toBytes(c.text), c.bytes) << c.text.toStdString();
        // QString::size counts UTF-16 units, so a character outside the BMP yields two bytes, as
        // the last case shows.
        EXPECT_EQ(codepage::toBytes(c.text).size(), c.text.size());
    }
}

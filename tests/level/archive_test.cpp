/*
 * Checks that archive::pack lays a 60-byte title and 32 records of 931 bytes end to end, with no
 * header, separator or padding, and that archive::unpack accepts an input of exactly that total
 * size and nothing else.
 */
#include "level/archive.h"

#include <gtest/gtest.h>

namespace {
// Record n is filled with byte n, so a record placed at the wrong offset shows up in the
// comparison.
levelrecord::Records distinctRecords()
{
    levelrecord::Records records;
    for (int n = 1; n <= 32; ++n)
        records[n - 1] = QByteArray(931, char(n));
    return records;
}

// Bytes 196 to 255 cover the top of the byte range, where a signed char would turn negative.
QByteArray allTitleBytes()
{
    QByteArray title;
    for (int i = 0; i < 60; ++i)
        title.append(char(196 + i)); // up to 255
    return title;
}
} // namespace

TEST(Archive, TitleThenRecordsBackToBack)
{
    const QByteArray title = allTitleBytes();
    const QByteArray bytes = archive::pack(title, distinctRecords());
    // 60 + 32 × 931 = 60 + 29,792 = 29,852 bytes.
    ASSERT_EQ(bytes.size(), 29852);
    EXPECT_EQ(bytes.left(60), title);
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(bytes.mid(60 + 931 * (n - 1), 931), QByteArray(931, char(n))) << n;

    const auto contents = archive::unpack(bytes);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->title, title);
    EXPECT_EQ(contents->records, distinctRecords());
}

TEST(Archive, OnlyTheExactSizeIsAnArchive)
{
    const QByteArray bytes = archive::pack(allTitleBytes(), distinctRecords());
    EXPECT_FALSE(archive::unpack(bytes.left(29851)));
    EXPECT_FALSE(archive::unpack(bytes + 'x'));
    EXPECT_FALSE(archive::unpack(QByteArray()));
    // Content is not checked: any 29,852 bytes unpack.
    EXPECT_TRUE(archive::unpack(QByteArray(29852, '\xFF')));
}

TEST(Archive, ShortPartsMakeAShortArchive)
{
    levelrecord::Records records = distinctRecords();
    // Record 17 loses one byte; pack does not pad it back, so the archive comes out one byte
    // short, a size that unpack refuses.
    records[16].chop(1);
    EXPECT_EQ(archive::pack(allTitleBytes(), records).size(), 29851);
    EXPECT_EQ(archive::pack(allTitleBytes().left(59), distinctRecords()).size(), 29851);
}

#include "level/fileio.h"
#include "support/tempappdir.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(FileIo, AtomicWriteReplacesWholeFile)
{
    TempAppDir dir;
    dir.write("a.bin", QByteArray(1000, 'x'));
    ASSERT_TRUE(fileio::writeFileAtomic(dir.file("a.bin"), "abc"));
    EXPECT_EQ(dir.read("a.bin"), QByteArray("abc"));
}

TEST(FileIo, WriteRefusesReadOnlyFileMissingFolderAndFolder)
{
    TempAppDir dir;
    dir.write("ro.bin", "old");
    QFile::setPermissions(dir.file("ro.bin"), QFileDevice::ReadOwner);
    dir.makeFolder("folder");
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("ro.bin"), "new"));
    EXPECT_EQ(dir.read("ro.bin"), QByteArray("old"));
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("nofolder/x.bin"), "new"));
    EXPECT_FALSE(dir.exists("nofolder"));
    EXPECT_FALSE(fileio::writeFileAtomic(dir.file("folder"), "new"));
}

TEST(FileIo, ReadHeadTakesOnlyWhatItNeeds)
{
    TempAppDir dir;
    dir.write("f.bin", "0123456789");
    auto head = fileio::readHead(dir.file("f.bin"), 4);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->bytes, QByteArray("0123"));
    EXPECT_EQ(head->size, 10);
    EXPECT_EQ(fileio::readExactHead(dir.file("f.bin"), 10), QByteArray("0123456789"));
    EXPECT_FALSE(fileio::readExactHead(dir.file("f.bin"), 11));
    EXPECT_FALSE(fileio::readHead(dir.file("missing"), 4));
    dir.makeFolder("folder");
    EXPECT_FALSE(fileio::readHead(dir.file("folder"), 4));
}

TEST(FileIo, ReadSizedReadsOnlyAFileOfItsSize)
{
    TempAppDir dir;
    dir.write("f.bin", "0123456789");
    const auto exact = fileio::readSized(dir.file("f.bin"), 10);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->bytes, QByteArray("0123456789"));
    for (qint64 size : {9, 11}) {
        const auto other = fileio::readSized(dir.file("f.bin"), size);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->size, 10);
        EXPECT_TRUE(other->bytes.isEmpty());
    }
    EXPECT_FALSE(fileio::readSized(dir.file("missing"), 10));
    dir.makeFolder("folder");
    EXPECT_FALSE(fileio::readSized(dir.file("folder"), 10));
}

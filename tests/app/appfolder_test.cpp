#include "app/appfolder.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The longest data file path that the editor opens.
const QByteArray kLongestDataFile = "OBIEKTY/KIV_EXPORT/FNT01.KIV.ND.KOLORY";

// A folder whose path is `length` bytes long.
QByteArray folderOfLength(int length)
{
    return "/" + QByteArray(length - 1, 'a');
}

// The folder in which the longest data file path, its "/" and the
// terminating zero take exactly PATH_MAX bytes.
const QByteArray kLongestFolder = folderOfLength(PATH_MAX - 1 - kLongestDataFile.size() - 1);

struct Case {
    const char *what;
    std::optional<QByteArray> executable;
    QString folder;
    bool usable;
};

const Case kCases[] = {
    {"plain folder", "/opt/tesma/qe", "/opt/tesma", true},
    {"Polish letters in UTF-8", "/home/zażółć/qe", QString::fromUtf8("/home/zażółć"), true},
    {"the root", "/qe", "/", true},
    {"only the program's own name not UTF-8", "/opt/tesma/q\xff", "/opt/tesma", true},
    {"folder name not UTF-8", "/opt/bad\xff\xfename/qe", QString::fromUtf16(u"/opt/bad\uFFFD\uFFFDname"), false},
    {"overlong encoding of a slash", "/opt/a\xc0\xaf" "b/qe", QString::fromUtf16(u"/opt/a\uFFFD\uFFFDb"), false},
    {"path not readable", std::nullopt, QString(), false},
    {"relative path", "qe", QString(), false},
    {"longest data file path just fits", kLongestFolder + "/qe", QString::fromLatin1(kLongestFolder), true},
    {"longest data file path one byte too long", kLongestFolder + "a/qe", QString::fromLatin1(kLongestFolder + "a"), false},
};

} // namespace

TEST(AppFolder, TakenOnlyWhenItsNameIsExactAndEveryDataFileFits)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        const appfolder::Decision decision = appfolder::decide(c.executable, PATH_MAX);
        EXPECT_EQ(decision.folder, c.folder);
        EXPECT_EQ(decision.usable, c.usable);
    }
}

#include "game/gamelayout.h"
#include "level/archive.h"
#include "level/paths.h"
#include "support/editorfixture.h"
#include "support/sampleapp.h"

#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The editor on the sample folder as the build makes it.
struct SampleFolderFixture : EditorFixture {
    SampleFolderFixture() { generated = makeSampleApp(app.path()); }
    bool generated = false;

    qint64 size(const QString &path) const { return QFileInfo(path).size(); }
};
} // namespace

// What a designer tries first on the sample folder: each command that
// reads all 32 level files writes its file, and every level shows.
TEST(SampleFolder, BuildsTestsArchivesAndShowsEveryLevel)
{
    SampleFolderFixture f;
    ASSERT_TRUE(f.generated);
    levelrecord::Records levels;
    for (int n = 1; n <= levelrecord::kLevels; ++n)
        levels[n - 1] = f.app.read(paths::slotFile(n));
    frmQE &w = f.open();
    EXPECT_EQ(w.strEtap, levels[0]);
    const QString testFile = f.app.file(paths::kTestFile);

    const QString game = f.app.parent() + "/Tesma - wyprawy.xex";
    f.dialogs.files = {game};
    f.dialogs.answers = {MsgAnswer::No}; // no emulator
    f.click(w.cmdCreate);
    EXPECT_EQ(f.size(game), gamelayout::kGameSize);
    EXPECT_EQ(f.size(testFile), gamelayout::kGameSize);

    ASSERT_TRUE(QFile::remove(testFile));
    f.dialogs.answers = {MsgAnswer::No};
    f.click(w.cmdTest);
    EXPECT_EQ(f.size(testFile), gamelayout::kGameSize);

    const QString archive = f.app.parent() + "/QEArchiwum.qea";
    f.dialogs.files = {archive};
    f.click(w.cmdSaveArch);
    EXPECT_EQ(f.size(archive), archive::kSize);
    ASSERT_EQ(f.dialogs.messages.size(), 3u); // the two offers and the note of success
    EXPECT_EQ(f.dialogs.messages.back().text, QString::fromUtf8("Archiwum zostało pomyślnie zapisane"));

    // Level 1 is shown already; each other level loads as its file holds it.
    for (int n = 2; n <= levelrecord::kLevels; ++n) {
        f.click(w.optEtapNR[n - 1]);
        EXPECT_EQ(w.NumerEtapu(), n);
        w.ZbudujRekordEtapu(); // the window gives back what it showed
        EXPECT_EQ(w.strEtap, levels[n - 1]) << n;
    }
    EXPECT_EQ(f.dialogs.messages.size(), 3u) << f.dialogs.messages.back().text.toStdString();
}

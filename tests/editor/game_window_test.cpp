/*
 * Tests the game build (cmdCreate) and the level test (cmdTest) against a template whose bytes all
 * differ from their neighbours. GameFixture writes that template and 32 slot records. Its
 * buildGame queues a file name and the answers that the dialog doubles will give. Each test then
 * checks, byte for byte, where the slot records and title lines land in the kGameSize output,
 * which dialogs were shown, the current directory and the launcher's starts. The remaining tests
 * cover missing or short inputs, refused overwrites, failed writes, a 2 GiB template that must not
 * be read whole, and the companion editor's working directory.
 */
#include "editor/widgets/boardwidget.h"
#include "level/paths.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/textbox.h"
#include "game/gamelayout.h"
#include "game/titleline.h"
#include "support/dialogchecks.h"
#include "support/editorfixture.h"
#include "support/levels.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {
using gamelayout::kGameSize;
using gamelayout::recordAt;
using gamelayout::titleLineAt;

// A template whose bytes differ from their neighbours, so a misplaced splice shows.
QByteArray templateBytes()
{
    // For i = 1 the byte is 7. For i = 256 it is (1792 + 1) & 0xFF = 1. Adding i / 256 keeps the
    // pattern from repeating every 256 bytes.
    QByteArray bytes(kGameSize, '\0');
    for (int i = 0; i < kGameSize; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// Level n's slot holds a level with n masks to collect.
QByteArray slotRecord(int n, int flag = 0)
{
    // plainLevel's third argument is the stored last-level flag, byte 833 of the record.
    return levelrecord::build(plainLevel(0, n, flag));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a size check covers missing files too.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both sides are canonicalised so that symbolic links in the temporary paths cannot make equal
// directories compare unequal.
QString canonical(const QString &path) { return QDir(path).canonicalPath(); }

// Returns this process's peak resident set size, which Linux reports in kilobytes. Because it only
// ever grows, a difference taken around a call bounds that call's peak.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// An application folder with the template and all 32 slot files.
struct GameFixture : EditorFixture {
    QString gameFile;

    GameFixture()
    {
        app.makeDataFolders();
        app.write(paths::kGameTemplate, templateBytes());
        for (int n = 1; n <= 32; ++n)
            app.write(paths::slotFile(n), slotRecord(n));
        // The game file lies beside the application folder, not inside it.
        gameFile = app.parent() + "/gra.xex";
    }

    QList<QByteArray> slotFiles() const
    {
        QList<QByteArray> files;
        for (int n = 1; n <= 32; ++n)
            files << app.read(paths::slotFile(n));
        return files;
    }

    // Builds the game into `file` and answers the emulator question.
    void buildGame(const QString &file, MsgAnswer emulator)
    {
        dialogs.files = {file};
        dialogs.answers = {MsgAnswer::Ok, emulator}; // the first answers an overwrite question, if any
        // The Ok is dropped when the file is new, because only an existing file raises the
        // overwrite question. The emulator answer then meets the offer.
        if (!QFileInfo::exists(file))
            dialogs.answers.pop_front();
        click(window->cmdCreate);
    }
};

} // namespace

TEST(GameBuild, SplicesTheSlotsWithTheEditsOfTheLevelShownAndOffersTheEmulator)
{
    GameFixture f;
    f.app.write(paths::kTestFile, "an older test file");
    frmQE &w = f.open();
    const QString startLocation = w.strKatalogIO;
    w.imgPG->setCode(7, 1); // earth in the border, corrected by the build
    w.imgPG->setCode(50, 14);
    f.buildGame(f.gameFile, MsgAnswer::No);

    const QByteArray game = readFile(f.gameFile);
    ASSERT_EQ(game.size(), kGameSize);
    // Slot 1's record, 931 bytes, sits at recordAt(1). It must equal the slot file the build
    // wrote, edits included, with board cell i at offset 32 + i.
    const QByteArray levelOne = game.mid(recordAt(1), 931);
    EXPECT_EQ(levelOne, f.app.read(paths::slotFile(1)));
    EXPECT_EQ(quint8(levelOne[32 + 50]), 14);
    EXPECT_EQ(quint8(levelOne[32 + 7]), 5);
    EXPECT_EQ(w.imgPG->code(7), 5);
    for (int n = 2; n <= 32; ++n)
        EXPECT_EQ(game.mid(recordAt(n), 931), slotRecord(n)) << n;
    EXPECT_EQ(game.mid(titleLineAt(0), 22), LiniaTytulowa("TESMA ROREVEDERIR!"));
    EXPECT_EQ(game.mid(titleLineAt(1), 22), LiniaTytulowa(""));
    // Everything before the first record is copied from the template unchanged.
    EXPECT_EQ(game.left(recordAt(1)), templateBytes().left(recordAt(1)));
    // The build also leaves a copy of the game as the test file.
    EXPECT_EQ(f.app.read(paths::kTestFile), game);

    ASSERT_EQ(f.dialogs.fileDialogs.size(), 1u);
    expectFileDialog(f.dialogs.fileDialogs[0], "Plik gry|*.xex|Wszystkie pliki (*.*)|*.*", "Tesma - wyprawy.xex", startLocation);
    // The file is new, so no overwrite question comes before the emulator offer.
    ASSERT_EQ(f.dialogs.messages.size(), 1u); // a new name asks nothing before the offer
    const MessageBoxRequest &offer = f.dialogs.messages[0];
    expectMessage(offer, "Tesma Rorevederir", QString::fromUtf8("Został utworzony plik XEX z grą Tesma.\nUruchomić grę na emulatorze Atari?"),
                  MsgIcon::Information, MsgButtons::YesNo);
    EXPECT_EQ(offer.defaultAnswer, MsgAnswer::Yes);

    // The chosen file becomes the next dialog start location, and the current directory moves to
    // the application folder even when the emulator is declined.
    EXPECT_EQ(w.strKatalogIO, f.gameFile);
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(f.app.path())); // also after No
    EXPECT_TRUE(f.launcher.starts.empty());
}

TEST(GameBuild, MissingOrShortInputEndsSilentlyAfterTheCurrentSlot)
{
    const struct {
        const char *name;
        void (*spoil)(TempAppDir &);
        QString untouched; // the spoilt path, which the build must not create; empty: none
    } cases[] = {
        {"no template", [](TempAppDir &a) { QFile::remove(a.file(paths::kGameTemplate)); }, paths::kGameTemplate},
        {"template is a folder",
         [](TempAppDir &a) { QFile::remove(a.file(paths::kGameTemplate)); a.makeFolder(paths::kGameTemplate); }, {}},
        {"short template", [](TempAppDir &a) { a.write(paths::kGameTemplate, templateBytes().left(kGameSize - 1)); }, {}},
        {"no slot 17", [](TempAppDir &a) { QFile::remove(a.file(paths::slotFile(17))); }, paths::slotFile(17)},
        {"short slot 17", [](TempAppDir &a) { a.write(paths::slotFile(17), slotRecord(17).left(930)); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        c.spoil(f.app);
        frmQE &w = f.open();
        w.imgPG->setCode(50, 14);
        f.dialogs.files = {f.gameFile};
        f.click(w.cmdCreate);
        EXPECT_EQ(quint8(f.app.read(paths::slotFile(1))[32 + 50]), 14);
        EXPECT_TRUE(f.dialogs.fileDialogs.empty());
        EXPECT_TRUE(f.dialogs.messages.empty());
        EXPECT_FALSE(QFile::exists(f.gameFile));
        EXPECT_FALSE(f.app.exists(paths::kTestFile));
        // An empty path means the case has no file whose absence must be checked.
        if (!c.untouched.isEmpty()) {
            EXPECT_FALSE(f.app.exists(c.untouched));
        }
    }
}

TEST(GameBuild, CancelOrRefusedOverwriteWritesOnlyTheSlot)
{
    const struct {
        const char *name;
        bool chosen, fileExists;
        std::deque<MsgAnswer> answers;
        bool written;
    } cases[] = {
        {"dialog cancelled", false, false, {}, false},
        {"overwrite refused", true, true, {MsgAnswer::Cancel}, false},
        {"overwrite accepted", true, true, {MsgAnswer::Ok, MsgAnswer::No}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        if (c.fileExists)
            QFile(f.gameFile).open(QIODevice::WriteOnly);
        frmQE &w = f.open();
        const QString startLocation = w.strKatalogIO;
        const QString directory = QDir::currentPath();
        if (c.chosen)
            f.dialogs.files = {f.gameFile};
        f.dialogs.answers = c.answers;
        f.click(w.cmdCreate);

        // Each queued answer is used by exactly one message: none when cancelled, the question
        // when refused, and the question plus the emulator offer when accepted.
        EXPECT_EQ(f.dialogs.messages.size(), c.answers.size());
        if (c.fileExists) {
            const MessageBoxRequest &question = f.dialogs.messages.at(0);
            expectMessage(question, QString::fromUtf8("Ostrzeżenie!"), QString::fromUtf8("Plik już istnieje!\nZastąpić?"),
                          MsgIcon::Exclamation, MsgButtons::OkCancel);
            EXPECT_EQ(question.defaultAnswer, MsgAnswer::Ok);
        }
        EXPECT_EQ(readFile(f.gameFile).size(), c.written ? kGameSize : 0);
        EXPECT_EQ(f.app.exists(paths::kTestFile), c.written);
        EXPECT_EQ(w.strKatalogIO, c.written ? f.gameFile : startLocation);
        if (!c.written) {
            EXPECT_EQ(QDir::currentPath(), directory);
        }
        // The current slot is written whatever the dialogs decide.
        EXPECT_EQ(f.app.read(paths::slotFile(1)).size(), 931);
    }
}

TEST(GameBuild, EveryYesStartsTheEmulatorScriptFromTheApplicationFolder)
{
    GameFixture f;
    frmQE &w = f.open();
    f.buildGame(f.gameFile, MsgAnswer::Yes);
    f.buildGame(f.gameFile, MsgAnswer::Yes);
    f.dialogs.answers = {MsgAnswer::Yes};
    f.click(w.cmdTest);
    // Two game builds and one level test each answered Yes. Every start runs the emulator script
    // through /bin/sh from strKatalogApp.
    ASSERT_EQ(f.launcher.starts.size(), 3u);
    for (const FakeLauncher::Start &start : f.launcher.starts) {
        EXPECT_EQ(start.program, "/bin/sh");
        EXPECT_EQ(start.arguments, QStringList{w.appPath(paths::kEmulatorScript)});
        EXPECT_EQ(start.workingDirectory, w.strKatalogApp);
    }
}

TEST(LevelTest, BuildsTheLevelShownAsTheLastOneAndLeavesTheWindowAndSlotsAlone)
{
    const struct {
        const char *name;
        int level;
        int storedFlag;
    } cases[] = {{"unticked", 1, 0}, {"third state", 5, 2}, {"level 32", 32, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        f.app.write(paths::slotFile(c.level), slotRecord(c.level, c.storedFlag));
        frmQE &w = f.open();
        if (c.level != 1)
            f.click(w.optEtapNR[c.level - 1]);
        w.txtAutorGry[0]->setText("  AUTOR");
        w.imgPG->setCode(50, 14);
        // The tick and the enabled state are saved, because the test build writes the level as a
        // last level and must not leave that in the window.
        const Qt::CheckState tick = w.chkOstatni->checkState();
        const bool enabled = w.chkOstatni->isEnabled();
        const QList<QByteArray> slotsBefore = f.slotFiles();
        const QString startLocation = w.strKatalogIO;
        f.dialogs.answers = {MsgAnswer::No};
        f.click(w.cmdTest);

        const QByteArray test = f.app.read(paths::kTestFile);
        ASSERT_EQ(test.size(), kGameSize);
        // The test record is the window's record with the last-level byte 833 forced to 1, placed
        // in slot 1's position.
        QByteArray expectedRecord = w.strEtap;
        expectedRecord[833] = 1;
        EXPECT_EQ(test.mid(recordAt(1), 931), expectedRecord);
        EXPECT_EQ(quint8(test[recordAt(1) + 32 + 50]), 14);
        const int afterRecord = recordAt(1) + 931, afterTitle = titleLineAt(3);
        EXPECT_EQ(test.mid(afterRecord, titleLineAt(0) - afterRecord), templateBytes().mid(afterRecord, titleLineAt(0) - afterRecord));
        EXPECT_EQ(test.mid(titleLineAt(0), 22), LiniaTytulowa("AUTOR"));
        EXPECT_EQ(test.mid(titleLineAt(1), 22), LiniaTytulowa(""));
        EXPECT_EQ(test.mid(titleLineAt(2), 22), LiniaTytulowa("TEST ETAPU"));
        EXPECT_EQ(test.mid(afterTitle), templateBytes().mid(afterTitle));

        EXPECT_EQ(w.chkOstatni->checkState(), tick);
        EXPECT_EQ(w.chkOstatni->isEnabled(), enabled);
        // The test build writes no slot and opens no file dialog.
        EXPECT_EQ(f.slotFiles(), slotsBefore);
        EXPECT_TRUE(f.dialogs.fileDialogs.empty());
        EXPECT_EQ(w.strKatalogIO, startLocation);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        EXPECT_EQ(f.dialogs.messages[0].text,
                  QString::fromUtf8("Został utworzony plik XEX z testowanym etapem.\nUruchomić plik na emulatorze Atari?"));
        EXPECT_EQ(canonical(QDir::currentPath()), canonical(f.app.path()));
    }
}

TEST(LevelTest, MissingTemplateWritesNothing)
{
    GameFixture f;
    QFile::remove(f.app.file(paths::kGameTemplate));
    frmQE &w = f.open();
    w.imgPG->setCode(7, 1);
    const QList<QByteArray> slotsBefore = f.slotFiles();
    f.click(w.cmdTest);
    EXPECT_FALSE(f.app.exists(paths::kTestFile));
    EXPECT_FALSE(f.app.exists(paths::kGameTemplate));
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(f.slotFiles(), slotsBefore);
    // The border correction is applied to the board before the build notices the missing template,
    // so it stays.
    EXPECT_EQ(w.imgPG->code(7), 5); // the record build's correction stays
}

TEST(GameBuild, FailedWriteSaysSoAndOffersNothing)
{
    const struct {
        const char *name;
        bool game; // the game build, else the level test
        void (*spoil)(GameFixture &);
        QString (*failing)(const GameFixture &);
        bool gameFileWritten;
    } cases[] = {
        {"read-only current slot", true,
         [](GameFixture &f) { QFile::setPermissions(f.app.file(paths::slotFile(1)), QFileDevice::ReadOwner); },
         [](const GameFixture &f) { return f.app.file(paths::slotFile(1)); }, false},
        {"game file in a missing folder", true, [](GameFixture &f) { f.gameFile = f.app.parent() + "/none/gra.xex"; },
         [](const GameFixture &f) { return f.gameFile; }, false},
        {"read-only test file", true,
         [](GameFixture &f) {
             f.app.write(paths::kTestFile, "old");
             QFile::setPermissions(f.app.file(paths::kTestFile), QFileDevice::ReadOwner);
         },
         [](const GameFixture &f) { return f.app.file(paths::kTestFile); }, true},
        {"level test over a read-only test file", false,
         [](GameFixture &f) {
             f.app.write(paths::kTestFile, "old");
             QFile::setPermissions(f.app.file(paths::kTestFile), QFileDevice::ReadOwner);
         },
         [](const GameFixture &f) { return f.app.file(paths::kTestFile); }, false},
        {"level test over a folder", false, [](GameFixture &f) { f.app.makeFolder(paths::kTestFile); },
         [](const GameFixture &f) { return f.app.file(paths::kTestFile); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        c.spoil(f);
        frmQE &w = f.open();
        const QString directory = QDir::currentPath();
        f.dialogs.files = {f.gameFile};
        f.click(c.game ? w.cmdCreate : w.cmdTest);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        expectWriteWarning(f.dialogs.messages[0], c.failing(f));
        EXPECT_EQ(QFile::exists(f.gameFile), c.gameFileWritten);
        // No case may leave a finished kGameSize test file.
        EXPECT_NE(f.app.read(paths::kTestFile).size(), kGameSize);
        EXPECT_EQ(QDir::currentPath(), directory);
        EXPECT_TRUE(f.launcher.starts.empty());
    }
}

TEST(GameBuild, HugeTemplateIsReadOnlyAsFarAsNeeded)
{
    GameFixture f;
    {
        QFile szablon(f.app.file(paths::kGameTemplate));
        ASSERT_TRUE(szablon.open(QIODevice::ReadWrite));
        // 2 << 30 is 2147483648 bytes. The file is sparse, and the template bytes beyond kGameSize
        // read as zeros.
        ASSERT_TRUE(szablon.resize(qint64(2) << 30)); // sparse: costs no disk
    }
    frmQE &w = f.open();
    const long before = peakKilobytes();
    f.buildGame(f.gameFile, MsgAnswer::No);
    f.dialogs.answers = {MsgAnswer::No};
    f.click(w.cmdTest);
    // 64 * 1024 kilobytes means that both builds together must raise the peak by less than 64 MiB,
    // so the template cannot be read whole.
    EXPECT_LT(peakKilobytes() - before, 64 * 1024);
    const QByteArray game = readFile(f.gameFile);
    ASSERT_EQ(game.size(), kGameSize);
    EXPECT_EQ(game.left(recordAt(1)), templateBytes().left(recordAt(1)));
    EXPECT_EQ(f.app.read(paths::kTestFile).size(), kGameSize);
}

TEST(CompanionEditor, StartsFromTheCurrentDirectoryOfTheMoment)
{
    GameFixture f;
    frmQE &w = f.open();
    // The button is hidden and disabled, so its handler is called directly.
    EXPECT_FALSE(w.cmdKIV->isVisible());
    EXPECT_FALSE(w.cmdKIV->isEnabled());
    w.cmdKIV_Click();
    f.buildGame(f.gameFile, MsgAnswer::No);
    w.cmdKIV_Click();
    ASSERT_EQ(f.launcher.starts.size(), 2u);
    for (const FakeLauncher::Start &start : f.launcher.starts) {
        EXPECT_EQ(start.program, w.appPath(paths::kCompanionEditor));
        EXPECT_TRUE(start.arguments.isEmpty());
    }
    // The first start is made before any build, from the directory the test began in, the
    // application folder's parent. The second comes after a build, which moves the current
    // directory into the application folder.
    EXPECT_EQ(canonical(f.launcher.starts[0].workingDirectory), canonical(f.app.parent()));
    EXPECT_EQ(canonical(f.launcher.starts[1].workingDirectory), canonical(f.app.path()));
}

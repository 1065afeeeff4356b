/*
 * Drives the editor window through its single-level and archive commands, with the file dialog and
 * message boxes answered by scripted fakes, and checks both what lands on disk and what the window
 * shows afterwards. FilesFixture fills an application folder with 32 slot records and a 60-byte
 * title text before each test. choose() sets the path and answers the next dialog gives back, so
 * it must be called before each click that opens a dialog. A level file is one 931-byte record,
 * and an archive is the 60-byte title followed by the 32 records in slot order, 29852 bytes in
 * all.
 */
#include "editor/widgets/boardwidget.h"
#include "level/paths.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/textbox.h"
#include "level/archive.h"
#include "support/dialogchecks.h"
#include "support/editorfixture.h"
#include "support/levels.h"

#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Level n's slot holds a level with n masks to collect.
QByteArray slotRecord(int n, int flag = 0)
{
    // For n = 20 the loaded window shows 20 on hscMonet and 40 in the first colour swatch, as
    // OpenLoadsAWholeRecordUnderTheCurrentNumber checks, so every slot's level differs from every
    // other.
    return levelrecord::build(plainLevel(0, n, flag, 2 * n));
}

// Level n's record holds a level with `first` + n masks to collect.
levelrecord::Records recordsFrom(int first)
{
    // Records is indexed from 0 while levels count from 1. recordsFrom(40) therefore gives level 5
    // a level with 45 masks and level 32 one with 72, which the archive tests read back from
    // hscMonet.
    levelrecord::Records records;
    for (int n = 1; n <= levelrecord::kLevels; ++n)
        records[n - 1] = slotRecord(first + n);
    return records;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with an empty array cannot tell
    // a missing file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT in a void helper returns only from this helper. The calling test carries on, though
    // gtest records the failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

long peakKilobytes()
{
    // ru_maxrss is the process's peak resident size and never goes down. A difference between two
    // reads therefore measures only how far the calls in between raised the peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Three 20-byte lines, 60 bytes in all, with the middle line blank; every title text in these
// tests is checked against that 60-byte length.
const QByteArray kTitle = QByteArray("TYTUL PIERWSZY      ") + QByteArray(20, ' ') + QByteArray("linia trzecia  xyz  ");

// An application folder with all 32 slot files and a title text; files of
// the designer's choice go beside it.
struct FilesFixture : EditorFixture {
    FilesFixture()
    {
        // Slot n gets slotRecord(n), so each slot's level can be told apart by its n masks.
        app.makeDataFolders();
        for (int n = 1; n <= 32; ++n)
            app.write(paths::slotFile(n), slotRecord(n));
        app.write(paths::kTitleText, kTitle);
    }
    // Paths beside the application folder, so files the designer picks are never among appFiles().
    QString outside(const QString &name) const { return app.parent() + '/' + name; }

    QList<QByteArray> appFiles() const
    {
        // Holds 33 entries: slots 1 to 32 at indices 0 to 31, then the title text at index 32.
        QList<QByteArray> files;
        for (int n = 1; n <= 32; ++n)
            files << app.read(paths::slotFile(n));
        files << app.read(paths::kTitleText);
        return files;
    }

    // What the designer sees of the level being edited.
    QStringList levelShown() const
    {
        // Gathers every board cell code, colour swatch and info label, plus the slider, the
        // last-level box, the world and the two name boxes. A refused open can then be checked to
        // leave the whole shown level untouched.
        QStringList seen;
        for (int i = 0; i < BoardWidget::kCells; ++i)
            seen << QString::number(window->imgPG->code(i));
        for (auto *swatch : window->lblKolor)
            seen << swatch->text();
        for (auto *label : window->lblInfo)
            seen << label->text();
        seen << QString::number(window->hscMonet->value()) << QString::number(window->chkOstatni->checkState())
             << QString::number(window->selectedWorld()) << window->txtNazwa->text() << window->txtAutor->text();
        return seen;
    }

    void choose(const QString &path, std::deque<MsgAnswer> answers = {})
    {
        // The next file dialog returns this path, and answers are handed out in order to the
        // message boxes that ask. Each call replaces whatever an earlier call left unused.
        dialogs.files = {path};
        dialogs.answers = std::move(answers);
    }
};

void expectWrongFormat(const MessageBoxRequest &message)
{
    expectMessage(message, "Uwaga!", QString::fromUtf8("Niewłaściwy format pliku!"), MsgIcon::Critical);
}

// One save dialog, started where the last command left off, then the note of success.
void expectSavedWithNote(const FakeDialogs &dialogs, const QString &filter, const QString &suggested,
                         const QString &startLocation, const char *note)
{
    // Exactly one dialog and one message are expected, because an overwrite question would make a
    // second message; callers choose a path that does not exist yet.
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    expectFileDialog(dialogs.fileDialogs[0], filter, suggested, startLocation);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectMessage(dialogs.messages[0], "Informacja", QString::fromUtf8(note), MsgIcon::Information);
}

void expectOverwriteQuestion(const MessageBoxRequest &message)
{
    // OK is the default answer, so accepting the question without a choice overwrites the file.
    expectMessage(message, QString::fromUtf8("Ostrzeżenie!"), QString::fromUtf8("Plik już istnieje!\nZastąpić?"),
                  MsgIcon::Exclamation, MsgButtons::OkCancel);
    EXPECT_EQ(message.defaultAnswer, MsgAnswer::Ok);
}
} // namespace

// ---- Single level files

TEST(LevelFile, SavedFileIsWhatTheSlotGetsAtTheNextSwitch)
{
    FilesFixture f;
    frmQE &w = f.open();
    // optEtapNR is zero-based, so index 6 selects level 7, matching the suggested name QETAP.7.
    f.click(w.optEtapNR[6]);
    // Captured after the switch, because the save dialog must start where the last command left
    // off.
    const QString startLocation = w.strKatalogIO;
    w.imgPG->setCode(7, 1);
    w.imgPG->setCode(50, 14);
    // Saving to a file must not touch slot 7; the edits reach the slot only when another level is
    // chosen.
    const QByteArray slotBefore = f.app.read(paths::slotFile(7));
    const QString file = f.outside("poziom");
    f.choose(file);
    f.click(w.cmdSave);

    expectSavedWithNote(f.dialogs, "Etap gry|QETAP.*|Wszystkie pliki (*.*)|*.*", "QETAP.7", startLocation,
                        "Dane etapu zostały pomyślnie zapisane");
    EXPECT_EQ(w.strKatalogIO, file);
    EXPECT_EQ(f.app.read(paths::slotFile(7)), slotBefore);

    const QByteArray saved = readFile(file);
    // Every level record is 931 bytes and the board starts at byte 32, so cell 50 is byte 82.
    ASSERT_EQ(saved.size(), 931);
    EXPECT_EQ(quint8(saved[32 + 50]), 14);
    // Switching to level 8 stores the edited level in slot 7, and its bytes equal the saved file,
    // so saving and switching build the same record.
    f.click(w.optEtapNR[7]);
    EXPECT_EQ(f.app.read(paths::slotFile(7)), saved);
}

TEST(LevelFile, CancelOrRefusedOverwriteWritesNothing)
{
    // Each case puts a 3-byte file at the target, so the file's size afterwards tells whether a
    // 931-byte record replaced it.
    const struct {
        const char *name;
        bool chosen;
        std::deque<MsgAnswer> answers;
        bool written;
    } cases[] = {
        {"dialog cancelled", false, {}, false},
        {"overwrite refused", true, {MsgAnswer::Cancel}, false},
        {"overwrite accepted", true, {MsgAnswer::Ok}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FilesFixture f;
        const QString file = f.outside("QETAP.1");
        writeFile(file, "old");
        frmQE &w = f.open();
        const QString startLocation = w.strKatalogIO;
        // Code 1 on cell 7 ends up as 5 in every case, a cancelled dialog included, so the record
        // is built whether or not a file is chosen.
        w.imgPG->setCode(7, 1);
        if (c.chosen)
            f.choose(file, c.answers);
        f.click(w.cmdSave);
        EXPECT_EQ(w.imgPG->code(7), 5); // the record build's correction stays
        EXPECT_EQ(readFile(file).size(), c.written ? 931 : 3);
        // strKatalogIO moves to the file only when it was written.
        EXPECT_EQ(w.strKatalogIO, c.written ? file : startLocation);
        // Message counts: none when the dialog is cancelled, the overwrite question alone when
        // refused, and the question followed by the success note when accepted.
        ASSERT_EQ(f.dialogs.messages.size(), c.chosen ? (c.written ? 2u : 1u) : 0u);
        if (c.chosen)
            expectOverwriteQuestion(f.dialogs.messages[0]);
        if (c.written) {
            EXPECT_EQ(f.dialogs.messages[1].title, "Informacja");
        }
    }
}

TEST(LevelFile, SaveThatCannotBeWrittenSaysSo)
{
    // A read-only file and a folder both already exist, so the overwrite question comes first and
    // is answered OK. A file in a missing folder does not exist, so only the warning shows.
    const struct {
        const char *name;
        void (*prepare)(const QString &);
        bool asked;
    } cases[] = {
        {"read-only file", [](const QString &p) { writeFile(p, "old"); QFile::setPermissions(p, QFileDevice::ReadOwner); }, true},
        {"a folder", [](const QString &p) { QDir().mkpath(p); }, true},
        {"missing folder", [](const QString &) {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FilesFixture f;
        const QString file = f.outside(c.name == QString("missing folder") ? "none/QETAP.1" : "QETAP.1");
        c.prepare(file);
        frmQE &w = f.open();
        f.choose(file, {MsgAnswer::Ok});
        f.click(w.cmdSave);
        ASSERT_EQ(f.dialogs.messages.size(), c.asked ? 2u : 1u);
        // Whatever came before, the last message is the write warning naming the chosen path.
        expectWriteWarning(f.dialogs.messages.back(), file);
        // A read-only file keeps its 3 bytes, and a folder or a file in a missing folder reads as
        // empty through readFile.
        EXPECT_NE(readFile(file).size(), 931);
    }
}

TEST(LevelFile, OpenLoadsAWholeRecordUnderTheCurrentNumber)
{
    FilesFixture f;
    frmQE &w = f.open();
    // Level 3 is selected; the loaded record replaces the edited level, but the window stays on
    // level 3.
    f.click(w.optEtapNR[2]);
    const QString startLocation = w.strKatalogIO;
    const QList<QByteArray> files = f.appFiles();
    f.choose(f.app.file(paths::slotFile(20)));
    f.click(w.cmdLoad);

    ASSERT_EQ(f.dialogs.fileDialogs.size(), 1u);
    // Unlike the save dialog, the open dialog suggests no file name.
    expectFileDialog(f.dialogs.fileDialogs[0], "Etapy gry|QETAP.*|Wszystkie pliki (*.*)|*.*", QString(), startLocation);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_EQ(w.hscMonet->value(), 20);
    EXPECT_EQ(w.lblKolor[0]->text(), "40");
    EXPECT_EQ(w.NumerEtapu(), 3);
    EXPECT_TRUE(w.optEtapNR[2]->isChecked());
    EXPECT_EQ(w.strKatalogIO, f.app.file(paths::slotFile(20)));
    // The open changes only the window; no slot file or title text is written by it.
    EXPECT_EQ(f.appFiles(), files);

    f.click(w.optEtapNR[3]); // level 20 now lives in slot 3 as well
    EXPECT_EQ(f.app.read(paths::slotFile(3)), slotRecord(20));
}

TEST(LevelFile, OpenRefusesAWrongSizeOrARecordTheLoaderRefuses)
{
    // The size is right, so the size check passes and only the record loader can refuse it.
    QByteArray refused = slotRecord(9);
    refused[834] = 3; // no such world
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"930 bytes", slotRecord(9).left(930)},
        {"932 bytes", slotRecord(9) + 'x'},
        {"empty", QByteArray()},
        {"refused record", refused},
    };
    // 930 and 932 bytes each miss 931 by one, and the empty file and the refused record complete
    // the ways a file can be rejected.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FilesFixture f;
        const QString file = f.outside("QETAP.9");
        writeFile(file, c.bytes);
        frmQE &w = f.open();
        const QStringList shown = f.levelShown();
        const QByteArray record = w.strEtap;
        f.choose(file);
        f.click(w.cmdLoad);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        expectWrongFormat(f.dialogs.messages[0]);
        EXPECT_EQ(f.levelShown(), shown);
        // strEtap is compared as well as the view, so a refused load leaves both as they were.
        EXPECT_EQ(w.strEtap, record);
        EXPECT_EQ(w.strKatalogIO, file); // the next dialog starts at that file
        EXPECT_EQ(readFile(file), c.bytes);
    }
}

TEST(LevelFile, OpenOnLevel32KeepsTheLockedBoxAsTheFileSays)
{
    FilesFixture f;
    frmQE &w = f.open();
    // Index 31 is level 32, which shows the last-level box checked before the load.
    f.click(w.optEtapNR[31]);
    ASSERT_EQ(w.chkOstatni->checkState(), Qt::Checked);
    f.choose(f.app.file(paths::slotFile(5)));
    f.click(w.cmdLoad);
    // Loading slot 5's record onto level 32 takes the box's state from the file, unchecked, and
    // the box stays disabled.
    EXPECT_EQ(w.chkOstatni->checkState(), Qt::Unchecked);
    EXPECT_FALSE(w.chkOstatni->isEnabled());
}

TEST(LevelFile, OpenWithTheColoursLockedKeepsTheColours)
{
    FilesFixture f;
    frmQE &w = f.open();
    // With chkZachowajKolory checked, the swatch colours stay as they were while the rest of the
    // level, such as hscMonet = 20, comes from the file.
    f.click(w.chkZachowajKolory);
    const QString colour = w.lblKolor[0]->text();
    f.choose(f.app.file(paths::slotFile(20)));
    f.click(w.cmdLoad);
    EXPECT_EQ(w.hscMonet->value(), 20);
    EXPECT_EQ(w.lblKolor[0]->text(), colour);
}

TEST(LevelFile, OpenANameThatIsNoFileEndsQuietly)
{
    // One path does not exist and the other is a folder. Both commands are tried on each, and
    // neither may show a message or change the level.
    for (const char *name : {"gone", "folder"}) {
        SCOPED_TRACE(name);
        FilesFixture f;
        const QString path = f.outside(name);
        if (QString(name) == "folder")
            QDir().mkpath(path);
        frmQE &w = f.open();
        const QStringList shown = f.levelShown();
        f.choose(path);
        f.click(w.cmdLoad);
        f.choose(path);
        f.click(w.cmdLoadArch);
        EXPECT_TRUE(f.dialogs.messages.empty());
        EXPECT_EQ(f.levelShown(), shown);
        // Nothing is created at either path, and the folder stays a folder.
        EXPECT_EQ(QFileInfo(path).isDir(), QString(name) == "folder");
        EXPECT_FALSE(QFileInfo::exists(path) && QFileInfo(path).isFile());
    }
}

// A pipe or a device chosen to be opened is no level file and no archive;
// a pipe that nobody writes to must not keep the window waiting.
TEST(LevelFile, OpenAPipeOrADeviceSaysWrongFormat)
{
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "device");
        FilesFixture f;
        // /dev/zero never reaches an end, and the FIFO has no writer, so either would stall the
        // test if the window read it to its end.
        const QString path = pipe ? f.outside("QETAP.7") : QStringLiteral("/dev/zero");
        if (pipe)
            f.app.makeFifo("../QETAP.7");
        frmQE &w = f.open();
        const QStringList shown = f.levelShown();
        const QList<QByteArray> files = f.appFiles();
        f.choose(path);
        f.click(w.cmdLoadArch);
        EXPECT_NE(w.strKatalogIO, path) << "an archive that was refused is no start location";
        f.choose(path);
        f.click(w.cmdLoad);
        // A refused level file still becomes the start location, while a refused archive does not.
        EXPECT_EQ(w.strKatalogIO, path);
        ASSERT_EQ(f.dialogs.messages.size(), 2u);
        expectWrongFormat(f.dialogs.messages[0]);
        expectWrongFormat(f.dialogs.messages[1]);
        EXPECT_EQ(f.levelShown(), shown);
        EXPECT_EQ(f.appFiles(), files);
    }
}

TEST(LevelFile, HugeFilesAreRefusedByTheirSizeAlone)
{
    FilesFixture f;
    const QString file = f.outside("huge");
    {
        QFile huge(file);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(2) << 30)); // sparse: costs no disk
    }
    frmQE &w = f.open();
    const QList<QByteArray> files = f.appFiles();
    // The file is 2 GiB (2 << 30 bytes). A rise in peak memory under 64 * 1024 kB, 64 MiB, shows
    // that neither command read it into memory.
    const long before = peakKilobytes();
    f.choose(file);
    f.click(w.cmdLoad);
    f.choose(file);
    f.click(w.cmdLoadArch);
    EXPECT_LT(peakKilobytes() - before, 64 * 1024);
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    expectWrongFormat(f.dialogs.messages[0]);
    expectWrongFormat(f.dialogs.messages[1]);
    EXPECT_EQ(f.appFiles(), files);
}

// ---- Archives

TEST(LevelArchive, SavePacksTheEditedLevelAndTheTitleAsPlainText)
{
    FilesFixture f;
    f.app.write(paths::slotFile(12), slotRecord(12) + QByteArray(69, 'x')); // a longer slot gives its first 931 bytes
    frmQE &w = f.open();
    const QString startLocation = w.strKatalogIO;
    // Ctrl+A selects the first title line so the typed letters replace it. The saved file then
    // shows ABC padded with 17 spaces to 20 bytes.
    f.click(w.txtAutorGry[0]);
    QTest::keyClick(w.txtAutorGry[0], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.txtAutorGry[0], "abc"); // formatted as the focus moves to the button
    w.imgPG->setCode(50, 14);
    const QString file = f.outside("gra.qea");
    f.choose(file);
    f.click(w.cmdSaveArch);

    expectSavedWithNote(f.dialogs, "Plik archiwum|*.qea|Wszystkie pliki (*.*)|*.*", "QEArchiwum.qea", startLocation,
                        "Archiwum zostało pomyślnie zapisane");
    EXPECT_EQ(w.strKatalogIO, file);

    const QByteArray bytes = readFile(file);
    // 60 title bytes plus 32 records of 931 bytes: 60 + 32 * 931 = 29852.
    ASSERT_EQ(bytes.size(), 29852);
    EXPECT_EQ(bytes.left(20), QByteArray("ABC") + QByteArray(17, ' '));
    // The save also writes the title text into the application folder, and the archive's first 60
    // bytes equal that file.
    EXPECT_EQ(bytes.left(60), f.app.read(paths::kTitleText));
    // Slot 1, the current level, is written to its file before packing, so the archive carries
    // cell 50's code 14 at byte 60 + 32 + 50.
    EXPECT_EQ(bytes.mid(60, 931), f.app.read(paths::slotFile(1)));
    EXPECT_EQ(quint8(bytes[60 + 32 + 50]), 14);
    // Slot n starts at 60 + 931 * (n - 1). Slot 12 gives only its first 931 bytes, which is why it
    // equals slotRecord(12).
    for (int n = 2; n <= 32; ++n)
        EXPECT_EQ(bytes.mid(60 + 931 * (n - 1), 931), slotRecord(n)) << n;
}

TEST(LevelArchive, SaveWritesTheCurrentSlotAndTitleEvenWhenItEndsEarly)
{
    // Each case ends the save early: a cancelled dialog, a refused overwrite, or a missing slot
    // 17, which stops the command before any dialog opens.
    const struct {
        const char *name;
        bool chosen, fileExists, noSlot17;
        std::deque<MsgAnswer> answers;
        size_t questions;
    } cases[] = {
        {"dialog cancelled", false, false, false, {}, 0},
        {"overwrite refused", true, true, false, {MsgAnswer::Cancel}, 1},
        {"no slot 17", true, false, true, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FilesFixture f;
        if (c.noSlot17)
            QFile::remove(f.app.file(paths::slotFile(17)));
        const QString file = f.outside("gra.qea");
        if (c.fileExists)
            writeFile(file, "old");
        // The 5-byte title text comes back 60 bytes long in every case.
        f.app.write(paths::kTitleText, "short");
        frmQE &w = f.open();
        w.imgPG->setCode(50, 14);
        if (c.chosen)
            f.choose(file, c.answers);
        f.click(w.cmdSaveArch);
        // The current slot and the title text are written in all three cases, so these writes
        // happen before any point where the command can stop.
        EXPECT_EQ(quint8(f.app.read(paths::slotFile(1))[32 + 50]), 14);
        EXPECT_EQ(f.app.read(paths::kTitleText).size(), 60);
        EXPECT_EQ(readFile(file), c.fileExists ? QByteArray("old") : QByteArray());
        EXPECT_EQ(f.dialogs.messages.size(), c.questions);
        EXPECT_EQ(f.dialogs.fileDialogs.size(), c.noSlot17 ? 0u : 1u);
        // The missing slot is not recreated.
        EXPECT_FALSE(f.app.exists(paths::slotFile(17)) && c.noSlot17);
    }
}

TEST(LevelArchive, SaveThatCannotBeWrittenSaysSo)
{
    const struct {
        const char *name;
        QString failing; // relative to the application folder; empty: the archive
    } cases[] = {{"read-only current slot", paths::slotFile(1)}, {"read-only title text", paths::kTitleText}, {"read-only archive", {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FilesFixture f;
        const QString file = f.outside("gra.qea");
        writeFile(file, "old");
        const QString failing = c.failing.isEmpty() ? file : f.app.file(c.failing);
        QFile::setPermissions(failing, QFileDevice::ReadOwner);
        frmQE &w = f.open();
        // The archive exists, so when the command gets that far the overwrite question comes and
        // is answered OK.
        f.choose(file, {MsgAnswer::Ok});
        f.click(w.cmdSaveArch);
        ASSERT_FALSE(f.dialogs.messages.empty());
        expectWriteWarning(f.dialogs.messages.back(), failing);
        // Whichever write fails, the old archive keeps its 3 bytes and is never replaced, even in
        // part.
        EXPECT_EQ(readFile(file), QByteArray("old"));
    }
}

TEST(LevelArchive, OpenReplacesEverySlotAndTheTitleThenShowsTheCurrentLevel)
{
    FilesFixture f;
    const levelrecord::Records records = recordsFrom(40);
    const QString file = f.outside("gra.qea");
    writeFile(file, archive::pack(kTitle, records));
    frmQE &w = f.open();
    const QString startLocation = w.strKatalogIO;
    f.click(w.optEtapNR[4]);
    f.choose(file);
    f.click(w.cmdLoadArch);

    ASSERT_EQ(f.dialogs.fileDialogs.size(), 1u);
    expectFileDialog(f.dialogs.fileDialogs[0], "Pliki archiwum|*.qea|Wszystkie pliki (*.*)|*.*", QString(), startLocation);
    EXPECT_TRUE(f.dialogs.messages.empty());
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(f.app.read(paths::slotFile(n)), records[n - 1]) << n;
    EXPECT_EQ(f.app.read(paths::kTitleText), kTitle);
    EXPECT_EQ(w.txtAutorGry[2]->text(), "linia trzecia  xyz  "); // as it stands, not upper-cased
    // Level 5 gets records[4], built by recordsFrom(40) with 40 + 5 = 45 masks.
    EXPECT_EQ(w.hscMonet->value(), 45);
    EXPECT_EQ(w.NumerEtapu(), 5);
    EXPECT_TRUE(w.optEtapNR[4]->isChecked());
    EXPECT_EQ(w.strKatalogIO, file);
}

TEST(LevelArchive, OpenThenSaveGivesTheSameBytesForEveryTitleByte)
{
    FilesFixture f;
    const levelrecord::Records records = recordsFrom(0);
    // One window serves every round, so each load must replace whatever the previous round left.
    frmQE &w = f.open();
    // The titles start at 32, 92, 152 and 212 and together cover every byte from 32 to 255. Values
    // of b above 255 are clamped, so the last title ends with 255 seventeen times.
    for (int first = 32; first < 256; first += 60) {
        SCOPED_TRACE(first);
        QByteArray title;
        for (int b = first; b < first + 60; ++b)
            title.append(char(qMin(b, 255)));
        const QString file = f.outside("gra.qea"), again = f.outside("again.qea");
        writeFile(file, archive::pack(title, records));
        f.choose(file);
        f.click(w.cmdLoadArch);
        EXPECT_EQ(f.app.read(paths::kTitleText), title);
        f.choose(again, {MsgAnswer::Ok});
        f.click(w.cmdSaveArch);
        // The archives match byte for byte, so no title byte is altered on its way through the
        // window and back.
        EXPECT_EQ(readFile(again), readFile(file));
    }
}

TEST(LevelArchive, SaveThenOpenRestoresEverySlotToItsFirstBytes)
{
    FilesFixture f;
    f.app.write(paths::slotFile(3), slotRecord(3) + QByteArray(500, 'x'));
    frmQE &w = f.open();
    const QString file = f.outside("gra.qea");
    f.choose(file);
    f.click(w.cmdSaveArch);
    const QList<QByteArray> saved = f.appFiles();
    for (int n = 1; n <= 32; ++n)
        f.app.write(paths::slotFile(n), "changed");
    f.app.write(paths::kTitleText, "changed");
    f.choose(file);
    f.click(w.cmdLoadArch);
    QList<QByteArray> expected = saved;
    // Slot 3 comes back as its first 931 bytes; its 500 trailing bytes never went into the
    // archive.
    expected[2] = slotRecord(3);
    EXPECT_EQ(f.appFiles(), expected);
    EXPECT_EQ(f.app.read(paths::kTitleText).size(), 60);
}

TEST(LevelArchive, OpenRefusesAnotherSizeAndChangesNothing)
{
    // One byte either side of 29852.
    for (int size : {29851, 29853}) {
        SCOPED_TRACE(size);
        FilesFixture f;
        const QString file = f.outside("gra.qea");
        writeFile(file, QByteArray(size, 'A'));
        frmQE &w = f.open();
        const QString startLocation = w.strKatalogIO;
        const QList<QByteArray> files = f.appFiles();
        const QStringList shown = f.levelShown();
        f.choose(file);
        f.click(w.cmdLoadArch);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        expectWrongFormat(f.dialogs.messages[0]);
        EXPECT_EQ(w.strKatalogIO, startLocation);
        EXPECT_EQ(f.appFiles(), files);
        EXPECT_EQ(f.levelShown(), shown);
        // The first title box still shows the fixture's first 20 title bytes.
        EXPECT_EQ(w.txtAutorGry[0]->text(), QString::fromLatin1(kTitle.left(20)));
    }
}

TEST(LevelArchive, OpenWithARefusedCurrentRecordStillWritesEveryFile)
{
    FilesFixture f;
    levelrecord::Records records = recordsFrom(40);
    records[0][832] = 0; // no masks to collect: refused
    const QString file = f.outside("gra.qea");
    writeFile(file, archive::pack(kTitle, records));
    frmQE &w = f.open();
    const QStringList shown = f.levelShown();
    f.choose(file);
    f.click(w.cmdLoadArch);
    // All 32 slots are written even though slot 1, the current level, is refused, and the shown
    // level stays as it was.
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(f.app.read(paths::slotFile(n)), records[n - 1]) << n;
    EXPECT_EQ(f.levelShown(), shown);
}

TEST(LevelArchive, OpenThatCannotWriteASlotSaysSoAndStops)
{
    FilesFixture f;
    const levelrecord::Records records = recordsFrom(40);
    QByteArray title = QByteArray(60, 'T');
    const QString file = f.outside("gra.qea");
    writeFile(file, archive::pack(title, records));
    // Slots are written in order. With slot 9 read-only, slots 1 to 8 take the archive's records
    // and slots 9 to 32 keep their old ones.
    QFile::setPermissions(f.app.file(paths::slotFile(9)), QFileDevice::ReadOwner);
    frmQE &w = f.open();
    const QStringList shown = f.levelShown();
    const QList<QByteArray> before = f.appFiles();
    f.choose(file);
    f.click(w.cmdLoadArch);

    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    expectWriteWarning(f.dialogs.messages[0], f.app.file(paths::slotFile(9)));
    const QList<QByteArray> after = f.appFiles();
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(after[n - 1], n <= 8 ? records[n - 1] : before[n - 1]) << n;
    EXPECT_EQ(after[32], before[32]); // the title text is written after the slots
    EXPECT_EQ(f.levelShown(), shown);
    // The title box shows the archive's 'T' line even though the title text file was not written.
    EXPECT_EQ(w.txtAutorGry[0]->text(), QString(20, 'T'));
}

TEST(LevelArchive, OpenOnLevel32AndWithTheColoursLocked)
{
    FilesFixture f;
    const levelrecord::Records records = recordsFrom(40);
    const QString file = f.outside("gra.qea");
    writeFile(file, archive::pack(kTitle, records));
    frmQE &w = f.open();
    f.click(w.optEtapNR[31]);
    f.click(w.chkZachowajKolory);
    const QString colour = w.lblKolor[0]->text();
    f.choose(file);
    f.click(w.cmdLoadArch);
    // Level 32 gets 40 + 32 = 72 masks.
    EXPECT_EQ(w.hscMonet->value(), 72);
    EXPECT_EQ(w.chkOstatni->checkState(), Qt::Unchecked);
    EXPECT_FALSE(w.chkOstatni->isEnabled());
    EXPECT_EQ(w.lblKolor[0]->text(), colour);
    f.click(w.optEtapNR[0]); // the kept colours reach level 32's slot
    // Byte 16 of slot 32's record holds the kept first colour as a number, equal to the swatch
    // text.
    EXPECT_EQ(QString::number(quint8(f.app.read(paths::slotFile(32))[16])), colour);
}

TEST(LevelArchive, ControlBytesInTitlesKeepEveryLength)
{
    FilesFixture f;
    QByteArray title;
    for (int i = 0; i < 60; ++i)
        title.append(char(i % 32)); // NUL, tabs, line feeds ...
    f.app.write(paths::kTitleText, title);
    const levelrecord::Records records = recordsFrom(0);
    const QString file = f.outside("gra.qea");
    writeFile(file, archive::pack(title, records));
    frmQE &w = f.open();
    f.choose(file);
    f.click(w.cmdLoadArch);
    // The control bytes neither shorten nor lengthen the title text: it stays 60 bytes long.
    EXPECT_EQ(f.app.read(paths::kTitleText).size(), 60);
    const QString again = f.outside("again.qea");
    f.choose(again);
    f.click(w.cmdSaveArch);
    EXPECT_EQ(readFile(again).size(), 29852);
    // After the window closes, the title text still has 60 bytes.
    ASSERT_TRUE(f.close());
    EXPECT_EQ(f.app.read(paths::kTitleText).size(), 60);
}

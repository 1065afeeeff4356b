/*
 * Tests how the level window turns its state into a 931-byte level record and back, and how it
 * moves records between the slot files. ZbudujRekordEtapu builds strEtap from the board, swatches,
 * mask count, flag, world and text, correcting the border on the way. WczytajRekordEtapu shows a
 * record and returns false for one it refuses. Snapshot captures everything visible, so a refused
 * load can be proved to change nothing. Slot tests switch levels with the optEtapNR buttons and
 * check which file is written or read at start-up, on each switch, on clearing and at shutdown.
 */
#include "editor/frmzestawy.h"
#include "level/paths.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/textbox.h"
#include "level/levelrecord.h"
#include "support/dialogchecks.h"
#include "support/editorfixture.h"
#include "support/levels.h"
#include "support/tilesheets.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

using levelrecord::Level;

namespace {
// Tile sets whose every tile has a colour of its own, so pictures can be told apart.
void writeTileSets(TempAppDir &app)
{
    // Three tile sets, W0.ND to W2.ND, one for each world. Index w gives each set colours of its
    // own.
    app.makeDataFolders();
    for (int w = 0; w < 3; ++w)
        tilesheets::writeSet(app, QStringLiteral("W%1.ND").arg(w), w);
}

// What the designer sees of a level, to tell whether anything changed.
struct Snapshot {
    // Cell codes and picture cache keys for all 800 cells, together with the swatches, the info
    // panel, the two text boxes, the mask count, the tick state, the world and the record.
    QList<int> codes;
    QList<qint64> pictures;
    QStringList swatches, info, texts;
    int masks, flag, world;
    QByteArray record;
    bool operator==(const Snapshot &o) const
    {
        return codes == o.codes && pictures == o.pictures && swatches == o.swatches && info == o.info && texts == o.texts
            && masks == o.masks && flag == o.flag && world == o.world && record == o.record;
    }
};

Snapshot snapshot(frmQE &w)
{
    Snapshot s;
    for (int i = 0; i < 800; ++i) {
        s.codes << w.imgPG->code(i);
        // cacheKey tells which picture a cell shows without comparing pixels.
        s.pictures << w.imgPG->picture(i).cacheKey();
    }
    // Each swatch is recorded as tag, text and background colour, so a change to any of them
    // shows.
    for (auto *swatch : w.lblKolor)
        s.swatches << swatch->tag() + "/" + swatch->text() + "/" + swatch->palette().color(QPalette::Window).name();
    for (auto *label : w.lblInfo)
        s.info << label->text() + "/" + label->palette().color(QPalette::WindowText).name();
    s.texts << w.txtNazwa->text() << w.txtAutor->text();
    s.masks = w.hscMonet->value();
    s.flag = w.chkOstatni->checkState();
    s.world = w.selectedWorld();
    s.record = w.strEtap;
    return s;
}
} // namespace

TEST(LevelRecordWindow, BuildsTheRecordOfTheWindowState)
{
    EditorFixture f;
    frmQE &w = f.open();
    // Colour k is stored at byte 16 + k, so for k = 3 byte 19 holds 103.
    for (int k = 0; k < 12; ++k)
        w.UstawKolor(k, 100 + k);
    w.imgPG->setCode(41, 14);
    w.imgPG->setCode(42, 140);
    w.hscMonet->setValue(99);
    f.click(w.optObiektyNR[2]);
    w.ZbudujRekordEtapu();

    QByteArray expected(931, '\0');
    for (int k = 0; k < 12; ++k)
        expected[16 + k] = char(100 + k);
    // The board is 40 by 20. Row 0 or 19, or column 0 or 39, is border and expected as 5, and the
    // rest as 1. Cell 41 (row 1, column 1) is interior, and cell 7 (row 0) is border.
    for (int i = 0; i < 800; ++i) {
        const int r = i / 40, c = i % 40;
        expected[32 + i] = char((r == 0 || r == 19 || c == 0 || c == 39) ? 5 : 1);
    }
    expected[32 + 41] = 14;
    expected[32 + 42] = char(140);
    // Byte 832 holds the mask count, 833 the last-level flag and 834 the world chosen with
    // optObiektyNR. The 11 bytes from 846 hold greetingCodes().
    expected[832] = 99;
    expected[833] = 0;
    expected[834] = 2;
    expected.replace(835 + 11, 11, greetingCodes());
    EXPECT_EQ(w.strEtap, expected);
}

TEST(LevelRecordWindow, BorderCorrectionAndTheInverseHeroine)
{
    EditorFixture f;
    writeTileSets(f.app);
    frmQE &w = f.open();
    const struct {
        int cell, before, after;
    } cells[] = {
        {7, 1, 5}, {0, 1, 5}, {39, 133, 5}, {765, 134, 5}, {40 * 3, 0, 0}, {40 * 4 + 39, 63, 5},
        {760, 191, 5}, {1, 6, 6}, {41, 191, 63}, {42, 191, 63}, {43, 140, 140}, {44, 190, 190},
    };
    for (const auto &c : cells)
        w.imgPG->setCode(c.cell, c.before);
    w.UstawSwiat(0);
    // The panel text is taken before the build, to show that correcting the heroine code does not
    // change her count.
    const QStringList panelBefore = [&] { QStringList s; for (auto *l : w.lblInfo) s << l->text(); return s; }();
    w.ZbudujRekordEtapu();
    for (const auto &c : cells) {
        EXPECT_EQ(w.imgPG->code(c.cell), c.after) << c.cell;
        EXPECT_EQ(quint8(w.strEtap[32 + c.cell]), c.after) << c.cell;
    }
    // The corrected border is redrawn; the heroine keeps her inverse picture until the next redraw.
    EXPECT_EQ(w.imgPG->picture(7), w.zestawy()->tile(0, 5)->picture());
    EXPECT_EQ(w.imgPG->picture(41), w.zestawy()->tile(0, 191)->picture());
    QStringList panelAfter;
    for (auto *l : w.lblInfo)
        panelAfter << l->text();
    EXPECT_EQ(panelAfter[1], panelBefore[1]); // heroines counted alike
    w.UstawSwiat(0);
    EXPECT_EQ(w.imgPG->picture(41), w.zestawy()->tile(0, 63)->picture());
}

TEST(LevelRecordWindow, LoadingShowsTheRecord)
{
    EditorFixture f;
    writeTileSets(f.app);
    frmQE &w = f.open();
    // World 1, 7 masks and flag 2, which shows as a partly checked tick.
    Level level = plainLevel(1, 7, 2, 40);
    level.board[100] = 133;
    level.board[101] = 191;
    level.greeting = QString::fromUtf8("ĄĄ") + blanks(30);
    w.strEtap = levelrecord::build(level);
    ASSERT_TRUE(w.WczytajRekordEtapu());
    EXPECT_TRUE(w.optObiektyNR[1]->isChecked());
    EXPECT_EQ(w.imgPG->picture(100), w.zestawy()->tile(1, 133)->picture());
    EXPECT_EQ(w.imgPG->code(101), 191);
    // The character palette shows world 1's tiles.
    EXPECT_EQ(w.imgZnak[5]->picture(), w.zestawy()->tile(1, 5)->picture());
    EXPECT_EQ(w.hscMonet->value(), 7);
    EXPECT_EQ(w.lblInfo[3]->text(), "7");
    EXPECT_EQ(w.chkOstatni->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(w.lblKolor[3]->tag(), "46");
    EXPECT_EQ(w.lblKolor[3]->text(), "46");
    EXPECT_EQ(w.txtNazwa->text(), QString::fromUtf8("ĄĄ") + blanks(30));

    // Built again with nothing edited: the same record but for the inverse heroine.
    const QByteArray loaded = w.strEtap;
    // A rebuild with nothing edited differs from the loaded record only at cell 101, where 191
    // becomes 63.
    w.ZbudujRekordEtapu();
    QByteArray expected = loaded;
    expected[32 + 101] = 63;
    EXPECT_EQ(w.strEtap, expected);
}

TEST(LevelRecordWindow, RefusedRecordChangesNothing)
{
    const struct {
        int offset, value;
    } bad[] = {{832, 0}, {832, 100}, {833, 3}, {834, 3}, {32 + 50, 64}, {32 + 51, 127}, {32 + 52, 192}, {32 + 53, 255}};
    for (const auto &b : bad) {
        SCOPED_TRACE(b.offset);
        EditorFixture f;
        frmQE &w = f.open();
        QByteArray record = levelrecord::build(plainLevel(2, 9, 1, 60));
        record[b.offset] = char(b.value);
        w.strEtap = record;
        const Snapshot before = snapshot(w);
        EXPECT_FALSE(w.WczytajRekordEtapu());
        // A refused record must not change even part of the window.
        EXPECT_TRUE(snapshot(w) == before);
    }
}

TEST(LevelRecordWindow, ColourLockKeepsTheSwatches)
{
    EditorFixture f;
    frmQE &w = f.open();
    // With the colour lock on, loading keeps the swatches, and the next build writes them, not the
    // loaded colours.
    f.click(w.chkZachowajKolory);
    ASSERT_TRUE(w.chkZachowajKolory->isChecked());
    QStringList before;
    for (auto *s : w.lblKolor)
        before << s->tag();
    w.strEtap = levelrecord::build(plainLevel(0, 1, 0, 80));
    ASSERT_TRUE(w.WczytajRekordEtapu());
    QStringList after;
    for (auto *s : w.lblKolor)
        after << s->tag();
    EXPECT_EQ(after, before);
    w.ZbudujRekordEtapu();
    EXPECT_EQ(quint8(w.strEtap[16]), before[0].toInt());
}

TEST(LevelSlots, StartUpLoadsLevelOneOnlyFromAWholeRecord)
{
    const struct {
        const char *name;
        std::optional<QByteArray> file;
        bool loaded, warned;
    } cases[] = {
        {"931 bytes", levelrecord::build(plainLevel(0, 5)), true, false},
        {"1000 bytes", levelrecord::build(plainLevel(0, 6)) + QByteArray(69, 'x'), true, false},
        {"930 bytes", levelrecord::build(plainLevel(0, 5)).left(930), false, true},
        {"refused", [] { QByteArray r = levelrecord::build(plainLevel(0, 5)); r[834] = 7; return r; }(), false, true},
        {"missing", std::nullopt, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.app.makeDataFolders();
        if (c.file)
            f.app.write(paths::slotFile(1), *c.file);
        frmQE &w = f.open();
        QCoreApplication::processEvents();
        // A loaded level shows byte 832 as its mask count, and otherwise the default of 1 stays.
        EXPECT_EQ(w.hscMonet->value(), c.loaded ? quint8(c.file->at(832)) : 1);
        EXPECT_EQ(w.NumerEtapu(), 1);
        // Start-up only reads slot 1 and never rewrites it.
        EXPECT_EQ(f.app.read(paths::slotFile(1)), c.file.value_or(QByteArray()));
        if (!c.loaded) {
            EXPECT_EQ(w.imgPG->code(7), 5);
        }
        ASSERT_EQ(f.dialogs.messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            expectUnusableSlot(f.dialogs.messages[0], w.slotPath(1));
            // The warning is shown over the editor window.
            EXPECT_TRUE(f.dialogs.shownOverItsWindow[0]);
        }
    }
}

TEST(LevelSlots, SwitchWritesTheLevelLeftAndLoadsTheChosenOne)
{
    EditorFixture f;
    f.app.makeDataFolders();
    f.app.write(paths::slotFile(3), levelrecord::build(plainLevel(0, 3)));
    Level seven = plainLevel(1, 7, 1, 20);
    f.app.write(paths::slotFile(7), levelrecord::build(seven));
    frmQE &w = f.open();
    f.click(w.optEtapNR[2]);
    ASSERT_EQ(w.NumerEtapu(), 3);
    ASSERT_EQ(w.hscMonet->value(), 3);
    // Leaving a level writes its slot with the edits and the corrected border, which makes it
    // equal to a freshly built plainLevel with cell 50 set.
    w.imgPG->setCode(7, 1); // earth in the border, corrected on the way out
    w.imgPG->setCode(50, 14);
    f.click(w.optEtapNR[6]);

    Level three = plainLevel(0, 3);
    three.board[50] = 14;
    EXPECT_EQ(f.app.read(paths::slotFile(3)), levelrecord::build(three));
    EXPECT_EQ(w.NumerEtapu(), 7);
    EXPECT_EQ(w.hscMonet->value(), 7);
    // Flag 1 in slot 7 shows as a checked tick, which stays enabled because level 7 is not level
    // 32.
    EXPECT_EQ(w.chkOstatni->checkState(), Qt::Checked);
    EXPECT_TRUE(w.chkOstatni->isEnabled());
    EXPECT_TRUE(w.optObiektyNR[1]->isChecked());

    // Leaving again rewrites the slot, also with nothing edited.
    QFile::remove(f.app.file(paths::slotFile(7)));
    f.click(w.optEtapNR[2]);
    EXPECT_EQ(f.app.read(paths::slotFile(7)), levelrecord::build(seven));
}

TEST(LevelSlots, LastLevelRule)
{
    EditorFixture f;
    f.app.makeDataFolders();
    f.app.write(paths::slotFile(32), levelrecord::build(plainLevel(0, 32, 0)));
    f.app.write(paths::slotFile(31), levelrecord::build(plainLevel(0, 31, 0)));
    frmQE &w = f.open();
    // On level 32 the tick is forced on and disabled. Leaving stores flag 1 at byte 833 even
    // though the file held 0.
    f.click(w.optEtapNR[31]);
    EXPECT_EQ(w.chkOstatni->checkState(), Qt::Checked);
    EXPECT_FALSE(w.chkOstatni->isEnabled());
    f.click(w.optEtapNR[30]);
    EXPECT_EQ(quint8(f.app.read(paths::slotFile(32))[833]), 1);
    EXPECT_TRUE(w.chkOstatni->isEnabled());
    EXPECT_EQ(w.chkOstatni->checkState(), Qt::Unchecked);
    f.click(w.optEtapNR[31]);
    // Level 9 has no slot, so the board, and with it the tick, stays as it was, but the tick is
    // enabled again.
    f.click(w.optEtapNR[8]); // no slot 9: the level shown keeps its tick
    EXPECT_TRUE(w.chkOstatni->isEnabled());
    EXPECT_EQ(w.chkOstatni->checkState(), Qt::Checked);
}

TEST(LevelSlots, MissingShortOrRefusedSlotKeepsTheLevelShown)
{
    EditorFixture f;
    f.app.makeDataFolders();
    const QByteArray shortFile = levelrecord::build(plainLevel(0, 20)).left(500);
    QByteArray refused = levelrecord::build(plainLevel(0, 21));
    refused[832] = 0;
    f.app.write(paths::slotFile(20), shortFile);
    f.app.write(paths::slotFile(21), refused);
    frmQE &w = f.open();
    w.imgPG->setCode(60, 14);

    // The level number changes while the board stays. Nothing is written for slot 9 until it is
    // left.
    f.click(w.optEtapNR[8]); // no slot file: how a new level starts, silently
    EXPECT_EQ(w.NumerEtapu(), 9);
    EXPECT_EQ(w.imgPG->code(60), 14);
    EXPECT_FALSE(f.app.exists(paths::slotFile(9)));
    EXPECT_TRUE(f.dialogs.messages.empty());

    // Leaving 9 writes the board shown. The 500-byte slot 20 is refused with a warning and kept as
    // it is, and the board stays.
    f.click(w.optEtapNR[19]); // 500 bytes: the shown level is now level 9's
    EXPECT_EQ(quint8(f.app.read(paths::slotFile(9))[32 + 60]), 14);
    EXPECT_EQ(w.NumerEtapu(), 20);
    EXPECT_EQ(w.imgPG->code(60), 14);
    EXPECT_EQ(f.app.read(paths::slotFile(20)), shortFile);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    expectUnusableSlot(f.dialogs.messages[0], w.slotPath(20));

    f.click(w.optEtapNR[20]); // refused record
    EXPECT_EQ(w.NumerEtapu(), 21);
    EXPECT_EQ(w.imgPG->code(60), 14);
    EXPECT_EQ(f.app.read(paths::slotFile(21)), refused);
    ASSERT_EQ(f.dialogs.messages.size(), 2u);
    expectUnusableSlot(f.dialogs.messages[1], w.slotPath(21));
    // Leaving 20 for 21 wrote a full 931-byte slot 20 over the short file.
    const QByteArray twenty = f.app.read(paths::slotFile(20));
    ASSERT_EQ(twenty.size(), 931);
    EXPECT_EQ(quint8(twenty[32 + 60]), 14);
}

TEST(LevelSlots, FailedWriteSaysSoAndStaysOnTheCurrentLevel)
{
    // The slot 1 write fails either because there are no data folders or because the file is
    // read-only.
    for (bool noFolder : {true, false}) {
        SCOPED_TRACE(noFolder);
        EditorFixture f;
        if (!noFolder) {
            f.app.makeDataFolders();
            f.app.write(paths::slotFile(1), levelrecord::build(plainLevel(0, 4)));
            QFile::setPermissions(f.app.file(paths::slotFile(1)), QFileDevice::ReadOwner);
            f.app.write(paths::slotFile(32), levelrecord::build(plainLevel(0, 8)));
        }
        frmQE &w = f.open();
        const int masks = w.hscMonet->value();
        f.click(w.optEtapNR[31]);
        ASSERT_EQ(f.dialogs.messages.size(), 1u);
        expectWriteWarning(f.dialogs.messages[0], w.slotPath(1));
        // The switch is undone: level 1 stays selected and shown, and the last-level rule runs for
        // it.
        EXPECT_EQ(w.NumerEtapu(), 1);
        EXPECT_EQ(w.hscMonet->value(), masks);
        EXPECT_TRUE(w.optEtapNR[0]->isChecked());
        EXPECT_FALSE(w.optEtapNR[31]->isChecked());
        EXPECT_TRUE(w.chkOstatni->isEnabled()); // the rule ran for level 1
        EXPECT_EQ(w.chkOstatni->checkState(), Qt::Unchecked);
    }
}

TEST(LevelSlots, ShutdownWritesTheCurrentSlotBeforeTheTitle)
{
    EditorFixture f;
    f.app.makeDataFolders();
    f.app.write(paths::slotFile(7), levelrecord::build(plainLevel(0, 7)));
    frmQE &w = f.open();
    f.click(w.optEtapNR[6]);
    QFile::remove(f.app.file(paths::slotFile(1)));
    w.txtNazwa->setText("abc"); // still being typed when the window closes
    ASSERT_TRUE(f.close());
    Level seven = plainLevel(0, 7);
    // The typed "abc" is saved as "ABC" padded with blanks to 32 characters (15 before, 14 after).
    // Slot 1 is not rewritten, and the 60-byte title text is written after the slot.
    seven.greeting = blanks(15) + "ABC" + blanks(14);
    EXPECT_EQ(f.app.read(paths::slotFile(7)), levelrecord::build(seven));
    EXPECT_FALSE(f.app.exists(paths::slotFile(1)));
    EXPECT_EQ(f.app.read(paths::kTitleText).size(), 60);
}

TEST(LevelSlots, ShutdownSlotFailureAsksAndStopsTheSaving)
{
    EditorFixture f;
    // Only the "PLIKI" folder exists, so the slot 1 write fails when the window closes.
    f.app.makeFolder("PLIKI");
    frmQE &w = f.open();
    f.dialogs.answers = {MsgAnswer::No};
    EXPECT_FALSE(f.close());
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_TRUE(f.dialogs.messages[0].text.contains(w.slotPath(1)));
    EXPECT_FALSE(f.app.exists(paths::kTitleText));
    f.dialogs.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(f.close());
    // After a failed slot write, Yes closes the window without going on to write the title text.
    EXPECT_FALSE(f.app.exists(paths::kTitleText)); // what was not written yet stays unwritten
}

TEST(ClearLevel, AsksThenDrawsWallsAroundEarth)
{
    EditorFixture f;
    f.app.makeDataFolders();
    frmQE &w = f.open();
    w.imgPG->setCode(100, 63);
    w.hscMonet->setValue(12);
    w.txtNazwa->setText(blanks(10) + "HELLO" + blanks(17));
    const Snapshot before = snapshot(w);

    f.dialogs.answers = {MsgAnswer::No};
    // The question defaults to Yes, and No must leave the whole window unchanged.
    f.click(w.cmdCzysc);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    const MessageBoxRequest &question = f.dialogs.messages[0];
    EXPECT_EQ(question.title, QString::fromUtf8("Ostrzeżenie!"));
    EXPECT_EQ(question.text, QString::fromUtf8("Czyszczenie usunie całą zawartość mapy!\nKontynuować?"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, MsgAnswer::Yes);
    EXPECT_TRUE(snapshot(w) == before);

    f.dialogs.answers = {MsgAnswer::Yes};
    f.click(w.cmdCzysc);
    int fives = 0, sixes = 0, earth = 0;
    for (int i = 0; i < 800; ++i) {
        const int code = w.imgPG->code(i);
        (code == 5 ? fives : code == 6 ? sixes : earth)++;
    }
    // All 116 border cells (2 × 40 + 2 × 18) become walls: 38 of code 5 and 78 of code 6. The
    // other 684 cells become earth.
    EXPECT_EQ(fives, 2 + 36);
    EXPECT_EQ(sixes, 38 + 40);
    EXPECT_EQ(earth, 684);
    EXPECT_EQ(w.imgPG->code(0), 5);
    EXPECT_EQ(w.imgPG->code(760), 6);
    EXPECT_EQ(w.hscMonet->value(), 1);
    EXPECT_EQ(w.lblInfo[3]->text(), "1");
    EXPECT_EQ(w.txtNazwa->text(), blanks(32));
    EXPECT_EQ(w.txtAutor->text(), blanks(64));
    // With no heroine on the board, the panel shows a red "!".
    EXPECT_EQ(w.lblInfo[1]->text(), "!");
    EXPECT_EQ(w.lblInfo[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(w.imgZnak[63]->isEnabled());
    EXPECT_EQ(snapshot(w).swatches, before.swatches);
    // Clearing writes no slot. The cleared level is saved on the next switch, with its walls kept
    // as they are.
    EXPECT_FALSE(f.app.exists(paths::slotFile(1)));

    // The cleared level reaches the slot at the next switch, walls as they are.
    f.click(w.optEtapNR[1]);
    const QByteArray one = f.app.read(paths::slotFile(1));
    ASSERT_EQ(one.size(), 931);
    EXPECT_EQ(quint8(one[32 + 0]), 5);
    EXPECT_EQ(quint8(one[32 + 1]), 6);
    EXPECT_EQ(quint8(one[32 + 760]), 6);
    EXPECT_EQ(quint8(one[832]), 1);
}

TEST(LevelSlots, ClickOnTheCurrentLevelDoesNothing)
{
    EditorFixture f;
    f.app.makeDataFolders();
    frmQE &w = f.open();
    w.imgPG->setCode(7, 1);
    // Clicking the level already shown neither writes its slot nor corrects the border.
    f.click(w.optEtapNR[0]);
    EXPECT_TRUE(w.optEtapNR[0]->isChecked());
    EXPECT_FALSE(f.app.exists(paths::slotFile(1)));
    EXPECT_EQ(w.imgPG->code(7), 1);
}

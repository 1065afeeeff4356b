/*
 * Tests the editor's colour swatches, the palette dialog, the loading of tile sets into the
 * tile-sheet window, and the way the chosen world reaches the display. Each test builds an
 * EditorFixture over a temporary application folder, writes palette, colour and tile-set files,
 * opens the main window and checks what it shows. Shown records every tile picture on screen and
 * Untouched records the state that a world change must keep; both are compared before and after an
 * action. seedOf reads a tile's sheet seed back from the red channel of its first pixel.
 */
#include "editor/dlgpaleta.h"
#include "level/paths.h"
#include "editor/frmzestawy.h"
#include "rules/stats.h"
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/checkbox.h"
#include "editor/widgets/clicklabel.h"
#include "editor/widgets/textbox.h"
#include "editor/widgets/wrapbutton.h"
#include "support/editorfixture.h"
#include "support/tilesheets.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstring>
#include <functional>

namespace {

using namespace tilesheets;
// Swatch captions are white, except the swatch whose register the palette dialog is editing, which
// turns light red.
const QColor kWhite(255, 255, 255), kLightRed(255, 192, 192);
// Register values shown after start-up with no colour file; registers 4 to 8 here (180, 44, 238,
// 116, 0) are also what a colour file shorter than five bytes leaves in place.
const QList<int> kStartSwatches = {34, 192, 64, 128, 180, 44, 238, 116, 0, 0, 0, 228};

void writeColourFile(const TempAppDir &app, int world, const QByteArray &bytes)
{
    // The bytes are written as they are, so a test can give a short, long or odd-valued file.
    app.write(paths::colourFile(world), bytes);
}

// The sheet a picture was cut from, -1 for an empty picture.
int seedOf(const QImage &picture)
{
    // Inverts the red channel of pixel (0, 0) with integer division: red 90 gives seed 1 and red
    // 150 gives seed 2.
    return picture.isNull() ? -1 : (qRed(picture.pixel(0, 0)) - 30) / 60;
}

// What a swatch shows: its value, caption and back colour as one text.
QString swatchShows(const frmQE &w, int k)
{
    const ClickLabel *s = w.lblKolor[k];
    // Gives "value caption #rrggbb", the same form that shows() builds for the expected text.
    return s->tag() + " " + s->text() + " " + s->palette().color(QPalette::Window).name();
}

QString shows(int value, QRgb colour)
{
    // The value appears twice because a swatch's tag and its caption both hold the register value.
    return QString::number(value) + " " + QString::number(value) + " " + QColor(colour).name();
}

QStringList allSwatches(const frmQE &w)
{
    QStringList list;
    // Twelve swatches, one per colour register 0 to 11.
    for (int k = 0; k < 12; ++k)
        list << swatchShows(w, k);
    return list;
}

QColor textColour(const frmQE &w, int k)
{
    // The text colour is what marks the swatch under edit (kLightRed) apart from the others
    // (kWhite).
    return w.lblKolor[k]->palette().color(QPalette::WindowText);
}

QColor backColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

void clickCell(dlgPaleta *dlg, int j)
{
    ClickLabel *cell = dlg->picPaleta[j];
    // The cell centre is mapped into dialog coordinates and clicked on the dialog's window handle,
    // so the press goes through the window as a real click would.
    QTest::mouseClick(dlg->windowHandle(), Qt::LeftButton, Qt::NoModifier, cell->mapTo(dlg, cell->rect().center()));
}

// Opens the dialog for register k through its swatch and waits until it can take clicks.
dlgPaleta *openDialog(EditorFixture &f, int k)
{
    f.click(f.window->lblKolor[k]);
    dlgPaleta *dlg = f.window->paletteDialog();
    // paletteDialog() is null when the swatch click was refused, for example under the colour
    // lock; the caller checks for that, so the wait result is dropped.
    if (dlg)
        (void)QTest::qWaitForWindowExposed(dlg);
    return dlg;
}

void expectLockMessage(const FakeDialogs &dialogs, size_t count)
{
    // The count is checked first so that back() is never called on an empty list; an ASSERT here
    // returns only from this helper.
    ASSERT_EQ(dialogs.messages.size(), count);
    const MessageBoxRequest &m = dialogs.messages.back();
    EXPECT_EQ(m.text, QString::fromUtf8("Nie można zmienić kolorów ponieważ\nustawiony jest znacznik \"Blokuj kolory\"."));
    EXPECT_EQ(m.title, "Uwaga!");
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
}

// Every tile picture the main window shows, each as the picture it is.
struct Shown {
    // 64 palette positions, 800 board cells and 10 info icons, matching the loops in displayOf.
    std::array<QImage, 64> palette;
    QStringList paletteCodes;
    QImage buffer;
    std::array<QImage, 800> board;
    std::array<QImage, 10> icons;
};

Shown displayOf(const frmQE &w)
{
    Shown d;
    for (int i = 0; i < 64; ++i) {
        d.palette[i] = w.imgZnak[i]->picture();
        // Palette tags are kept as well, since the inverse variant changes which code a position
        // offers.
        d.paletteCodes << w.imgZnak[i]->tag();
    }
    d.buffer = w.imgBufor->picture();
    for (int j = 0; j < 800; ++j)
        d.board[j] = w.imgPG->picture(j);
    for (int k = 0; k < 10; ++k)
        d.icons[k] = w.imgInfo[k]->picture();
    return d;
}

// The display of world `world` in the standard variant: every picture is
// the tile-sheet window's picture of its code, the icons those of their palette positions.
void expectWorldShown(frmQE &w, int world)
{
    const frmZestawy *z = w.zestawy();
    const Shown d = displayOf(w);
    for (int i = 0; i < 64; ++i) {
        // Pictures are compared as whole images against the tile-sheet window's tile for the same
        // world and code.
        ASSERT_EQ(d.palette[i], z->tile(world, i)->picture()) << "palette " << i;
        ASSERT_EQ(d.paletteCodes[i], QString::number(i));
    }
    // The buffer's code is read from lblKodBufor[0], so the picture must match whatever code that
    // label holds.
    EXPECT_EQ(d.buffer, z->tile(world, w.lblKodBufor[0]->text().toInt())->picture());
    for (int j = 0; j < 800; ++j)
        ASSERT_EQ(d.board[j], z->tile(world, w.imgPG->code(j))->picture()) << "cell " << j;
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(d.icons[k], d.palette[stats::infoIcons()[k].palettePosition]) << "icon " << k;
    EXPECT_EQ(w.intSwiat, world);
}

// What a world change must leave alone.
struct Untouched {
    QList<int> codes;
    QString bufferCode;
    QStringList swatches, info;
    QList<bool> paletteEnabled;
    int border;
};

Untouched untouchedOf(const frmQE &w)
{
    Untouched u;
    for (int j = 0; j < 800; ++j)
        u.codes << w.imgPG->code(j);
    // Label text and tag are joined so that a change to either one shows up.
    u.bufferCode = w.lblKodBufor[0]->text() + w.imgBufor->tag();
    u.swatches = allSwatches(w);
    for (const ClickLabel *label : w.lblInfo)
        u.info << label->text();
    for (const ClickLabel *position : w.imgZnak)
        u.paletteEnabled << position->isEnabled();
    u.border = w.imgPG->borderCell();
    return u;
}

void expectUntouched(const frmQE &w, const Untouched &before)
{
    const Untouched now = untouchedOf(w);
    EXPECT_EQ(now.codes, before.codes);
    EXPECT_EQ(now.bufferCode, before.bufferCode);
    EXPECT_EQ(now.swatches, before.swatches);
    EXPECT_EQ(now.info, before.info);
    EXPECT_EQ(now.paletteEnabled, before.paletteEnabled);
    EXPECT_EQ(now.border, before.border);
}

// Three worlds with sheets of seeds 0, 1, 2.
void writeThreeSets(const TempAppDir &app)
{
    // Sets A, B and C sort into worlds 0, 1 and 2 with sheet seeds 0, 1 and 2.
    app.makeDataFolders();
    writeSet(app, "A.ND", 0);
    writeSet(app, "B.ND", 1);
    writeSet(app, "C.ND", 2);
}

} // namespace

// ---- Palette and world colours at start-up

TEST(ColourStartUp, SwatchesFollowThePaletteFile)
{
    QByteArray table;
    // 256 triples (i, 255 - i, 7), 768 bytes in all; with "ACT!" appended the longest case is 772
    // bytes.
    for (int i = 0; i < 256; ++i)
        table += QByteArray(1, char(i)) + char(255 - i) + char(7);
    const struct {
        const char *name;
        int size; // -1: no file
        bool fromFile;
    } cases[] = {{"no file", -1, false}, {"767 bytes", 767, false}, {"768 bytes", 768, true}, {"772 bytes", 772, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.app.makeDataFolders();
        if (c.size >= 0)
            f.app.write(paths::kPalette, (table + "ACT!").left(c.size));
        frmQE &w = f.open();
        QStringList expected;
        for (int k = 0; k < 12; ++k) {
            const int v = kStartSwatches[k];
            // From the file, value 34 gives qRgb(34, 221, 7); otherwise the colour comes from
            // colours::PaletaDomyslna.
            expected << shows(v, c.fromFile ? qRgb(v, 255 - v, 7) : colours::PaletaDomyslna[v]);
            // The name label's tag carries the same value as its swatch.
            EXPECT_EQ(w.lblKoloryNazwy[k]->tag(), QString::number(v));
            EXPECT_EQ(textColour(w, k), kWhite);
        }
        EXPECT_EQ(allSwatches(w), expected);
    }
}

TEST(ColourStartUp, BuiltInPaletteShowsTheAtariColours)
{
    EditorFixture f;
    frmQE &w = f.open();
    const struct {
        int value;
        const char *colour;
    } cases[] = {{0, "#000000"}, {14, "#ffffff"}, {15, "#ffffff"}, {52, "#df251c"}};
    for (const auto &c : cases) {
        w.UstawKolor(0, quint8(c.value));
        EXPECT_EQ(swatchShows(w, 0), QString("%1 %1 %2").arg(c.value).arg(c.colour));
    }
}

TEST(ColourStartUp, WorldColourFilesGiveRegisters4To8)
{
    const QList<int> builtIn = kStartSwatches;
    const struct {
        const char *name;
        int world;
        QByteArray bytes;
        QList<int> swatches;       // world 0's registers, shown after start-up
        QList<int> worldRegisters; // registers 4..8 of the file's world after the reset
    } cases[] = {
        {"4 bytes", 0, QByteArray("\x0A\x14\x1E\x28", 4), builtIn, {180, 44, 238, 116, 0}},
        {"5 bytes", 0, QByteArray("\x0A\x14\x1E\x28\x32", 5), {34, 192, 64, 128, 10, 20, 30, 40, 50, 0, 0, 228}, {10, 20, 30, 40, 50}},
        {"7 odd bytes", 0, QByteArray("\xB5\x15\x1F\x29\x33\x01\x02", 7), {34, 192, 64, 128, 181, 21, 31, 41, 51, 0, 0, 228}, {181, 21, 31, 41, 51}},
        {"only FNT11", 1, QByteArray("\x0A\x14\x1E\x28\x32", 5), builtIn, {10, 20, 30, 40, 50}},
    };
    // "4 bytes" is too short and changes nothing; "5 bytes" gives registers 4 to 8 the values 10
    // to 50; "7 odd bytes" uses only the first five bytes and keeps 181 as it is; a file for world
    // 1 alone leaves the start-up swatches built-in.
    for (const auto &c : cases) {
        // Each case runs with and without tile sets, so colour files are read whether or not any
        // set exists.
        for (const bool withSets : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (withSets ? " with tile sets" : " without tile sets"));
            EditorFixture f;
            f.app.makeDataFolders();
            if (withSets)
                writeThreeSets(f.app);
            writeColourFile(f.app, c.world, c.bytes);
            frmQE &w = f.open();
            QStringList expected;
            for (int k = 0; k < 12; ++k)
                expected << shows(c.swatches[k], colours::PaletaDomyslna[c.swatches[k]]);
            EXPECT_EQ(allSwatches(w), expected);

            // Selecting the file's world and pressing reset loads that world's registers 4 to 8.
            f.click(w.optObiektyNR[c.world]);
            f.click(w.cmdResetKolory);
            for (int r = 4; r <= 8; ++r)
                EXPECT_EQ(w.lblKolor[r]->tag(), QString::number(c.worldRegisters[r - 4])) << "register " << r;
        }
    }
}

// ---- Tile sets reach the tile-sheet window and the display

TEST(TileSetWindow, WorldsTakeTheSetsFound)
{
    const struct {
        const char *name;
        QList<QPair<QString, int>> sets; // name, sheet seed (-1: no sheet)
        std::array<int, 3> seeds;        // per world, -1: empty
    } cases[] = {
        {"no set", {}, {-1, -1, -1}},
        {"one set", {{"ONLY.ND", 1}}, {1, -1, -1}},
        {"four sets", {{"D.ND", 3}, {"B.ND", 1}, {"A.ND", 0}, {"C.ND", 2}}, {0, 1, 2}},
        {"missing sheet first", {{"A.ND", -1}, {"B.ND", 1}, {"C.ND", 2}}, {-1, 1, 2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.app.makeDataFolders();
        for (const auto &[name, seed] : c.sets)
            writeSet(f.app, name, seed);
        frmQE &w = f.open();
        for (int world = 0; world < 3; ++world) {
            // Codes from both halves of the code range, 0 to 63 and 128 to 191.
            for (int code : {0, 63, 128, 191}) {
                const QImage picture = w.zestawy()->tile(world, code)->picture();
                EXPECT_EQ(seedOf(picture), c.seeds[world]) << "world " << world << " code " << code;
                if (c.seeds[world] >= 0) {
                    // The bottom-right pixel must also carry the colour tileColour gives for the
                    // seed and code, so the right tile of the sheet was cut.
                    EXPECT_EQ(picture.pixel(31, 31), tileColour(c.seeds[world], code));
                }
            }
        }
        // Each world reaches the display, "1" last since it starts selected.
        for (int world : {1, 2, 0}) {
            f.click(w.optObiektyNR[world]);
            EXPECT_EQ(seedOf(w.imgZnak[0]->picture()), c.seeds[world]) << "world " << world;
            // Clicking the world buttons must redraw palette, buffer, board and icons from that
            // world's sheet.
            expectWorldShown(w, world);
        }
    }
}

TEST(TileSetWindow, MissingColourFileKeepsTheStandardColours)
{
    EditorFixture f;
    writeThreeSets(f.app);
    // The export folder is listed before and after opening, to show that a missing colour file
    // creates no file.
    const QStringList before = QDir(f.app.file(kExport)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    frmQE &w = f.open();
    EXPECT_EQ(seedOf(w.zestawy()->tile(0, 5)->picture()), 0);
    EXPECT_EQ(w.Kolory, colours::KoloryDomyslne);
    EXPECT_EQ(QDir(f.app.file(kExport)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST(TileSetWindow, BadSheetsAndFoldersLeaveTheirWorldEmpty)
{
    const QByteArray good = bmpBytes(sheet(0));
    QByteArray huge = bmpBytes(QImage(4, 4, QImage::Format_RGB32));
    const qint32 claimed = 100000;
    // Offsets 18 and 22 are the width and height fields of a BMP info header; the header claims
    // 100000 by 100000 while the data holds only 4 by 4.
    memcpy(huge.data() + 18, &claimed, 4); // width
    memcpy(huge.data() + 22, &claimed, 4); // height
    const struct {
        const char *name;
        std::function<void(const TempAppDir &)> world0;
        std::array<int, 3> seeds;
    } cases[] = {
        {"sheet is no image", [](const TempAppDir &a) { a.write(kExport + "A.ND", {}); a.write(kExport + "A.ND.TILES.BMP", "no picture"); }, {-1, 1, 2}},
        {"truncated sheet", [&](const TempAppDir &a) { a.write(kExport + "A.ND", {}); a.write(kExport + "A.ND.TILES.BMP", good.left(good.size() / 2)); }, {-1, 1, 2}},
        {"huge header", [&](const TempAppDir &a) { a.write(kExport + "A.ND", {}); a.write(kExport + "A.ND.TILES.BMP", huge); }, {-1, 1, 2}},
        {"folder named like a sheet", [](const TempAppDir &a) { a.write(kExport + "A.ND", {}); a.makeFolder(kExport + "A.ND.TILES.BMP"); }, {-1, 1, 2}},
        {"folder named like a set", [](const TempAppDir &a) { a.makeFolder(kExport + "A.ND"); a.write(kExport + "A.ND.TILES.BMP", bmpBytes(sheet(0))); }, {1, 2, -1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.app.makeDataFolders();
        writeColourFile(f.app, 0, QByteArray("\x0A\x14\x1E\x28\x32", 5));
        c.world0(f.app);
        writeSet(f.app, "B.ND", 1);
        writeSet(f.app, "C.ND", 2);
        frmQE &w = f.open();
        for (int world = 0; world < 3; ++world)
            EXPECT_EQ(seedOf(w.zestawy()->tile(world, 0)->picture()), c.seeds[world]) << "world " << world;
        // The start-up swatches came from the colour file, whatever happened to the set.
        EXPECT_EQ(w.lblKolor[4]->tag(), "10");
        // The game-author box still holds its start-up text, so start-up got past the bad set.
        EXPECT_EQ(w.txtAutorGry[0]->text(), "TESMA ROREVEDERIR!  ");
        f.click(w.optObiektyNR[1]);
        expectWorldShown(w, 1);
        // The palette dialog still opens after a bad set.
        ASSERT_NE(openDialog(f, 0), nullptr);
    }
}

TEST(TileSetWindow, OnlyTheWorldOnShowPassesItsColoursToTheSwatches)
{
    EditorFixture f;
    writeThreeSets(f.app);
    writeColourFile(f.app, 0, QByteArray("\x01\x02\x03\x04\x05", 5));
    writeColourFile(f.app, 1, QByteArray("\x0B\x0C\x0D\x0E\x0F", 5));
    frmQE &w = f.open();
    EXPECT_EQ(w.lblKolor[4]->tag(), "1"); // world 0 at start-up, never world 1
    f.click(w.optObiektyNR[1]);

    // The reload reads everything again and loads world 1 while it is on show.
    writeColourFile(f.app, 0, QByteArray("\x15\x16\x17\x18\x19", 5));
    writeColourFile(f.app, 1, QByteArray("\x1F\x20\x21\x22\x23", 5));
    w.cmdReload_Click();
    // The reload reads world 0's new file into Kolory: 0x15 is 21.
    EXPECT_EQ(w.Kolory[0][4], 21);
    QStringList expected;
    for (int k = 0; k < 12; ++k) {
        // Registers 4 to 8 take world 1's new bytes 0x1F to 0x23, that is 31 to 35, because world
        // 1 is on show; the other registers keep their start-up values.
        const int v = k >= 4 && k <= 8 ? 31 + (k - 4) : kStartSwatches[k];
        expected << shows(v, colours::PaletaDomyslna[v]);
    }
    EXPECT_EQ(allSwatches(w), expected);
}

TEST(TileSetWindow, ReloadRedrawsUnlessAColourFileIsShort)
{
    for (const bool shortFile : {false, true}) {
        SCOPED_TRACE(shortFile ? "short colour file" : "whole colour files");
        EditorFixture f;
        writeThreeSets(f.app);
        frmQE &w = f.open();
        f.click(w.optObiektyNR[1]);
        writeSet(f.app, "B.ND", 3);
        writeColourFile(f.app, 0, shortFile ? QByteArray("\x65\x66\x67", 3) : QByteArray("\x65\x66\x67\x68\x69", 5));
        w.cmdReload_Click();

        // The set is read again whether or not the colour file is short.
        EXPECT_EQ(seedOf(w.zestawy()->tile(1, 0)->picture()), 3);
        // Even the three-byte file fills registers 4 to 6: 0x65 is 101 and 0x67 is 103.
        EXPECT_EQ(w.Kolory[0][4], 101);
        EXPECT_EQ(w.Kolory[0][6], 103);
        EXPECT_EQ(w.Kolory[0][7], shortFile ? 116 : 104); // a short file gives only what it holds
        // After a short colour file the palette and board keep seed 1's pictures, so no redraw
        // took place; whole files let them show seed 3.
        EXPECT_EQ(seedOf(w.imgZnak[0]->picture()), shortFile ? 1 : 3);
        EXPECT_EQ(seedOf(w.imgPG->picture(0)), shortFile ? 1 : 3);
    }
}

TEST(TileSetWindow, PictureControlsShowWhatTheWindowHolds)
{
    // A control asked for before a reload, and one asked for after it.
    EditorFixture f;
    writeThreeSets(f.app);
    frmQE &w = f.open();
    // The pointer is kept across the reload so the test can check that an existing control is
    // updated in place.
    const ClickLabel *before = w.zestawy()->tile(1, 130);
    EXPECT_EQ(seedOf(before->picture()), 1);
    EXPECT_EQ(before->tag(), "130");
    writeSet(f.app, "B.ND", 3);
    w.cmdReload_Click();
    for (const ClickLabel *tile : {before, static_cast<const ClickLabel *>(w.zestawy()->tile(1, 131))}) {
        EXPECT_EQ(seedOf(tile->picture()), 3);
        // Each control's picture must equal the window's picture for the code held in the
        // control's tag.
        EXPECT_EQ(tile->picture(), w.zestawy()->picture(1, tile->tag().toInt()));
    }
    EXPECT_EQ(w.zestawy()->tile(1, 131)->tag(), "131");
}

// ---- World display

TEST(WorldDisplay, WorldChangeTouchesPicturesOnly)
{
    EditorFixture f;
    writeThreeSets(f.app);
    frmQE &w = f.open();
    // State that only a loaded level and the one-of rules bring.
    w.imgPG->setCode(41, 133);
    w.lblKodBufor[0]->setText("140");
    w.imgBufor->setTag("140");
    w.imgZnak[56]->setEnabled(false);
    w.imgPG->setBorderCell(300);
    // Register 9 is set so that a changed swatch would show up in the comparison.
    w.UstawKolor(9, 77);
    const Untouched before = untouchedOf(w);

    f.click(w.optObiektyNR[1]);
    expectWorldShown(w, 1);
    EXPECT_EQ(w.imgPG->picture(41).pixel(0, 0), tileColour(1, 133)); // the inverse tile
    EXPECT_EQ(w.imgBufor->picture().pixel(0, 0), tileColour(1, 140));
    expectUntouched(w, before);

    f.click(w.optObiektyNR[0]);
    expectWorldShown(w, 0);
    EXPECT_EQ(w.imgBufor->picture().pixel(0, 0), tileColour(0, 140));
    expectUntouched(w, before);

    // The board on screen follows: cell 41 (row 1, column 1) shows world 0's inverse tile.
    const QImage screen = w.imgPG->grab().toImage();
    const QRect cell = w.imgPG->cellRect(41);
    EXPECT_EQ(screen.pixel(cell.center()), tileColour(0, 133));
}

TEST(WorldDisplay, UnloadedWorldShowsEmptyPictures)
{
    EditorFixture f;
    f.app.makeDataFolders();
    // Only world 0 gets a set, so worlds 1 and 2 have no pictures.
    writeSet(f.app, "A.ND", 0);
    frmQE &w = f.open();
    const Untouched before = untouchedOf(w);
    f.click(w.optObiektyNR[1]);
    const Shown d = displayOf(w);
    for (const QImage &p : d.palette)
        EXPECT_TRUE(p.isNull());
    EXPECT_TRUE(d.buffer.isNull());
    for (const QImage &p : d.board)
        ASSERT_TRUE(p.isNull());
    for (const QImage &p : d.icons)
        EXPECT_TRUE(p.isNull());
    EXPECT_EQ(w.intSwiat, 1);
    expectUntouched(w, before);

    // The colours still work, and the loaded world comes back.
    f.click(w.cmdResetKolory);
    // World 1 has no colour file, yet reset gives register 4 the value 116, not the start-up 180.
    EXPECT_EQ(w.lblKolor[4]->tag(), "116");
    ASSERT_NE(openDialog(f, 2), nullptr);
    f.click(w.optObiektyNR[0]);
    expectWorldShown(w, 0);
    EXPECT_EQ(seedOf(w.imgZnak[10]->picture()), 0);
}

TEST(WorldDisplay, InverseVariantOffersTheInverseTiles)
{
    EditorFixture f;
    writeThreeSets(f.app);
    frmQE &w = f.open();
    f.click(w.optObiektyNR[2]);
    const QImage boardBefore = w.imgPG->picture(0);

    w.optNN[1]->setChecked(true); // nothing in the window can select it
    for (int i = 0; i < 64; ++i) {
        // In the inverse variant palette position i offers code 128 + i, with that code's picture.
        ASSERT_EQ(w.imgZnak[i]->tag(), QString::number(128 + i));
        ASSERT_EQ(w.imgZnak[i]->picture().pixel(0, 0), tileColour(2, 128 + i));
    }
    // Pictures already on the board do not change when the variant changes.
    EXPECT_EQ(w.imgPG->picture(0), boardBefore);
    EXPECT_EQ(seedOf(w.imgInfo[0]->picture()), 2);
    EXPECT_EQ(w.imgInfo[0]->picture().pixel(0, 0), tileColour(2, 63)); // icons wait for the next display

    f.click(w.optObiektyNR[1]);
    EXPECT_EQ(w.imgZnak[5]->tag(), "133");
    // After the world change the first icon shows code 191, which is 63 + 128.
    EXPECT_EQ(w.imgInfo[0]->picture().pixel(0, 0), tileColour(1, 191));

    w.optNN[0]->setChecked(true);
    EXPECT_EQ(w.imgZnak[5]->tag(), "5");
    // Back in the standard variant position 5 offers code 5 again.
    EXPECT_EQ(w.imgZnak[5]->picture().pixel(0, 0), tileColour(1, 5));
}

// ---- Colour registers and the palette dialog

TEST(ColourRegisters, LockRefusesSwatchesAndResetButNotAnOpenDialog)
{
    EditorFixture f;
    frmQE &w = f.open();
    // Ticking "Blokuj kolory" locks the colours; each refused action then raises one message box.
    f.click(w.chkZachowajKolory);
    ASSERT_TRUE(w.chkZachowajKolory->isChecked());
    const QStringList before = allSwatches(w);

    f.click(w.lblKolor[3]);
    expectLockMessage(f.dialogs, 1);
    EXPECT_EQ(w.paletteDialog(), nullptr);
    f.click(w.cmdResetKolory);
    expectLockMessage(f.dialogs, 2);
    EXPECT_EQ(allSwatches(w), before);
    // The lock box's tag holds the register that the dialog last opened for, and "0" before any
    // dialog has opened.
    EXPECT_EQ(w.chkZachowajKolory->tag(), "0");
    EXPECT_EQ(textColour(w, 3), kWhite);

    // Opened before the lock, the dialog goes on setting its register.
    f.click(w.chkZachowajKolory);
    dlgPaleta *dlg = openDialog(f, 2);
    ASSERT_NE(dlg, nullptr);
    f.click(w.chkZachowajKolory);
    f.click(w.lblKolor[5]);
    expectLockMessage(f.dialogs, 3);
    EXPECT_EQ(w.chkZachowajKolory->tag(), "2");
    // The swatch under edit stays marked while the lock refuses other swatches.
    EXPECT_EQ(textColour(w, 2), kLightRed);
    EXPECT_EQ(textColour(w, 5), kWhite);
    clickCell(dlg, 9); // value 18
    EXPECT_EQ(swatchShows(w, 2), shows(18, colours::PaletaDomyslna[18]));
    EXPECT_EQ(swatchShows(w, 5), before[5]);
}

TEST(ColourRegisters, ResetTakesTheSelectedWorldsStandardColours)
{
    EditorFixture f;
    f.app.makeDataFolders();
    writeColourFile(f.app, 2, QByteArray("\x0A\x14\x1E\x28\x32", 5));
    frmQE &w = f.open();
    for (int k = 0; k < 12; ++k)
        w.UstawKolor(k, 99); // the hidden registers too
    dlgPaleta *dlg = openDialog(f, 7);
    ASSERT_NE(dlg, nullptr);
    const QString chosen = dlg->lblWybrany->text();

    f.click(w.optObiektyNR[2]);
    f.click(w.cmdResetKolory);
    // Registers 4 to 8 come from world 2's file, 9 and 10 go to 0 and register 11 gets 4 in place
    // of the start-up 228.
    const QList<int> world2 = {34, 192, 64, 128, 10, 20, 30, 40, 50, 0, 0, 4};
    QStringList expected;
    for (int v : world2)
        expected << shows(v, colours::PaletaDomyslna[v]);
    EXPECT_EQ(allSwatches(w), expected);
    EXPECT_EQ(w.chkZachowajKolory->tag(), "7");
    EXPECT_EQ(textColour(w, 7), kLightRed);
    EXPECT_EQ(dlg->lblWybrany->text(), chosen); // an open dialog is not refilled

    f.click(w.optObiektyNR[0]);
    // Changing worlds afterwards does not reset the swatches.
    EXPECT_EQ(allSwatches(w), expected);
}

TEST(ColourRegisters, DialogFollowsTheSwatchClicked)
{
    EditorFixture f;
    frmQE &w = f.open();
    dlgPaleta *dlg = openDialog(f, 3);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    // The dialog is a top-level, non-modal window, so the main window stays usable while it is
    // open.
    EXPECT_EQ(dlg->parentWidget(), nullptr);
    EXPECT_EQ(dlg->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const struct {
        int cell;
        const char *tooltip;
    } tooltips[] = {{0, "0, $0"}, {17, "34, $22"}, {26, "52, $34"}, {127, "254, $FE"}};
    for (const auto &t : tooltips) {
        EXPECT_EQ(dlg->picPaleta[t.cell]->toolTip(), t.tooltip);
        EXPECT_EQ(dlg->picPaleta[t.cell]->tag(), QString::number(2 * t.cell));
    }
    for (int j = 0; j < 128; ++j)
        ASSERT_EQ(backColour(dlg->picPaleta[j]).rgb(), colours::PaletaDomyslna[2 * j]) << j;
    // The dialog opens showing register 3's current value, 128.
    EXPECT_EQ(dlg->lblWybrany->text(), "128, $80");
    EXPECT_EQ(backColour(dlg->picWybrany), backColour(w.lblKolor[3]));
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(textColour(w, k), k == 3 ? kLightRed : kWhite) << k;

    const QString swatch3 = swatchShows(w, 3);
    // Clicking another swatch retargets the same dialog and moves the light-red mark.
    ASSERT_EQ(openDialog(f, 5), dlg);
    EXPECT_EQ(textColour(w, 3), kWhite);
    EXPECT_EQ(textColour(w, 5), kLightRed);
    EXPECT_EQ(dlg->lblWybrany->text(), "44, $2C");
    clickCell(dlg, 19); // row 2, column 3: 38
    EXPECT_EQ(swatchShows(w, 5), shows(38, colours::PaletaDomyslna[38]));
    EXPECT_EQ(dlg->lblWybrany->text(), "38, $26");
    EXPECT_EQ(backColour(dlg->picWybrany).rgb(), colours::PaletaDomyslna[38]);
    EXPECT_EQ(swatchShows(w, 3), swatch3);
    EXPECT_TRUE(dlg->isVisible());
}

TEST(ColourRegisters, PanelTakesOneValuePerRow)
{
    EditorFixture f;
    frmQE &w = f.open();
    // For register 11 every cell from 24 to 31 gives 52, while register 0 gets each cell's own
    // value, 48 to 62.
    for (int k : {11, 0}) {
        dlgPaleta *dlg = openDialog(f, k);
        ASSERT_NE(dlg, nullptr);
        for (int j = 24; j < 32; ++j) {
            clickCell(dlg, j);
            const int v = k == 11 ? 52 : 2 * j;
            EXPECT_EQ(swatchShows(w, k), shows(v, colours::PaletaDomyslna[v])) << "register " << k << " cell " << j;
            // The label's hex is unpadded and in capitals, so value 1 shows "1, $1".
            EXPECT_EQ(dlg->lblWybrany->text(), QString("%1, $%2").arg(v).arg(v, 0, 16).toUpper());
        }
    }
}

TEST(ColourRegisters, OddValueOpensTheDialogAsItIs)
{
    EditorFixture f;
    f.app.makeDataFolders();
    // Register 4 gets 0xB5, an odd value that no cell offers; register 8 gets 1.
    writeColourFile(f.app, 0, QByteArray("\xB5\x2D\xEF\x75\x01", 5));
    f.open();
    dlgPaleta *dlg = openDialog(f, 4);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->lblWybrany->text(), "181, $B5");
    EXPECT_EQ(backColour(dlg->picWybrany).rgb(), colours::PaletaDomyslna[181]);
    ASSERT_EQ(openDialog(f, 8), dlg);
    EXPECT_EQ(dlg->lblWybrany->text(), "1, $1");
}

TEST(ColourRegisters, EveryCloseOfTheDialogWhitensTheMarkedSwatch)
{
    const struct {
        const char *name;
        std::function<void(EditorFixture &, dlgPaleta *)> close;
    } closes[] = {
        {"Zamknij", [](EditorFixture &, dlgPaleta *d) {
             // Presses the Zamknij button through the dialog's window handle at the button's
             // centre.
             QTest::mouseClick(d->windowHandle(), Qt::LeftButton, Qt::NoModifier, d->cmzZamknij->geometry().center());
         }},
        {"close box", [](EditorFixture &, dlgPaleta *d) { d->close(); }},
        {"main window closing", [](EditorFixture &f, dlgPaleta *) { ASSERT_TRUE(f.close()); }},
    };
    for (const auto &c : closes) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.app.makeDataFolders();
        frmQE &w = f.open();
        dlgPaleta *dlg = openDialog(f, 6);
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(textColour(w, 6), kLightRed);
        c.close(f, dlg);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(textColour(w, 6), kWhite);
        // The lock box's tag keeps the register after the dialog closes.
        EXPECT_EQ(w.chkZachowajKolory->tag(), "6");
    }
}

TEST(ColourRegisters, ReopenedDialogIsFilledAgain)
{
    EditorFixture f;
    frmQE &w = f.open();
    dlgPaleta *dlg = openDialog(f, 1);
    ASSERT_NE(dlg, nullptr);
    // Register 1 becomes 80 through the click before the dialog is closed.
    clickCell(dlg, 40); // 80
    dlg->close();
    ASSERT_EQ(openDialog(f, 0), dlg);
    EXPECT_TRUE(dlg->isVisible());
    // The reopened dialog shows register 0's value, not the last choice made in it.
    EXPECT_EQ(dlg->lblWybrany->text(), "34, $22");
    EXPECT_EQ(textColour(w, 0), kLightRed);
    EXPECT_EQ(textColour(w, 1), kWhite);
    EXPECT_EQ(w.lblKolor[1]->tag(), "80");
}

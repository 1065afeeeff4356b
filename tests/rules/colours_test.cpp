/*
 * Tests loading the palette and the per-world colour registers from files under an app folder,
 * with a fall-back to built-in tables. WczytajPalete takes the palette file only when it holds a
 * whole 768-byte table. WczytajKolory replaces registers 4 to 8 of a world from that world's
 * colour file when the file gives five bytes. paletteCellFor picks which palette cell a click
 * gives a register. Each case builds its own TempAppDir, so no file carries over from one case to
 * the next.
 */
#include "rules/kolory.h"
#include "level/paths.h"
#include "rules/paleta.h"
#include "support/tempappdir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace colours;

namespace {

// 768 bytes that differ from the built-in table in every entry.
Paleta customPalette()
{
    Paleta p{};
    for (int i = 0; i < 256; ++i)
        p[i] = qRgb(255 - i, (i * 7) & 0xFF, i ^ 0x55);
    return p;
}

} // namespace

TEST(Palette, BuiltInTableHoldsTheAtariColours)
{
    EXPECT_EQ(PaletaDomyslna[0], qRgb(0, 0, 0));
    EXPECT_EQ(PaletaDomyslna[14], qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(PaletaDomyslna[15], qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(PaletaDomyslna[52], qRgb(0xDF, 0x25, 0x1C));
    EXPECT_EQ(PaletaDomyslna[0x10], qRgb(0x39, 0x17, 0x01));
    EXPECT_EQ(PaletaDomyslna[0x9F], qRgb(0xC3, 0xE9, 0xFF));
    EXPECT_EQ(PaletaDomyslna[255], qRgb(0xFF, 0xCB, 0x83));
    // Luminance 14 and 15 are the same colour in every hue, and only they are.
    for (int hue = 0; hue < 16; ++hue) {
        EXPECT_EQ(PaletaDomyslna[16 * hue + 14], PaletaDomyslna[16 * hue + 15]) << hue;
        // Comparing luminance 13 with 14 backs the "only they are" half of the rule above: the
        // pair of equal entries does not reach further down the hue.
        EXPECT_NE(PaletaDomyslna[16 * hue + 13], PaletaDomyslna[16 * hue + 14]) << hue;
    }
}

TEST(Palette, FileIsUsedOnlyWhenItHoldsAWholeTable)
{
    // paletteBytes serialises the 256 entries as three bytes each, and the ASSERT pins that size
    // before the cases cut or extend it.
    const QByteArray table = paletteBytes(customPalette());
    ASSERT_EQ(table.size(), 768);
    const struct {
        const char *name;
        std::optional<QByteArray> file; // none: no file at all
        bool fromFile;
    } cases[] = {
        {"no file", std::nullopt, false},
        {"767 bytes", table.left(767), false},
        {"768 bytes", table, true},
        {"772 bytes, colour table trailer ignored", table + QByteArray("\x01\x00\xFF\xFF", 4), true},
    };
    for (const auto &c : cases) {
        TempAppDir app;
        app.makeDataFolders();
        if (c.file)
            app.write(paths::kPalette, *c.file);
        // A rejected file gives the whole built-in table back, not a mix of file and built-in
        // entries.
        EXPECT_EQ(WczytajPalete(app.path()), c.fromFile ? customPalette() : PaletaDomyslna) << c.name;
    }
}

TEST(Palette, FolderInPlaceOfTheFileGivesTheBuiltInTable)
{
    TempAppDir app;
    // A folder at the palette path counts as no usable file.
    app.makeFolder(paths::kPalette);
    EXPECT_EQ(WczytajPalete(app.path()), PaletaDomyslna);
}

TEST(WorldColours, BuiltInValuesWithoutColourFiles)
{
    TempAppDir app;
    app.makeDataFolders();
    const Kolory k = WczytajKolory(app.path());
    // world0 spells out all twelve registers of world 0. Its registers 4 to 8 (180, 44, 238, 116,
    // 0) are the same values that builtIn[0] in the next test expects.
    const std::array<quint8, 12> world0 = {34, 192, 64, 128, 180, 44, 238, 116, 0, 0, 0, 228};
    EXPECT_EQ(k[0], world0);
    EXPECT_EQ(k[1][11], 164);
    EXPECT_EQ(k[2][11], 4);
    EXPECT_EQ(k, KoloryDomyslne);
}

TEST(WorldColours, EachWorldTakesRegisters4To8FromItsOwnFile)
{
    using Regs = std::array<quint8, 5>;
    // builtIn holds registers 4 to 8 of each world's built-in colours, the only part a colour file
    // may replace.
    const Regs builtIn[3] = {{180, 44, 238, 116, 0}, {116, 42, 14, 68, 0}, {246, 250, 222, 116, 0}};
    // The bytes are 10, 20, 30, 40, 50, 60, 70. Only the first five ever reach registers 4 to 8,
    // so a seven-byte file gives the same result as a five-byte one.
    const QByteArray seven("\x0A\x14\x1E\x28\x32\x3C\x46", 7);
    const struct {
        const char *name;
        int world;
        QByteArray file;
        bool used;
    } cases[] = {
        {"4 bytes", 0, seven.left(4), false},
        {"5 bytes", 0, seven.left(5), true},
        {"7 bytes", 2, seven, true},
        {"only FNT11", 1, seven.left(5), true},
        {"empty file", 1, QByteArray(), false},
    };
    for (const auto &c : cases) {
        TempAppDir app;
        app.makeDataFolders();
        app.write(paths::colourFile(c.world), c.file);
        // The listing taken here is compared after loading to show that WczytajKolory creates,
        // renames or deletes nothing in the tile set folder.
        const QStringList before = QDir(app.file(paths::kTileSetFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const Kolory k = WczytajKolory(app.path());
        for (int w = 0; w < 3; ++w) {
            // Only the world whose file was written, and only when that file was accepted, expects
            // 10–50; every other world keeps its built-in values.
            const Regs expected = (w == c.world && c.used) ? Regs{10, 20, 30, 40, 50} : builtIn[w];
            for (int r = 0; r < 5; ++r)
                EXPECT_EQ(k[w][4 + r], expected[r]) << c.name << " world " << w << " register " << 4 + r;
            // Registers 0–3 and 9–11 never come from the file, whatever its length.
            for (int r : {0, 1, 2, 3, 9, 10, 11})
                EXPECT_EQ(k[w][r], KoloryDomyslne[w][r]) << c.name;
        }
        EXPECT_EQ(QDir(app.file(paths::kTileSetFolder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

TEST(WorldColours, FolderInPlaceOfAColourFileChangesNothing)
{
    TempAppDir app;
    // A folder standing where world 0's colour file belongs leaves every world at its built-in
    // values.
    app.makeFolder(paths::colourFile(0));
    EXPECT_EQ(WczytajKolory(app.path()), KoloryDomyslne);
}

TEST(ColourRegisters, PanelTakesTheThirdCellOfTheRowClicked)
{
    const struct {
        int colourRegister, cell, chosen;
    } cases[] = {
        {11, 0, 2}, {11, 2, 2}, {11, 7, 2}, {11, 8, 10}, {11, 127, 122},
        {0, 7, 7}, {4, 127, 127}, {10, 8, 8},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colours::paletteCellFor(c.colourRegister, c.cell), c.chosen) << c.colourRegister << "/" << c.cell;
}

/*
 * Tests cutting BMP tile sheets into per-code tile images, and finding tile sets and colour files
 * in the export folder. loadSheet cuts a single row of 32×32 tiles and stores sheet tile t at
 * codeOfSheetTile(t), and an unusable file leaves the world unloaded with every image null.
 * WczytajZestawy takes the first three sets in name order and gives each world its sheet and its
 * colour file. Pattern sheets encode each pixel's origin, so any misplaced or missing pixel shows
 * in a single image comparison.
 */
#include "support/bmpwriter.h"
#include "rules/sheetreader.h"
#include "rules/tilesets.h"
#include "support/tempappdir.h"
#include "support/tilesheets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <gtest/gtest.h>

using namespace tilesets;

namespace {

// kExport is the tile set folder with a trailing slash, so file names can be appended to it
// directly.
const QString kExport = paths::kTileSetFolder + QLatin1Char('/');

// Every pixel tells where it came from: sheet tile, x and y inside the tile,
// and which sheet (seed). No pixel is black.
QRgb sheetPixel(int x, int y, int seed = 0)
{
    // Red carries the sheet tile (64 + x / 32), green carries x inside the tile plus the seed, and
    // blue carries y. For example, x = 70, y = 3 gives red 66, green 26 and blue 14. Every channel
    // is at least 2, so black can only mean a pixel from outside the sheet.
    return qRgb(64 + x / 32, 2 + 4 * (x % 32) + seed, 2 + 4 * y);
}

QImage patternSheet(int width = kSheetWidth, int height = kTileSize, int seed = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, sheetPixel(x, y, seed));
    return image;
}

// The tile a sheet of the given size should give for sheet tile t.
QImage expectedTile(int t, int width = kSheetWidth, int height = kTileSize, int seed = 0)
{
    QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x) {
            const int sx = 32 * t + x;
            // Pixels past the sheet's width or height are expected to come out black.
            tile.setPixel(x, y, sx < width && y < height ? sheetPixel(sx, y, seed) : qRgb(0, 0, 0));
        }
    return tile;
}

QByteArray imageBytes(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Progressive scan only matters for the JPEG form; the other writers are given false.
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

void expectEmpty(const WorldTiles &tiles, const std::string &what)
{
    EXPECT_FALSE(tiles.loaded) << what;
    for (const QImage &image : tiles.byCode)
        ASSERT_TRUE(image.isNull()) << what;
}

// The seed of the sheet that a world was cut from, or -1 when it is empty.
int seedOf(const WorldTiles &tiles)
{
    // Pixel (0, 0) of code 0 has x = 0, so its green is 2 + seed, and subtracting 2 recovers the
    // seed.
    return tiles.loaded ? qGreen(tiles.byCode[0].pixel(0, 0)) - 2 : -1;
}

} // namespace

TEST(TileSets, SheetTilesLandOnTheirCodes)
{
    TempAppDir app;
    app.write("A.ND.TILES.BMP", tilesheets::bmpBytes(patternSheet()));
    const WorldTiles tiles = loadSheet(app.file("A.ND.TILES.BMP"));
    ASSERT_TRUE(tiles.loaded);
    for (int t = 0; t < kSheetTiles; ++t) {
        const QImage &tile = tiles.byCode[codeOfSheetTile(t)];
        ASSERT_EQ(tile.size(), QSize(32, 32)) << t;
        // The loaded tile is converted first, so the comparison checks pixels rather than the
        // image format.
        EXPECT_EQ(tile.convertToFormat(QImage::Format_RGB32), expectedTile(t)) << "sheet tile " << t;
    }
    EXPECT_EQ(codeOfSheetTile(0), 0);
    EXPECT_EQ(codeOfSheetTile(63), 63);
    EXPECT_EQ(codeOfSheetTile(64), 128);
    EXPECT_EQ(codeOfSheetTile(127), 191);
    // Codes 64 to 127 sit between the two halves and never get a tile.
    for (int code = 64; code < 128; ++code)
        EXPECT_TRUE(tiles.byCode[code].isNull()) << code;
}

TEST(TileSets, EveryBmpFormGivesTheSameTiles)
{
    // 16 colours, so that the 4-bit form can hold them; runs of 8 for RLE.
    QImage sheet(kSheetWidth, kTileSize, QImage::Format_RGB32);
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kSheetWidth; ++x) {
            // The index changes every 8 pixels across and every 4 rows down, giving runs of 8 for
            // RLE, and the % 16 keeps the sheet within 16 colours for the 4-bit form.
            const int i = (x / 32 + (x % 32) / 8 + y / 4) % 16;
            sheet.setPixel(x, y, qRgb(16 * i, 255 - 16 * i, (i * 97) & 0xFF));
        }
    QImage indexed = sheet.convertToFormat(QImage::Format_Indexed8);

    const struct {
        const char *name;
        QByteArray bytes;
    } forms[] = {
        {"24-bit written by Qt", tilesheets::bmpBytes(sheet)},
        {"8-bit written by Qt", tilesheets::bmpBytes(indexed)},
        {"8-bit", writeBmp(sheet, BmpForm::Indexed8)},
        {"8-bit RLE", writeBmp(sheet, BmpForm::Rle8)},
        {"4-bit", writeBmp(sheet, BmpForm::Indexed4)},
        {"32-bit with alpha", writeBmp(sheet, BmpForm::Argb32)},
        {"24-bit top-down", writeBmp(sheet, BmpForm::Rgb24TopDown)},
    };
    for (const auto &form : forms) {
        TempAppDir app;
        app.write("S.ND.TILES.BMP", form.bytes);
        const WorldTiles tiles = loadSheet(app.file("S.ND.TILES.BMP"));
        ASSERT_TRUE(tiles.loaded) << form.name;
        for (int t = 0; t < kSheetTiles; ++t)
            ASSERT_EQ(tiles.byCode[codeOfSheetTile(t)].convertToFormat(QImage::Format_RGB32),
                      sheet.copy(32 * t, 0, 32, 32))
                << form.name << ", sheet tile " << t;
    }
}

TEST(TileSets, PlainBmpReadsAsQtsReaderReadsIt)
{
    QImage noise(97, 13, QImage::Format_RGB32);
    // The noise picture is 97 pixels wide, so each 24-bit row is 291 bytes and needs one byte of
    // padding to reach 292.
    quint32 state = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (state = state * 1103515245u + 12345u) >> 8);
    QByteArray gap = tilesheets::bmpBytes(patternSheet());
    // Sixteen bytes are inserted right after the 54-byte headers, and the pixel-data offset at
    // byte 10 is raised to 70, so the reader has to follow the offset rather than assume the
    // pixels follow the headers.
    gap.insert(54, QByteArray(16, '\x7F'));
    gap[10] = char(54 + 16);

    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"written by Qt", tilesheets::bmpBytes(patternSheet())},
        {"top-down", writeBmp(patternSheet(), BmpForm::Rgb24TopDown)},
        {"rows with padding", tilesheets::bmpBytes(noise)},
        {"a gap before the pixels", gap},
        {"bytes after the pixels", tilesheets::bmpBytes(noise) + QByteArray(100, '\x55')},
    };
    for (const auto &c : cases) {
        TempAppDir app;
        app.write("S.BMP", c.bytes);
        QImageReader qt(app.file("S.BMP"), "bmp");
        // Qt's own BMP reader is the reference for every case; readSheet must give the same
        // pixels.
        const QImage expected = qt.read();
        ASSERT_FALSE(expected.isNull()) << c.name;
        const auto read = readSheet(app.file("S.BMP"));
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32)) << c.name;
    }
}

TEST(TileSets, TransparentPixelsShowOverBlack)
{
    QImage sheet(kSheetWidth, kTileSize, QImage::Format_ARGB32);
    sheet.fill(qRgba(200, 100, 50, 0));
    sheet.setPixel(1, 1, qRgba(200, 100, 50, 255));
    TempAppDir app;
    app.write("T.BMP", writeBmp(sheet, BmpForm::Argb32));
    const WorldTiles tiles = loadSheet(app.file("T.BMP"));
    ASSERT_TRUE(tiles.loaded);
    // The fully transparent pixel comes out black, while the opaque one keeps its colour.
    EXPECT_EQ(tiles.byCode[0].pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(tiles.byCode[0].pixel(1, 1), qRgb(200, 100, 50));
}

TEST(TileSets, PixelsNamingAColourPastTheTableAreBlack)
{
    // An 8-bit sheet with a table of two colours, whose second tile names
    // every colour from 2 to 255.
    QImage sheet(2 * kTileSize, kTileSize, QImage::Format_RGB32);
    sheet.fill(qRgb(200, 100, 50));
    sheet.setPixel(kTileSize, 0, qRgb(10, 20, 30));
    QByteArray bytes = writeBmp(sheet, BmpForm::Indexed8);
    // Rows of 64 one-byte pixels are already a multiple of four, so the pixel array is the last
    // width × height bytes of the file.
    const qsizetype pixelsAt = bytes.size() - qsizetype(sheet.width()) * sheet.height(); // rows need no padding
    for (int y = 0; y < kTileSize; ++y)
        for (int x = kTileSize; x < 2 * kTileSize; ++x)
            bytes[pixelsAt + y * sheet.width() + x] = char(2 + (y * kTileSize + x) % 254);
    TempAppDir app;
    app.write("P.BMP", bytes);
    const WorldTiles tiles = loadSheet(app.file("P.BMP"));
    ASSERT_TRUE(tiles.loaded);
    EXPECT_EQ(tiles.byCode[0].pixel(5, 5), qRgb(200, 100, 50));
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x)
            ASSERT_EQ(tiles.byCode[1].pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
}

TEST(TileSets, PixelsAnRleSheetSkipsTakeItsFirstColour)
{
    // Colour 0 red, colour 1 green; the runs give the bottom row in green,
    // then the bitmap ends and leaves the rows above unset.
    QImage sheet(2 * kTileSize, kTileSize, QImage::Format_RGB32);
    sheet.fill(qRgb(200, 0, 0));
    for (int x = 0; x < sheet.width(); ++x)
        sheet.setPixel(x, kTileSize - 1, qRgb(0, 200, 0));
    const QByteArray full = writeBmp(sheet, BmpForm::Rle8);
    // The pixel data begins after the 14-byte file header, the 40-byte info header and the two
    // 4-byte table entries, at byte 62.
    const int pixelsAt = 14 + 40 + 2 * 4;
    const QByteArray bottomRowThenEnd = QByteArray::fromHex("40010000" "0001");
    TempAppDir app;
    // The file keeps the headers and table from the full RLE file but replaces the pixel data with
    // runs that cover only the bottom row, which BMP stores first, and then end the bitmap.
    app.write("R.BMP", full.left(pixelsAt) + bottomRowThenEnd);
    const WorldTiles tiles = loadSheet(app.file("R.BMP"));
    ASSERT_TRUE(tiles.loaded);
    for (int code : {0, 1}) {
        EXPECT_EQ(tiles.byCode[code].pixel(3, kTileSize - 1), qRgb(0, 200, 0)) << code;
        for (int y = 0; y < kTileSize - 1; ++y)
            for (int x = 0; x < kTileSize; ++x)
                ASSERT_EQ(tiles.byCode[code].pixel(x, y), qRgb(200, 0, 0)) << code << ": " << x << ", " << y;
    }
}

TEST(TileSets, TilesBeyondASmallerSheetAreBlack)
{
    const struct {
        int width, height;
    } sizes[] = {{2050, 20}, {32, 32}, {4096, 1}, {5000, 40}};
    for (const auto &s : sizes) {
        TempAppDir app;
        app.write("A.ND.TILES.BMP", tilesheets::bmpBytes(patternSheet(s.width, s.height)));
        const WorldTiles tiles = loadSheet(app.file("A.ND.TILES.BMP"));
        ASSERT_TRUE(tiles.loaded) << s.width << "x" << s.height;
        for (int t = 0; t < kSheetTiles; ++t)
            ASSERT_EQ(tiles.byCode[codeOfSheetTile(t)], expectedTile(t, s.width, s.height))
                << s.width << "x" << s.height << ", sheet tile " << t;
    }
}

TEST(TileSets, UnusableSheetLeavesTheWorldEmpty)
{
    const QByteArray good = tilesheets::bmpBytes(patternSheet());
    // The header claims far more pixels than the 1000 bytes that follow it.
    QByteArray huge = bmpHeader24(100000, 100000);
    huge += QByteArray(1000, '\x11');
    QByteArray wide = bmpHeader24(1 << 30, 1);

    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"text file", "this is no picture\n"},
        {"empty file", QByteArray()},
        {"header only", good.left(54)},
        {"cut in the middle", good.left(good.size() / 2)},
        {"one byte short", good.left(good.size() - 1)},
        {"cut RLE", writeBmp(patternSheet(64, 32), BmpForm::Rle8).chopped(40)},
        {"claims 100000 x 100000", huge},
        {"claims a width of 2^30", wide},
    };
    for (const auto &c : cases) {
        TempAppDir app;
        app.write("A.ND.TILES.BMP", c.bytes);
        expectEmpty(loadSheet(app.file("A.ND.TILES.BMP")), c.name);
    }
    TempAppDir app;
    app.makeFolder("A.ND.TILES.BMP");
    expectEmpty(loadSheet(app.file("A.ND.TILES.BMP")), "folder");
    expectEmpty(loadSheet(app.file("missing.TILES.BMP")), "missing");

    // A good sheet followed by a sparse stretch that takes it past 64 MB.
    app.write("big.TILES.BMP", good);
    // The resize takes the file one byte past 64 MiB, and although it still starts with a good
    // sheet, loadSheet must refuse it.
    ASSERT_TRUE(QFile::resize(app.file("big.TILES.BMP"), (64 << 20) + 1));
    expectEmpty(loadSheet(app.file("big.TILES.BMP")), "64 MB and one byte");
}

TEST(TileSets, SheetInAnotherFormatLeavesTheWorldEmpty)
{
    // Each of these pictures decodes to a good sheet in its own format.
    const QImage sheet = patternSheet();
    const struct {
        const char *name;
        QByteArray bytes;
    } forms[] = {
        {"JPEG", imageBytes(sheet, "JPG")},
        {"progressive JPEG", imageBytes(sheet, "JPG", true)},
        {"PNG", imageBytes(sheet, "PNG")},
    };
    for (const auto &form : forms) {
        TempAppDir app;
        app.write(kExport + "A.ND", QByteArray());
        app.write(kExport + "A.ND.TILES.BMP", form.bytes);
        // The set has a good five-byte colour file, yet world 0 must get neither tiles nor colours
        // when its sheet is not a BMP.
        app.write(kExport + "FNT01.KIV.ND.KOLORY", QByteArray("\x01\x02\x03\x04\x05", 5));
        const auto worlds = WczytajZestawy(app.path());
        expectEmpty(worlds[0].tiles, form.name);
        EXPECT_FALSE(worlds[0].kolory) << form.name;
    }
}

TEST(TileSets, FirstThreeSetsInNameOrder)
{
    // A trailing slash makes a folder; everything else is a file.
    const struct {
        QStringList entries;
        QStringList sets;
    } cases[] = {
        {{}, {}},
        {{"A.ND"}, {"A.ND"}},
        {{"D.ND", "B.ND", "A.ND", "C.ND"}, {"A.ND", "B.ND", "C.ND"}},
        {{"c.Nd", "b.nd", "A.ND"}, {"A.ND", "b.nd", "c.Nd"}},
        {{"a.ND", "A.ND"}, {"A.ND", "a.ND"}},
        {{"b.ND", "B.ND", "a.ND", "A.ND"}, {"A.ND", "a.ND", "B.ND"}},
        {{"J.ND", "I.ND", "H.ND", "G.ND", "F.ND", "E.ND", "D.ND", "C.ND", "B.ND", "A.ND"}, {"A.ND", "B.ND", "C.ND"}},
        {{"B.ND/", "A.ND.TILES.BMP", "FNT01.KIV.ND.KOLORY", "X.NDX", ".H.ND", "C.ND"}, {"C.ND"}},
    };
    for (const auto &c : cases) {
        TempAppDir app;
        app.makeFolder(kExport);
        for (const QString &e : c.entries) {
            if (e.endsWith('/'))
                app.makeFolder(kExport + e);
            else
                app.write(kExport + e, QByteArray());
        }
        QStringList names;
        for (const QString &path : findTileSets(app.path())) {
            // Each returned path lies in the export folder itself, not merely under the app
            // folder.
            EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(app.file(kExport)).absolutePath());
            names << QFileInfo(path).fileName();
        }
        EXPECT_EQ(names, c.sets) << c.entries.join(' ').toStdString();
    }
    TempAppDir noFolder;
    // A missing export folder gives an empty list rather than an error.
    EXPECT_TRUE(findTileSets(noFolder.path()).isEmpty());
}

TEST(TileSets, WorldsAreLoadedFromTheSetsFound)
{
    const QByteArray five("\x0A\x14\x1E\x28\x32", 5);
    // Worlds 0 and 1 get five-byte colour files, while world 2 gets a single byte that is never
    // taken.
    const QByteArray colourFiles[3] = {QByteArray("\x01\x02\x03\x04\x05", 5), five, QByteArray("\x07", 1)};

    // A set is written with a sheet of the given seed, or without a sheet for -1.
    const struct {
        const char *name;
        QList<QPair<QString, int>> sets;
        std::array<int, 3> seeds;          // per world, -1 for empty
        std::array<bool, 3> colours;       // colour file taken
    } cases[] = {
        {"no set", {}, {-1, -1, -1}, {false, false, false}},
        {"one set", {{"ONLY.ND", 1}}, {1, -1, -1}, {true, false, false}},
        {"four sets", {{"D.ND", 3}, {"B.ND", 1}, {"A.ND", 0}, {"C.ND", 2}}, {0, 1, 2}, {true, true, false}},
        {"missing sheet first", {{"A.ND", -1}, {"B.ND", 1}, {"C.ND", 2}}, {-1, 1, 2}, {false, true, false}},
    };
    for (const auto &c : cases) {
        TempAppDir app;
        app.makeFolder(kExport);
        for (int w = 0; w < 3; ++w)
            app.write(paths::colourFile(w), colourFiles[w]);
        for (const auto &[name, seed] : c.sets) {
            app.write(kExport + name, QByteArray()); // the set file itself is never read
            if (seed >= 0)
                app.write(kExport + name + ".TILES.BMP", tilesheets::bmpBytes(patternSheet(kSheetWidth, kTileSize, seed)));
        }
        const QStringList before = QDir(app.file(kExport)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const auto worlds = WczytajZestawy(app.path());
        for (int w = 0; w < 3; ++w) {
            EXPECT_EQ(seedOf(worlds[w].tiles), c.seeds[w]) << c.name << ", world " << w;
            EXPECT_EQ(worlds[w].kolory.has_value(), c.colours[w]) << c.name << ", world " << w;
        }
        if (worlds[1].kolory) {
            // World 1's colours are the five bytes of its file, 10 to 50.
            EXPECT_EQ(*worlds[1].kolory, (colours::KoloryFontu{10, 20, 30, 40, 50})) << c.name;
        }
        // Loading the worlds writes, renames and deletes nothing in the export folder.
        EXPECT_EQ(QDir(app.file(kExport)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before) << c.name;
    }
}

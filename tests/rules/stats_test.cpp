/*
 * Tests stats::recount, which scans a 40×20 board of tile codes and yields three results: eleven
 * info labels, each with a text and a warning flag; an enabled flag for each one-of tile; and an
 * optional new code for the drawing buffer. Helpers build the window's starting level and place
 * tiles on it, and count feeds recount a masks-to-collect value and the current buffer code.
 * Further tests cover masksToCollectChanged and masksFromBoard, which update the mask labels
 * alone, and the static label and icon tables behind the panel.
 */
#include "rules/stats.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace stats;

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 20;

// The window's initial level: walls 5 around a field of earth 1.
QList<int> initialBoard()
{
    // Cells are row-major, so index i is row i / 40 and column i % 40. The board therefore has 800
    // cells, and index 799 is the bottom-right wall.
    QList<int> cells(kColumns * kRows, 1);
    for (int i = 0; i < cells.size(); ++i) {
        const int r = i / kColumns, c = i % kColumns;
        if (r == 0 || r == kRows - 1 || c == 0 || c == kColumns - 1)
            cells[i] = 5;
    }
    return cells;
}

// The initial level with `codes` on inner cells of row 1 onwards.
QList<int> boardWith(std::initializer_list<int> codes)
{
    QList<int> cells = initialBoard();
    // Placement starts at row 1, column 1, the first cell inside the walls.
    int i = kColumns + 1;
    for (int code : codes) {
        // On reaching column 39 (the right wall), the index skips it and the next row's left wall.
        // For example, after filling index 78 (row 1, column 38), i is 79 and jumps to 81, row 2,
        // column 1.
        if (i % kColumns == kColumns - 1)
            i += 2;
        cells[i++] = code;
    }
    return cells;
}

QList<int> repeated(int code, int n)
{
    // Unlike boardWith this does not wrap past the wall, so the run stays inside row 1 only while
    // n is 38 or less; the tests use 5 or fewer.
    QList<int> cells = initialBoard();
    for (int k = 0; k < n; ++k)
        cells[kColumns + 1 + k] = code;
    return cells;
}

constexpr int kNoBuffer = 0; // "NIC", never a one-of tile

// Defaults to one mask to collect and a buffer holding code 0.
Recount count(const QList<int> &cells, int masks = 1, int buffer = kNoBuffer)
{
    return recount(cells, masks, buffer);
}

bool enabled(const Recount &r, int tile)
{
    // A tile missing from oneOf fails the test and then reads as disabled, so later checks do not
    // crash.
    for (const OneOf &o : r.oneOf) {
        if (o.tile == tile)
            return o.enabled;
    }
    ADD_FAILURE() << "no one-of rule for " << tile;
    return false;
}

} // namespace

TEST(StatsRecount, InitialLevelWarnsOfMissingHeroineExitAndMasks)
{
    const Recount r = count(initialBoard());
    // On the empty level, labels 0 and 1 show "!" until their tiles appear. Labels 2 and 3 warn
    // because 0 masks on the board is fewer than the 1 to collect. The remaining labels show "0"
    // without warning.
    const struct {
        const char *text;
        bool warning;
    } expected[kLabelCount] = {
        {"!", true}, {"!", true}, {"0", true}, {"1", true}, {"0", false}, {"0", false},
        {"0", false}, {"0", false}, {"0", false}, {"0", false}, {"0", false},
    };
    for (int k = 0; k < kLabelCount; ++k) {
        EXPECT_EQ(r.labels[k].text, expected[k].text) << "label " << k;
        EXPECT_EQ(r.labels[k].warning, expected[k].warning) << "label " << k;
    }
    // oneOf follows the order of kOneOfTiles, and every entry is enabled when none of those tiles
    // is on the board.
    ASSERT_EQ(r.oneOf.size(), kOneOfTiles.size());
    for (std::size_t i = 0; i < kOneOfTiles.size(); ++i) {
        EXPECT_EQ(r.oneOf[i].tile, kOneOfTiles[i]);
        EXPECT_TRUE(r.oneOf[i].enabled) << kOneOfTiles[i];
    }
    // Code 0 in the buffer is no one-of tile, so the buffer is left alone.
    EXPECT_FALSE(r.newBufferCode);
}

TEST(StatsRecount, EachCountedTileAndItsInverseCountAlike)
{
    const struct {
        int tile, label;
        // Pairs each counted tile with the label it moves. twoShow is that label's text after two
        // copies: the presence labels 0 and 1 read "ok", label 10 reads "1" for two copies of 57,
        // and the rest show the count.
        const char *twoShow;
    } cases[] = {
        {63, 0, "ok"}, {9, 1, "ok"}, {12, 2, "2"}, {13, 4, "2"}, {10, 5, "2"},
        {14, 6, "2"}, {2, 7, "2"}, {55, 8, "2"}, {56, 9, "2"}, {57, 10, "1"},
    };
    for (const auto &c : cases) {
        const Recount standard = count(boardWith({c.tile, c.tile}));
        // The inverse form is the code plus 128; mixed puts one of each form on the board.
        const Recount inverse = count(boardWith({c.tile + 128, c.tile + 128}));
        const Recount mixed = count(boardWith({c.tile, c.tile + 128}));
        for (const Recount *r : {&standard, &inverse, &mixed}) {
            EXPECT_EQ(r->labels[c.label].text, c.twoShow) << "tile " << c.tile;
            for (int k = 0; k < kLabelCount; ++k) {
                if (k != c.label) {
                    // Every other label must still read as on the empty level, so each tile moves
                    // only its own label.
                    EXPECT_EQ(r->labels[k].text, count(initialBoard()).labels[k].text)
                        << "tile " << c.tile << " moved label " << k;
                }
            }
        }
    }
}

TEST(StatsRecount, LitBombAndCodesWithoutTileCountNothing)
{
    const Recount base = count(initialBoard());
    // Each code is placed five times in a row, and none of them, standard or inverse, changes any
    // label.
    for (int code : {23, 151, 64, 127, 192, 255, 62, 190}) {
        const Recount r = count(repeated(code, 5));
        for (int k = 0; k < kLabelCount; ++k)
            EXPECT_EQ(r.labels[k].text, base.labels[k].text) << "code " << code << " label " << k;
    }
    // 23 and 151 sit beside 14 and 142, and only the latter pair reaches label 6, giving "2".
    EXPECT_EQ(count(boardWith({23, 14, 142, 151})).labels[6].text, "2");
}

TEST(StatsRecount, BorderCellsAreCountedToo)
{
    QList<int> cells = initialBoard();
    // Wall cells 0 and 799 are overwritten, showing that recount scans the border as well as the
    // field.
    cells[0] = 63;
    cells[799] = 12;
    const Recount r = count(cells);
    EXPECT_EQ(r.labels[0].text, "ok");
    EXPECT_FALSE(r.labels[0].warning);
    EXPECT_EQ(r.labels[2].text, "1");
}

TEST(StatsRecount, MasksOnBoardAgainstMasksToCollect)
{
    const struct {
        int toCollect;
        bool warning;
    } cases[] = {{5, true}, {3, false}, {2, false}, {4, true}};
    for (const auto &c : cases) {
        const Recount r = count(repeated(12, 3), c.toCollect);
        EXPECT_EQ(r.labels[2].text, "3");
        EXPECT_EQ(r.labels[3].text, QString::number(c.toCollect));
        EXPECT_EQ(r.labels[2].warning, c.warning) << c.toCollect;
        EXPECT_EQ(r.labels[3].warning, c.warning) << c.toCollect;

        // masksToCollectChanged recomputes label 3 from the board count and the new value alone,
        // with the same text and warning rule as a full recount.
        const Label moved = masksToCollectChanged(3, c.toCollect);
        EXPECT_EQ(moved.text, QString::number(c.toCollect));
        EXPECT_EQ(moved.warning, c.warning) << c.toCollect;
    }
}

TEST(StatsRecount, KeysAgainstDoors)
{
    const struct {
        int keys, doors;
        bool warning;
    } cases[] = {{2, 3, true}, {3, 3, false}, {0, 0, false}, {4, 3, false}, {0, 1, true}};
    for (const auto &c : cases) {
        QList<int> cells = repeated(13, c.keys);
        // Doors go on row 3 from column 1, clear of the keys that repeated puts on row 1.
        for (int d = 0; d < c.doors; ++d)
            cells[3 * kColumns + 1 + d] = 10;
        const Recount r = count(cells);
        EXPECT_EQ(r.labels[4].text, QString::number(c.keys));
        EXPECT_EQ(r.labels[5].text, QString::number(c.doors));
        EXPECT_EQ(r.labels[4].warning, c.warning) << c.keys << " keys, " << c.doors << " doors";
        EXPECT_EQ(r.labels[5].warning, c.warning) << c.keys << " keys, " << c.doors << " doors";
    }
}

TEST(StatsRecount, OddNumberOfMagicItemsWarns)
{
    const struct {
        int items;
        bool warning;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}};
    for (const auto &c : cases) {
        const Recount r = count(repeated(55, c.items));
        EXPECT_EQ(r.labels[8].text, QString::number(c.items));
        EXPECT_EQ(r.labels[8].warning, c.warning) << c.items;
    }
}

TEST(StatsRecount, CountersOfManyCopiesNeverWarnOnTheirOwn)
{
    // The board holds two of 63, one of 9, two of 57, three of 56, one of 14 and one of 2, and
    // none of these labels warns at any of these counts.
    const Recount r = count(boardWith({63, 63, 9, 57, 57, 56, 56, 56, 14, 2}));
    EXPECT_EQ(r.labels[0].text, "ok");
    EXPECT_EQ(r.labels[1].text, "ok");
    EXPECT_EQ(r.labels[10].text, "1");
    EXPECT_EQ(r.labels[9].text, "3");
    for (int k : {0, 1, 6, 7, 9, 10})
        EXPECT_FALSE(r.labels[k].warning) << "label " << k;
}

TEST(StatsMasksLabelClick, TakesTheBoardCountWithinTheScrollBarRange)
{
    const struct {
        int onBoard, toCollect;
        bool warning;
    } cases[] = {{0, 1, true}, {7, 7, false}, {120, 99, false}, {99, 99, false}, {1, 1, false}};
    for (const auto &c : cases) {
        for (int label : {2, 3}) {
            const std::optional<int> taken = masksFromBoard(label, c.onBoard);
            ASSERT_TRUE(taken) << "label " << label;
            EXPECT_EQ(*taken, c.toCollect) << c.onBoard;
            EXPECT_EQ(masksToCollectChanged(c.onBoard, *taken).warning, c.warning) << c.onBoard;
        }
    }
    // Only the mask labels 2 and 3 take a value from a click; every other label gives none.
    for (int label : {0, 1, 4, 5, 8, 9, 10})
        EXPECT_FALSE(masksFromBoard(label, 7)) << "label " << label;
}

TEST(StatsOneOf, PresentTileDisablesItsPositionAndResetsItsBufferToEarth)
{
    // A one-of tile on the board, in either form, is disabled. When the buffer holds that same
    // tile in either form, newBufferCode resets it to 1. A buffer holding an absent one-of tile or
    // an ordinary code stays unchanged.
    const struct {
        QList<int> cells;
        int buffer;
        int disabled;             // the one position switched off
        std::optional<int> newBuffer;
    } cases[] = {
        {boardWith({63}), 63, 63, 1},     // painted heroine: the drag goes on with earth
        {boardWith({63}), 191, 63, 1},    // inverse heroine in the buffer
        {boardWith({191}), 191, 63, 1},   // picked inverse heroine
        {boardWith({185}), 185, 57, 1},   // picked inverse torch
        {boardWith({56}), 184, 56, 1},
        {boardWith({137}), 9, 9, 1},
        {boardWith({63}), 57, 63, std::nullopt},  // absent torch stays in the buffer
        {boardWith({63}), 1, 63, std::nullopt},
        {boardWith({63}), 12, 63, std::nullopt},
    };
    for (const auto &c : cases) {
        const Recount r = count(c.cells, 1, c.buffer);
        for (int tile : kOneOfTiles)
            EXPECT_EQ(enabled(r, tile), tile != c.disabled) << "buffer " << c.buffer << " tile " << tile;
        EXPECT_EQ(r.newBufferCode, c.newBuffer) << "buffer " << c.buffer;
    }
}

TEST(StatsOneOf, AbsentOneOfTileStaysInTheBuffer)
{
    // On a board without one-of tiles, a buffer holding any of them in either form is kept and the
    // tile stays enabled.
    for (int tile : kOneOfTiles) {
        for (int buffer : {tile, tile + 128}) {
            const Recount r = count(initialBoard(), 1, buffer);
            EXPECT_TRUE(enabled(r, tile)) << buffer;
            EXPECT_FALSE(r.newBufferCode) << buffer;
        }
    }
}

TEST(StatsOneOf, AllFourPresentResetOnceAndDisableAll)
{
    // With all four one-of tiles present, any of them in the buffer yields a single reset to 1 and
    // every entry disabled.
    for (int buffer : {56, 63, 9, 57}) {
        const Recount r = count(boardWith({56, 63, 9, 57}), 1, buffer);
        for (const OneOf &o : r.oneOf)
            EXPECT_FALSE(o.enabled) << o.tile;
        EXPECT_EQ(r.newBufferCode, 1) << buffer;
    }
}

TEST(StatsOneOf, EarthOverTheOnlyHeroineEnablesItAgain)
{
    QList<int> cells = boardWith({63});
    EXPECT_FALSE(enabled(count(cells, 1, 1), 63));
    // Painting earth over the only heroine cell brings the level back to its empty state for that
    // tile: the entry is enabled again and label 0 returns to "!" with a warning.
    cells[kColumns + 1] = 1;
    const Recount r = count(cells, 1, 1);
    EXPECT_TRUE(enabled(r, 63));
    EXPECT_EQ(r.labels[0].text, "!");
    EXPECT_TRUE(r.labels[0].warning);
    EXPECT_FALSE(r.newBufferCode);
}

TEST(StatsPanel, ControlsStartAsTheWindowShowsThem)
{
    const auto &labels = infoLabels();
    // The tooltip of label 8 keeps its trailing blank, which makes it 41 characters.
    EXPECT_EQ(labels[8].tooltip.size(), 41);
    EXPECT_TRUE(labels[8].tooltip.endsWith(QLatin1Char(' ')));
    EXPECT_EQ(labels[0].tooltip, QString::fromUtf8("\"!\" - nie ma Tesmy, \"ok\" - jest"));
    EXPECT_EQ(labels[3].tooltip, QString::fromUtf8("Liczba masek, które należy zebrać"));
    for (int k = 0; k < kLabelCount; ++k) {
        EXPECT_EQ(labels[k].shown, k != 9 && k != 10) << "label " << k;
        // The starting texts match what recount gives for the empty level: "!" for labels 0 and 1,
        // "1" for label 3, and "0" for the rest.
        EXPECT_EQ(labels[k].initialText, QLatin1String(k < 2 ? "!" : k == 3 ? "1" : "0")) << k;
    }
    const auto &icons = infoIcons();
    // Icons 2 and 3 both show palette position 12, and icons 3 and 9 start hidden.
    const int positions[kIconCount] = {63, 9, 12, 12, 13, 10, 14, 2, 55, 56};
    for (int k = 0; k < kIconCount; ++k) {
        EXPECT_EQ(icons[k].palettePosition, positions[k]) << "icon " << k;
        EXPECT_EQ(icons[k].shown, k != 3 && k != 9) << "icon " << k;
        EXPECT_FALSE(icons[k].tooltip.isEmpty()) << "icon " << k;
    }
}

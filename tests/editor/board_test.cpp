#include "boardfixture.h"

#include "level/levelrecord.h"
#include "level/tilecodes.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr int kEarth = 1, kKey = 13, kHeroine = 63;

// The cells that hold another code than the window's initial level.
QList<int> changedCells(const BoardFixture &f)
{
    QList<int> changed;
    for (int i = 0; i < BoardWidget::kCells; ++i) {
        const int r = i / 40, c = i % 40;
        const bool edge = r == 0 || r == 19 || c == 0 || c == 39;
        if (f.w.imgPG->code(i) != (edge ? 5 : 1))
            changed.append(i);
    }
    return changed;
}

} // namespace

TEST(Board, PressAndDragPaintTheBufferTile)
{
    BoardFixture f;
    const QImage key = BoardFixture::solid(Qt::yellow);
    f.w.imgZnak[kKey]->setPicture(key);
    f.takeFromPalette(kKey);
    EXPECT_EQ(f.bufferLabels(), QStringList({"13", "13", "$D"}));
    EXPECT_EQ(f.w.imgBufor->picture(), key);

    f.drag({41, 42, 43});
    EXPECT_EQ(changedCells(f), QList<int>({41, 42, 43}));
    for (int i : {41, 42, 43})
        EXPECT_EQ(f.w.imgPG->picture(i), key) << i;
    EXPECT_EQ(f.w.lblInfo[4]->text(), "3");
    EXPECT_EQ(f.w.imgPG->borderCell(), 43);

    // A press on a cell that already holds the buffer's code rewrites it and recounts.
    f.put(42, kKey); // no recount yet: the panel still counts 3
    f.put(44, kKey);
    f.clickCell(42);
    EXPECT_EQ(f.w.lblInfo[4]->text(), "4");
    EXPECT_EQ(f.w.imgPG->picture(42), key);
}

TEST(Board, FastMovesReachEveryCrossedCell)
{
    const struct {
        const char *name;
        int from, to;
        QList<int> crossed;
    } cases[] = {
        {"right", 41, 46, {41, 42, 43, 44, 45, 46}},
        {"left", 78, 74, {74, 75, 76, 77, 78}},
        {"down", 41, 241, {41, 81, 121, 161, 201, 241}},
        {"up", 758, 238, {238, 278, 318, 358, 398, 438, 478, 518, 558, 598, 638, 678, 718, 758}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f;
        f.takeFromPalette(kKey);
        f.drag({c.from, c.to});
        EXPECT_EQ(changedCells(f), c.crossed);
        EXPECT_EQ(f.w.lblInfo[4]->text(), QString::number(c.crossed.size()));
    }

    // A diagonal stroke leaves no gap: every row and every column between the
    // ends holds a painted cell, and nothing far off the line is touched.
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.drag({41, 41 + 5 * 40 + 10});
    const QList<int> painted = changedCells(f);
    for (int r = 1; r <= 6; ++r)
        EXPECT_TRUE(std::any_of(painted.begin(), painted.end(), [r](int i) { return i / 40 == r; })) << r;
    for (int col = 1; col <= 11; ++col)
        EXPECT_TRUE(std::any_of(painted.begin(), painted.end(), [col](int i) { return i % 40 == col; })) << col;
    for (int i : painted)
        EXPECT_LE(std::abs((i % 40 - 1) - 2 * (i / 40 - 1)), 2) << i;
}

TEST(Board, DragThroughTheWindowAfterLeavingTheBoardKeepsPainting)
{
    // The press grabs the pointer: moves outside the board reach it, and the
    // way back in paints from the edge to where the pointer lands.
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.press(f.cell(42), Qt::LeftButton);
    const QPoint above = f.cell(2) - QPoint(0, 40);
    f.move(above); // crosses cell 2 on the way out
    f.move(above + QPoint(-200, -5)); // stays outside
    f.move(f.cell(83) + QPoint(-100, 0)); // outside to the left of the board
    f.move(f.cell(83));
    f.release(f.cell(83), Qt::LeftButton);
    EXPECT_EQ(changedCells(f), QList<int>({2, 42, 80, 81, 82, 83}));
}

TEST(Board, FirstEntryIntoCellZeroAndTheHoverBorder)
{
    // The last cell starts as 0: entering cell 0 first is no entry at all,
    // and a press there paints without showing the border.
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.hover({0});
    EXPECT_EQ(f.w.imgPG->borderCell(), -1);
    f.clickCell(0);
    EXPECT_EQ(f.w.imgPG->code(0), kKey);
    EXPECT_EQ(f.w.imgPG->borderCell(), -1);

    f.hover({1});
    EXPECT_EQ(f.w.imgPG->borderCell(), 1);
    f.hover({0});
    EXPECT_EQ(f.w.imgPG->borderCell(), 0);
    EXPECT_EQ(changedCells(f), QList<int>({0}));

    // The border stays on the last cell entered when the pointer leaves the board.
    f.hover({45});
    f.move(QPoint(5, 600));
    EXPECT_EQ(f.w.imgPG->borderCell(), 45);
}

TEST(Board, MovingBackIntoAPaintedCellPaintsItAgain)
{
    // The heroine may stand once: after the first cell the buffer holds earth,
    // so the return into the first cell paints earth over her.
    BoardFixture f;
    const QImage earth = BoardFixture::solid(Qt::green);
    f.w.imgZnak[kEarth]->setPicture(earth);
    f.takeFromPalette(kHeroine);

    f.press(f.cell(41), Qt::LeftButton);
    EXPECT_EQ(f.w.imgPG->code(41), kHeroine);
    EXPECT_EQ(f.bufferLabels(), QStringList({"1", "1", "$1"}));
    EXPECT_EQ(f.w.imgBufor->picture(), earth);
    EXPECT_FALSE(f.w.imgZnak[kHeroine]->isEnabled());
    EXPECT_EQ(f.w.lblInfo[0]->text(), "ok");

    f.move(f.cell(42));
    f.move(f.cell(43));
    EXPECT_EQ(f.w.imgPG->code(42), kEarth);
    EXPECT_EQ(f.w.imgPG->picture(43), earth);
    f.move(f.cell(41));
    f.release(f.cell(41), Qt::LeftButton);
    EXPECT_EQ(f.w.imgPG->code(41), kEarth);
    EXPECT_EQ(f.w.imgPG->picture(41), earth);
    EXPECT_EQ(f.w.lblInfo[0]->text(), "!");
    EXPECT_EQ(f.w.lblInfo[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(f.w.imgZnak[kHeroine]->isEnabled());
    EXPECT_EQ(f.buffer(), "1");
}

TEST(Board, DoubleClickIsOnePress)
{
    // A double click on a cell with the heroine leaves her standing: the
    // second press does not paint the earth the recount put into the buffer.
    BoardFixture f;
    f.takeFromPalette(kHeroine);
    f.hover({41});
    QTest::mouseDClick(f.w.windowHandle(), Qt::LeftButton, Qt::NoModifier, f.cell(41));
    EXPECT_EQ(f.w.imgPG->code(41), kHeroine);
    EXPECT_EQ(f.buffer(), "1");
}

TEST(Board, RightAndLeftRightDragsOnlyMoveTheBorder)
{
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.chooseEraser();

    f.drag({41, 42, 43, 44}, Qt::RightButton);
    EXPECT_TRUE(changedCells(f).isEmpty());
    EXPECT_EQ(f.w.imgPG->borderCell(), 44);
    EXPECT_EQ(f.buffer(), "13");

    // Left press paints 50, the right press on top erases it; the moves with
    // both held paint nothing.
    f.press(f.cell(50), Qt::LeftButton);
    EXPECT_EQ(f.w.imgPG->code(50), kKey);
    f.press(f.cell(50), Qt::RightButton);
    f.move(f.cell(51));
    f.move(f.cell(53));
    f.release(f.cell(53), Qt::RightButton);
    f.release(f.cell(53), Qt::LeftButton);
    EXPECT_TRUE(changedCells(f).isEmpty());
    EXPECT_EQ(f.w.imgPG->borderCell(), 53);
}

TEST(Board, PickerCopiesTheCellIntoTheBuffer)
{
    const struct {
        int code;
        QString hex;
    } cases[] = {{140, "$8C"}, {50, "$32"}, {0, "$0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        BoardFixture f;
        const QImage picture = BoardFixture::solid(Qt::magenta);
        f.put(100, c.code, Qt::magenta);
        f.clickCell(100, Qt::RightButton);
        EXPECT_EQ(f.bufferLabels(), QStringList({QString::number(c.code), QString::number(c.code), c.hex}));
        EXPECT_EQ(f.w.imgBufor->picture(), picture);
        EXPECT_EQ(f.w.imgPG->code(100), c.code);

        f.drag({201, 202});
        EXPECT_EQ(f.w.imgPG->code(201), c.code);
        EXPECT_EQ(f.w.imgPG->code(202), c.code);
        EXPECT_EQ(f.w.imgPG->picture(202), picture);
    }
}

TEST(Board, EraserWritesEarth)
{
    BoardFixture f;
    const QImage earth = BoardFixture::solid(Qt::green);
    f.w.imgZnak[kEarth]->setPicture(earth);
    f.takeFromPalette(kKey);
    f.drag({300, 301});
    f.chooseEraser();
    f.clickCell(300, Qt::RightButton);
    f.clickCell(0, Qt::RightButton); // a wall cell
    EXPECT_EQ(f.w.imgPG->code(300), kEarth);
    EXPECT_EQ(f.w.imgPG->picture(300), earth);
    EXPECT_EQ(f.w.imgPG->code(0), kEarth);
    EXPECT_EQ(f.w.imgPG->code(301), kKey);
    EXPECT_EQ(f.w.lblInfo[4]->text(), "1");
    EXPECT_EQ(f.buffer(), "13");
    EXPECT_TRUE(f.w.optPPM[1]->isChecked());
}

TEST(Board, MiddlePressOnlyRecounts)
{
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.put(200, kHeroine);
    const QList<int> before = f.codes();
    f.recount(200);
    EXPECT_EQ(f.codes(), before);
    EXPECT_EQ(f.buffer(), "13");
    EXPECT_EQ(f.w.lblInfo[0]->text(), "ok");
    EXPECT_FALSE(f.w.imgZnak[kHeroine]->isEnabled());
    EXPECT_EQ(f.w.intOstatniPG, 200);
}

TEST(Board, PressesAndMovesOutsideTheCellsChangeNothing)
{
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.hover({45});
    const QList<int> before = f.codes();
    // On the grey frame round the board, and far away on the window.
    for (QPoint at : {QPoint(90, 10), QPoint(740, 340), QPoint(400, 600)})
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            f.press(at, button);
            f.move(at + QPoint(3, 0));
            f.release(at + QPoint(3, 0), button);
        }
    EXPECT_EQ(f.codes(), before);
    EXPECT_EQ(f.buffer(), "13");
    EXPECT_EQ(f.w.imgPG->borderCell(), 45);
    EXPECT_EQ(f.w.intOstatniPG, 45);

    // During a drag the board hears presses outside itself: they do nothing.
    f.press(f.cell(41), Qt::LeftButton);
    const QPoint outside = f.cell(41) + QPoint(0, -60);
    f.move(outside); // paints cell 1 on the way out
    const QList<int> dragged = f.codes();
    f.press(outside, Qt::RightButton);
    f.move(outside + QPoint(-50, -10));
    f.release(outside, Qt::RightButton);
    f.release(outside, Qt::LeftButton);
    EXPECT_EQ(f.codes(), dragged);
    EXPECT_EQ(f.buffer(), "13");
    EXPECT_EQ(f.w.intOstatniPG, 1);
}

TEST(Board, CodesWithoutAPictureDoNotReachTheBoardFromHere)
{
    // Only a faulty load could put such a code on a cell: the picker leaves it there.
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.put(100, 200);
    f.clickCell(100, Qt::RightButton);
    EXPECT_EQ(f.bufferLabels(), QStringList({"13", "13", "$D"}));
    f.clickCell(101);
    EXPECT_EQ(f.w.imgPG->code(101), kKey);

    // Every position a user can click gives a code with a picture.
    for (int t = 0; t < 64; ++t) {
        if (!f.w.imgZnak[t]->isVisible() || !f.w.imgZnak[t]->isEnabled())
            continue;
        f.takeFromPalette(t);
        EXPECT_EQ(f.buffer(), QString::number(t));
        f.clickCell(300);
        EXPECT_TRUE(tilecode::isTileCode(f.w.imgPG->code(300))) << t;
    }
}

TEST(Board, HiddenAndDisabledPalettePositionsTakeNoClicks)
{
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.takeFromPalette(50); // hidden
    EXPECT_EQ(f.buffer(), "13");
    f.takeFromPalette(kHeroine);
    f.clickCell(41); // the heroine stands; the buffer is earth again
    f.takeFromPalette(kKey);
    f.takeFromPalette(kHeroine); // disabled now
    EXPECT_EQ(f.bufferLabels(), QStringList({"13", "13", "$D"}));
}

TEST(Board, PaintingRepaintsOnlyTheCellsItChanged)
{
    struct PaintLog : QObject {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } log;
    BoardFixture f;
    f.takeFromPalette(kKey);
    f.hover({41});
    QCoreApplication::processEvents();
    f.w.imgPG->installEventFilter(&log);
    f.drag({42, 43});
    QTest::qWait(50);
    QRegion expected;
    for (int i : {41, 42, 43})
        expected += f.w.imgPG->cellRect(i);
    EXPECT_FALSE(log.painted.isEmpty());
    EXPECT_TRUE((log.painted - expected).isEmpty()) << log.painted.boundingRect().width() << "x" << log.painted.boundingRect().height();
}

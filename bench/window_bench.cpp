// Editing actions in a shown window, each from its input through the repaint
// of what it changed. Input goes through the window's handle, as real input does.
#include "benchfolder.h"
#include "editor/frmqe.h"
#include "editor/widgets/boardwidget.h"
#include "level/tilecodes.h"
#include "support/fakedialogs.h"
#include "support/fakelauncher.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Paints whatever the last action left to repaint.
void settle()
{
    QCoreApplication::processEvents();
}

// The editor shown on a copy of the sample folder. It is never closed, so it
// saves nothing at the end.
struct Editor {
    SampleCopy app;
    FakeDialogs dialogs;
    FakeLauncher launcher;
    frmQE window{app.path(), dialogs, launcher};

    Editor()
    {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        settle();
    }

    QPoint cellPoint(int cell) const { return window.imgPG->mapTo(&window, window.imgPG->cellRect(cell).center()); }
};

// The first `length` cells of a walk through the whole board, row by row and
// turning at each end, so each cell lies next to the one before it.
QList<int> boardWalk(int length)
{
    QList<int> cells;
    for (int i = 0; i < length; ++i) {
        const int row = i / BoardWidget::kColumns, step = i % BoardWidget::kColumns;
        cells << row * BoardWidget::kColumns + (row % 2 ? BoardWidget::kColumns - 1 - step : step);
    }
    return cells;
}

void BM_BoardRedraw(benchmark::State &state)
{
    Editor e;
    for (auto _ : state)
        e.window.imgPG->repaint();
}
BENCHMARK(BM_BoardRedraw)->Unit(benchmark::kMicrosecond);

// A left-button drag over `length` cells; the figure that counts is the time
// per cell, which must not grow with the length of the drag.
void BM_DragPerCell(benchmark::State &state)
{
    Editor e;
    QWindow *handle = e.window.windowHandle();
    const QList<int> walk = boardWalk(int(state.range(0)));
    int drags = 0;
    for (auto _ : state) {
        state.PauseTiming(); // each drag paints another tile, so every cell changes
        e.window.imgZnak_Click(drags++ % 2 ? tilecode::kKey : tilecode::kBomb);
        state.ResumeTiming();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, e.cellPoint(walk.first()));
        for (int i = 1; i < walk.size(); ++i)
            QTest::mouseMove(handle, e.cellPoint(walk[i]));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, e.cellPoint(walk.last()));
        settle();
    }
    state.counters["per_cell"] = benchmark::Counter(double(state.iterations()) * walk.size(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragPerCell)->Arg(10)->Arg(100)->Arg(800)->Unit(benchmark::kMillisecond);

// Writes the level left, reads and shows the level chosen.
void BM_LevelSwitch(benchmark::State &state)
{
    Editor e;
    int level = 0;
    for (auto _ : state) {
        level = 1 - level;
        e.window.optEtapNR[level]->click();
        settle();
    }
}
BENCHMARK(BM_LevelSwitch)->Unit(benchmark::kMicrosecond);

void BM_LevelClear(benchmark::State &state)
{
    Editor e;
    for (auto _ : state) {
        e.window.CzyscEtap();
        settle();
    }
}
BENCHMARK(BM_LevelClear)->Unit(benchmark::kMicrosecond);

} // namespace

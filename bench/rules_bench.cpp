// The pure rules behind every edit: the recount and the level record.
#include "rules/stats.h"
#include "level/levelrecord.h"

#include <benchmark/benchmark.h>

namespace {

// Every code with a tile, standard and inverse, spread over the whole board.
levelrecord::Level busyLevel()
{
    levelrecord::Level level;
    for (int i = 0; i < levelrecord::kCells; ++i)
        level.board[i] = (i % 2 ? 128 : 0) + (i * 7) % 64;
    for (int k = 0; k < levelrecord::kColourCount; ++k)
        level.colours[k] = 16 * k + 4;
    level.masks = 12;
    level.flag = 1;
    level.world = 2;
    level.greeting = QString::fromUtf8("ZŁAP WSZYSTKIE MASKI I UCIEKAJ! ");
    level.description = QString::fromUtf8("Próba wydajności: plansza pełna kafli, żółw i ćma                ");
    return level;
}

void BM_RecountFullBoard(benchmark::State &state)
{
    const levelrecord::Level level = busyLevel();
    // The recount takes its codes as a QList<int>, copied once here outside the timed loop.
    const QList<int> codes(level.board.begin(), level.board.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::recount(codes, level.masks, 13));
}
BENCHMARK(BM_RecountFullBoard);

void BM_BuildRecord(benchmark::State &state)
{
    const levelrecord::Level level = busyLevel();
    for (auto _ : state)
        benchmark::DoNotOptimize(levelrecord::build(level));
}
BENCHMARK(BM_BuildRecord);

void BM_ParseRecord(benchmark::State &state)
{
    // The record to parse is one that build itself produced.
    const QByteArray record = levelrecord::build(busyLevel());
    for (auto _ : state)
        benchmark::DoNotOptimize(levelrecord::parse(record));
}
BENCHMARK(BM_ParseRecord);

} // namespace

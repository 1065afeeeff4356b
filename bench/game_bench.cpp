// Splicing the game and the test file, packing and unpacking an archive.
#include "benchfolder.h"
#include "game/gamelayout.h"
#include "game/splice.h"
#include "level/archive.h"
#include "level/fileio.h"
#include "level/paths.h"

#include <benchmark/benchmark.h>

namespace {

// The sample template, and the sample level in every slot.
struct GameInputs {
    // The game template read to exactly its head of gamelayout::kGameSize bytes, or an empty array
    // when that read gives nothing.
    QByteArray szablon;
    levelrecord::Records records;
    // Each of the three title lines is 20 characters wide, like the blank third line.
    titletext::Lines lines{QStringLiteral("TESMA ROREVEDERIR!  "), QStringLiteral("  WYPRAWY           "), QString(20, ' ')};

    GameInputs()
    {
        // The bytes are read into memory here, so the copied folder is needed only while the
        // constructor runs.
        const SampleCopy app;
        szablon = fileio::readExactHead(app.file(paths::kGameTemplate), gamelayout::kGameSize).value_or(QByteArray());
        // Slot 1's record is copied into every slot of the records.
        records.fill(fileio::readExactHead(app.file(paths::slotFile(1)), levelrecord::kSize).value_or(QByteArray()));
    }
};

void BM_GameSplice(benchmark::State &state)
{
    const GameInputs in;
    for (auto _ : state)
        benchmark::DoNotOptimize(splice::game(in.szablon, in.records, in.lines));
}
BENCHMARK(BM_GameSplice)->Unit(benchmark::kMicrosecond);

void BM_TestSplice(benchmark::State &state)
{
    const GameInputs in;
    for (auto _ : state)
        benchmark::DoNotOptimize(splice::test(in.szablon, in.records[0], in.lines[0]));
}
BENCHMARK(BM_TestSplice)->Unit(benchmark::kMicrosecond);

void BM_ArchivePack(benchmark::State &state)
{
    const GameInputs in;
    // The title is converted once, outside the loop, so only the packing is timed.
    const QByteArray title = titletext::toBytes(in.lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(archive::pack(title, in.records));
}
BENCHMARK(BM_ArchivePack)->Unit(benchmark::kMicrosecond);

void BM_ArchiveUnpack(benchmark::State &state)
{
    const GameInputs in;
    // A packed archive built outside the loop, so only the unpacking is timed.
    const QByteArray bytes = archive::pack(titletext::toBytes(in.lines), in.records);
    for (auto _ : state)
        benchmark::DoNotOptimize(archive::unpack(bytes));
}
BENCHMARK(BM_ArchiveUnpack)->Unit(benchmark::kMicrosecond);

} // namespace

// Reading the data files of the application folder.
#include "benchfolder.h"
#include "rules/kolory.h"
#include "rules/tilesets.h"

#include <benchmark/benchmark.h>

namespace {

// The three sheets are cut into tiles and the three colour files read, as at start-up.
void BM_LoadTileSetsAndColours(benchmark::State &state)
{
    const SampleCopy app;
    for (auto _ : state) {
        benchmark::DoNotOptimize(colours::WczytajKolory(app.path()));
        benchmark::DoNotOptimize(tilesets::WczytajZestawy(app.path()));
    }
}
BENCHMARK(BM_LoadTileSetsAndColours)->Unit(benchmark::kMillisecond);

} // namespace

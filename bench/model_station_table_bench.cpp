// Building the station table of a project that has none: the long line of 96
// geophones every 5 units moving one station per shot, each shot half-way between two
// geophones, so the table ends with about two stations per shot. Compare the times of
// the sizes: 10 times the shots should cost little more than 10 times the time. And
// appending records without elevations to such a table.
#include "bench/bench_headless.h"
#include "bench/bench_long_line.h"
#include "model/station_table.h"
#include "survey/spread_storage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPicks = kLongLinePicks;

Spread RollingSpread(int shots)
{
    Spread spread;
    MakeLongLine(spread, shots);
    return spread;
}

void BuildStationTableOfRollingSpread(benchmark::State& state)
{
    const Spread spread = RollingSpread(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LayeredModel model;
        int status = 0;
        BuildStationTable(spread, model, true, status);
        benchmark::DoNotOptimize(model.NTOPO);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (kPicks + 1));
}
BENCHMARK(BuildStationTableOfRollingSpread)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Appending to the line's table a spread whose records give no elevations: each of their
// positions asks the surface for its elevation, which should cost little more than the
// table's own search.
void AppendRecordsWithoutElevations(benchmark::State& state)
{
    const Spread surveyed = RollingSpread(static_cast<int>(state.range(0)));
    Spread bare = RollingSpread(static_cast<int>(state.range(0)));
    for (int s = 1; s <= bare.shotCount; ++s) {
        SpreadShot& shot = bare.shots(s);
        shot.shotElevation = 0;
        shot.shotInline += 1.0f; // a position the table lacks
        for (int i = 1; i <= shot.pickCount; ++i)
            shot.GEOLOCZ(i) = 0;
    }
    LayeredModel table;
    int status = 0;
    BuildStationTable(surveyed, table, true, status);
    for (auto _ : state) {
        LayeredModel model = table;
        BuildStationTable(bare, model, false, status);
        benchmark::DoNotOptimize(model.NTOPO);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (kPicks + 1));
}
BENCHMARK(AppendRecordsWithoutElevations)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}

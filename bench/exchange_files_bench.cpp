// The exchange files at survey size: a GRM file of 500 shots x 96 picks (about 50,000
// lines) written and read back (two passes, the station table rebuilt from every point),
// and 100,000 topography points in random order merged into a new station table (each
// insert shifts the stations above it).
#include "bench/bench_headless.h"
#include "bench/bench_long_line.h"
#include "exchange/grm_file_io.h"
#include "exchange/topography_import.h"
#include "survey/spread_storage.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

constexpr int kPicks = kLongLinePicks;

// The process id in the name keeps two benchmark runs at the same time from sharing a scratch file
// in the temporary directory.
std::string ScratchPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() /
            ("kestrail_bench_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

Spread RollingSpread(int shots)
{
    Spread spread;
    MakeLongLine(spread, shots);
    return spread;
}

// Stations 5 m apart from 0 to 5·(shots + 97) m, rising 0.01 per station, cover every geophone of
// the long line, whose last lies at 5·(shots + 96) m; for 500 shots that is 598 stations.
LayeredModel Surface(int shots)
{
    LayeredModel model;
    std::vector<StationPoint> points;
    for (int i = 0; i <= shots + kPicks + 1; ++i)
        points.push_back({5.0f * static_cast<float>(i), 100 + 0.01f * static_cast<float>(i)});
    MergeStations(model, points, StationMerge::KeepFirst);
    return model;
}

void WriteGrm(benchmark::State& state)
{
    const int shots = static_cast<int>(state.range(0));
    // The spread and surface are built before the loop, so only the write is timed.
    const Spread spread = RollingSpread(shots);
    const LayeredModel model = Surface(shots);
    const std::string path = ScratchPath("write.GRM");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteGrmFile(path, spread, model, false));
    std::filesystem::remove(path);
    // Each write carries shots × picks points, e.g. 500 × 96 = 48,000.
    state.SetItemsProcessed(state.iterations() * shots * kPicks);
}
BENCHMARK(WriteGrm)->Arg(500)->Unit(benchmark::kMillisecond);

void ReadGrm(benchmark::State& state)
{
    const int shots = static_cast<int>(state.range(0));
    const std::string path = ScratchPath("read.GRM");
    // The file is written once, untimed; each iteration reads it into a new spread, model and
    // plan, so no read starts from an earlier one's data.
    WriteGrmFile(path, RollingSpread(shots), Surface(shots), false);
    for (auto _ : state) {
        Spread spread;
        LayeredModel model;
        SurveyPlan plan;
        benchmark::DoNotOptimize(ReadGrmFile(path, spread, model, plan));
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * shots * kPicks);
}
BENCHMARK(ReadGrm)->Arg(500)->Unit(benchmark::kMillisecond);

void MergeUnsortedTopography(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<StationPoint> points;
    for (int i = 0; i < n; ++i)
        points.push_back({static_cast<float>(i), 100});
    // The fixed seed gives the same order on every run, so timings compare; the x values 0 to n −
    // 1 stay distinct.
    std::shuffle(points.begin(), points.end(), std::mt19937(7));
    ImportColumns columns;
    for (auto _ : state) {
        LayeredModel model;
        // A new model each iteration makes every merge start from an empty station table.
        benchmark::DoNotOptimize(StoreTopography(model, true, columns, points));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
// Two sizes, 10,000 and 100,000, show how the merge time grows with the number of points.
BENCHMARK(MergeUnsortedTopography)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}

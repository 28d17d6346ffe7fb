// Saving and loading a project of 200 shots with 96 picks each.
#include "bench/bench_headless.h"
#include "survey/project_file_io.h"
#include "survey/spread_storage.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kShots = 200;
constexpr int kPicks = 96;

struct Project {
    ProjectData project;
    ProjectFileServices services;
    std::string path;
    std::string lastFile;

    ProjectFileOutcome Run(const std::string& mode)
    {
        return ProjectFileIO(project, mode, path, lastFile, services);
    }
};

void FillSurvey(Spread& spread)
{
    int status = 0;
    AllocSpread(spread, kShots, status);
    spread.projectName = "BENCH";
    spread.shotCount = kShots;
    spread.pickCapacity = kPicks;
    spread.unitCaption = "(m)";
    for (int i = 1; i <= kShots; ++i) {
        SpreadShot& shot = spread.shots(i);
        AllocShotArrays(shot, kPicks, status);
        shot.pickCount = kPicks;
        shot.shotNumber = i;
        shot.shotInline = 2.5f * static_cast<float>(i);
        shot.traceKind = kTraceNone;
        shot.picksPresent = true;
        for (int j = 1; j <= kPicks; ++j) {
            shot.GEOLOC(j) = 5.0f * static_cast<float>(j);
            shot.OFFSETS(j) = shot.GEOLOC(j);
            shot.TRTIMES(j) = 0.4f * static_cast<float>(j);
        }
    }
}

std::string BenchFolder()
{
    auto dir = std::filesystem::temp_directory_path() / ("kestrail_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

void BM_SaveProject(benchmark::State& state)
{
    Project p;
    FillSurvey(p.project.spread);
    p.path = BenchFolder() + "/BENCH.KVQ";
    for (auto _ : state) {
        if (p.Run("SAVE") != ProjectFileOutcome::Ok)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State& state)
{
    Project saved;
    FillSurvey(saved.project.spread);
    saved.path = BenchFolder() + "/BENCH.KVQ";
    if (saved.Run("SAVE") != ProjectFileOutcome::Ok) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        Project p;
        p.path = saved.path;
        if (p.Run("LOAD") != ProjectFileOutcome::Ok)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}

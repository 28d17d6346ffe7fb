// Saving and loading a project of 200 to 20,000 shots with 96 picks each, next to a plain
// read and a plain write of the same bytes (one call each, through the system's
// descriptors, into and from a buffer made once and used again, so that neither pays for
// fresh memory). The projects are saved once, before anything is measured, and the
// system is given time to write them to disk. The benchmarks run in five interleaved
// rounds unless the command line says otherwise, each round every benchmark once in a
// random order, so that a change in the machine's load falls on a load and its plain read
// alike; the ratios of the medians are printed at the end, and every read reports the
// page faults it takes (pages touched for the first time since the process had them).
// The reads run in rounds of their own before the writes, so that no read is measured
// while the system writes back the files the saves left behind. The benchmark's folder
// is removed at the end.
#include "bench/bench_long_line.h"
#include "bench/bench_plain_read.h"
#include "bench/bench_ratios.h"
#include "survey/project_file_io.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path Folder;
// The saved project of each size read, by its shot count.
std::map<std::int64_t, std::string> Saved;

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

// The project of that many shots, saved; its path (empty when the save failed).
std::string SaveNewProject(int shots)
{
    Project p;
    MakeLongLine(p.project.spread, shots);
    p.project.spread.projectName = "BENCH" + std::to_string(shots);
    p.path = (Folder / (p.project.spread.projectName + ".KVQ")).string();
    return p.Run("SAVE") == ProjectFileOutcome::Ok ? p.path : std::string();
}

std::vector<char> FileBytes(const std::string& path)
{
    std::error_code error;
    std::vector<char> bytes(path.empty() ? 0 : std::filesystem::file_size(path, error));
    return !error && ReadWhole(path, bytes) ? bytes : std::vector<char>();
}

// Reports the page faults taken since faultsBefore, a mean per iteration.
void ReportPageFaults(benchmark::State& state, long faultsBefore)
{
    state.counters["faults"] = benchmark::Counter(static_cast<double>(PageFaults() - faultsBefore),
                                                  benchmark::Counter::kAvgIterations);
}

void PlainRead(benchmark::State& state)
{
    const std::string& path = Saved[state.range(0)];
    std::vector<char> bytes = FileBytes(path); // the buffer, already in use
    const long faults = PageFaults();
    for (auto _ : state) {
        if (bytes.empty() || !ReadWhole(path, bytes)) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    ReportPageFaults(state, faults);
}
BENCHMARK(PlainRead)->Arg(200)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A new project loaded from the file and released.
bool LoadNewProject(const std::string& path)
{
    Project p;
    p.path = path;
    return p.Run("LOAD") == ProjectFileOutcome::Ok;
}

// Each load into a new project, released after it, as a project opened after another was
// closed. One load before the rounds, untimed, so that the memory the other benchmarks'
// rounds left behind (blocks of other sizes) is not counted.
void LoadProject(benchmark::State& state)
{
    const std::string& path = Saved[state.range(0)];
    if (path.empty() || !LoadNewProject(path)) {
        state.SkipWithError("save or first load failed");
        return;
    }
    const long faults = PageFaults();
    for (auto _ : state)
        if (!LoadNewProject(path)) {
            state.SkipWithError("load failed");
            break;
        }
    ReportPageFaults(state, faults);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(LoadProject)->Arg(200)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same file loaded again and again over the project it loaded, as File > Open of a
// project replaces the open one. The first load and the first over it are untimed: the
// open project stays whole until the new one is complete, so the first load over it takes
// the memory of a second project once, and each load after it reuses what the one before
// released.
void ReloadProject(benchmark::State& state)
{
    Project p;
    p.path = Saved[state.range(0)];
    if (p.path.empty() || p.Run("LOAD") != ProjectFileOutcome::Ok ||
        p.Run("LOAD") != ProjectFileOutcome::Ok) {
        state.SkipWithError("save or first loads failed");
        return;
    }
    const long faults = PageFaults();
    for (auto _ : state)
        if (p.Run("LOAD") != ProjectFileOutcome::Ok) {
            state.SkipWithError("load failed");
            break;
        }
    ReportPageFaults(state, faults);
}
BENCHMARK(ReloadProject)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void PlainWrite(benchmark::State& state)
{
    const std::vector<char> bytes = FileBytes(Saved[state.range(0)]);
    const std::string path = (Folder / "PLAIN.KVQ").string();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool written =
            fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (fd >= 0)
            ::close(fd);
        if (bytes.empty() || !written) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
BENCHMARK(PlainWrite)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void SaveProject(benchmark::State& state)
{
    Project p;
    MakeLongLine(p.project.spread, static_cast<int>(state.range(0)));
    p.project.spread.projectName = "BENCH" + std::to_string(state.range(0));
    p.path = (Folder / (p.project.spread.projectName + ".KVQ")).string();
    for (auto _ : state)
        if (p.Run("SAVE") != ProjectFileOutcome::Ok) {
            state.SkipWithError("save failed");
            break;
        }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(p.path)));
}
BENCHMARK(SaveProject)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    Folder = std::filesystem::temp_directory_path() / ("kestrail_bench_project_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
    // Five interleaved rounds unless the command line says otherwise (its flags come later
    // and so win).
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=5";
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, interleaved, aggregates});
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;

    std::vector<BenchRatio> ratios;
    for (const char* shots : {"200", "1000", "5000", "20000"}) {
        ratios.push_back({std::string("load / plain read, ") + shots + " shots",
                          std::string("LoadProject/") + shots, std::string("PlainRead/") + shots});
        if (std::string(shots) != "200")
            ratios.push_back({std::string("reload / plain read, ") + shots + " shots",
                              std::string("ReloadProject/") + shots, std::string("PlainRead/") + shots});
        if (std::string(shots) != "20000")
            ratios.push_back({std::string("save / plain write, ") + shots + " shots",
                              std::string("SaveProject/") + shots, std::string("PlainWrite/") + shots});
    }
    const auto saveProjects = [] {
        for (const int shots : {200, 1000, 5000, 20000})
            Saved[shots] = SaveNewProject(shots);
        ::sync();
    };
    const int code =
        RunBenchmarksWithRatios(count, args.data(), ratios, saveProjects,
                                {"^(PlainRead|LoadProject|ReloadProject)/", "^(PlainWrite|SaveProject)/"});
    std::filesystem::remove_all(Folder);
    return code;
}

// Saving and loading a project of 200, 1000 and 5000 shots with 96 picks each, next to a
// plain read and a plain write of the same bytes (one call each, through the system's
// descriptors, into and from a buffer made once and used again, so that neither pays for
// fresh memory). The ratios of the medians are printed at the end. The benchmark's folder
// is removed at the end. The reads run first and the writes after them, each next to its
// plain counterpart, so that no read is measured while the system writes back the files
// the saves left behind.
#include "bench/bench_long_line.h"
#include "bench/bench_ratios.h"
#include "survey/project_file_io.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path Folder;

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

// The project of that many shots, saved once; its path.
std::string SavedProject(int shots)
{
    Project p;
    MakeLongLine(p.project.spread, shots);
    p.project.spread.projectName = "BENCH" + std::to_string(shots);
    p.path = (Folder / (p.project.spread.projectName + ".KVQ")).string();
    return p.Run("SAVE") == ProjectFileOutcome::Ok ? p.path : std::string();
}

// The plain read: the file into bytes, which it fills, in one call.
bool ReadWhole(const std::string& path, std::vector<char>& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool read = fd >= 0 && ::read(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0)
        ::close(fd);
    return read;
}

std::vector<char> FileBytes(const std::string& path)
{
    std::vector<char> bytes(std::filesystem::file_size(path));
    return ReadWhole(path, bytes) ? bytes : std::vector<char>();
}

void PlainRead(benchmark::State& state)
{
    const std::string path = SavedProject(static_cast<int>(state.range(0)));
    std::vector<char> bytes = FileBytes(path); // the buffer, already in use
    for (auto _ : state) {
        if (bytes.empty() || !ReadWhole(path, bytes)) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(PlainRead)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void LoadProject(benchmark::State& state)
{
    const std::string path = SavedProject(static_cast<int>(state.range(0)));
    if (path.empty()) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        Project p;
        p.path = path;
        if (p.Run("LOAD") != ProjectFileOutcome::Ok) {
            state.SkipWithError("load failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(LoadProject)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same file loaded again and again over the project it loaded, as File > Open of a
// project replaces the open one.
void ReloadProject(benchmark::State& state)
{
    Project p;
    p.path = SavedProject(static_cast<int>(state.range(0)));
    if (p.path.empty() || p.Run("LOAD") != ProjectFileOutcome::Ok) {
        state.SkipWithError("save or first load failed");
        return;
    }
    for (auto _ : state)
        if (p.Run("LOAD") != ProjectFileOutcome::Ok) {
            state.SkipWithError("load failed");
            break;
        }
}
BENCHMARK(ReloadProject)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void PlainWrite(benchmark::State& state)
{
    const std::vector<char> bytes = FileBytes(SavedProject(static_cast<int>(state.range(0))));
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
    std::vector<BenchRatio> ratios;
    for (const char* shots : {"200", "1000", "5000"}) {
        ratios.push_back({std::string("load / plain read, ") + shots + " shots",
                          std::string("LoadProject/") + shots, std::string("PlainRead/") + shots});
        if (std::string(shots) != "200")
            ratios.push_back({std::string("reload / plain read, ") + shots + " shots",
                              std::string("ReloadProject/") + shots, std::string("PlainRead/") + shots});
        ratios.push_back({std::string("save / plain write, ") + shots + " shots",
                          std::string("SaveProject/") + shots, std::string("PlainWrite/") + shots});
    }
    const int code = RunBenchmarksWithRatios(argc, argv, ratios);
    std::filesystem::remove_all(Folder);
    return code;
}

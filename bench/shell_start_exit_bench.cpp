// The whole program, started headless on a project and ended by an event script that
// chooses Exit at once: on a 1000-shot project (96 picks each, saved with its station table
// before the runs) and on the example survey. Each run is a process of its own, timed on
// the wall clock: start-up, the project's load, the first drawing and the exit.
#include "bench/bench_headless.h"
#include "bench/bench_long_line.h"
#include "model/station_table.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::filesystem::path Folder;

std::string PathIn(const char* name)
{
    return (Folder / name).string();
}

// Runs the program on a project, with a transcript when one is named; false when it did
// not end as the script leads it.
bool StartAndExit(const std::string& project, const std::string& transcript = {})
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("KESTRAIL_SCRIPT", PathIn("exit.txt").c_str(), 1);
        ::setenv("KESTRAIL_INI", PathIn("Kestrail.INI").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!transcript.empty())
            ::setenv("KESTRAIL_TRANSCRIPT", transcript.c_str(), 1);
        ::execl(KESTRAIL_EXE, KESTRAIL_EXE, project.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether a run opened the project (its name in the title) and said nothing else.
bool OpensCleanly(const std::string& project, const std::string& name)
{
    const std::string transcript = PathIn("transcript.txt");
    if (!StartAndExit(project, transcript))
        return false;
    std::ifstream in(transcript);
    bool titled = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("message"))
            return false;
        titled = titled || (line.starts_with("title 0") && line.ends_with("[" + name + "]"));
    }
    return titled;
}

void Run(benchmark::State& state, const std::string& project, const std::string& name)
{
    if (!OpensCleanly(project, name)) {
        state.SkipWithError("the program did not open the project cleanly");
        return;
    }
    for (auto _ : state)
        if (!StartAndExit(project)) {
            state.SkipWithError("the program did not end by the script's Exit");
            break;
        }
}

void Example(benchmark::State& state)
{
    Run(state, KESTRAIL_EXAMPLE, "example");
}
BENCHMARK(Example)->UseRealTime()->Unit(benchmark::kMillisecond);

void Project1000Shots(benchmark::State& state)
{
    Run(state, PathIn("LINE1000.KVQ"), "LINE1000");
}
BENCHMARK(Project1000Shots)->UseRealTime()->Unit(benchmark::kMillisecond);

bool SaveLongLine()
{
    MainState project;
    MakeLongLine(project.project.spread, 1000);
    project.project.spread.projectName = "LINE1000"; // saved under its own name
    int status = 0;
    BuildStationTable(project.project.spread, project.project.model, true, status);
    RescaleMainFrames(project);
    project.ProjectPath = PathIn("LINE1000.KVQ");
    return status == 0 && RunProjectFile(project, "SAVE") == ProjectFileOutcome::Ok;
}

} // namespace

int main(int argc, char** argv)
{
    Folder = std::filesystem::temp_directory_path() / ("kestrail_bench_start_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
    std::ofstream(PathIn("exit.txt")) << "# Exit\ncommand 40007\n";
    // The project's settings and last file go into the folder too, never the user's own.
    ::setenv("KESTRAIL_INI", PathIn("Kestrail.INI").c_str(), 1);
    const int code = RunBenchmarksHeadless(argc, argv, [] {
        if (!SaveLongLine())
            std::fprintf(stderr, "the 1000-shot project could not be saved\n");
    });
    std::filesystem::remove_all(Folder);
    return code;
}

// The loads of a session one by one: a project of 1000, 5000 or 20,000 shots x 96 picks
// loaded six times in a row over the open project (`ProjectFileIO` "LOAD", as File > Open
// of the same file again and again), each load timed and its page faults counted on its
// own (getrusage minor and major faults, pages the process touches for the first time),
// next to a plain read of the same bytes into a buffer already in use. Every sequence runs
// in a new process of this program, as a session would, after a SEG-Y read of 0, 12, 100
// or 300 MB (SEGYIN, its record released before the first load) in that process. The
// sequences run in rounds, each round every sequence once in a random order, so that a
// change in the machine's load falls on all alike; the medians over the rounds are
// printed, each load of the sequence in a column of its own.
//
//   survey_load_sequence_bench [--rounds=N] [--loads=N] [--shots=1000,5000] [--trace_mb=0,100]
//
// A Google Benchmark program only by its build: it runs none of that library's benchmarks.
#include "bench/bench_long_line.h"
#include "bench/bench_plain_read.h"
#include "bench/bench_segy_file.h"
#include "kit/kit_app.h"
#include "resources/resources.h"
#include "survey/project_file_io.h"
#include "tracefiles/segy_reader.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPlainReads = 5;

double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The processor time of this process so far, user and system, ms: steadier than the real
// time on a machine that others load, and counting the system's copy of the file.
double CpuNow()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

std::vector<int> Numbers(const std::string& list)
{
    std::vector<int> numbers;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        numbers.push_back(std::atoi(item.c_str()));
    return numbers;
}

std::string ProjectPath(const std::filesystem::path& folder, int shots)
{
    return (folder / ("BENCH" + std::to_string(shots) + ".KVQ")).string();
}

std::string TracePath(const std::filesystem::path& folder, int megabytes)
{
    return (folder / ("TRACES" + std::to_string(megabytes) + ".sgy")).string();
}

bool SaveProject(const std::string& path, int shots)
{
    ProjectData project;
    ProjectFileServices services;
    MakeLongLine(project.spread, shots);
    project.spread.projectName = "BENCH" + std::to_string(shots);
    std::string projectPath = path;
    std::string lastFile;
    return ProjectFileIO(project, "SAVE", projectPath, lastFile, services) == ProjectFileOutcome::Ok;
}

// A SEG-Y file of about megabytes MB: traces of 25,000 IEEE floats.
bool WriteSegy(const std::string& path, int megabytes)
{
    return WriteBenchSegy(path, std::max(1, megabytes * 10), 25000, 5);
}

// One sequence, in this process: prints "plain <ms> <cpu ms>" and a "load <ms> <cpu ms>
// <faults>" line per load; false when a read or load failed.
bool RunSequence(const std::string& project, const std::string& traces, int loads)
{
    if (!traces.empty()) {
        TraceRecord rec;
        std::int32_t record = 0;
        std::int32_t status = 0;
        SEGYIN(rec, traces, record, status, true, TraceFilePrompts{});
        if (status != 0)
            return false;
    }
    std::error_code error;
    std::vector<char> bytes(std::filesystem::file_size(project, error));
    if (error || !ReadWhole(project, bytes)) // the buffer, in use before the timed reads
        return false;
    std::vector<double> plain;
    std::vector<double> plainCpu;
    for (int i = 0; i < kPlainReads; ++i) {
        const double start = Now();
        const double startCpu = CpuNow();
        if (!ReadWhole(project, bytes))
            return false;
        plainCpu.push_back(CpuNow() - startCpu);
        plain.push_back(Now() - start);
    }
    std::printf("plain %.4f %.4f\n", Median(plain), Median(plainCpu));
    ProjectData open;
    ProjectFileServices services;
    std::string path = project;
    std::string lastFile;
    for (int i = 0; i < loads; ++i) {
        const long faults = PageFaults();
        const double start = Now();
        const double startCpu = CpuNow();
        const bool loaded = ProjectFileIO(open, "LOAD", path, lastFile, services) == ProjectFileOutcome::Ok;
        const double cpu = CpuNow() - startCpu;
        const double ms = Now() - start;
        if (!loaded)
            return false;
        std::printf("load %.4f %.4f %ld\n", ms, cpu, PageFaults() - faults);
    }
    return true;
}

struct Figures {
    std::vector<double> plain;
    std::vector<double> plainCpu;
    std::vector<std::vector<double>> ms;     // by load
    std::vector<std::vector<double>> cpu;    // by load
    std::vector<std::vector<double>> faults; // by load
};

// Runs one sequence in a new process of this program and adds its figures.
bool RunChild(const std::string& self, const std::filesystem::path& folder, int shots, int megabytes, int loads,
              Figures& figures)
{
    const std::string command = "'" + self + "' --child --folder='" + folder.string() +
                                "' --shots=" + std::to_string(shots) + " --trace_mb=" + std::to_string(megabytes) +
                                " --loads=" + std::to_string(loads);
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return false;
    figures.ms.resize(loads);
    figures.cpu.resize(loads);
    figures.faults.resize(loads);
    char line[256];
    int load = 0;
    while (std::fgets(line, sizeof line, pipe)) {
        double ms = 0;
        double cpu = 0;
        long faults = 0;
        if (std::sscanf(line, "plain %lf %lf", &ms, &cpu) == 2) {
            figures.plain.push_back(ms);
            figures.plainCpu.push_back(cpu);
        } else if (load < loads && std::sscanf(line, "load %lf %lf %ld", &ms, &cpu, &faults) == 3) {
            figures.ms[load].push_back(ms);
            figures.cpu[load].push_back(cpu);
            figures.faults[load++].push_back(static_cast<double>(faults));
        }
    }
    return ::pclose(pipe) == 0 && load == loads;
}

std::string Option(int argc, char** argv, const std::string& name, const std::string& otherwise)
{
    const std::string prefix = "--" + name + "=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(prefix, 0) == 0)
            return std::string(argv[i]).substr(prefix.size());
    return otherwise;
}

bool Flag(int argc, char** argv, const std::string& name)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--" + name)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const int loads = std::max(1, std::atoi(Option(argc, argv, "loads", "6").c_str()));
    if (Flag(argc, argv, "child")) {
        const std::filesystem::path folder = Option(argc, argv, "folder", "");
        const int shots = std::atoi(Option(argc, argv, "shots", "0").c_str());
        const int megabytes = std::atoi(Option(argc, argv, "trace_mb", "0").c_str());
        return KitRunHeadless(argc, argv, [&] {
            RegisterProgramResources();
            const bool ran = RunSequence(ProjectPath(folder, shots),
                                         megabytes > 0 ? TracePath(folder, megabytes) : std::string(), loads);
            std::fflush(stdout);
            return ran ? 0 : 1;
        });
    }

    const int rounds = std::max(1, std::atoi(Option(argc, argv, "rounds", "5").c_str()));
    const std::vector<int> shotCounts = Numbers(Option(argc, argv, "shots", "1000,5000,20000"));
    const std::vector<int> traceSizes = Numbers(Option(argc, argv, "trace_mb", "0,12,100,300"));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kestrail_bench_sequence_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

    int code = KitRunHeadless(argc, argv, [&] {
        for (const int shots : shotCounts)
            if (!SaveProject(ProjectPath(folder, shots), shots))
                return 1;
        for (const int megabytes : traceSizes)
            if (megabytes > 0 && !WriteSegy(TracePath(folder, megabytes), megabytes))
                return 1;
        ::sync();
        return 0;
    });
    std::map<std::pair<int, int>, Figures> figures;
    std::vector<std::pair<int, int>> runs;
    for (const int shots : shotCounts)
        for (const int megabytes : traceSizes)
            runs.emplace_back(shots, megabytes);
    std::mt19937 random(std::random_device{}());
    for (int round = 0; code == 0 && round < rounds; ++round) {
        std::shuffle(runs.begin(), runs.end(), random);
        for (const auto& [shots, megabytes] : runs)
            if (!RunChild(self, folder, shots, megabytes, loads, figures[{shots, megabytes}])) {
                std::fprintf(stderr, "the sequence of %d shots after %d MB failed\n", shots, megabytes);
                code = 1;
                break;
            }
    }
    if (code == 0) {
        std::printf("Medians of %d rounds, each sequence in a new process: each load in turn, its real and CPU\n"
                    "time (ms), its page faults, and its times over the plain read's\n",
                    rounds);
        const auto row = [loads](const char* label, const std::vector<std::vector<double>>& values, double over,
                                 const char* format) {
            std::printf("  %-11s", label);
            for (int i = 0; i < loads; ++i)
                std::printf(format, Median(values[i]) / over);
            std::printf("\n");
        };
        for (const int shots : shotCounts)
            for (const int megabytes : traceSizes) {
                const Figures& f = figures[{shots, megabytes}];
                const double plain = Median(f.plain);
                const double plainCpu = Median(f.plainCpu);
                std::printf("\n%6d shots, after %3d MB of traces: plain read %.3f ms real, %.3f ms CPU\n", shots,
                            megabytes, plain, plainCpu);
                std::printf("  %-11s", "load");
                for (int i = 0; i < loads; ++i)
                    std::printf(" %8d", i + 1);
                std::printf("\n");
                row("ms real", f.ms, 1.0, " %8.3f");
                row("ms CPU", f.cpu, 1.0, " %8.3f");
                row("faults", f.faults, 1.0, " %8.0f");
                if (plain > 0 && plainCpu > 0) {
                    row("/ read real", f.ms, plain, " %8.2f");
                    row("/ read CPU", f.cpu, plainCpu, " %8.2f");
                }
            }
    }
    std::filesystem::remove_all(folder);
    return code;
}

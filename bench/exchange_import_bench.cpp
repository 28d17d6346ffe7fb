// Spread import and the flat and ASCII tables at survey size: a spread created from 100
// SEG-2 records of 96 traces (each file read twice by design; the picker is a plain
// threshold here, the shot library's picker is measured on its own), a flat travel-time
// file of 200,000 lines and 2,000 shots, and 1000 traces x 4000 samples as an ASCII table.
#include "bench/bench_headless.h"
#include "exchange/ascii_trace_output.h"
#include "exchange/flat_times.h"
#include "exchange/import_spread.h"
#include "resources/dialogs.h"
#include "tracefiles/seg2_writer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// One directory per process; each call creates it if it is missing, and main removes it whole at
// the end.
std::filesystem::path Scratch()
{
    const auto dir = std::filesystem::temp_directory_path() / ("kestrail_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Geophones 5 m apart from 0 m, the shot at 2.5 m × number, and every sample a small sine until it
// turns a thousand times louder.
TraceRecord Shot(int traces, int samples, int number)
{
    TraceRecord rec;
    rec.NTRACE = traces;
    rec.NSAMP = samples;
    std::int32_t status = 0;
    AllocTraceRecord(rec, status);
    rec.SAMPINT = 0.25f;
    rec.SHOTNUM = number;
    rec.SHOTX = 2.5f * static_cast<float>(number);
    for (int i = 1; i <= traces; ++i) {
        rec.GEOLOC(i) = 5.0f * static_cast<float>(i - 1);
        rec.SHOTLOCX(i) = rec.SHOTX;
        for (int k = 1; k <= samples; ++k)
            rec.TRACES(k, i) = std::sin(0.05f * static_cast<float>(k * i)) * (k > 40 + i ? 1000.0f : 1.0f);
        rec.TRACEMAX(i) = 1000.0f;
    }
    return rec;
}

void CreateSpreadFromSeg2(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    std::vector<std::string> paths;
    for (int f = 1; f <= files; ++f) {
        paths.push_back((Scratch() / ("shot" + std::to_string(f) + ".sg2")).string());
        // The files are written once before the loop, so only the import is timed.
        SEG2OUT(Shot(96, 1000, f), paths.back(), false, 1, true, false);
    }
    ImportSpreadServices services;
    // The first sample, counted from 1, whose magnitude exceeds level × scale, or 0 when none
    // does; the other arguments are ignored.
    services.simplePick = [](std::span<const float> x, float scale, float, float level, int) {
        for (std::size_t k = 0; k < x.size(); ++k)
            if (std::fabs(x[k]) > level * scale)
                return static_cast<int>(k) + 1;
        return 0;
    };
    for (auto _ : state) {
        Spread spread;
        LayeredModel model;
        // A new spread and model each iteration, so every import starts empty.
        benchmark::DoNotOptimize(ImportTraceFiles(spread, model, paths, kImportTraceFiles, true, services));
    }
    for (const std::string& p : paths)
        std::filesystem::remove(p);
    state.SetItemsProcessed(state.iterations() * files);
}
BENCHMARK(CreateSpreadFromSeg2)->Arg(100)->Unit(benchmark::kMillisecond);

void ImportFlatFile(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const int shots = static_cast<int>(state.range(1));
    const std::string path = (Scratch() / "flat.DAT").string();
    {
        // The block closes the stream, so the file is complete before the timed reads.
        std::ofstream out(path);
        out << "  Shot Nr.;Shot Station;Receiver Station;First Break (millisec)\n";
        for (int i = 0; i < lines; ++i) {
            const int s = i / (lines / shots) + 1;
            // Receivers repeat every 100 lines from 0 to 495 m, with times from 10 to 109 ms.
            out << FlatTimeLine(s, 2.5f * static_cast<float>(s), 5.0f * static_cast<float>(i % 100),
                                10.0f + static_cast<float>(i % 100), false)
                << '\n';
        }
    }
    for (auto _ : state) {
        Spread spread;
        LayeredModel model;
        benchmark::DoNotOptimize(ImportFlatTimesFile(path, {}, spread, model));
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(ImportFlatFile)->Args({200000, 2000})->Unit(benchmark::kMillisecond);

void WriteAsciiTable(benchmark::State& state)
{
    // 1000 traces of 4000 samples, built once, untimed.
    const TraceRecord rec = Shot(static_cast<int>(state.range(0)), 4000, 1);
    const std::string path = (Scratch() / "table.DAT").string();
    const AsciiTraceOutputOptions options{1, true, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteAsciiTraces(path, rec, 0, options, false));
    // The size of the last file written gives the bytes per iteration; it is read before the file
    // is removed.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}
BENCHMARK(WriteAsciiTable)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The program's dialogs are registered once the kit is up, before the first benchmark.
    const int code = RunBenchmarksHeadless(argc, argv, [] { RegisterProgramDialogs(); });
    // Removed after the kit has returned, with every file the benchmarks left in it.
    std::filesystem::remove_all(Scratch());
    return code;
}

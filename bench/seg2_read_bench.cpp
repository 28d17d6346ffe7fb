// Reading SEG-2 files with SEG2IN: a 96-trace field record (2048 float samples a trace)
// and a 100 MB file (1000 traces of 25,000 16-bit samples), each against a plain read of
// the same bytes. All figures are reported as bytes per second.
#include "bench/bench_headless.h"
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "kit/kit_app.h"
#include "support/binary_file.h"
#include "tracefiles/seg2_reader.h"
#include "tracefiles/seg2_writer.h"

namespace {

struct BenchFile {
    int traces;
    int samples;
    int format; // as SEG2OUT takes it
    std::string path;
    std::int64_t bytes = 0;
};

BenchFile files[] = {{96, 2048, 1, {}}, {1000, 25000, 3, {}}};

void MakeFile(BenchFile& f)
{
    TraceRecord rec;
    rec.NTRACE = f.traces;
    rec.NSAMP = f.samples;
    std::int32_t st = 0;
    AllocTraceRecord(rec, st);
    rec.SAMPINT = 0.25f;
    for (int i = 1; i <= f.traces; ++i) {
        rec.GEOLOC(i) = static_cast<float>(i);
        for (int k = 1; k <= f.samples; ++k)
            rec.TRACES(k, i) = static_cast<float>((k * 37 + i) % 2001 - 1000);
    }
    SEG2OUT(rec, f.path, false, f.format, false, false);
    const int h = BinOpenRead(f.path);
    std::int64_t pos = 0;
    std::vector<char> chunk(1 << 20);
    while (BinRead(h, chunk.data(), static_cast<std::int64_t>(chunk.size())) == 0)
        ;
    BinSkip(h, 0, pos);
    BinClose(h);
    f.bytes = pos;
}

void BM_Seg2in(benchmark::State& state)
{
    const BenchFile& f = files[state.range(0)];
    for (auto _ : state) {
        TraceRecord rec;
        std::int32_t status = 0;
        SEG2IN(rec, f.path, status, false);
        if (status != 0 || rec.NTRACE != f.traces)
            state.SkipWithError("SEG2IN failed");
        benchmark::DoNotOptimize(rec.TRACES.data());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
BENCHMARK(BM_Seg2in)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& state)
{
    const BenchFile& f = files[state.range(0)];
    std::vector<char> buffer(static_cast<std::size_t>(f.bytes));
    for (auto _ : state) {
        const int handle = BinOpenRead(f.path);
        if (BinRead(handle, buffer.data(), f.bytes) != 0)
            state.SkipWithError("short read");
        BinClose(handle);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
BENCHMARK(BM_PlainRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const std::string base = "/tmp/kestrail-seg2-bench-" + std::to_string(::getpid());
    const int result = RunBenchmarksHeadless(argc, argv, [&] {
        for (int k = 0; k < 2; ++k) {
            files[k].path = base + "-" + std::to_string(k) + ".sg2";
            MakeFile(files[k]);
        }
    });
    for (const BenchFile& f : files)
        std::remove(f.path.c_str());
    return result;
}

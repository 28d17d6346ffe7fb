// Reading a 100 MB SEG-Y file with SEGYIN, with segyio's C library (two ways) and with a
// plain read of the same bytes, in one run: 1000 traces of 25,000 samples as IEEE floats
// (format 5) and as IBM floats (format 1), both big-endian, and 30,000 short IEEE traces. The
// program's resources are registered, so the progress dialog SEGYIN shows is measured
// too. Prints the ratios of the median times at the end.
#include "bench/bench_ratios.h"
#include "bench/bench_segy_file.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <segyio/segy.h>

#include "resources/resources.h"
#include "support/binary_file.h"
#include "support/sample_formats.h"
#include "tracefiles/segy_headers.h"
#include "tracefiles/segy_reader.h"

namespace {

struct BenchFile {
    const char* label;
    int traces;
    int samples;
    int format;
    std::string path;

    std::int64_t Bytes() const
    {
        return kSegyFileHeaderBytes +
               static_cast<std::int64_t>(traces) * (kSegyTraceHeaderBytes + 4 * samples);
    }
};

BenchFile files[] = {
    {"format 5, 1000 x 25,000", 1000, 25000, 5, {}},
    {"format 1, 1000 x 25,000", 1000, 25000, 1, {}},
    {"format 5, 30,000 x 833", 30000, 833, 5, {}},
};

bool MakeFile(const BenchFile& b)
{
    return WriteBenchSegy(b.path, b.traces, b.samples, b.format);
}

void BM_Segyin(benchmark::State& state)
{
    const BenchFile& b = files[state.range(0)];
    for (auto _ : state) {
        TraceRecord rec;
        std::int32_t record = 0;
        std::int32_t status = 0;
        SEGYIN(rec, b.path, record, status, true, TraceFilePrompts{});
        if (status != 0 || rec.NTRACE != b.traces)
            state.SkipWithError("SEGYIN failed");
        benchmark::DoNotOptimize(rec.TRACES.data());
    }
    state.SetBytesProcessed(state.iterations() * b.Bytes());
}
BENCHMARK(BM_Segyin)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// segyio as its own programs read a whole file: every trace's header and samples into one
// buffer made once (as the plain read's is). Its samples are converted to native floats
// each right after its read, while they are still in the cache (segyio at its fastest),
// or all at once after the last trace, a second pass over the whole buffer.
enum class SegyioConversion { kPerTrace, kAtEnd };

template <SegyioConversion conversion> void BM_Segyio(benchmark::State& state)
{
    const BenchFile& b = files[state.range(0)];
    std::vector<float> traces(static_cast<std::size_t>(b.traces) * b.samples);
    char th[SEGY_TRACE_HEADER_SIZE];
    for (auto _ : state) {
        segy_file* fp = segy_open(b.path.c_str(), "rb");
        char bin[SEGY_BINARY_HEADER_SIZE];
        int err = fp ? segy_binheader(fp, bin) : SEGY_FOPEN_ERROR;
        const int format = segy_format(bin);
        const int samples = segy_samples(bin);
        const long trace0 = segy_trace0(bin);
        const int bsize = segy_trsize(format, samples);
        int count = 0;
        if (err == SEGY_OK)
            err = segy_traces(fp, &count, trace0, bsize);
        for (int t = 0; err == SEGY_OK && t < count; ++t) {
            float* trace = traces.data() + static_cast<std::size_t>(t) * samples;
            err = segy_traceheader(fp, t, th, trace0, bsize);
            if (err == SEGY_OK)
                err = segy_readtrace(fp, t, trace, trace0, bsize);
            if (err == SEGY_OK && conversion == SegyioConversion::kPerTrace)
                err = segy_to_native(format, samples, trace);
        }
        if (err == SEGY_OK && conversion == SegyioConversion::kAtEnd)
            err = segy_to_native(format, static_cast<long long>(count) * samples, traces.data());
        if (fp)
            segy_close(fp);
        if (err != SEGY_OK || count != b.traces)
            state.SkipWithError("segyio failed");
        benchmark::DoNotOptimize(traces.data());
    }
    state.SetBytesProcessed(state.iterations() * b.Bytes());
}
void BM_SegyioPerTrace(benchmark::State& state)
{
    BM_Segyio<SegyioConversion::kPerTrace>(state);
}
void BM_SegyioAtEnd(benchmark::State& state)
{
    BM_Segyio<SegyioConversion::kAtEnd>(state);
}
BENCHMARK(BM_SegyioPerTrace)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegyioAtEnd)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& state)
{
    const BenchFile& b = files[state.range(0)];
    std::vector<char> buffer(b.Bytes());
    for (auto _ : state) {
        const int handle = BinOpenRead(b.path);
        const std::int64_t shortfall = BinRead(handle, buffer.data(), b.Bytes());
        BinClose(handle);
        if (shortfall != 0)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * b.Bytes());
}
BENCHMARK(BM_PlainRead)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const std::string base = "/tmp/kestrail-segy-bench-" + std::to_string(::getpid());
    std::vector<BenchRatio> ratios;
    for (int k = 0; k < 3; ++k) {
        files[k].path = base + "-" + std::to_string(k) + ".sgy";
        MakeFile(files[k]);
        const std::string arg = "/" + std::to_string(k);
        ratios.push_back(
            {std::string("SEGYIN / plain read, ") + files[k].label, "BM_Segyin" + arg, "BM_PlainRead" + arg});
        ratios.push_back({std::string("SEGYIN / segyio per trace, ") + files[k].label, "BM_Segyin" + arg,
                          "BM_SegyioPerTrace" + arg});
        ratios.push_back({std::string("SEGYIN / segyio at the end, ") + files[k].label, "BM_Segyin" + arg,
                          "BM_SegyioAtEnd" + arg});
    }
    const int result = RunBenchmarksWithRatios(argc, argv, ratios, RegisterProgramResources);
    for (const BenchFile& b : files)
        std::remove(b.path.c_str());
    return result;
}

// Reading a 100 MB SEG-Y file (1000 traces of 25,000 IEEE samples, big-endian) with
// SEGYIN, against a plain read of the same bytes: the reader should run near the speed
// of the file itself. Both figures are reported as bytes per second.
#include "bench/bench_headless.h"
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "kit/kit_app.h"
#include "support/binary_file.h"
#include "tracefiles/segy_headers.h"
#include "tracefiles/segy_reader.h"

namespace {

constexpr int kTraces = 1000;
constexpr int kSamples = 25000;

std::string benchFile;

void MakeFile()
{
    std::FILE* f = std::fopen(benchFile.c_str(), "wb");
    std::vector<unsigned char> header(kSegyFileHeaderBytes, 0x40);
    unsigned char* bin = header.data() + kSegyTextBytes;
    std::fill(bin, bin + kSegyBinaryBytes, 0);
    SegyPut16(bin, kSegyBinDataTraces, kTraces);
    SegyPut16(bin, kSegyBinInterval, 250);
    SegyPut16(bin, kSegyBinSamples, kSamples);
    SegyPut16(bin, kSegyBinFormat, 5);
    SwapSegyBinaryHeader(bin);
    std::fwrite(header.data(), 1, header.size(), f);
    std::vector<float> samples(kSamples);
    for (int t = 1; t <= kTraces; ++t) {
        unsigned char th[kSegyTraceHeaderBytes] = {};
        SegyPut32(th, kSegyTrLineSequence, t);
        SegyPut32(th, kSegyTrReceiverX, 100 * t);
        SegyPut16(th, kSegyTrSamples, kSamples);
        SegyPut16(th, kSegyTrInterval, 250);
        SwapSegyTraceHeader(th);
        std::fwrite(th, 1, sizeof th, f);
        for (int k = 0; k < kSamples; ++k)
            samples[k] = static_cast<float>((k * 37 + t) % 2001 - 1000);
        SwapBytes4(samples.data(), kSamples);
        std::fwrite(samples.data(), 4, samples.size(), f);
    }
    std::fclose(f);
}

std::int64_t FileBytes()
{
    return kSegyFileHeaderBytes + static_cast<std::int64_t>(kTraces) * (kSegyTraceHeaderBytes + 4 * kSamples);
}

void BM_SegyinRead(benchmark::State& state)
{
    for (auto _ : state) {
        TraceRecord rec;
        std::int32_t record = 0;
        std::int32_t status = 0;
        SEGYIN(rec, benchFile, record, status, true, TraceFilePrompts{});
        if (status != 0 || rec.NTRACE != kTraces)
            state.SkipWithError("SEGYIN failed");
        benchmark::DoNotOptimize(rec.TRACES.data());
    }
    state.SetBytesProcessed(state.iterations() * FileBytes());
}
BENCHMARK(BM_SegyinRead)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& state)
{
    std::vector<char> buffer(FileBytes());
    for (auto _ : state) {
        const int handle = BinOpenRead(benchFile);
        const std::int64_t shortfall = BinRead(handle, buffer.data(), FileBytes());
        BinClose(handle);
        if (shortfall != 0)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * FileBytes());
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchFile = "/tmp/kestrail-segy-bench-" + std::to_string(::getpid()) + ".sgy";
    MakeFile();
    const int result = RunBenchmarksHeadless(argc, argv);
    std::remove(benchFile.c_str());
    return result;
}

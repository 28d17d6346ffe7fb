// Reading SEG-2 files with SEG2IN against a plain read of the same bytes, in one run: the
// real field records of the tests (96 traces x 2048 samples, 60 x 4096, 24 x 4000, all
// 32-bit floats with a dozen descriptor strings a trace) and a 100 MB synthetic record
// (1000 traces of 25,000 32-bit floats) that SEG2OUT writes. The program's resources are
// registered, so the progress dialog SEG2IN shows is measured too. Prints the ratios of
// the median times at the end.
#include "bench/bench_ratios.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "kit/kit_files.h"
#include "resources/resources.h"
#include "support/binary_file.h"
#include "tracefiles/seg2_reader.h"
#include "tracefiles/seg2_writer.h"

#ifndef KESTRAIL_TESTDATA
#error "KESTRAIL_TESTDATA names the tests' data folder"
#endif

namespace {

struct BenchFile {
    const char* label;
    int traces;
    std::string path;
    std::int64_t bytes = 0;
};

BenchFile files[] = {
    {"formikoj 96 x 2048", 96, KESTRAIL_TESTDATA "/formikoj/Shot_01001.sg2"},
    {"pyrefra 60 x 4096", 60, KESTRAIL_TESTDATA "/pyrefra/Rec_00001.seg2"},
    {"refrapy 24 x 4000", 24, KESTRAIL_TESTDATA "/refrapy/field_example_02/1.dat"},
    {"synthetic 1000 x 25,000 (100 MB)", 1000, {}},
};
constexpr int kSynthetic = 3;

void MakeSynthetic(BenchFile& f)
{
    TraceRecord rec;
    rec.NTRACE = f.traces;
    rec.NSAMP = 25000;
    std::int32_t st = 0;
    AllocTraceRecord(rec, st);
    rec.SAMPINT = 0.25f;
    for (int i = 1; i <= rec.NTRACE; ++i) {
        rec.GEOLOC(i) = static_cast<float>(i);
        for (int k = 1; k <= rec.NSAMP; ++k)
            rec.TRACES(k, i) = static_cast<float>((k * 37 + i) % 2001 - 1000) * 0.125f;
    }
    SEG2OUT(rec, f.path, false, 1, true, false); // 32-bit floats
}

std::int64_t FileBytes(const std::string& path)
{
    const int handle = BinOpenRead(path);
    if (handle < 0)
        return 0;
    const std::int64_t bytes = IFileSize(handle);
    BinClose(handle);
    return bytes;
}

// One SEG2IN of the file into rec, an error for the run when it fails.
void ReadInto(benchmark::State& state, const BenchFile& f, TraceRecord& rec)
{
    std::int32_t status = 0;
    SEG2IN(rec, f.path, status, true);
    if (status != 0 || rec.NTRACE != f.traces)
        state.SkipWithError("SEG2IN failed");
    benchmark::DoNotOptimize(rec.TRACES.data());
}

void BM_Seg2in(benchmark::State& state)
{
    const BenchFile& f = files[state.range(0)];
    for (auto _ : state) {
        TraceRecord rec;
        ReadInto(state, f, rec);
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
BENCHMARK(BM_Seg2in)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One record read into again and again, as the program reads shot after shot.
void BM_Seg2inSameRecord(benchmark::State& state)
{
    const BenchFile& f = files[state.range(0)];
    TraceRecord rec;
    for (auto _ : state)
        ReadInto(state, f, rec);
    state.SetBytesProcessed(state.iterations() * f.bytes);
}
BENCHMARK(BM_Seg2inSameRecord)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PlainRead)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    files[kSynthetic].path = "/tmp/kestrail-seg2-bench-" + std::to_string(::getpid()) + ".sg2";
    std::vector<BenchRatio> ratios;
    for (int k = 0; k < 4; ++k) {
        const std::string arg = "/" + std::to_string(k);
        ratios.push_back(
            {std::string("SEG2IN / plain read, ") + files[k].label, "BM_Seg2in" + arg, "BM_PlainRead" + arg});
    }
    for (int k = 0; k < 4; ++k) {
        const std::string arg = "/" + std::to_string(k);
        ratios.push_back({std::string("SEG2IN same record / plain read, ") + files[k].label,
                          "BM_Seg2inSameRecord" + arg, "BM_PlainRead" + arg});
    }
    const int result = RunBenchmarksWithRatios(argc, argv, ratios, [] {
        RegisterProgramResources();
        MakeSynthetic(files[kSynthetic]);
        for (BenchFile& f : files)
            f.bytes = FileBytes(f.path);
    });
    std::remove(files[kSynthetic].path.c_str());
    return result;
}

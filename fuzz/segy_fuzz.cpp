// Fuzz target of the SEG-Y reader: each input is written to a scratch file and read, with
// every question answered as a user who accepts what is offered. No input may crash the
// reader, touch memory outside the record, or make it allocate beyond the file's size.
//
// Seed with ../shared/testdata/segyio and ../shared/testdata/obspy/segy; run e.g.
//   fuzz_segy -max_total_time=300 -rss_limit_mb=2048 corpus/segy
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "kit/kit_app.h"
#include "kit/kit_testing.h"
#include "tracefiles/segy_prompts.h"
#include "tracefiles/segy_reader.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t*, std::size_t));

namespace {

std::string scratch;

int ReadOne(const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(scratch.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    TraceRecord rec;
    std::int32_t record = 0;
    std::int32_t status = 0;
    SEGYIN(rec, scratch, record, status, size % 2 == 0);
    KitTranscriptClear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    scratch = "/tmp/kestrail-fuzz-segy-" + std::to_string(::getpid()) + ".sgy";
    SegyQuestions().AskInteger = [](const std::string&, std::int32_t&) { return 0; };
    SegyQuestions().AskSampleCountPosIn = [](SampleCountPositions&) { return 0; };
    const int result = KitRunHeadless(argc, argv, [&] { return LLVMFuzzerRunDriver(&argc, &argv, ReadOne); });
    std::remove(scratch.c_str());
    return result;
}

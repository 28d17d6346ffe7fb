// Fuzz target of the SEG-Y reader: each input is written to a scratch file and read, with
// every question answered as a user who accepts what is offered. No input may crash the
// reader, touch memory outside the record, or make it allocate beyond the file's size.
//
// Seed with tests/data/segyio and tests/data/obspy/segy; run e.g.
//   fuzz_segy -max_total_time=300 -rss_limit_mb=2048 corpus/segy
#include <cstdint>
#include <string>

#include "fuzz_scratch.h"

#include "kit/kit_testing.h"
#include "tracefiles/trace_file_prompts.h"
#include "tracefiles/segy_reader.h"

namespace {

std::string scratch;
TraceFilePrompts prompts; // a user who accepts what is offered

int ReadOne(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(scratch, data, size))
        return 0;

    TraceRecord rec;
    std::int32_t record = 0;
    std::int32_t status = 0;
    SEGYIN(rec, scratch, record, status, size % 2 == 0, prompts);
    KitTranscriptClear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    scratch = FuzzScratchName("segy", ".sgy");
    prompts.askInteger = [](const std::string&, std::int32_t&) { return 0; };
    prompts.askSampleCountPosIn = [](SampleCountPositions&) { return 0; };
    return RunFuzzerInKit(argc, argv, ReadOne, scratch);
}

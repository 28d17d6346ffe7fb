// Fuzz target of the SEG-Y reader: each input is written to a scratch file and read, with
// every question answered as a user who accepts what is offered. No input may crash the
// reader, touch memory outside the record, or make it allocate beyond the file's size.
//
// Seed with tests/data/segyio and tests/data/obspy/segy; run e.g.
//   fuzz_segy -max_total_time=300 -rss_limit_mb=2048 corpus/segy
#include <cstdint>
#include <string>

#include "fuzz_file_main.h"

#include "tracefiles/segy_reader.h"
#include "tracefiles/trace_file_prompts.h"

namespace {

TraceFilePrompts prompts; // a user who accepts what is offered

void ReadOne(const std::string& path, std::size_t size)
{
    TraceRecord rec;
    std::int32_t record = 0;
    std::int32_t status = 0;
    SEGYIN(rec, path, record, status, size % 2 == 0, prompts);
}

} // namespace

int main(int argc, char** argv)
{
    prompts.askInteger = [](const std::string&, std::int32_t&) { return 0; };
    prompts.askSampleCountPosIn = [](SampleCountPositions&) { return 0; };
    return RunFileFuzzer(argc, argv, "segy", ".sgy", ReadOne);
}

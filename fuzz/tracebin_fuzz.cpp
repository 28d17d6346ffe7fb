// Fuzz target of the binary trace file reader ("RELOAD" of a .ZTD file): no input may
// crash it, write outside the record, frame or plot parameters, or allocate beyond the
// file's size.
//
// Seed with files written by ReadWriteTraceBin ("SAVE"); run e.g.
//   fuzz_tracebin -max_total_time=300 -rss_limit_mb=2048 corpus/tracebin
#include <array>
#include <cstdint>
#include <string>

#include "fuzz_scratch.h"

#include "kit/kit_testing.h"
#include "tracefiles/trace_bin_file.h"

namespace {

std::string scratch;

int ReadOne(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(scratch, data, size))
        return 0;

    TraceRecord rec;
    GraphFrame frame;
    std::array<unsigned char, kTracePlotParamsStoredBytes> params{};
    std::string name = scratch;
    std::int32_t status = 0;
    ReadWriteTraceBin(rec, frame, params, "RELOAD", name, status);
    KitTranscriptClear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    scratch = FuzzScratchName("tracebin", ".ZTD");
    return RunFuzzerInKit(argc, argv, ReadOne, scratch);
}

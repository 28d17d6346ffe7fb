// Fuzz target of the binary trace file reader ("RELOAD" of a .ZTD file): no input may
// crash it, write outside the record, frame or plot parameters, or allocate beyond the
// file's size.
//
// Seed with files written by ReadWriteTraceBin ("SAVE"); run e.g.
//   fuzz_tracebin -max_total_time=300 -rss_limit_mb=2048 corpus/tracebin
#include <array>
#include <cstdint>
#include <string>

#include "fuzz_file_main.h"

#include "tracefiles/trace_bin_file.h"

namespace {

void ReadOne(const std::string& path, std::size_t)
{
    TraceRecord rec;
    GraphFrame frame;
    std::array<unsigned char, kTracePlotParamsStoredBytes> params{};
    std::string name = path;
    std::int32_t status = 0;
    ReadWriteTraceBin(rec, frame, params, "RELOAD", name, status);
}

} // namespace

int main(int argc, char** argv)
{
    return RunFileFuzzer(argc, argv, "tracebin", ".ZTD", ReadOne);
}

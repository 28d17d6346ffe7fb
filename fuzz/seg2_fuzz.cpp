// Fuzz target of the SEG-2 reader: each input is written to a scratch file and read. No
// input may crash the reader, touch memory outside the record, or make it allocate
// beyond the file's size.
//
// Seed with the SEG-2 files of tests/data (formikoj, obspy/seg2, pyrefra, refrapy)
// and files written by SEG2OUT; run e.g.
//   fuzz_seg2 -max_total_time=300 -rss_limit_mb=2048 corpus/seg2
#include <cstdint>
#include <string>

#include "fuzz_scratch.h"

#include "kit/kit_testing.h"
#include "tracefiles/seg2_reader.h"

namespace {

std::string scratch;

int ReadOne(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(scratch, data, size))
        return 0;

    TraceRecord rec;
    std::int32_t status = 0;
    PendingPicks pending;
    SEG2IN(rec, scratch, status, false, &pending);
    KitTranscriptClear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    scratch = FuzzScratchName("seg2", ".sg2");
    return RunFuzzerInKit(argc, argv, ReadOne, scratch);
}

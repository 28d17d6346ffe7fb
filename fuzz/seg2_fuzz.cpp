// Fuzz target of the SEG-2 reader: each input is written to a scratch file and read. No
// input may crash the reader, touch memory outside the record, or make it allocate
// beyond the file's size.
//
// Seed with the SEG-2 files of tests/data (formikoj, obspy/seg2, pyrefra, refrapy)
// and files written by SEG2OUT, and give it the dictionary of the reader's keywords and
// block ids (fuzz/seg2.dict): the seeds hold only some of the keywords, and without it
// the parsers of the others are never reached. Run e.g.
//   fuzz_seg2 -max_total_time=300 -rss_limit_mb=2048 -dict=fuzz/seg2.dict corpus/seg2
#include <cstdint>
#include <string>

#include "fuzz_file_main.h"

#include "tracefiles/seg2_reader.h"

namespace {

void ReadOne(const std::string& path, std::size_t)
{
    TraceRecord rec;
    std::int32_t status = 0;
    PendingPicks pending;
    SEG2IN(rec, path, status, false, &pending);
}

} // namespace

int main(int argc, char** argv)
{
    return RunFileFuzzer(argc, argv, "seg2", ".sg2", ReadOne);
}

// Fuzz target of the companion pick files (.VS and .PIK): the first input byte chooses
// the kind and the trace count, the rest is the file. No input may crash the readers or
// put a pick outside the record.
//
// Seed with small .VS/.PIK texts; run e.g.
//   fuzz_pickfile -max_total_time=300 corpus/pickfile
#include <cstdint>
#include <string>

#include "fuzz_scratch.h"

#include "support/binary_file.h"
#include "tracefiles/seg2_pick_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string scratch = FuzzScratchName("pick", ".txt");
    if (size < 1 || !WriteFuzzInput(scratch, data + 1, size - 1))
        return 0;

    TraceRecord rec;
    rec.NTRACE = data[0] & 0x3f;
    rec.NSAMP = 4;
    std::int32_t st = 0;
    AllocTraceRecord(rec, st);
    rec.SAMPINT = (data[0] & 0x40) ? 0.0f : 0.25f;
    for (int i = 1; i <= rec.NTRACE; ++i)
        rec.GEOLOC(i) = static_cast<float>(i) * 2.5f;
    PendingPicks pending;
    const int handle = BinOpenRead(scratch);
    if (handle < 0)
        return 0;
    if (data[0] & 0x80)
        ReadPikFile(rec, handle, &pending);
    else
        ReadVsFile(rec, handle, &pending);
    BinClose(handle);
    return 0;
}

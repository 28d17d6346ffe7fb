// Fuzz target of the older instrument readers: each input is written to a scratch file
// and read by the reader chosen at build time (FUZZ_READER_ABEM, ...). No input may
// crash a reader or touch memory outside the record.
//
// An empty corpus works; files built like the reader tests' fixtures
// (tests/tracefiles/oldformat_fixtures.h) make better seeds. Run e.g.
//   fuzz_oyo -max_total_time=300 -rss_limit_mb=2048 corpus/oyo
#include <cstdint>
#include <string>

#include "fuzz_scratch.h"

#include "kit/kit_testing.h"
#include "tracefiles/abem_reader.h"
#include "tracefiles/bison1_reader.h"
#include "tracefiles/bison2_reader.h"
#include "tracefiles/fpx_reader.h"
#include "tracefiles/oyo_reader.h"
#include "tracefiles/r6_trace_reader.h"
#include "tracefiles/suspens_reader.h"

namespace {

std::string scratch;

int ReadOne(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(scratch, data, size))
        return 0;

    TraceRecord rec;
    std::int32_t status = 0;
#if defined(FUZZ_READER_ABEM)
    ReadAbemFile(rec, scratch, status, false);
#elif defined(FUZZ_READER_BISON1)
    ReadBison1File(rec, scratch, status, false);
#elif defined(FUZZ_READER_BISON2)
    ReadBison2File(rec, scratch, status, false);
#elif defined(FUZZ_READER_OYO)
    ReadOyoFile(rec, scratch, status, false);
#elif defined(FUZZ_READER_FPX)
    FPIXIN(rec, scratch, status);
#elif defined(FUZZ_READER_R6)
    ReadR6TraceFile(rec, scratch, status, false, size % 2 == 0 ? 0 : 1);
#elif defined(FUZZ_READER_SUSPENS)
    ReadSuspensFile(rec, scratch, status);
#else
#error "define the reader to fuzz"
#endif
    KitTranscriptClear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    scratch = FuzzScratchName("oldformat", ".dat");
    return RunFuzzerInKit(argc, argv, ReadOne, scratch);
}

// Fuzz target of the older instrument readers: each input is written to a scratch file
// and read by the reader chosen at build time (FUZZ_READER_ABEM, ...). No input may
// crash a reader or touch memory outside the record.
//
// An empty corpus works; files built like the reader tests' fixtures
// (tests/tracefiles/oldformat_fixtures.h) make better seeds. Run e.g.
//   fuzz_oyo -max_total_time=300 -rss_limit_mb=2048 corpus/oyo
#include <cstdint>
#include <string>

#include "fuzz_file_main.h"

#include "tracefiles/abem_reader.h"
#include "tracefiles/bison1_reader.h"
#include "tracefiles/bison2_reader.h"
#include "tracefiles/fpx_reader.h"
#include "tracefiles/oyo_reader.h"
#include "tracefiles/r6_trace_reader.h"
#include "tracefiles/suspens_reader.h"

namespace {

void ReadOne(const std::string& path, [[maybe_unused]] std::size_t size)
{
    TraceRecord rec;
    std::int32_t status = 0;
#if defined(FUZZ_READER_ABEM)
    ReadAbemFile(rec, path, status, false);
#elif defined(FUZZ_READER_BISON1)
    ReadBison1File(rec, path, status, false);
#elif defined(FUZZ_READER_BISON2)
    ReadBison2File(rec, path, status, false);
#elif defined(FUZZ_READER_OYO)
    ReadOyoFile(rec, path, status, false);
#elif defined(FUZZ_READER_FPX)
    FPIXIN(rec, path, status);
#elif defined(FUZZ_READER_R6)
    ReadR6TraceFile(rec, path, status, false, size % 2 == 0 ? 0 : 1);
#elif defined(FUZZ_READER_SUSPENS)
    ReadSuspensFile(rec, path, status);
#else
#error "define the reader to fuzz"
#endif
}

} // namespace

int main(int argc, char** argv)
{
    return RunFileFuzzer(argc, argv, "oldformat", ".dat", ReadOne);
}

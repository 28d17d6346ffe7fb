// Text exports written whole whose last step, the rename over the old file, is refused:
// the message says that the file could not be put in place, not that a line or a write
// failed, and the old file stays.
#include <gtest/gtest.h>

#include "exchange/ascii_trace_output.h"
#include "exchange/grm_file_io.h"
#include "exchange_test_fixture.h"
#include "immutable_file.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "test_paths.h"
#include "tracefiles/trace_record.h"

#include <string>
#include <vector>

namespace {

// Two traces of three samples.
TraceRecord TwoTraces()
{
    TraceRecord rec;
    rec.NTRACE = 2;
    rec.NSAMP = 3;
    std::int32_t status = 0;
    AllocTraceRecord(rec, status);
    rec.SAMPINT = 0.5f;
    for (int i = 1; i <= 2; ++i) {
        rec.GEOLOC(i) = 5.0f * static_cast<float>(i);
        for (int j = 1; j <= 3; ++j)
            rec.TRACES(j, i) = static_cast<float>(10 * i + j);
    }
    return rec;
}

} // namespace

using FilesPutInPlace = ExchangeFileTest;

TEST_F(FilesPutInPlace, ARefusedRenameSaysTheFileCouldNotBePutInPlace)
{
    const TraceRecord rec = TwoTraces();
    const Spread spread;
    const LayeredModel model;
    const std::string grm = PathOf("times.GRM");
    const std::string ascii = PathOf("traces.txt");
    const RefusedRenameCase cases[] = {
        {"GRM travel times", grm, [&] { return WriteGrmFile(grm, spread, model, false); },
         "CANNOT PUT THE FILE IN PLACE.;" + grm + "\\nOperation not permitted"},
        {"ASCII traces", ascii,
         [&] { return WriteAsciiTraces(ascii, rec, 0, AsciiTraceOutputOptions{}, false); },
         "CANNOT PUT THE FILE IN PLACE: " + ascii + "\\nOperation not permitted"},
    };
    for (const RefusedRenameCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.path.substr(dir.string().size() + 1), "old\n");
        const ImmutableWrite written = WriteOverImmutable(c.path, c.write);
        if (!written.made)
            GTEST_SKIP() << "making a file immutable needs root and a file system that keeps the flag";
        EXPECT_EQ(written.answer, -1);
        EXPECT_EQ(written.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(FileLines(c.path), std::vector<std::string>{"old"});
        EXPECT_TRUE(WorkingFilesBeside(c.path).empty());
    }
}

// Trace files written whole whose last step, the rename over the old file, is refused:
// the message says that the file could not be put in place, not that writing or closing
// it failed, and the old file stays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "immutable_file.h"
#include "seg2_fixtures.h"
#include "segy_fixtures.h"
#include "test_paths.h"
#include "tracefiles/seg2_writer.h"
#include "tracefiles/segy_writer.h"

TEST(TraceWritersPutInPlace, ARefusedRenameSaysTheFileCouldNotBePutInPlace)
{
    const TraceRecord seg2 = AllocatedRecord(3, 50);
    const TraceRecord segy = MakeSegyRecord(3, 50);
    const std::string sg2 = Seg2ScratchPath("immutable.sg2");
    const std::string sgy = SegyScratchPath("immutable.sgy");
    const RefusedRenameCase cases[] = {
        {"SEG-2", sg2, [&] { return SEG2OUT(seg2, sg2, false, 1, false, false); },
         "SEG2OUT - CANNOT PUT THE SEG2 OUTPUT FILE IN PLACE\\n" + sg2 + ": Operation not permitted"},
        {"SEG-Y", sgy,
         [&] {
             bool headerFailed = false;
             return SEGYOUT(segy, sgy, 1, true, true, headerFailed, TraceFilePrompts{});
         },
         "SEGYOUT - CANNOT PUT THE SEGY OUTPUT FILE IN PLACE\\n" + sgy + ": Operation not permitted"},
    };
    for (const RefusedRenameCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(c.path, "the recording");
        const ImmutableWrite written = WriteOverImmutable(c.path, c.write);
        if (!written.made)
            GTEST_SKIP() << "making a file immutable needs root and a file system that keeps the flag";
        EXPECT_EQ(written.answer, -1);
        EXPECT_EQ(written.messages, std::vector<std::string>{c.message});
        const auto kept = ReadBytes(c.path);
        EXPECT_EQ(std::string(kept.begin(), kept.end()), "the recording");
        EXPECT_THAT(WorkingFilesBeside(c.path), ::testing::IsEmpty());
    }
}

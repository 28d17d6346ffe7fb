/*
 * Tests ReadVsFile and ReadPikFile, which read a companion pick file into a record's IBPICK and
 * LPICKS. Receivers builds a one-sample record with a 0.5 interval and the given receiver
 * positions. Read writes the text to a scratch file, opens it with BinOpenRead, and passes the
 * handle to the reader chosen by vs, with an optional PendingPicks list.
 */
#include "tracefiles/seg2_pick_files.h"

#include <gtest/gtest.h>

#include "seg2_fixtures.h"
#include "support/binary_file.h"

namespace {

TraceRecord Receivers(std::initializer_list<float> positions)
{
    TraceRecord rec;
    rec.NTRACE = static_cast<int>(positions.size());
    rec.NSAMP = 1;
    std::int32_t st = 0;
    AllocTraceRecord(rec, st);
    // With a 0.5 interval, a time of 25.5 becomes pick 51.
    rec.SAMPINT = 0.5f;
    int i = 0;
    for (float p : positions)
        rec.GEOLOC(++i) = p;
    return rec;
}

void Read(TraceRecord& rec, const std::string& text, bool vs, PendingPicks* pending = nullptr)
{
    const std::string path = Seg2ScratchPath(vs ? "p.VS" : "p.PIK");
    WriteText(path, text);
    const int h = BinOpenRead(path);
    // ASSERT_GE returns only from this helper; the calling test goes on and fails on its own
    // checks.
    ASSERT_GE(h, 0);
    if (vs)
        ReadVsFile(rec, h, pending);
    else
        ReadPikFile(rec, h, pending);
    BinClose(h);
}

} // namespace

TEST(Seg2PickFiles, PicksGoToTheNearestReceiver)
{
    struct Case {
        const char* text;
        bool vs;
        int trace;
        int pick;
    } cases[] = {
        {"h\nh\nh\n10.0 25.5\n", true, 3, 51},     {"h\r\n1 3 10.0 25.5\r\n", false, 3, 51},
        {"h\nh\nh\n7.5 25.5\n", true, 2, 51},      // a tie goes to the lower trace
        {"h\nh\nh\n15 -1.0\n", true, 4, -2},       // before the delay
        {"h\nh\nh\nxx 3.0\n0 5.0\n", true, 1, 10}, // no position: the line gives nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TraceRecord rec = Receivers({0, 5, 10, 15});
        Read(rec, c.text, c.vs);
        EXPECT_EQ(rec.IBPICK(c.trace), c.pick);
        EXPECT_TRUE(IsTrue32(rec.LPICKS));
    }
}

TEST(Seg2PickFiles, ReadingStopsAfterOneLinePerTraceOrAnUnreadableTime)
{
    TraceRecord rec = Receivers({0, 5});
    Read(rec, "h\nh\nh\n0 1\n5 2\n0 9\n", true);
    // With two receivers, only two pick lines are read, so "0 9" never overwrites trace 1's pick
    // of 2.
    EXPECT_EQ(rec.IBPICK(1), 2) << "the third pick line is not read";
    rec = Receivers({0, 5});
    // A time that does not parse ends the reading: the later line for trace 2 is never reached,
    // and LPICKS stays false.
    Read(rec, "h\nh\nh\n0 abc\n5 2\n", true);
    EXPECT_EQ(rec.IBPICK(2), 0);
    EXPECT_FALSE(IsTrue32(rec.LPICKS));
    rec = Receivers({0, 5});
    rec.SAMPINT = 0.0f;
    PendingPicks pending;
    // With a zero interval, the pick is not converted but queued in pending for trace 2.
    Read(rec, "h\nh\nh\n5 2\n", true, &pending);
    EXPECT_EQ(rec.IBPICK(2), 0) << "no division by a zero interval";
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].trace, 2);
}

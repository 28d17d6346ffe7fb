/*
 * Checks that CopyTraceRecord makes an independent deep copy of a record set up by
 * AllocTraceRecord. Traces, picks, per-trace text and header values come across, while the dead
 * flags come out false and the destination's SHOTNUM stays. It then copies a record whose NTRACE
 * is below its allocated width, copies a record onto itself, and copies an empty record whose
 * SAMPINT still arrives.
 */
#include "tracefiles/trace_record_copy.h"

#include <gtest/gtest.h>

TEST(TraceRecordCopy, DeepCopyWithFreshDeadFlagsAndOwnFileParts)
{
    TraceRecord src;
    src.NTRACE = 3;
    src.NSAMP = 4;
    std::int32_t st = 0;
    AllocTraceRecord(src, st);
    SetFixedText(src.TRNAME, "LEFT");
    src.LPICKS = kTrue32;
    src.SHOTY = 2.0f;
    src.SAMPINT = 0.5f;
    src.SHOTNUM = 7;
    src.IFORMAT = 9;
    for (int i = 1; i <= 3; ++i) {
        src.IBPICK(i) = i;
        src.LDEAD(i) = kTrue32;
        src.TRACES(4, i) = static_cast<float>(i);
        SetFixedText(src.SOURCE(i), "hammer");
    }
    TraceRecord dst;
    dst.SHOTNUM = 99;
    CopyTraceRecord(dst, src);
    // The copy owns its arrays, so changing the source afterwards leaves the destination's sample
    // at 2.
    src.TRACES(4, 2) = -1.0f; // later edits of the source do not show
    EXPECT_EQ(dst.TRACES(4, 2), 2.0f);
    EXPECT_EQ(dst.IBPICK(3), 3);
    // Every source trace was marked dead, yet the copy's flag is false.
    EXPECT_EQ(dst.LDEAD(3), kFalse32);
    EXPECT_EQ(FixedTextTrim(dst.SOURCE(1)), "hammer");
    EXPECT_EQ(FixedTextTrim(dst.TRNAME), "LEFT");
    EXPECT_TRUE(IsTrue32(dst.LPICKS));
    EXPECT_EQ(dst.SHOTY, 2.0f);
    EXPECT_EQ(dst.SHOTNUM, 99);
    // The source's IFORMAT of 9 is not carried over; the copy ends at 0.
    EXPECT_EQ(dst.IFORMAT, 0);

    src.NTRACE = 2; // after a trace removal the arrays are longer than the count
    CopyTraceRecord(dst, src);
    // The copy is sized by NTRACE (2), not by the three columns the source arrays still hold.
    EXPECT_EQ(dst.GEOLOC.Extent(), 2);
    CopyTraceRecord(dst, dst);
    EXPECT_EQ(dst.IBPICK(2), 2) << "copying onto itself keeps the record";

    TraceRecord none;
    none.SAMPINT = 0.25f;
    std::int32_t s2 = 0;
    AllocTraceRecord(none, s2);
    CopyTraceRecord(dst, none);
    EXPECT_EQ(dst.NTRACE, 0);
    EXPECT_EQ(dst.SAMPINT, 0.25f);
    // Even with zero traces the destination's arrays are allocated rather than left empty.
    EXPECT_TRUE(dst.TRACES.Allocated());
}

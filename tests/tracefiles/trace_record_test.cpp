/*
 * Tests AllocTraceRecord and FreeTraceRecord on their own. AllocTraceRecord sizes the trace arrays
 * from NSAMP by NTRACE and presets them and a fixed set of header fields. It leaves other fields,
 * such as SAMPINT, as the caller set them. Counts of zero or below give allocated but empty
 * arrays, and an impossible size fails with a nonzero status. FreeTraceRecord always leaves every
 * array unallocated, but writes status only when it has something to report.
 */
#include "tracefiles/trace_record.h"

#include <gtest/gtest.h>

TEST(TraceRecord, AllocPresetsArraysAndNamedHeaderFieldsOnly)
{
    TraceRecord rec;
    rec.NSAMP = 10;
    rec.NTRACE = 3;
    rec.SAMPINT = 0.25f;
    rec.NAUX = 4;
    rec.LPICKS = kTrue32;
    rec.SHOTY = 7.0f;
    rec.KEEPSEGY = 1;
    // Starting at 99 proves that a successful call writes 0 rather than leaving status alone.
    std::int32_t status = 99;
    AllocTraceRecord(rec, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(FixedTextTrim(rec.TRNAME), "NewRecord*");
    EXPECT_EQ(rec.NAUX, 0);
    EXPECT_EQ(rec.LPICKS, kFalse32);
    EXPECT_EQ(rec.SHOTY, 0.0f);
    EXPECT_EQ(rec.KEEPSEGY, 0);
    // SAMPINT is not among the preset fields and keeps the caller's 0.25.
    EXPECT_EQ(rec.SAMPINT, 0.25f);
    EXPECT_EQ(rec.TRACES.Extent(1), 10);
    EXPECT_EQ(rec.TRACES.Extent(2), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(rec.IBPICK(i), 0);
        // Gain and stack counts preset to 1 per trace, the other per-trace arrays to zero, false
        // or blank text.
        EXPECT_EQ(rec.IFXGAIN(i), 1);
        EXPECT_EQ(rec.IVSTACK(i), 1);
        EXPECT_EQ(rec.ISRCSTN(i), 0);
        EXPECT_EQ(FixedTextTrim(rec.SOURCE(i)), "");
        EXPECT_EQ(rec.GOFF(i), 0.0f);
        EXPECT_EQ(rec.TRACEMAX(i), 0.0f);
        EXPECT_EQ(rec.LDEAD(i), kFalse32);
    }
    int arrays = 0;
    ForEachTraceArray(rec, [&](auto& a) {
        ++arrays;
        EXPECT_TRUE(a.Allocated());
    });
    // ForEachTraceArray visits 61 arrays, and each is allocated after a successful
    // AllocTraceRecord.
    EXPECT_EQ(arrays, 61);
}

TEST(TraceRecord, EmptyAndNegativeCountsAllocateEmptyArrays)
{
    struct Case {
        int ns, ntr, rows, cols;
    } cases[] = {{10, 0, 10, 0}, {0, 5, 0, 5}, {-3, -2, 0, 0}};
    for (const Case& c : cases) {
        TraceRecord rec;
        rec.NSAMP = c.ns;
        rec.NTRACE = c.ntr;
        std::int32_t status = 1;
        AllocTraceRecord(rec, status);
        ASSERT_EQ(status, 0);
        EXPECT_TRUE(rec.TRACES.Allocated());
        EXPECT_EQ(rec.TRACES.Extent(1), c.rows);
        EXPECT_EQ(rec.TRACES.Extent(2), c.cols);
        // Per-trace arrays such as IVSTACK follow the TRACES column count.
        EXPECT_EQ(rec.IVSTACK.Extent(), c.cols);
        FreeTraceRecord(rec, status);
        EXPECT_EQ(status, 0);
    }
}

TEST(TraceRecord, FreeOfEmptyRecordLeavesStatusAlone)
{
    TraceRecord rec;
    std::int32_t status = 42;
    FreeTraceRecord(rec, status);
    // Freeing a record that holds nothing leaves the 42 untouched.
    EXPECT_EQ(status, 42);
}

TEST(TraceRecord, FailedAllocationReportsAndFreeEmptiesRecord)
{
    TraceRecord rec;
    rec.NSAMP = 0x7fffffff; // beyond any vector's size: fails without touching memory
    rec.NTRACE = 0x7fffffff;
    rec.NAUX = 3;
    std::int32_t status = 0;
    AllocTraceRecord(rec, status);
    EXPECT_NE(status, 0);
    // After the failure NAUX keeps 3, so the header presets are not applied.
    EXPECT_EQ(rec.NAUX, 3);
    FreeTraceRecord(rec, status);
    // Whatever the failed allocation left behind, the free leaves no array allocated.
    ForEachTraceArray(rec, [](auto& a) { EXPECT_FALSE(a.Allocated()); });
}

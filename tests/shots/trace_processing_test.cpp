// Arithmetic on the samples of a shot record.
#include "shots/trace_processing.h"

#include "shot_record_fixture.h"

#include <gtest/gtest.h>

namespace {

TraceRecord Ramp()
{
    TraceRecord r = SmallRecord(2, 5, 0.5f);
    for (int t = 1; t <= 2; ++t)
        for (int j = 1; j <= 5; ++j)
            r.TRACES(j, t) = static_cast<float>(t * j);
    return r;
}

TEST(TraceProcessing, DcLevelAndTrendLeaveZeroMeanAndNoSlope)
{
    TraceRecord r = Ramp();
    RemoveDcLevel(r);
    EXPECT_FLOAT_EQ(r.TRACES(3, 2), 0.0f);
    EXPECT_FLOAT_EQ(r.TRACES(1, 2), -4.0f);
    TraceRecord d = Ramp();
    DetrendTraces(d);
    for (int j = 1; j <= 5; ++j)
        EXPECT_NEAR(d.TRACES(j, 2), 0.0f, 1e-5f) << j;
}

TEST(TraceProcessing, IntegrateKeepsTheFirstSampleAndDifferentiateZeroesIt)
{
    TraceRecord r = Ramp();
    IntegrateTraces(r);
    EXPECT_FLOAT_EQ(r.TRACES(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(r.TRACES(2, 1), 0.5f * 3.0f);
    EXPECT_FLOAT_EQ(r.TRACES(5, 1), 0.5f * 15.0f);
    TraceRecord d = Ramp();
    ASSERT_TRUE(DifferentiateTraces(d));
    EXPECT_FLOAT_EQ(d.TRACES(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(d.TRACES(4, 2), 2.0f / 0.5f);
    TraceRecord none = Ramp();
    none.SAMPINT = 0.0f;
    EXPECT_FALSE(DifferentiateTraces(none));
    EXPECT_FLOAT_EQ(none.TRACES(4, 2), 8.0f) << "no interval: unchanged, never infinite";
}

TEST(TraceProcessing, ShiftMovesEachPickedTraceByItsOwnPick)
{
    TraceRecord r = Ramp();
    r.IBPICK(1) = 2;
    NegateTraces(r, 2);
    ShiftToPicks(r);
    EXPECT_FLOAT_EQ(r.TRACES(1, 1), 3.0f);
    EXPECT_FLOAT_EQ(r.TRACES(4, 1), 0.0f);
    EXPECT_EQ(r.IBPICK(1), 0);
    EXPECT_FLOAT_EQ(r.TRACES(1, 2), -2.0f) << "unpicked: not moved";
}

} // namespace

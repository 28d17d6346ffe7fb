/*
 * Tests how a shear-shot pair is balanced and subtracted. A trackbar position from 0 to 100 maps
 * to a pair of factors, and the difference record is the right shot times its factor minus the
 * left shot times its factor. Typed factors map back to a position. Records whose trace count,
 * sample count or sample interval differ produce a message naming both records instead of being
 * paired.
 */
#include <gtest/gtest.h>

#include "shots/shear_difference.h"

namespace {

// Builds a record of ntr traces of ns samples at 0.25 ms. Sample j of trace t is base + 10t + j,
// so no two samples are equal, and records with bases 0 and 100 differ everywhere.
TraceRecord Record(const char* name, int ntr, int ns, float base)
{
    TraceRecord rec;
    rec.NTRACE = ntr;
    rec.NSAMP = ns;
    rec.SAMPINT = 0.25f;
    std::int32_t status = -1;
    AllocTraceRecord(rec, status);
    EXPECT_EQ(status, 0);
    SetFixedText(rec.TRNAME, name);
    for (int t = 1; t <= ntr; ++t)
        for (int j = 1; j <= ns; ++j)
            rec.TRACES(j, t) = base + static_cast<float>(10 * t + j);
    return rec;
}

} // namespace

TEST(ShearDifference, ThePositionWeighsTheTwoShots)
{
    const TraceRecord left = Record("L", 3, 4, 0.0f);
    const TraceRecord right = Record("R", 3, 4, 100.0f);
    struct Case {
        int position;
        float rightFactor, leftFactor;
    } cases[] = {{50, 1, 1}, {100, 2, 0}, {0, 0, 2}, {-5, 1, 1}, {101, 1, 1}, {36, 0.72f, 1.28f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const ShearBalance b = BalanceAtPosition(c.position);
        EXPECT_FLOAT_EQ(b.rightFactor, c.rightFactor);
        EXPECT_FLOAT_EQ(b.leftFactor, c.leftFactor);
        // The difference record is filled from base -1 first, so matching the expected values
        // proves every sample was overwritten.
        TraceRecord d = Record("D", 3, 4, -1.0f);
        ShotDifferenceSamples(left, right, b, d);
        for (int t = 1; t <= 3; ++t)
            for (int j = 1; j <= 4; ++j)
                EXPECT_FLOAT_EQ(d.TRACES(j, t),
                                right.TRACES(j, t) * c.rightFactor - left.TRACES(j, t) * c.leftFactor);
    }
}

TEST(ShearDifference, TypedFactorsMoveTheTrackbar)
{
    const ShearBalance right = BalanceForRightFactor(0.73f);
    // 0.73 times 50 is 36.5, truncated to position 36. The typed right factor stays 0.73, while
    // the left factor comes from the position as 2 - 0.72.
    EXPECT_EQ(right.position, 36); // truncated
    EXPECT_FLOAT_EQ(right.rightFactor, 0.73f);
    EXPECT_FLOAT_EQ(right.leftFactor, 1.28f);

    const ShearBalance left = BalanceForLeftFactor(0.73f);
    // 0.73 times 50 is 36.5, which rounds to 37, so the position is 63 and the right factor
    // derived from it is 63/50 = 1.26.
    EXPECT_EQ(left.position, 63); // 100 - 37, rounded
    EXPECT_FLOAT_EQ(left.leftFactor, 0.73f);
    EXPECT_FLOAT_EQ(left.rightFactor, 1.26f);

    // Factors out of range saturate the position at 100: 5 times 50 is 250, and a left factor of
    // -1 would give 100 + 50.
    EXPECT_EQ(BalanceForRightFactor(5.0f).position, 100);
    EXPECT_EQ(BalanceForLeftFactor(-1.0f).position, 100);
}

TEST(ShearDifference, RecordsOfOtherCountsAreNotPaired)
{
    const TraceRecord left = Record("LEFT", 24, 4000, 0.0f);
    // An empty string means the two records may be paired. The message for a shorter record must
    // contain both names and the differing sample count.
    EXPECT_EQ(ShearShotsMismatch(left, Record("RIGHT", 24, 4000, 0.0f)), "");
    const std::string shorter = ShearShotsMismatch(left, Record("RIGHT", 24, 2000, 0.0f));
    EXPECT_NE(shorter.find("LEFT"), std::string::npos);
    EXPECT_NE(shorter.find("RIGHT"), std::string::npos);
    EXPECT_NE(shorter.find("2000"), std::string::npos);
    EXPECT_NE(ShearShotsMismatch(left, Record("RIGHT", 12, 4000, 0.0f)), "");
    TraceRecord other = Record("RIGHT", 24, 4000, 0.0f);
    other.SAMPINT = 0.5f;
    EXPECT_NE(ShearShotsMismatch(left, other), "");
}

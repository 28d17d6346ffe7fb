// SimplePick on small synthetic traces whose pick follows from the rule by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "real_records.h"
#include "shots/simple_pick.h"

namespace {

// n samples, 0 before sample k (1-based) and v from it on.
std::vector<float> Step(int n, int k, float v)
{
    std::vector<float> x(n, 0.0f);
    for (int i = k; i <= n; ++i)
        x[i - 1] = v;
    return x;
}

int Pick(const std::vector<float>& x, float a = 0.043f, float c = 0.033f, int w = 3, float s = 1.0f)
{
    return SimplePick(x, s, a, c, w);
}

TEST(SimplePick, CleanStepIsPickedWhereTheLevelWindowFirstLiesBeyondTheBand)
{
    // The level window X(i+w-1) .. X(i+2w-1) first lies beyond C at i = k - w + 1.
    struct Case {
        int n, k, w;
        float v;
        int expected;
    };
    const Case cases[] = {
        {100, 50, 3, 0.5f, 48}, {100, 50, 3, -0.5f, 48},
        {100, 50, 5, 1.0f, 46}, {100, 3, 3, 1.0f, 1}, // onset near the start: i = 1
        {100, 95, 3, 1.0f, 93},                       // the last i the search tries is n - 2w = 94
        {100, 98, 3, 1.0f, 0},                        // the pulse no longer fits before the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pick(Step(c.n, c.k, c.v), 0.043f, 0.033f, c.w), c.expected) << "k " << c.k << " v " << c.v;
}

TEST(SimplePick, NegatedTraceGivesTheSamePick)
{
    std::vector<float> x(200);
    for (int i = 0; i < 200; ++i)
        x[i] = 0.01f * std::sin(0.7f * i) + (i >= 120 ? 0.6f * std::sin(0.2f * (i - 120)) : 0.0f);
    std::vector<float> neg(x);
    for (float& v : neg)
        v = -v;
    const int p = Pick(x);
    EXPECT_GT(p, 100);
    EXPECT_EQ(Pick(neg), p);
}

TEST(SimplePick, ShortZeroAndNonFiniteTracesGiveNoPick)
{
    EXPECT_EQ(Pick(std::vector<float>{}), 0);
    EXPECT_EQ(Pick(std::vector<float>(6, 1.0f)), 0) << "n = 2w: nothing to test";
    EXPECT_EQ(Pick(std::vector<float>(100, 0.0f)), 0);
    EXPECT_EQ(Pick(std::vector<float>(100, std::numeric_limits<float>::quiet_NaN())), 0);
    EXPECT_EQ(Pick(Step(100, 50, 1.0f), 0.043f, 0.033f, 0), 0) << "no pulse width";
    EXPECT_EQ(Pick(Step(100, 50, 1.0f), 0.043f, 0.033f, std::numeric_limits<int>::max()), 0);
    EXPECT_EQ(Pick(Step(100, 50, 1.0f), 0.043f, 0.033f, 3, std::numeric_limits<float>::infinity()), 0);
}

TEST(SimplePick, SpikeThatFallsBackIntoTheBandIsNotPicked)
{
    std::vector<float> x(100, 0.0f);
    x[30] = x[31] = 0.9f; // two samples above C, the level window needs w + 1 = 4
    EXPECT_EQ(Pick(x), 0);
    x[32] = x[33] = 0.9f;
    EXPECT_EQ(Pick(x), 29) << "four samples beyond C do make a pulse";
}

TEST(SimplePick, CounterStepBreaksTheOnset)
{
    // Rise to 1 then a fall of 0.5 inside the step window: the upward test fails at every
    // i whose step window holds that fall; A = 0.043 tolerates small wiggles only.
    std::vector<float> x = Step(100, 50, 1.0f);
    x[50] = 0.5f; // X(51)
    EXPECT_EQ(Pick(x), 51);
    EXPECT_EQ(Pick(x, 0.6f), 48) << "a fall below A is no counter-step";
}

TEST(SimplePick, ZeroStepFractionRejectsEqualNeighbours)
{
    // Both step tests are strict: with A = 0 a flat stretch inside the step window fails.
    const std::vector<float> x = Step(100, 50, 1.0f);
    EXPECT_EQ(Pick(x, 0.0f), 0);
    std::vector<float> ramp(100, 0.0f);
    for (int i = 50; i <= 100; ++i)
        ramp[i - 1] = 0.1f * (i - 49);
    EXPECT_EQ(Pick(ramp, 0.0f), 49) << "a strictly rising ramp passes with A = 0";
}

TEST(SimplePulseSamples, RoundsHalvesAwayAndKeepsAtLeastThree)
{
    EXPECT_EQ(SimplePulseSamples(3.0f, 0.25f), 12);
    EXPECT_EQ(SimplePulseSamples(0.625f, 0.25f), 3);
    EXPECT_EQ(SimplePulseSamples(1.125f, 0.25f), 5);
    EXPECT_EQ(SimplePulseSamples(3.0f, 0.0f), 3) << "no interval: the smallest pulse";
    EXPECT_EQ(SimplePulseSamples(1e12f, 1.0f), 1000000000);
    EXPECT_EQ(SimplePulseSamples(std::numeric_limits<float>::quiet_NaN(), 1.0f), 3);
    EXPECT_EQ(SimplePulseSamples(-5.0f, 1.0f), 3);
}

TEST(SimplePick, RealRecordsGivePicksInsideEveryTrace)
{
    for (const std::string& file : RealSeg2Files()) {
        const TraceRecord& rec = RealRecord(file);
        const int w = SimplePulseSamples(3.0f, rec.SAMPINT);
        for (int t = 1; t <= rec.NTRACE; ++t) {
            const int p = SimplePick(TraceSamples(rec, t), std::fabs(rec.TRACEMAX(t)), 0.043f, 0.033f, w);
            EXPECT_GE(p, 0) << file << " trace " << t;
            EXPECT_LE(p, rec.NSAMP - 2 * w) << file << " trace " << t;
        }
    }
}

TEST(SimplePick, NearTracesOfAFieldRecordLandOnThePublishedPicks)
{
    // Traces 2 to 5 of refrapy's 1.dat (5 to 20 m from the shot) have clean breaks; the
    // defaults put them within 2 ms of the author's picks (23.7 .. 64.1 ms).
    const TraceRecord& rec = RealRecord("refrapy/field_example_02/1.dat");
    const std::map<float, float> published = PublishedPicks(1);
    const int w = SimplePulseSamples(3.0f, rec.SAMPINT);
    for (int t = 2; t <= 5; ++t) {
        const int p = SimplePick(TraceSamples(rec, t), std::fabs(rec.TRACEMAX(t)), 0.043f, 0.033f, w);
        ASSERT_EQ(published.count(rec.GEOLOC(t)), 1u) << "trace " << t;
        EXPECT_NEAR(p * rec.SAMPINT + rec.DELAY, published.at(rec.GEOLOC(t)), 2.0f) << "trace " << t;
    }
}

} // namespace

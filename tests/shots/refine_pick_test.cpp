// RefinePick and AutoPickShot on synthetic traces with a clean onset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "shots/auto_pick_shot.h"
#include "shots/refine_pick.h"
#include "shots/simple_pick.h"

namespace {

// Noise of about 0.007 RMS, then a constant 1.0 from sample k0 (1-based) on.
std::vector<float> Onset(int n, int k0)
{
    std::vector<float> x(n);
    for (int i = 1; i <= n; ++i)
        x[i - 1] = i >= k0 ? 1.0f : 0.006f * std::sin(2.3f * i) + 0.004f * std::sin(5.9f * i);
    return x;
}

int Refined(const std::vector<float>& x, int pick)
{
    RefinePick(x, pick);
    return pick;
}

TEST(RefinePick, PickNearACleanOnsetMovesOntoIt)
{
    const std::vector<float> x = Onset(600, 200);
    struct Case {
        int pick, expected;
        const char* why;
    };
    const Case cases[] = {
        {190, 200, "ten samples early"},          {160, 200, "forty samples early"},
        {220, 200, "twenty samples late"},        {200, 200, "already on the first qualifying sample"},
        {100, 100, "no onset within the window"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refined(x, c.pick), c.expected) << c.why;
}

TEST(RefinePick, WindowShrinksAtTheTraceEnds)
{
    // At pick 1 the window is sample 1 alone, even with the onset right after it.
    EXPECT_EQ(Refined(Onset(600, 2), 1), 1);
    // Within 55 samples of the end the window shrinks to end 5 samples before it.
    EXPECT_EQ(Refined(Onset(300, 280), 270), 280);
    // A run that would reach past the last sample fails; a pick within 5 of the end stays.
    EXPECT_EQ(Refined(Onset(300, 290), 292), 292);
    EXPECT_EQ(Refined(Onset(300, 290), 297), 297);
    // A pick as far from the start as the half window: the scan starts at sample 1.
    EXPECT_EQ(Refined(Onset(600, 90), 50), 90);
}

TEST(RefinePick, FlatDeadAndOutsidePicksStay)
{
    EXPECT_EQ(Refined(std::vector<float>(600, 0.4f), 300), 300) << "noise level = value, nothing beyond";
    EXPECT_EQ(Refined(std::vector<float>(600, 0.0f), 300), 300);
    EXPECT_EQ(Refined(std::vector<float>(600, std::numeric_limits<float>::quiet_NaN()), 300), 300);
    std::vector<float> spotted = Onset(600, 200);
    for (int i = 0; i < 600; i += 7)
        spotted[i] = std::numeric_limits<float>::quiet_NaN();
    const int p = Refined(spotted, 190);
    EXPECT_GE(p, 1);
    EXPECT_LE(p, 600);
    EXPECT_EQ(Refined(Onset(100, 50), 0), 0);
    EXPECT_EQ(Refined(Onset(100, 50), 101), 101);
    EXPECT_EQ(Refined(std::vector<float>{}, 3), 3);
}

// A record of the given traces (0.25 ms).
TraceRecord Record(const std::vector<std::vector<float>>& traces)
{
    TraceRecord rec;
    rec.NSAMP = static_cast<int>(traces.front().size());
    rec.NTRACE = static_cast<int>(traces.size());
    rec.SAMPINT = 0.25f;
    std::int32_t status = 1;
    AllocTraceRecord(rec, status);
    for (int t = 1; t <= rec.NTRACE; ++t)
        for (int i = 1; i <= rec.NSAMP; ++i)
            rec.TRACES(i, t) = traces[t - 1][i - 1];
    return rec;
}

TEST(AutoPickShot, PicksUnpickedTracesWithTheirOwnPeaksAndMarksTheRecord)
{
    std::vector<float> spiky = Onset(600, 300);
    spiky[10] = std::numeric_limits<float>::quiet_NaN();
    spiky[20] = 1e20f; // a blank is no peak
    TraceRecord rec = Record({Onset(600, 200), spiky, Onset(600, 400)});
    rec.IBPICK(3) = 77;
    AutoPickShot(rec, SimplePickParams{}, false);
    const int w = SimplePulseSamples(3.0f, 0.25f);
    EXPECT_EQ(rec.IBPICK(1), 200 - w + 1);
    EXPECT_EQ(rec.IBPICK(2), 300 - w + 1);
    EXPECT_EQ(rec.IBPICK(3), 77) << "a picked trace keeps its pick";
    EXPECT_EQ(rec.TRACEMAX(2), 1.0f);
    EXPECT_EQ(rec.TRACEMAX(3), 0.0f) << "not scanned";
    EXPECT_EQ(rec.SAMPMAX, 1.0f);
    EXPECT_TRUE(IsTrue32(rec.LPICKS));

    rec.IBPICK(1) = 0;
    AutoPickShot(rec, SimplePickParams{}, false);
    EXPECT_EQ(rec.IBPICK(1), 0) << "a record marked picked is left alone";
}

TEST(AutoPickShot, RefinementMovesTheLevelPickOntoTheOnset)
{
    TraceRecord rec = Record({Onset(600, 200)});
    AutoPickShot(rec, SimplePickParams{}, true);
    EXPECT_EQ(rec.IBPICK(1), 200);
}

} // namespace

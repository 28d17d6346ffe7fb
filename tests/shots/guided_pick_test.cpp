// GuidedPick: which traces a line spans, the window around it, and what is stored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kit/kit_testing.h"
#include "shots/guided_pick.h"
#include "shots/wavelet_pick.h"
#include "shown_messages.h"

namespace {

constexpr int kTraces = 24;
constexpr int kSamples = 600;
constexpr float kDt = 0.5f; // ms

// A frame in which window x is 100 x the trace axis and window y 10 x the time in ms.
GraphFrame Frame()
{
    GraphFrame f;
    f.XFACT = 0.1f;
    f.YOFF = 8.0f;
    f.YFACT = -0.008f;
    f.XLEN = f.YLEN = 1.0f;
    return f;
}
int WinX(float trace)
{
    return static_cast<int>(std::lround(100.0f * trace));
}
int WinY(float ms)
{
    return static_cast<int>(std::lround(10.0f * ms));
}

// The onset of trace k: sample 100 + 10 k (1-based), a three-lobed burst on faint noise.
int OnsetOf(int k)
{
    return 100 + 10 * k;
}

TraceRecord Shot()
{
    TraceRecord rec;
    rec.NSAMP = kSamples;
    rec.NTRACE = kTraces;
    rec.SAMPINT = kDt;
    std::int32_t status = 1;
    AllocTraceRecord(rec, status);
    for (int k = 1; k <= kTraces; ++k) {
        rec.GEOLOC(k) = 5.0f * k;
        for (int i = 1; i <= kSamples; ++i) {
            float v = 0.004f * std::sin(2.3f * i + k) + 0.003f * std::sin(5.9f * i);
            const int t = i - OnsetOf(k);
            if (t >= 0)
                v += std::sin(6.2831853f * t / 24.0f) * std::min(1.0f, t / 12.0f) * std::exp(-t / 80.0f);
            rec.TRACES(i, k) = v;
        }
        rec.TRACEMAX(k) = 1.0f;
    }
    return rec;
}

// The line through the onsets of traces a and b (times on the trace axis by number).
GuideLine AlongBreaks(int a, int b)
{
    return {WinX(a), WinY((OnsetOf(a) - 1) * kDt), WinX(b), WinY((OnsetOf(b) - 1) * kDt)};
}

GuidedPickSettings Method(int method, float before = 0.05f, float after = 0.05f, bool clear = false)
{
    return {method, before, after, clear};
}

std::vector<int> Picks(const TraceRecord& rec)
{
    return std::vector<int>(rec.IBPICK.data(), rec.IBPICK.data() + rec.NTRACE);
}

TEST(GuidedPick, EachMethodPicksTheSpannedTracesNearTheirOnsets)
{
    // Window before and after the line (fraction of the record) and how near the onset
    // each method lands after the low-pass: the Hatherly statistics need a longer quiet
    // lead-in, and the box picker steps back two box lengths from its peak.
    struct Case {
        int method;
        float window;
        int earliest, latest;
    } const cases[] = {{1, 0.05f, -4, 4}, {2, 0.15f, 0, 6}, {3, 0.1f, -45, 0}};
    for (const Case& c : cases) {
        TraceRecord rec = Shot();
        ASSERT_EQ(
            GuidedPick(rec, Frame(), {}, AlongBreaks(5, 20), Method(c.method, c.window, c.window), {}, {}),
            0);
        for (int k = 1; k <= kTraces; ++k) {
            if (k < 5 || k > 20) {
                EXPECT_EQ(rec.IBPICK(k), 0)
                    << "method " << c.method << " trace " << k << " lies off the line";
                continue;
            }
            EXPECT_GE(rec.IBPICK(k) - OnsetOf(k), c.earliest) << "method " << c.method << " trace " << k;
            EXPECT_LE(rec.IBPICK(k) - OnsetOf(k), c.latest) << "method " << c.method << " trace " << k;
        }
        EXPECT_TRUE(IsTrue32(rec.LPICKS));
        EXPECT_FALSE(IsTrue32(rec.LPICKSAVED));
    }
}

TEST(GuidedPick, LineDrawnEitherWayPicksTheSame)
{
    TraceRecord forward = Shot(), backward = Shot();
    const GuideLine line = AlongBreaks(3, 17);
    GuidedPick(forward, Frame(), {}, line, Method(1), {}, {});
    GuidedPick(backward, Frame(), {}, {line.x2, line.y2, line.x1, line.y1}, Method(1), {}, {});
    EXPECT_EQ(Picks(forward), Picks(backward));
    EXPECT_GT(forward.IBPICK(3), 0);
}

TEST(GuidedPick, OneTraceLinePicksThatTraceAroundItsStart)
{
    TraceRecord rec = Shot();
    const int y = WinY((OnsetOf(8) - 1) * kDt);
    GuidedPick(rec, Frame(), {}, {WinX(8.2f), y, WinX(7.9f), y + 3000}, Method(1), {}, {});
    std::vector<int> expected(kTraces, 0);
    expected[7] = rec.IBPICK(8);
    EXPECT_EQ(Picks(rec), expected);
    EXPECT_NEAR(rec.IBPICK(8), OnsetOf(8), 4) << "the window lies around the first end's time";
}

TEST(GuidedPick, WindowsStayInsideTheTrace)
{
    // Windows wider than the record, and lines before the start and past the end.
    struct Case {
        float before, after, t1, t2;
    };
    const Case cases[] = {{0.8f, 0.8f, 10.0f, 10.0f},    {0.8f, 0.8f, 290.0f, 290.0f},
                          {0.1f, 0.1f, -50.0f, -50.0f},  {0.1f, 0.1f, 400.0f, 900.0f},
                          {-0.5f, 0.1f, 100.0f, 100.0f}, {1e30f, 1e30f, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        for (int method : {1, 2, 3, 4}) {
            TraceRecord rec = Shot();
            SelectedWavelet wavelet{
                std::vector<float>(&rec.TRACES(OnsetOf(1), 1), &rec.TRACES(OnsetOf(1) + 40, 1)), kDt, true};
            GuidedPick(rec, Frame(), {}, {WinX(1), WinY(c.t1), WinX(24), WinY(c.t2)},
                       Method(method, c.before, c.after), {}, wavelet);
            for (int k = 1; k <= kTraces; ++k)
                EXPECT_LE(rec.IBPICK(k), kSamples) << "method " << method << " before " << c.before;
        }
    }
    TraceRecord late = Shot();
    GuidedPick(late, Frame(), {}, {WinX(1), WinY(600.0f), WinX(24), WinY(700.0f)}, Method(1), {}, {});
    EXPECT_EQ(Picks(late), std::vector<int>(kTraces, 0)) << "a line past the record picks nothing";
}

TEST(GuidedPick, ByPositionEachTraceTakesItsOwnPosition)
{
    // After a flip the positions run down the trace numbers; the line's time at a trace
    // must follow that trace's own position.
    TraceRecord rec = Shot();
    for (int k = 1; k <= kTraces; ++k)
        rec.GEOLOC(k) = 125.0f - 5.0f * k;
    const ShotDisplayAxes byPosition{true, true};
    // Window x = 100 x position here: trace 20 at 25 m, trace 6 at 95 m.
    const GuideLine line{WinX(25.0f), WinY((OnsetOf(20) - 1) * kDt), WinX(95.0f),
                         WinY((OnsetOf(6) - 1) * kDt)};
    GuidedPick(rec, Frame(), byPosition, line, Method(1, 0.02f, 0.02f), {}, {});
    for (int k = 6; k <= 20; ++k)
        EXPECT_NEAR(rec.IBPICK(k), OnsetOf(k), 4) << "trace " << k;
    EXPECT_EQ(rec.IBPICK(5), 0);
    EXPECT_EQ(rec.IBPICK(21), 0);

    // Both ends at one position: the nearest trace, at the first end's time.
    TraceRecord one = Shot();
    for (int k = 1; k <= kTraces; ++k)
        one.GEOLOC(k) = 125.0f - 5.0f * k;
    const int y = WinY((OnsetOf(10) - 1) * kDt);
    GuidedPick(one, Frame(), byPosition, {WinX(75.0f), y, WinX(75.0f), y + 500}, Method(1), {}, {});
    EXPECT_NEAR(one.IBPICK(10), OnsetOf(10), 4);
    EXPECT_EQ(std::count_if(one.IBPICK.data(), one.IBPICK.data() + kTraces, [](int p) { return p != 0; }), 1);
}

TEST(GuidedPick, WaveletMethodNeedsAWaveletAndCorrelatesTheUnfilteredTrace)
{
    TraceRecord rec = Shot();
    rec.IBPICK(7) = 55;
    KitTranscriptClear();
    EXPECT_EQ(GuidedPick(rec, Frame(), {}, AlongBreaks(5, 20), Method(4), {}, {}), -1);
    EXPECT_EQ(ShownMessages(),
              std::vector<std::string>{"No wavelet selected for wavelet pick. Please select wavelet."});
    EXPECT_EQ(rec.IBPICK(7), 55);
    EXPECT_FALSE(IsTrue32(rec.LPICKS));

    const SelectedWavelet wavelet{
        std::vector<float>(&rec.TRACES(OnsetOf(2), 2), &rec.TRACES(OnsetOf(2) + 20, 2)), kDt, true};
    // The fixture's lobes grow and fade: allow sidelobes to differ by half.
    AutoPickSettings params;
    params.wavelet.sidelobeDifference = 0.5f;
    EXPECT_EQ(GuidedPick(rec, Frame(), {}, AlongBreaks(5, 20), Method(4, 0.1f, 0.1f), params, wavelet), 0);
    // The same onset straight from the window of trace 12, unfiltered: s0 + p - 5.
    const int c = OnsetOf(12) - 1;
    const int s0 = c - 60;
    std::vector<float> work;
    const std::span<const float> window(&rec.TRACES(s0, 12), 121);
    const int p = WaveletOnset(window, wavelet.samples, params.wavelet, work);
    ASSERT_GT(p, 0);
    EXPECT_EQ(rec.IBPICK(12), s0 + p - 5);
    EXPECT_NEAR(rec.IBPICK(12), OnsetOf(12), 20) << "within a wavelet length";
}

TEST(GuidedPick, TraceWithoutResultKeepsItsPickUnlessBreaksAreCleared)
{
    for (bool clear : {false, true}) {
        TraceRecord rec = Shot();
        for (int i = 1; i <= kSamples; ++i)
            rec.TRACES(i, 10) = 0.0f; // dead trace: no result
        rec.TRACEMAX(10) = 0.0f;
        rec.IBPICK(10) = 321;
        rec.IBPICK(12) = 1;
        GuidedPick(rec, Frame(), {}, AlongBreaks(5, 20), Method(1, 0.05f, 0.05f, clear), {}, {});
        EXPECT_EQ(rec.IBPICK(10), clear ? 0 : 321);
        EXPECT_NEAR(rec.IBPICK(12), OnsetOf(12), 4) << "a result replaces the old pick";
    }
}

TEST(GuidedPick, EmptyRecordAndDegenerateFramePickNothing)
{
    TraceRecord empty;
    EXPECT_EQ(GuidedPick(empty, Frame(), {}, AlongBreaks(1, 5), Method(1), {}, {}), 0);
    TraceRecord rec = Shot();
    GuidedPick(rec, GraphFrame{}, {}, AlongBreaks(1, 5), Method(1), {}, {});
    for (int k = 1; k <= kTraces; ++k)
        EXPECT_LE(rec.IBPICK(k), kSamples);
    rec.SAMPINT = 0.0f;
    GuidedPick(rec, Frame(), {}, AlongBreaks(1, 5), Method(1), {}, {});
}

} // namespace

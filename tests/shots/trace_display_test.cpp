// Scaling and drawing of the trace display.
#include "shots/trace_display.h"
#include "shots/trace_scaling.h"

#include "shot_record_fixture.h"
#include "shown_messages.h"
#include "support/plot_frames.h"
#include "support/plot_test_fixture.h"

#include <cmath>
#include <vector>

namespace {

// Looks for an exact match among every text the plot fixture recorded.
bool HasText(const std::string& text)
{
    for (const std::string& t : PlotTest::Texts())
        if (t == text)
            return true;
    return false;
}

using TraceScaling = PlotTest;

TEST_F(TraceScaling, TraceNumberAxisHasPowerOfTwoStepsAndAtMostTwelveIntervals)
{
    struct Case {
        int traces;
        float clip;
        float overlap;
        float start;
        float step;
        int intervals;
    };
    // Worked cases: 24 traces give 0 ... 28 in 7 steps of 4, 10 traces give 0 ... 12 in 12 steps
    // of 1, and 3 traces with a clip of 4 start one trace early at -1.
    for (const Case c : {Case{24, 1.5f, 2.0f, 0.0f, 4.0f, 7}, Case{10, 2.0f, 2.0f, 0.0f, 1.0f, 12},
                         Case{3, 4.0f, 4.0f, -1.0f, 1.0f, 7}}) {
        TraceRecord r = SmallRecord(c.traces, 100);
        TRPARMS p;
        p.clip = c.clip;
        p.overlap = c.overlap;
        // A non-empty trace range is set before the call so that the reset to 0 can be seen
        // afterwards.
        p.firstTrace = 2;
        p.lastTrace = 5;
        GraphFrame f;
        ScaleTraceDisplay(r, f, p, false);
        EXPECT_FLOAT_EQ(f.XSTART, c.start) << c.traces;
        EXPECT_FLOAT_EQ(f.XSTEP, c.step) << c.traces;
        EXPECT_EQ(f.NXINT, c.intervals) << c.traces;
        EXPECT_EQ(p.firstTrace + p.lastTrace, 0) << "the trace range is reset";
        // Time runs down the 8 x 6 frame at (1.75, 1.25).
        EXPECT_LT(f.YSTEP, 0.0f);
        EXPECT_FLOAT_EQ(f.XORIG, 1.75f);
        EXPECT_FLOAT_EQ(f.YORIG, 1.25f);
        // The interval length times the interval count must give the full 8-unit width and 6-unit
        // height.
        EXPECT_FLOAT_EQ(f.XLEN * static_cast<float>(f.NXINT), 8.0f);
        EXPECT_FLOAT_EQ(f.YLEN * static_cast<float>(f.NYINT), 6.0f);
    }
}

TEST_F(TraceScaling, RoundedAxisStepsRoundTheStepAndStartHalvesAwayFromZero)
{
    struct Case {
        float value;
        float range;
        float start;
        float step;
        int count;
    };
    // Step NINT(range / 10), start NINT(value / step) x step, count trunc(range + 0.9999 - start).
    for (const Case c : {Case{50.0f, 100.0f, 50.0f, 10.0f, 50}, Case{47.0f, 100.0f, 50.0f, 10.0f, 50},
                         Case{-45.0f, 100.0f, -50.0f, 10.0f, 150}, Case{3.0f, 25.0f, 3.0f, 3.0f, 22},
                         Case{7.0f, 15.0f, 8.0f, 2.0f, 7}, Case{0.0f, 20.5f, 0.0f, 2.0f, 21}}) {
        float start = 0;
        float step = 0;
        int count = 0;
        int minor = 0;
        RoundedAxisSteps(c.value, c.range, start, step, count, minor);
        EXPECT_FLOAT_EQ(start, c.start) << c.value << " " << c.range;
        EXPECT_FLOAT_EQ(step, c.step) << c.value << " " << c.range;
        EXPECT_EQ(count, c.count) << c.value << " " << c.range;
        EXPECT_EQ(minor, 5) << c.value << " " << c.range;
    }
    // A step of 1 or less: one interval, the rest as it was.
    for (const float range : {14.9f, 0.0f, -100.0f, std::nanf("")}) {
        float start = -7;
        float step = -7;
        int count = -7;
        int minor = -7;
        RoundedAxisSteps(50.0f, range, start, step, count, minor);
        EXPECT_EQ(count, 1) << range;
        EXPECT_FLOAT_EQ(start, -7.0f) << range;
        EXPECT_FLOAT_EQ(step, -7.0f) << range;
        EXPECT_EQ(minor, -7) << range;
    }
}

TEST_F(TraceScaling, RoundedAxisStepsKeepTheRuleBeyondThirtyTwoBitSteps)
{
    float start = 0;
    float step = 0;
    int count = 0;
    int minor = 0;
    // A step of 1e11 lies beyond the range of a 32-bit int, yet it must still be the rounded tenth
    // of the range, with the start five steps up.
    RoundedAxisSteps(5e11f, 1e12f, start, step, count, minor);
    EXPECT_FLOAT_EQ(step, std::round(1e12f / 10.0f));
    EXPECT_FLOAT_EQ(start, 5.0f * step);
    EXPECT_GT(count, 0);
}

TEST_F(TraceScaling, TraceRangeAxisIsTheTraceNumberAxisOfTheRangeAlone)
{
    struct Case {
        int first;
        int last;
        float clip;
        float overlap;
        float start;
        float step;
        int intervals;
    };
    // Traced: traces 5 ... 10 with a clip of 2 give 4 ... 12 in 8 steps of 1; a reversed range
    // still yields 3 intervals. Every case expects a minor count of 1.
    for (const Case c : {
             Case{1, 24, 1.5f, 2.0f, 0.0f, 4.0f, 7},    // the whole record: the display's own axis
             Case{5, 10, 2.0f, 2.0f, 4.0f, 1.0f, 8},    // shifted to the range, room for the clip
             Case{101, 140, 2.0f, 2.0f, 100.0f, 4.0f, 11},
             Case{1, 30, 4.0f, 1.0f, 0.0f, 4.0f, 9},    // overlap the smaller: the clip still sets the end
             Case{3, 5, 4.0f, 4.0f, 1.0f, 1.0f, 7},     // a wide clip starts before the first trace
             Case{0, 0, 2.0f, 2.0f, 0.0f, 1.0f, 3},     // no range: one trace
             Case{10, 5, 2.0f, 2.0f, 9.0f, 1.0f, 3},    // reversed: one trace, never a negative count
         }) {
        TRPARMS p;
        p.clip = c.clip;
        p.overlap = c.overlap;
        p.firstTrace = c.first;
        p.lastTrace = c.last;
        float start = 0;
        float step = 0;
        int count = 0;
        int minor = 0;
        ScaleTraceRangeAxis(p, start, step, count, minor);
        EXPECT_FLOAT_EQ(start, c.start) << c.first << ".." << c.last;
        EXPECT_FLOAT_EQ(step, c.step) << c.first << ".." << c.last;
        EXPECT_EQ(count, c.intervals) << c.first << ".." << c.last;
        EXPECT_EQ(minor, 1) << c.first << ".." << c.last;
    }
}

TEST_F(TraceScaling, UnusablePositionsSwitchToTraceNumbersWithAMessageOnlyWhenInUse)
{
    // All positions equal to zero are unusable; only when positions were in use does the switch to
    // trace numbers show a message, and the flag ends up off either way.
    for (const bool byPosition : {true, false}) {
        KitTranscriptClear();
        TraceRecord r = SmallRecord(5, 100);
        for (int t = 1; t <= 5; ++t)
            r.GEOLOC(t) = 0.0f;
        TRPARMS p;
        p.byPosition = byPosition ? kTrue32 : kFalse32;
        GraphFrame f;
        ScaleTraceDisplay(r, f, p, false);
        EXPECT_EQ(ShownMessages().size(), byPosition ? 1u : 0u);
        EXPECT_FALSE(IsTrue32(p.byPosition));
    }
    // All blank: as unusable as all equal.
    TraceRecord blank = SmallRecord(5, 100);
    for (int t = 1; t <= 5; ++t)
        blank.GEOLOC(t) = 1e20f;
    TRPARMS p;
    p.byPosition = kTrue32;
    GraphFrame f;
    // If the blank value 1e20 were taken as a real position, the axis would start far from zero.
    ScaleTraceDisplay(blank, f, p, false);
    EXPECT_FALSE(IsTrue32(p.byPosition));
    EXPECT_LT(std::fabs(f.XSTART), 100.0f);
}

TEST_F(TraceScaling, EmptyRecordsLeaveTheFrameAndSayWhy)
{
    // XSTART is set beforehand so that it can be checked as left untouched after all three
    // refusals.
    GraphFrame f;
    f.XSTART = 42.0f;
    TRPARMS p;
    TraceRecord none = SmallRecord(0, 100);
    ScaleTraceDisplay(none, f, p, false);
    TraceRecord empty = SmallRecord(3, 0);
    ScaleTraceDisplay(empty, f, p, false);
    // A null wavelet with no samples is refused with the same message as a record without samples.
    ScaleWaveletFrame(nullptr, 1.0f, 0, f);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"NO TRACES AVAILABLE FOR SCALING",
                                                         "NO SAMPLES AVAILABLE FOR SCALING",
                                                         "NO SAMPLES AVAILABLE FOR SCALING"}));
    EXPECT_FLOAT_EQ(f.XSTART, 42.0f);
}

TEST_F(TraceScaling, FittingToPicksNeedsThePicksPresentFlag)
{
    TraceRecord r = SmallRecord(4, 1000, 0.5f);
    r.IBPICK(1) = 100;
    r.IBPICK(2) = 140;
    TRPARMS p;
    GraphFrame whole;
    r.LPICKS = kFalse32;
    // With the picks flag off, the fit request is ignored: the axis still steps down exactly to 0
    // ms.
    ScaleTraceDisplay(r, whole, p, true);
    EXPECT_FLOAT_EQ(whole.YSTART + whole.YSTEP * static_cast<float>(whole.NYINT), 0.0f);
    r.LPICKS = kTrue32;
    GraphFrame fitted;
    ScaleTraceDisplay(r, fitted, p, true);
    // The record is 1000 samples at 0.5 ms, so an axis fitted to picks at samples 100 and 140 must
    // start well inside it.
    EXPECT_LT(fitted.YSTART, 500.0f) << "the axis ends near the latest pick";
}

TEST(GainCaption, NamesTheMethodAndTheTracesSkipped)
{
    // SAMPMIN -3000 against SAMPMAX 2000 makes the global maximum 3000, the larger magnitude; a
    // fixed maximum reports p.maximum, 500, instead.
    TraceRecord r = SmallRecord(2, 10);
    r.SAMPMIN = -3000.0f;
    r.SAMPMAX = 2000.0f;
    struct Case {
        int method;
        bool fixed;
        int skipped;
        std::string caption;
    };
    // Method 1 is the global maximum, 2 the trace maximum and 3 AGC; both 0 and 4 fall outside and
    // read "No Gain Method".
    for (const Case& c : {Case{2, false, 0, "Trace Max, Skipping 0 Traces"},
                          Case{3, false, 1, "AGC Length: 30.%, Skipping 1 Traces"},
                          Case{1, false, 0, "Global Max: 3.0000E+03 Skip 0 Traces"},
                          Case{1, true, 2, "User Global Max: 5.0000E+02 Skip 2"},
                          Case{0, false, 0, "No Gain Method"}, Case{4, false, 0, "No Gain Method"}}) {
        TRPARMS p;
        p.gainMethod = c.method;
        p.fixedMaximum = c.fixed ? kTrue32 : kFalse32;
        p.maximum = 500.0f;
        EXPECT_EQ(GainCaption(r, p, c.skipped), c.caption);
    }
}

TEST(TraceAGC, GainsToAConstantLevel)
{
    std::vector<float> constant(200, 3.0f);
    float lo = 0;
    float hi = 0;
    // Any constant trace, large or tiny, is brought to a level of 2048, and its sign is kept.
    TraceAGC(constant.data(), 200, lo, hi, 20);
    EXPECT_NEAR(lo, 2048.0f, 0.5f);
    EXPECT_NEAR(hi, 2048.0f, 0.5f);
    std::vector<float> negative(200, -0.001f);
    TraceAGC(negative.data(), 200, lo, hi, 20);
    EXPECT_NEAR(lo, -2048.0f, 0.5f);

    // A sine over whole periods: rms amplitude / sqrt 2, so peaks near 2048 sqrt 2.
    std::vector<float> sine(400);
    for (int i = 0; i < 400; ++i)
        sine[static_cast<std::size_t>(i)] = 7.0f * static_cast<float>(std::sin(2.0 * M_PI * i / 20.0));
    // The window of 40 samples holds two whole periods of 20, so the rms is steady along the
    // trace.
    TraceAGC(sine.data(), 400, lo, hi, 40);
    EXPECT_NEAR(hi, 2048.0f * std::sqrt(2.0f), 60.0f);
    EXPECT_NEAR(lo, -2048.0f * std::sqrt(2.0f), 60.0f);
}

class TraceDisplay : public PlotTest {
  protected:
    // Six traces of 400 samples; trace t is sin(0.1 j) times t, which is why SAMPMIN and SAMPMAX
    // are set to -6 and 6.
    TraceRecord record = SmallRecord(6, 400, 0.5f);
    TRPARMS params;
    GraphFrame frame;
    PlotColors colours;

    void SetUp() override
    {
        PlotTest::SetUp();
        for (int t = 1; t <= 6; ++t)
            for (int j = 1; j <= 400; ++j)
                record.TRACES(j, t) = static_cast<float>(std::sin(j * 0.1)) * static_cast<float>(t);
        record.SAMPMIN = -6.0f;
        record.SAMPMAX = 6.0f;
        record.IBPICK(2) = 50;
        record.IBPICK(5) = 80;
        // The frame is scaled once here, so each test can plot without scaling again unless it
        // changes settings.
        ScaleTraceDisplay(record, frame, params, false);
    }
};

TEST_F(TraceDisplay, CaptionsAndTimeLinesFollowTheSettings)
{
    record.UNITS = {'f', 't', ' ', ' '};
    params.byPosition = kTrue32;
    ScaleTraceDisplay(record, frame, params, false);
    // Time lines set to 1 must draw none; the count below is then repeated with 2.
    params.timeLines = 1;
    PlotShotTraces(record, frame, params, colours);
    EXPECT_TRUE(HasText("Distance (ft)"));
    EXPECT_TRUE(HasText("Travel Time (ms)"));
    EXPECT_TRUE(HasText("SHOT1"));
    EXPECT_TRUE(HasText("Trace Max, Skipping 0 Traces"));
    // No time lines: nothing of the grid colour crosses the frame inside.
    const float w = static_cast<float>(frame.NXINT) * frame.XLEN;
    // Counts horizontal segments in the grid colour that run the full frame width strictly between
    // its bottom and top, 6 units apart with a 0.01 margin.
    auto timeLines = [&] {
        int n = 0;
        for (const Segment& s : Segments())
            if (s.colour == colours.KGRID && Near(s.x1, frame.XORIG) && Near(s.x2, frame.XORIG + w) &&
                Near(s.y1, s.y2) && s.y1 > frame.YORIG + 0.01f && s.y1 < frame.YORIG + 5.99f)
                ++n;
        return n;
    };
    EXPECT_EQ(timeLines(), 0);
    KitRecordingStart();
    params.timeLines = 2;
    PlotShotTraces(record, frame, params, colours);
    // With time lines on, one line is expected at each interior tick, NYINT - 1 in all.
    EXPECT_EQ(timeLines(), frame.NYINT - 1);
}

TEST_F(TraceDisplay, PicksDrawnTwiceLeaveThePictureAsItWas)
{
    PlotShotTraces(record, frame, params, colours);
    const KitImage before = KitWindowImage(0);
    // Picks are drawn so that a second identical draw restores every pixel to the image taken
    // before the first.
    DrawPicks(record, frame, params, colours.KFBRK);
    EXPECT_FALSE(KitWindowImage(0) == before);
    DrawPicks(record, frame, params, colours.KFBRK);
    EXPECT_TRUE(KitWindowImage(0) == before);
}

TEST_F(TraceDisplay, ManyTracesAreDecimatedOnlyAcrossAVerticalDisplay)
{
    // 450 traces of 50 samples; the axis is then set by hand to 0.5 ... 450.5 in 10 steps of 45.
    TraceRecord many = SmallRecord(450, 50, 1.0f);
    many.SAMPMAX = 450.0f;
    frame = GraphFrame{};
    ScaleTraceDisplay(many, frame, params, false);
    frame.XSTART = 0.5f;
    frame.XSTEP = 45.0f;
    frame.NXINT = 10;
    // The x coefficients are recomputed after the axis has been changed by hand.
    XAxisCoefficients(frame);
    PlotShotTraces(many, frame, params, colours);
    EXPECT_TRUE(HasText("Trace Max, Skipping 1 Traces"));
    KitRecordingStart();
    // The same record on a horizontal display reports that no traces are skipped.
    params.vertical = kFalse32;
    ScaleTraceDisplay(many, frame, params, false);
    PlotShotTraces(many, frame, params, colours);
    EXPECT_TRUE(HasText("Trace Max, Skipping 0 Traces"));
}

} // namespace

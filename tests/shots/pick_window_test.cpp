// The pick window, its box and cross-hair, and the cursor read-outs.
#include "shots/pick_window.h"
#include "shots/trace_display.h"
#include "shots/trace_scaling.h"

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "shot_record_fixture.h"
#include "support/plot_frames.h"
#include "support/plot_test_fixture.h"

#include <cmath>

namespace {

// The fixture opens a 500 x 400 shot window with a five-part status bar. It plots 10 traces of 400
// samples of a sine of amplitude 0.05 and links the pick window to that window with a half width
// of 50.
class PickWindowTest : public PlotTest {
  protected:
    TraceRecord record = SmallRecord(10, 400, 0.5f);
    TRPARMS params;
    GraphFrame frame;
    PickCursor cursor;
    PickWindow window;
    PickWindowLinks links;
    int halfWidth = 50;
    int shot = -1;

    void SetUp() override
    {
        PlotTest::SetUp();
        WindowSpec spec;
        spec.flags = kWindowStandard;
        spec.width = 500;
        spec.height = 400;
        shot = WindowOpenChild(spec);
        // These are the five status parts that KitStatusText(shot, 1 .. 5) reads back.
        WStatusBarLayout(5, std::array<int, 5>{1000, 1500, 1500, 1500, 5000});
        PlotPen(1, 0, 1);
        for (int t = 1; t <= 10; ++t)
            for (int j = 1; j <= 400; ++j)
                record.TRACES(j, t) = static_cast<float>(std::sin(j * 0.2)) * 0.05f;
        record.SAMPMIN = -0.05f;
        record.SAMPMAX = 0.05f;
        ScaleTraceDisplay(record, frame, params, false);
        PlotShotTraces(record, frame, params, PlotColors{});
        links.shotWindow = shot;
        links.wanted = true;
        // DrawPickWindow gets a pointer to the half width so it can reset it, as the half-width
        // test checks.
        links.halfWidth = &halfWidth;
    }

    void Draw(int trace, int sample)
    {
        // The time argument is the sample number times SAMPINT, in ms.
        DrawPickWindow(record, params, frame, trace, sample, static_cast<float>(trace),
                       static_cast<float>(sample) * record.SAMPINT, cursor, window, links);
    }

    // Window units of a world point of the frame.
    int WindowX(float x) const { return static_cast<int>(std::lround((frame.XORIG + WorldToPageX(x, frame)) * 1000)); }
    int WindowY(float y) const
    {
        return static_cast<int>(std::lround(10000 - (frame.YORIG + WorldToPageY(y, frame)) * 1250));
    }
};

TEST_F(PickWindowTest, HalfWidthOutsideItsRangeGoesBackToFifty)
{
    struct Case {
        int samples;
        int asked;
        int kept;
    };
    // At 100 samples a half width of 33 is kept and 34 is reset to 50. At 69 samples 23 is kept.
    // At 400 samples 22 is reset.
    for (const Case c : {Case{400, 22, 50}, Case{69, 23, 23}, Case{100, 34, 50}, Case{100, 33, 33}}) {
        record = SmallRecord(3, c.samples, 0.5f);
        halfWidth = c.asked;
        // A fresh PickWindow for each case makes every draw start from nothing.
        window = PickWindow{};
        Draw(2, 10);
        EXPECT_EQ(halfWidth, c.kept) << c.samples << " " << c.asked;
    }
}

TEST_F(PickWindowTest, OnlyTheCrossHairMovesWithinTheDrawnRange)
{
    Draw(4, 200);
    ASSERT_GT(window.handle, 0);
    EXPECT_TRUE(window.BoxShown);
    EXPECT_EQ(window.DrawnCentre, 200);
    // The drawn range is centre ± halfWidth: 249 is inside it, and 250 reaches the edge and forces
    // a redraw.
    Draw(4, 200 + 49);
    EXPECT_EQ(window.DrawnCentre, 200) << "one sample inside: the cross-hair only";
    Draw(4, 200 + 50);
    EXPECT_EQ(window.DrawnCentre, 250) << "at the edge: drawn anew";
    Draw(5, 250);
    EXPECT_EQ(window.DrawnTrace, 5);
    Draw(5, 399);
    // A cursor at 399 would pass the end, so the centre stops at 400 - 50 = 350.
    EXPECT_EQ(window.DrawnCentre, 350) << "never beyond the record's end";
}

TEST_F(PickWindowTest, TheShotWindowIsAsBeforeOnceThePickWindowCloses)
{
    // A snapshot taken before any drawing lets the test check that closing restores every pixel of
    // the shot window.
    const KitImage before = KitWindowImage(shot);
    Draw(3, 100);
    EXPECT_FALSE(KitWindowImage(shot) == before);
    Draw(3, 120);
    Draw(8, 300);
    ClosePickWindow(window, shot, frame);
    EXPECT_LE(window.handle, 0);
    EXPECT_TRUE(KitWindowImage(shot) == before);
}

TEST_F(PickWindowTest, ReadOutsNameTraceTimePickAndAmplitude)
{
    record.IBPICK(3) = 40;
    CursorWords words;
    int trace = 0;
    int sample = 0;
    // x 3.2 falls on trace 3. y 50 ms at 0.5 ms per sample is sample 100.
    TrackPickCursor(WindowX(3.2f), WindowY(50.0f), words, record, frame, params, trace, sample, cursor, window, links);
    EXPECT_EQ(trace, 3);
    EXPECT_EQ(sample, 100);
    EXPECT_EQ(cursor.Trace, 3);
    EXPECT_EQ(KitStatusText(shot, 1), "Trace:    3" + std::string(19, ' '));
    // The pick at sample 40 reads 40 x 0.5 = 20.00 ms.
    EXPECT_EQ(KitStatusText(shot, 4).substr(0, 20), "First Break:   20.00");
    EXPECT_NE(KitStatusText(shot, 5).find(" mV"), std::string::npos);
    // Off the traces: "No Trace" everywhere and the pick window down.
    TrackPickCursor(WindowX(40.0f), WindowY(50.0f), words, record, frame, params, trace, sample, cursor, window,
                    links);
    for (int part = 1; part <= 5; ++part)
        EXPECT_EQ(KitStatusText(shot, part).substr(0, 8), "No Trace") << part;
    EXPECT_LE(window.handle, 0);
}

TEST_F(PickWindowTest, ByPositionTheNearestTraceWithinTheMeanSpacingWins)
{
    params.byPosition = kTrue32;
    ScaleTraceDisplay(record, frame, params, false);
    // With links.wanted false, tracking opens no pick window.
    links.wanted = false;
    CursorWords words;
    words.fromMouse = false;
    int trace = 0;
    int sample = 0;
    struct Case {
        float at;
        int trace;
    };
    // Traces at 10, 20, ... 100 m.
    for (const Case c : {Case{25.0f, 2}, Case{26.0f, 3}, Case{10.0f, 1}, Case{115.0f, 0}}) {
        words.traceCoord = c.at;
        words.time = 20.0f;
        words.fromMouse = false;
        TrackPickCursor(0, 0, words, record, frame, params, trace, sample, cursor, window, links);
        EXPECT_EQ(trace, c.trace) << c.at;
    }
    TraceRecord one = SmallRecord(1, 100, 0.5f);
    words.traceCoord = 10.4f;
    words.fromMouse = false;
    TrackPickCursor(0, 0, words, one, frame, params, trace, sample, cursor, window, links);
    EXPECT_EQ(trace, 1) << "one trace: within one distance unit";
}

TEST(AmplitudeText, ScalesToAReadableUnit)
{
    struct Case {
        float v;
        const char* text;
    };
    // The unit follows the size: 0.05 V shows as 50.00 mV and 2500 V as 2.5 kV, while 250000 V
    // stays in volts.
    for (const Case c : {Case{0.05f, "    50.00 mV"}, Case{2500.0f, "      2.5 kV"}, Case{3.0e-5f, "    30.00 uV"},
                         Case{1.5f, "   1.5000 V"}, Case{250000.0f, "   250000 V"}})
        EXPECT_EQ(AmplitudeText(c.v), c.text) << c.v;
}

} // namespace

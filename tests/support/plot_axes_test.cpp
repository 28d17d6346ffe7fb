/*
 * Tests frame and axis drawing on the PlotTest fixture, which records the segments and texts that
 * are drawn. Frame builds a frame of given counts and lengths. Tests that change a step, a start
 * or a log flag afterwards call FrameCoefficients again before DrawFrameAxes. DrawFrameAxes writes
 * the label extents XLABMIN, XLABMAX and YLABMIN back into the frame and may change its counts.
 * LabelDecimals and RepairFrameWords are tested on their own.
 */
#include "plot_test_fixture.h"
#include "support/plot_axes.h"
#include "support/plot_axis_labels.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

using PlotAxes = PlotTest;

namespace {

// A frame of nx by ny intervals of the given page lengths, no labels.
GraphFrame Frame(int nx, float xlen, int ny, float ylen)
{
    GraphFrame f = TestFrame();
    f.NXINT = nx;
    f.XLEN = xlen;
    f.NYINT = ny;
    f.YLEN = ylen;
    // The coefficients depend on the counts and lengths just set, so they are computed last.
    FrameCoefficients(f);
    return f;
}

// Counts segments whose two ends both lie near x and whose y differs, that is, vertical lines at
// x.
int CountVertical(const std::vector<Segment>& segments, float x)
{
    return static_cast<int>(std::count_if(segments.begin(), segments.end(), [x](const Segment& s) {
        return PlotTest::Near(s.x1, x) && PlotTest::Near(s.x2, x) && s.y1 != s.y2;
    }));
}

} // namespace

TEST(PlotAxisLabels, LabelDecimalsByMagnitude)
{
    struct Case {
        float v;
        int decimals;
    } cases[] = {{250, -1}, {0.5f, 3}, {12.5f, 1}, {3.75f, 2}, {0, -1}, {-12.5f, 1}, {150.5f, 0}, {3.0f, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(LabelDecimals(c.v), c.decimals) << c.v;
}

TEST_F(PlotAxes, SmallLinearStepsAreLabelledInThousandths)
{
    GraphFrame f = Frame(4, 2, 2, 1);
    f.XSTEP = 0.005f;
    f.LBOTTOM = -1;
    // Recomputed after changing XSTEP. 0.005 is written as "5m", while 0.01 and above are written
    // as plain decimals.
    FrameCoefficients(f);
    DrawFrameAxes(f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "5m", "0.01", "0.015", "0.02"}));
    EXPECT_LT(f.YLABMIN, -0.12f) << "the labels below the axis lower the bottom extent";
}

TEST_F(PlotAxes, WideLabelsAreThinnedButEveryTickIsDrawn)
{
    GraphFrame f = Frame(8, 0.5f, 2, 1);
    f.XSTART = 100000;
    f.XSTEP = 12500;
    f.LBOTTOM = -1;
    FrameCoefficients(f);
    DrawFrameAxes(f);
    // Ticks of 0.12 (the floor), labels of 6 characters at 1.5 x 0.12: 1.08 wide over
    // intervals of 0.5, so every third one.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"100000", "137500", "175000"}));
    auto segments = Segments();
    // The 9 tick positions at 0.5 spacing each carry a vertical line, labelled or not.
    for (int i = 0; i <= 8; ++i)
        EXPECT_GE(CountVertical(segments, 0.5f * i), 1) << "tick " << i;
}

TEST_F(PlotAxes, LargeFramesGetDoubledLinesUnlessSingle)
{
    GraphFrame f = Frame(7, 2, 2, 1); // 14 units wide
    DrawFrameAxes(f);
    EXPECT_EQ(CountVertical(Segments(), 0.01f), 1) << "left edge doubled 0.01 further right";
    // Restarts the recording, so the next counts refer only to the next draw.
    KitRecordingStart();
    f.LSINGLE = -1;
    DrawFrameAxes(f);
    EXPECT_EQ(CountVertical(Segments(), 0.01f), 0);
    KitRecordingStart();
    GraphFrame small = Frame(4, 2, 2, 1);
    DrawFrameAxes(small);
    EXPECT_EQ(CountVertical(Segments(), 0.01f), 0);
}

TEST_F(PlotAxes, NegativeYCountReducesTheFrameOnce)
{
    // A negative NYINT makes the first draw a reduced frame: labels on both sides and no ticks
    // reaching in from the right edge. It then sets the count positive, so the second draw is the
    // full frame.
    GraphFrame f = Frame(4, 2, -4, 1);
    f.LLEFT = -1;
    DrawFrameAxes(f);
    EXPECT_EQ(f.NYINT, 4) << "made positive";
    // Ticks reaching into the frame from its right edge at x = 8.
    auto innerRightTicks = [] {
        auto segments = Segments();
        return std::count_if(segments.begin(), segments.end(), [](const Segment& s) {
            return s.y1 == s.y2 && s.y1 > 0.5f && s.y1 < 3.5f &&
                   PlotTest::Near(std::max(s.x1, s.x2), 8, 0.02f) && std::min(s.x1, s.x2) < 7.9f;
        });
    };
    EXPECT_EQ(innerRightTicks(), 0);
    auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "20"), 2) << "labels on both sides";
    EXPECT_GT(f.XLABMAX, 8.1f) << "the right-hand labels widen the right extent";

    KitRecordingStart();
    DrawFrameAxes(f);
    EXPECT_EQ(innerRightTicks(), 3) << "the full frame the second time";
    texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "20"), 1);
}

TEST_F(PlotAxes, LogAxisWritesExponentsOutsideMinusThreeToThree)
{
    // XSTEP 0 with LXLOG set and NXMINOR -5 gives a log axis over 10 decades from 10^-5 to 10^5.
    GraphFrame f = Frame(10, 0.9f, 2, 1);
    f.LXLOG = -1;
    f.XSTEP = 0;
    f.NXMINOR = -5;
    f.LBOTTOM = -1;
    FrameCoefficients(f);
    DrawFrameAxes(f);
    auto texts = Texts();
    const std::vector<std::string> plain = {"0.001", "0.01", "0.1", "1", "100", "1000"};
    for (const std::string& t : plain)
        EXPECT_EQ(std::count(texts.begin(), texts.end(), t), 1) << t;
    // Powers from -3 to 3 are written plainly. Beyond them a base "10" is written with the
    // exponent as a separate text.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "10"), 5) << "10 itself and four bases";
    for (const char* e : {"-5", "-4", "4", "5"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), e), 1) << e;
}

TEST_F(PlotAxes, TickLengthHasAFloorAndExtentsReachTheLabels)
{
    GraphFrame f = Frame(2, 0.3f, 2, 0.3f);
    f.LLEFT = -1;
    f.XLABMIN = 0;
    DrawFrameAxes(f);
    auto segments = Segments();
    bool tick012 = std::any_of(segments.begin(), segments.end(), [](const Segment& s) {
        return s.y1 == s.y2 && PlotTest::Near(std::fabs(s.x2 - s.x1), 0.12f);
    });
    EXPECT_TRUE(tick012) << "0.035 x sqrt(0.36) = 0.021 is raised to 0.12";
    EXPECT_LT(f.XLABMIN, -0.12f) << "left labels lower the left extent";
    EXPECT_FLOAT_EQ(f.XLABMAX, 0.6f);

    KitRecordingStart();
    // With zero x intervals nothing is drawn, and XLABMIN keeps its 5.
    GraphFrame empty = Frame(0, 1, 2, 1);
    empty.XLABMIN = 5;
    DrawFrameAxes(empty);
    EXPECT_TRUE(Segments().empty());
    EXPECT_EQ(empty.XLABMIN, 5.0f) << "nothing drawn, nothing written back";
}

// Counts a damaged file may bring: the drawing stays within the axis limits whatever the
// frame says, on linear and log axes alike.
TEST_F(PlotAxes, HugeCountsAreDrawnWithinTheLimits)
{
    struct Case {
        const char* what;
        int nx, ny, xminor, yminor;
        float xstep;
    } cases[] = {
        {"largest counts", 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 1},
        {"smallest counts", std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
         std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 1},
        {"log axis from a huge decade", 0x7FFFFFFF, 3, 0x7FFFFFFF, 2, 0},
    };
    // Lengths of 0.001 keep the drawing tiny, so only the segment counts test the limits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitRecordingStart();
        GraphFrame f = Frame(c.nx, 0.001f, c.ny, 0.001f);
        f.NXMINOR = c.xminor;
        f.NYMINOR = c.yminor;
        f.XSTEP = c.xstep;
        f.LBOTTOM = f.LLEFT = f.LRIGHT = f.LTOP = -1;
        DrawFrameAxes(f);
        EXPECT_LE(f.NXINT, kMaxAxisIntervals);
        EXPECT_LE(f.NYINT, kMaxAxisIntervals);
        // Frame lines, ticks and minor ticks of four labelled sides.
        const std::size_t most = 8u * (kMaxAxisIntervals + 1) * (kMaxMinorTicks + 2);
        // Eight sides' worth of lines, ticks and minor ticks per interval is the bound: 8 ×
        // (intervals + 1) × (minor ticks + 2).
        EXPECT_LE(Segments().size(), most);
    }
}

// RepairFrameWords returns how many words it replaced. A frame whose words an axis can use comes
// back byte for byte the same.
TEST(PlotAxisRepair, WordsNoAxisCanUseAreReplaced)
{
    GraphFrame usable{};
    usable.NXINT = -12;
    usable.NYINT = kMaxAxisIntervals;
    usable.NXMINOR = -3; // a power axis
    usable.XSTEP = 10;
    usable.YSTEP = 0; // a log axis from 10^-5
    usable.NYMINOR = -5;
    usable.XSTART = 1e20f;
    GraphFrame copy = usable;
    EXPECT_EQ(RepairFrameWords(copy), 0);
    EXPECT_EQ(std::memcmp(&copy, &usable, sizeof copy), 0);

    GraphFrame bad = usable;
    bad.NXINT = std::numeric_limits<int>::min();
    bad.NYINT = kMaxAxisIntervals + 1;
    bad.NXMINOR = kMaxMinorTicks + 1;
    bad.NYMINOR = 300; // no such decade
    bad.XLEN = std::numeric_limits<float>::infinity();
    bad.XSTEP = std::numeric_limits<float>::quiet_NaN();
    // Six words are replaced. NXINT keeps its sign with 5 intervals. NYINT and NXMINOR become 5,
    // NYMINOR becomes 0, the infinite XLEN becomes 0 and the NaN XSTEP becomes 1.
    EXPECT_EQ(RepairFrameWords(bad), 6);
    EXPECT_EQ(bad.NXINT, -5);
    EXPECT_EQ(bad.NYINT, 5);
    EXPECT_EQ(bad.NXMINOR, 5);
    EXPECT_EQ(bad.NYMINOR, 0);
    EXPECT_EQ(bad.XLEN, 0);
    EXPECT_EQ(bad.XSTEP, 1);
}

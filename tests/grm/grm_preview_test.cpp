/*
 * Checks the GRM curve-set preview. GrmPreviewInterval turns the parameters into a wait in
 * milliseconds. PreviewGrmCurveSet draws one pair's curves into two panels and returns what the
 * scripted input asked for. The GrmPreview fixture fills a five-station pair function and queues
 * input lines with KitScriptQueue before each call. It then reads the answer, the drawn texts, the
 * panel frames and the dialog transcript. PreviewHost plugs the same preview into AutoGRM and
 * records each pair shown and each segment pair stored, so the GrmPreviewCall tests can follow a
 * whole call on the synthetic survey.
 */
#include "grm/grm_preview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "grm/synthetic_survey.h"
#include "grm_window_fixture.h"
#include "shown_messages.h"

namespace {

TEST(GrmPreviewInterval, ThePlotTimeToTheNearestMillisecondOrAPacedWait)
{
    struct Case {
        bool wait;
        float plotTime;
        int interval;
    };
    // Positive times round to the nearest millisecond but never below 1, so 0.2 gives 1 and 2.5
    // gives 3. Zero, negative and NaN times give 0, as does any time when waiting, and 1e30 is
    // held at 1000000000.
    const Case cases[] = {
        {false, 0.5f, 1},  {false, 250.0f, 250}, {false, 2.5f, 3},  {false, 0.2f, 1},
        {false, 0.0f, 0},  {false, -5.0f, 0},    {true, 250.0f, 0}, {false, std::nanf(""), 0},
        {false, 1e30f, 1000000000},
    };
    for (const Case& c : cases) {
        GRMParameters p;
        p.LWAIT = c.wait;
        p.PLOTTIME = c.plotTime;
        EXPECT_EQ(GrmPreviewInterval(p), c.interval) << c.plotTime << (c.wait ? " waiting" : "");
    }
}

class GrmPreview : public GrmWindowTest {
  protected:
    void SetUp() override
    {
        GrmWindowTest::SetUp();
        functions.x = {0, 5, 10, 15, 20};
        functions.tV = {10, 12.5f, 15, 17.5f, 20};
        functions.tG = {4, 4.5f, 5, 4.5f, 4};
        // The one piece carries 2000 and 0.01, which the drawing test finds printed as 2000.0 and
        // 0.010.
        functions.pieces = {{1, 5, 10, 0.5f, 0.01f, 2000}};
        set.layer = 1;
        set.functions = &functions;
        params.LWAIT = true;
        KitTranscriptClear();
    }

    GrmCurveSetAnswer Preview(const std::vector<std::string>& script)
    {
        KitScriptQueue(script);
        const GraphSettings settings;
        return PreviewGrmCurveSet(set, {model, params, composite, settings}, panels);
    }

    PairFunctions functions;
    GrmCurveSet set;
    std::array<GraphFrame, 2> panels{};
};

TEST_F(GrmPreview, TheKeysSkipThePairOrStopThePlots)
{
    struct Case {
        bool wait;
        std::string line;
        GrmCurveSetAnswer answer;
    };
    WindowSpec spec;
    spec.flags = kWindowStandard;
    spec.width = 300;
    spec.height = 200;
    // A second window is opened so that closing it can be told apart from closing the main window,
    // which abandons the preview; the main window is then made current again.
    const int child = WindowOpenChild(spec);
    WindowSetCurrent(0);
    // Key 27 skips the pair only while waiting, and key 271 stops the plots either way; any other
    // key, an unrelated command and closing the child window let the preview go on.
    const Case cases[] = {
        {true, "key 27", GrmCurveSetAnswer::SkipPair},   {false, "key 27", GrmCurveSetAnswer::Continue},
        {true, "key 271", GrmCurveSetAnswer::StopPlots}, {false, "key 271", GrmCurveSetAnswer::StopPlots},
        {true, "key 32", GrmCurveSetAnswer::Continue},   {true, "command 40017", GrmCurveSetAnswer::Continue},
        {true, "close " + std::to_string(child), GrmCurveSetAnswer::Continue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        params.LWAIT = c.wait;
        params.PLOTTIME = 0; // paced either way
        EXPECT_EQ(Preview({c.line}), c.answer);
    }
}

TEST_F(GrmPreview, DrawsBothPanelsWithTheFitsVelocityAndMisfit)
{
    EXPECT_EQ(Preview({"key 32"}), GrmCurveSetAnswer::Continue);
    std::vector<std::string> texts;
    for (const KitWindowTextEntry& e : KitWindowTexts(0))
        texts.push_back(e.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2000.0"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0.010"), texts.end());
    // Panel 1's time axis covers the velocity-analysis function, panel 2's the
    // time-depths, both over the stations.
    for (const GraphFrame& p : panels) {
        // Both panels start 1.25 units in and are 8 by 3 units whatever the interval count, so
        // only the products of length and count are checked.
        EXPECT_EQ(p.XORIG, 1.25f);
        EXPECT_FLOAT_EQ(p.XLEN * static_cast<float>(p.NXINT), 8);
        EXPECT_FLOAT_EQ(p.YLEN * static_cast<float>(p.NYINT), 3);
        EXPECT_LE(p.XSTART, 0);
    }
    // The velocity-analysis values run from 10 to 20, so the first panel's vertical span must
    // reach at least 20.
    EXPECT_GE(std::fabs(panels[0].YSTEP * static_cast<float>(panels[0].NYINT)), 20);
}

TEST_F(GrmPreview, ATimedWaitLeavesNoTickForTheNextWait)
{
    params.LWAIT = false;
    params.PLOTTIME = 1;
    // With PLOTTIME 1 and no waiting the interval is 1 ms, and the timer's tick ends the call with
    // no input queued.
    EXPECT_EQ(Preview({}), GrmCurveSetAnswer::Continue); // ended by its tick
    // A tick left over from any earlier wait does not end a paced one.
    EventRecord tick;
    tick.value1 = 1;
    // A stale tick is posted by hand; the paced call after it must still be ended by key 271, and
    // the empty queue afterwards shows the tick was not left behind.
    KitPostEvent(TimerExpired, tick);
    params.PLOTTIME = 0;
    EXPECT_EQ(Preview({"key 271"}), GrmCurveSetAnswer::StopPlots);
    EXPECT_EQ(KitEventsQueued(), 0);
}

TEST_F(GrmPreview, ClosingGivesThePassUpAfterTheQuestionAndTheProgramGoesOn)
{
    struct Case {
        bool sectionMade;
        std::vector<std::string> script;
        GrmCurveSetAnswer answer;
        int questions;
    };
    // When a section has been made, closing or command 1 abandons at once; otherwise a question is
    // shown first, and its button 1 abandons while button 2 lets the preview continue.
    const Case cases[] = {
        {true, {"close"}, GrmCurveSetAnswer::Abandon, 0},
        {true, {"command 1"}, GrmCurveSetAnswer::Abandon, 0},
        {false, {"close", "button 1"}, GrmCurveSetAnswer::Abandon, 1},
        {false, {"command 1", "button 2"}, GrmCurveSetAnswer::Continue, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.front());
        KitTranscriptClear();
        composite.DDVALID = c.sectionMade;
        EXPECT_EQ(Preview(c.script), c.answer);
        int questions = 0;
        for (const std::string& line : KitTranscriptLines())
            questions += line == "dialog 182 shown";
        EXPECT_EQ(questions, c.questions);
    }
    // The main window is still there.
    EXPECT_EQ(KitCurrentWindow(), 0);
}

// The whole call on the synthetic survey with the real preview.
struct PreviewHost : CountingHost {
    const LayeredModel* model = nullptr;
    const GRMParameters* params = nullptr;
    const CompositeSection* composite = nullptr;
    std::array<GraphFrame, 2> panels{};
    // Pairs in the order the preview showed them, and the forward and reverse indices of the
    // segments held when the window last ran.
    std::vector<std::pair<int, int>> shown;
    std::vector<std::pair<int, int>> stored;
    GrmWindowExit RunWindow(GrmWindowState& state) override
    {
        stored.clear();
        for (int k = 1; k <= state.results.SegmentCount; ++k)
            stored.emplace_back(state.results.Segments(k).ForwardIndex, state.results.Segments(k).ReverseIndex);
        return GrmWindowExit::Leave;
    }
    GrmCurveSetAnswer PreviewCurveSet(const GrmCurveSet& set) override
    {
        shown.emplace_back(set.first, set.second);
        const GraphSettings settings;
        return PreviewGrmCurveSet(set, {*model, *params, *composite, settings}, panels);
    }
};

class GrmPreviewCall : public GrmWindowTest {
  protected:
    GrmCallExit Run()
    {
        // The pointers are refreshed on every run so the preview reads the same model, parameters
        // and section that AutoGRM works on.
        host.model = &model;
        host.params = &parameters;
        host.composite = &composite;
        return AutoGRM(survey, model, results, composite, averaged, parameters, host);
    }

    Spread survey = MakeSyntheticSurvey(SyntheticEarth{}, {0, 150, 5, {{0}, {150}}}, {2.582f});
    GRMParameters parameters = ExactSurveyParameters(4);
    PreviewHost host;
};

TEST_F(GrmPreviewCall, AnEscapedPairStoresNoSegment)
{
    parameters.LPLOT = true;
    parameters.LWAIT = true;
    parameters.xyTable.Allocate(1);
    parameters.xyCount = 1;
    // End at the first set: no more plots, the pair is stored.
    KitScriptQueue({"key 271"});
    // Key 271 on the first set stops the plots but lets the pair be stored, giving the pair and
    // the count that the escaped run is compared with.
    ASSERT_EQ(Run(), GrmCallExit::Left);
    ASSERT_EQ(host.shown.size(), 1u);
    const std::pair<int, int> first = host.shown[0];
    EXPECT_NE(std::find(host.stored.begin(), host.stored.end(), first), host.stored.end());
    const std::size_t storedBefore = host.stored.size();

    // Escape there: the pair stores nothing.
    host.shown.clear();
    KitScriptQueue({"key 27"});
    // Key 27 on the same set skips it: its pair is missing from the stored list, and fewer
    // segments are held than before.
    ASSERT_EQ(Run(), GrmCallExit::Left);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], first);
    EXPECT_EQ(std::find(host.stored.begin(), host.stored.end(), first), host.stored.end());
    EXPECT_LT(host.stored.size(), storedBefore);
    EXPECT_EQ(KitEventsQueued(), 0);
}

TEST_F(GrmPreviewCall, EachSetIsDrawnOnAPageOfItsOwnUnderThePairsTravelTimes)
{
    parameters.LPLOT = true;
    parameters.LWAIT = true;
    parameters.xyTable.Allocate(1);
    parameters.xyCount = 1;
    // Whatever the window showed before must go.
    WindowSetCurrent(0);
    // The red fill must be gone, so each corner of the page checked below has to be white after
    // the call.
    WindowFillRect(0xFF0000);
    KitScriptQueue({"key 271"});
    ASSERT_EQ(Run(), GrmCallExit::Left);
    ASSERT_EQ(host.shown.size(), 1u);
    const KitImage image = KitWindowImage(0);
    ASSERT_GT(image.width, 8);
    ASSERT_GT(image.height, 8);
    const auto white = [&image](int x, int y) { return (image.at(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    const int w = image.width - 1;
    const int h = image.height - 1;
    for (const auto& [x, y] : {std::pair{2, 2}, {w - 2, 2}, {2, h - 2}, {w - 2, h - 2}})
        EXPECT_TRUE(white(x, y)) << x << ", " << y;
    // The pair's frame (8 x 3 page units above the panels) holds its curves.
    const auto column = [&image](float px) {
        // The page is taken as 10 units wide and 8 high with y up; on a 300-pixel image x = 1.5
        // maps to column 45, and y = 7 lands an eighth of the way down.
        return static_cast<int>(px / 10.0f * static_cast<float>(image.width));
    };
    const auto row = [&image](float py) {
        return static_cast<int>((1.0f - py / 8.0f) * static_cast<float>(image.height));
    };
    int drawn = 0;
    for (int x = column(1.5f); x < column(9.0f); ++x)
        for (int y = row(7.0f); y < row(4.5f); ++y)
            drawn += white(x, y) ? 0 : 1;
    EXPECT_GT(drawn, 0) << "no travel time inside the pair's frame";
}

TEST_F(GrmPreviewCall, ClosingThePreviewAbandonsTheCallAndAnotherRunsCleanly)
{
    parameters.LPLOT = true;
    parameters.xyTable.Allocate(1);
    parameters.xyCount = 1;
    composite.DDVALID = true;
    KitScriptQueue({"close"});
    // With a section already made, closing the preview abandons without a question and leaves the
    // section valid.
    EXPECT_EQ(Run(), GrmCallExit::AbandonedPreview);
    EXPECT_TRUE(composite.DDVALID) << "a section made earlier stays";
    EXPECT_EQ(KitCurrentWindow(), 0);
    // A second call without plots runs to the end and stores valid results.
    parameters.LPLOT = false;
    EXPECT_EQ(Run(), GrmCallExit::Left);
    EXPECT_TRUE(results.ResultsValid);
}

} // namespace

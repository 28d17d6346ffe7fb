// The GRM window over a real pass on the synthetic two-layer survey (500 m/s over
// 2000 m/s on 5 m stations).
#include "grm/grm_window.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "grm/grm_leave.h"
#include "grm/synthetic_survey.h"
#include "grm_window_fixture.h"
#include "resources/dialog_ids.h"

namespace {

// Runs the real window, or a scripted stand-in per window when given one.
struct WindowHost : CountingHost {
    // The window lays out its six panels in these frames, and the test reads them after the run: 0
    // is traveltime, 1 velocity, 2 to 5 the lower panels, 2 of them time-depth.
    std::array<GraphFrame, 6> frames{};
    // Each RunWindow call takes the next script in order, and once they run out the real window
    // runs.
    std::vector<std::function<GrmWindowExit(GrmWindowState&)>> windows;
    int windowCount = 0;

    GrmWindowFrames WindowFrames() override
    {
        return {frames[0], frames[1], frames[2], frames[3], frames[4], frames[5]};
    }
    GrmWindowExit RunWindow(GrmWindowState& state) override
    {
        // The count goes up after it is read, so the first call uses windows[0].
        const std::size_t k = static_cast<std::size_t>(windowCount++);
        return k < windows.size() ? windows[k](state) : GrmHost::RunWindow(state);
    }
};

class GrmWindowRun : public GrmWindowTest {
  protected:
    GrmCallExit Run(int method)
    {
        // The survey covers 0..150 on 5 m stations with a shot at each end.
        survey = MakeSyntheticSurvey(SyntheticEarth{}, {0, 150, 5, {{0}, {150}}}, {2.582f});
        parameters = ExactSurveyParameters(method);
        // One X-Y in the table per pass.
        parameters.xyCount = 1;
        parameters.xyTable.Allocate(1);
        return AutoGRM(survey, model, results, composite, averaged, parameters, windowHost);
    }

    Spread survey;
    GRMParameters parameters;
    WindowHost windowHost;
};

TEST_F(GrmWindowRun, SetUpLaysOutThePanelsAndTheStatusBar)
{
    // The real window gets a close, and button 1 answers the prompt that follows, so the call ends
    // as Left.
    KitScriptQueue({"close", "button 1"});
    ASSERT_EQ(Run(4), GrmCallExit::Left);
    const auto& f = windowHost.frames;
    const GraphFrame& travel = f[0];
    const GraphFrame& velocity = f[1];
    EXPECT_EQ(travel.YORIG, 4.25f);
    EXPECT_EQ(velocity.XORIG, 1.25f);
    EXPECT_EQ(velocity.YORIG, 4.25f);
    EXPECT_EQ(velocity.LBOTTOM, 0);
    // The velocity panel is 8 page units wide and 3 high, placed at (1.25, 4.25) level with the
    // traveltime panel.
    EXPECT_FLOAT_EQ(velocity.YLEN * static_cast<float>(velocity.NYINT), 3);
    EXPECT_FLOAT_EQ(velocity.XLEN * static_cast<float>(velocity.NXINT), 8);
    ASSERT_GT(travel.NXINT, 0);
    for (std::size_t k = 2; k < 6; ++k) {
        SCOPED_TRACE(k);
        const GraphFrame& lower = f[k];
        EXPECT_EQ(lower.XORIG, 1.25f);
        EXPECT_EQ(lower.YORIG, 1.25f);
        EXPECT_NEAR(lower.XPMIN, 0, 0.01);
        EXPECT_FLOAT_EQ(lower.XLEN * static_cast<float>(lower.NXINT), 8);
        EXPECT_FLOAT_EQ(lower.YLEN * static_cast<float>(lower.NYINT), 3);
        EXPECT_TRUE(lower.LBOTTOM && lower.LLEFT && lower.LRIGHT);
        // One distance axis for every panel.
        EXPECT_EQ(lower.XSTART, travel.XSTART);
        EXPECT_EQ(lower.XSTEP, travel.XSTEP);
        EXPECT_EQ(lower.NXINT, travel.NXINT);
    }
    // The time-depth axis holds the segments' time-depths (about 14 ms here).
    EXPECT_GT(std::fabs(f[2].YSTEP * static_cast<float>(f[2].NYINT)), 10);
    // The status bar has five fields of 1500 and a last one of 2500.
    EXPECT_EQ(KitStatusLayout(0), (std::vector<int>{1500, 1500, 1500, 1500, 1500, 2500}));
    EXPECT_EQ(KitMenuItemState(0, kCmdGrmTimeDepth, kTicked), 1);
    EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, kEnabled), 0);
}

// The X-Y window as its opener shows it: the segment's X-Y in station spacings.
void OpenXY(GrmWindowState& state, int segment)
{
    state.ShownSegment = segment;
    state.windows.xy = 4;
    const float spacing = state.spread.stationSpacing;
    // XYStations holds half the X-Y in station spacings: an X-Y of 10 on 5 m stations shows as 1.
    state.XYStations = state.results.Segments(segment).XYDistance(1) / 2 / spacing;
}

void PressXYOk(GrmWindowState& state)
{
    EventRecord e;
    e.win = kDlgXYAnalysis;
    e.value1 = kCmdOk;
    // The dispatch table is built once and shared by every press.
    static const GrmDispatchTable table = MakeGrmDispatchTable();
    DispatchGrmEvent(table, state, PushButton, e);
}

TEST_F(GrmWindowRun, AnAcceptedXYIsReadBackAsTheSameXYByTheNextPass)
{
    struct Seen {
        int forward = 0, reverse = 0, layer = 0;
        float xy = 0;
        std::vector<float> timeDepths;
    };
    const auto look = [](const GrmWindowState& s, int k) {
        const GrmSegment& g = s.results.Segments(k);
        Seen seen{g.ForwardIndex, g.ReverseIndex, g.Layer, g.XYDistance(1), {}};
        for (int p = 1; p <= g.PointCount; ++p)
            seen.timeDepths.push_back(g.TimeDepths(p));
        return seen;
    };
    std::vector<Seen> seen;
    float typed = 0;
    const auto window = [&](bool change) {
        // change is captured by value because the outer call's parameter is gone by the time the
        // window runs.
        return [&, change](GrmWindowState& s) {
            EXPECT_GT(s.results.SegmentCount, 0);
            seen.push_back(look(s, 1));
            OpenXY(s, 1);
            if (change)
                s.XYStations = typed = 2 * s.XYStations;
            PressXYOk(s);
            return GrmWindowExit::Recalculate;
        };
    };
    // Two passes end in Recalculate: the first keeps the shown X-Y, the second doubles it, and the
    // third window only records and leaves.
    windowHost.windows = {window(false), window(true), [&](GrmWindowState& s) {
                              seen.push_back(look(s, 1));
                              return GrmWindowExit::Leave;
                          }};
    ASSERT_EQ(Run(1), GrmCallExit::Left);
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.forward, seen[0].forward);
        EXPECT_EQ(s.reverse, seen[0].reverse);
        EXPECT_EQ(s.layer, seen[0].layer);
    }
    // An OK of the value shown changes nothing at the next pass.
    EXPECT_EQ(seen[1].xy, seen[0].xy);
    EXPECT_EQ(seen[1].timeDepths, seen[0].timeDepths);
    // A new value comes back from the pass as the same X-Y.
    EXPECT_FLOAT_EQ(seen[2].xy, 2 * typed * survey.stationSpacing);
    EXPECT_FLOAT_EQ(seen[2].xy, 2 * seen[0].xy);
}

} // namespace

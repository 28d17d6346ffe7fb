/*
 * These tests exercise AutoGRM, which runs the GRM passes over a spread and fills the results, the
 * composite and averaged sections and the host's settings. FakeHost stands in for the program: it
 * records menu and display calls and answers reviews, previews, window exits and the Time Depth
 * editor from per-test scripts, counting each. Call bundles a synthetic spread, the records
 * AutoGRM writes and the host, so every test can run one or more calls and inspect what each exit
 * (no layers, leave, recalculate, abandoned review or preview, no memory) leaves behind.
 * ExpectCleanSecondCall then proves a failed or finished call leaves nothing that spoils the next.
 * The last tests check the call context's skip mask and the review dialog's buttons directly.
 */
#include "grm/auto_grm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grm/grm_dispatch.h"
#include "grm/grm_window_state.h"
#include "grm/synthetic_survey.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

// Records what the call asked of the program and answers from a script.
struct FakeHost : GrmHost {
    // Only the menu and depth-view requests are recorded here; the other host calls set fields or
    // counters instead.
    std::vector<std::string> calls;
    bool labels = true;
    bool pointerMoves = true;
    int modelDisplay = 0;
    std::vector<GrmReviewAnswer> reviews;      // one per review; Ok when used up
    std::vector<GrmWindowExit> windowExits;    // one per window; Leave when used up
    GrmCurveSetAnswer previewAnswer = GrmCurveSetAnswer::Continue;
    // Written into the window's display mode each time a window runs; AutoGRM decides from it what
    // goes to SetModelDisplay.
    int leaveMode = 1;
    std::function<void(GrmWindowState&)> openWindow; // opens child windows in the GRM window
    // These counters also index the reviews and windowExits scripts, so a test that reuses a Call
    // must reset them.
    int reviewCount = 0;
    int windowCount = 0;
    int previewCount = 0;
    DepthSectionParams sectionParams;
    bool acceptTimeDepths = true; // the Time Depth editor's answer
    int timeDepthEdits = 0;
    std::vector<float> optimumXY; // as the last window found it
    // The context's pass number when the last window ran; 2 shows a second Optimum X-Y pass
    // reached the window.
    int passNumber = 0;

    void ShowGrmMenu() override { calls.push_back("menu"); }
    void EnableDepthViews() override { calls.push_back("depth views"); }
    void SetPointerMoves(bool on) override { pointerMoves = on; }
    bool GraphLabels() const override { return labels; }
    void SetGraphLabels(bool on) override { labels = on; }
    GrmCurveSetAnswer PreviewCurveSet(const GrmCurveSet&) override
    {
        ++previewCount;
        return previewAnswer;
    }
    GrmReviewAnswer ReviewSegmentFits(const SegmentFitStatistics&, GRMParameters&) override
    {
        // Post-increment: the first review takes reviews[0], the second reviews[1], and any review
        // past the script's end answers Ok.
        const std::size_t k = static_cast<std::size_t>(reviewCount++);
        return k < reviews.size() ? reviews[k] : GrmReviewAnswer::Ok;
    }
    DepthSectionParams& SectionParameters() override { return sectionParams; }
    CompositeSectionHooks CompositeHooks() override { return {}; }
    GrmWindowExit RunWindow(GrmWindowState& window) override
    {
        // AutoGRM must have switched labels and pointer moves off before the window runs; other
        // tests check it switches them back on afterwards.
        EXPECT_FALSE(labels) << "labels are off while the GRM window is up";
        EXPECT_FALSE(pointerMoves);
        const std::size_t k = static_cast<std::size_t>(windowCount++);
        window.GrmDisplayMode = leaveMode;
        // Copied now because the pass it belongs to is only reachable while the window runs.
        const FArray<float>& xy = window.context.Pass().OptimumXY();
        optimumXY.assign(xy.data(), xy.data() + xy.size());
        passNumber = window.context.PassNumber();
        // Lets a test attach a dispatch table and child-window ids to the window before it exits.
        if (openWindow)
            openWindow(window);
        return k < windowExits.size() ? windowExits[k] : GrmWindowExit::Leave;
    }
    void SetModelDisplay(int mode) override { modelDisplay = mode; }
    bool EditCompositeTimeDepths(CompositeSection&) override
    {
        ++timeDepthEdits;
        return acceptTimeDepths;
    }
};

// The exact-survey parameters for the given method with a one-entry X-Y table; method 4 is the
// default, while method 3 adds the Optimum X-Y pass 2.
GRMParameters Parameters(int method)
{
    GRMParameters p = ExactSurveyParameters(method);
    p.xyCount = 1;
    p.xyTable.Allocate(1);
    return p;
}

// A synthetic survey over 0..150 at spacing 5 with shots at both ends; the tests expect a station
// spacing of 5 and a last section position of 150 from it.
struct Call {
    Spread spread = MakeSyntheticSurvey(SyntheticEarth{}, {0, 150, 5, {{0}, {150}}}, {2.582f});
    LayeredModel model;
    TimeInterceptResults results;
    CompositeSection composite;
    CompositeSection averaged;
    GRMParameters params = Parameters(4);
    FakeHost host;

    // An empty check lets every allocation through; the allocation test passes one that fails at a
    // chosen step.
    GrmCallExit Run(const GrmCallContext::AllocationCheck& allocate = {})
    {
        return AutoGRM(spread, model, results, composite, averaged, params, host, allocate);
    }
};

// Each call must leave nothing behind: the next one runs and stores cleanly.
void ExpectCleanSecondCall(Call& c)
{
    // The scripts of the first call are cleared and reviewCount reset, so the second call gets Ok
    // at its review and Continue at any preview.
    c.host.reviews.clear();
    c.host.reviewCount = 0;
    c.host.previewAnswer = GrmCurveSetAnswer::Continue;
    KitTranscriptClear();
    ASSERT_EQ(c.Run(), GrmCallExit::Left);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_TRUE(c.results.ResultsValid);
    EXPECT_GT(c.results.NVFLAT.size(), 0u);
    EXPECT_EQ(c.results.SegmentCount, 0) << "segments live only within a call";
}

// With no layers the call shows only the menu and its message: labels stay on, no review runs and
// neither the station spacing (left at 7) nor the section step is written.
TEST(AutoGrmTest, NoLayersShowsOnlyItsMessageAndTouchesNothing)
{
    Call c;
    c.spread.layerCount = 0;
    c.results.StationSpacing = 7;
    KitTranscriptClear();
    EXPECT_EQ(c.Run(), GrmCallExit::NoLayers);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"No layers available for interpretation"});
    EXPECT_EQ(c.host.calls, std::vector<std::string>{"menu"});
    EXPECT_TRUE(c.host.labels);
    EXPECT_EQ(c.host.reviewCount, 0);
    EXPECT_EQ(c.results.StationSpacing, 7);
    EXPECT_EQ(c.composite.DDSTEP, 0);
}

// One review, one window, then Leave: the flat-layer rows stay, the per-call segments are
// released, the earlier section is marked not valid, and display mode 5 is handed to the main
// window.
TEST(AutoGrmTest, LeavingTheWindowKeepsTheFlatLayerRowsAndReleasesTheSegments)
{
    Call c;
    c.composite.DDVALID = true;
    c.host.leaveMode = 5;
    ASSERT_EQ(c.Run(), GrmCallExit::Left);
    EXPECT_EQ(c.host.reviewCount, 1);
    EXPECT_EQ(c.host.windowCount, 1);
    EXPECT_TRUE(c.results.ResultsValid);
    EXPECT_EQ(c.results.StationSpacing, 5);
    EXPECT_EQ(c.results.SegmentCount, 0);
    EXPECT_EQ(c.results.Segments.size(), 0u);
    // Direct rows at V1, the refractor's time/intercept rows at V2.
    ASSERT_GE(c.results.NVFLAT.size(), 2u);
    ASSERT_GT(c.results.NVFLAT(1), 0);
    ASSERT_GT(c.results.NVFLAT(2), 0);
    EXPECT_NEAR(c.results.VELFLAT(1, 1), 500, 1);
    EXPECT_NEAR(c.results.VELFLAT(1, 2), 2000, 5);
    EXPECT_FALSE(c.composite.DDVALID) << "a section made before the pass no longer counts";
    EXPECT_EQ(c.composite.DDSTEP, 5);
    EXPECT_EQ(c.composite.DDXLAST, 150);
    EXPECT_EQ(c.host.modelDisplay, 5);
    EXPECT_TRUE(c.host.labels);
    EXPECT_TRUE(c.host.pointerMoves);
    ExpectCleanSecondCall(c);
}

TEST(AutoGrmTest, OnlyACompositeModeIsHandedToTheMainWindow)
{
    // Modes 1 to 3 hand over 0; 4 and 6 pass through as they are (5 is checked above).
    for (int mode : {1, 2, 3, 4, 6}) {
        Call c;
        c.host.leaveMode = mode;
        ASSERT_EQ(c.Run(), GrmCallExit::Left);
        EXPECT_EQ(c.host.modelDisplay, mode >= 4 ? mode : 0) << mode;
    }
}

// Two Recalculate answers and then the used-up script's Leave give three passes, each with its own
// review and window.
TEST(AutoGrmTest, RecalculationRunsThePassAgainIntoAFreshWindow)
{
    Call c;
    c.host.windowExits = {GrmWindowExit::Recalculate, GrmWindowExit::Recalculate};
    ASSERT_EQ(c.Run(), GrmCallExit::Left);
    EXPECT_EQ(c.host.reviewCount, 3);
    EXPECT_EQ(c.host.windowCount, 3);
    EXPECT_TRUE(c.results.ResultsValid);
}

// The shot window is stored and closed before the portion window's edits are copied back and it is
// closed.
TEST(AutoGrmTest, AbandoningAfterARefreshCarriesTheChildWindowsEditsBack)
{
    Call c;
    std::vector<std::string> closed;
    GrmDispatchTable table;
    table.subWindows.copyBackPortion = [&closed](GrmWindowState&) {
        closed.push_back("copy back");
        return true;
    };
    table.subWindows.closePortion = [&closed](GrmWindowState&) { closed.push_back("close portion"); };
    table.subWindows.storeShotPicks = [&closed](GrmWindowState&, bool) {
        closed.push_back("store picks");
        return GrmShotStore::Stored;
    };
    table.subWindows.closeShot = [&closed](GrmWindowState&) { closed.push_back("close shot"); };
    // The first window opens the portion and shot windows and asks for a Refresh; they stay
    // open through the pass, whose review is then cancelled.
    c.host.openWindow = [&table](GrmWindowState& w) {
        w.table = &table;
        w.windows.portion = 5;
        w.windows.shot = 6;
    };
    c.host.windowExits = {GrmWindowExit::Recalculate};
    // Ok lets the first pass reach its window; the pass rerun by Recalculate is then cancelled at
    // its review.
    c.host.reviews = {GrmReviewAnswer::Ok, GrmReviewAnswer::Cancel};
    EXPECT_EQ(c.Run(), GrmCallExit::AbandonedReview);
    const std::vector<std::string> expected = {"store picks", "close shot", "copy back", "close portion"};
    EXPECT_EQ(closed, expected);
    EXPECT_FALSE(c.results.ResultsValid);
}

// Revise reruns the pass and Cancel then ends the call before any window, invalidating the earlier
// results and both sections.
TEST(AutoGrmTest, CancelInTheReviewInvalidatesResultsAndSections)
{
    Call c;
    ASSERT_EQ(c.Run(), GrmCallExit::Left); // results of an earlier call
    c.composite.DDVALID = true;
    c.averaged.DDVALID = true;
    c.host.reviews = {GrmReviewAnswer::Revise, GrmReviewAnswer::Cancel};
    c.host.reviewCount = 0;
    c.host.windowCount = 0;
    EXPECT_EQ(c.Run(), GrmCallExit::AbandonedReview);
    EXPECT_EQ(c.host.reviewCount, 2) << "Revise runs the pass again before the Cancel";
    EXPECT_EQ(c.host.windowCount, 0);
    EXPECT_FALSE(c.results.ResultsValid);
    EXPECT_FALSE(c.composite.DDVALID);
    EXPECT_FALSE(c.averaged.DDVALID);
    EXPECT_TRUE(c.host.labels);
    EXPECT_TRUE(c.host.pointerMoves);
    ExpectCleanSecondCall(c);
}

// LPLOT makes the call preview curve sets; Abandon at the first preview leaves the results of the
// earlier call, row counts included, and the valid section.
TEST(AutoGrmTest, ClosingDuringThePreviewOfAFirstPassKeepsEarlierResultsAndSections)
{
    Call c;
    ASSERT_EQ(c.Run(), GrmCallExit::Left);
    const int rows = c.results.NVFLAT(2);
    c.composite.DDVALID = true;
    c.params.LPLOT = true;
    c.host.previewAnswer = GrmCurveSetAnswer::Abandon;
    EXPECT_EQ(c.Run(), GrmCallExit::AbandonedPreview);
    EXPECT_EQ(c.host.previewCount, 1);
    EXPECT_TRUE(c.results.ResultsValid) << "nothing of this call replaced them";
    EXPECT_EQ(c.results.NVFLAT(2), rows);
    EXPECT_TRUE(c.composite.DDVALID);
    EXPECT_TRUE(c.host.labels);
    ExpectCleanSecondCall(c);
}

TEST(AutoGrmTest, ClosingDuringThePreviewOfALaterPassDiscardsTheInterpretation)
{
    // Method 3 stores pass 1, then previews pass 2: the results of this call go.
    Call c;
    c.params = Parameters(3);
    c.params.LPLOT = true;
    c.composite.DDVALID = true;
    bool first = true;
    // Answers StopPlots at the very first preview and Abandon at every later one, so pass 1 runs
    // through and pass 2 is closed at its first set: two previews, one review.
    struct PreviewHost : FakeHost {
        bool* first = nullptr;
        GrmCurveSetAnswer PreviewCurveSet(const GrmCurveSet&) override
        {
            ++previewCount;
            // Plots stop after the first set of pass 1; pass 2 is closed at its first.
            if (*first) {
                *first = false;
                return GrmCurveSetAnswer::StopPlots;
            }
            return GrmCurveSetAnswer::Abandon;
        }
    } host;
    host.first = &first;
    KitTranscriptClear();
    EXPECT_EQ(AutoGRM(c.spread, c.model, c.results, c.composite, c.averaged, c.params, host),
              GrmCallExit::AbandonedPreview);
    EXPECT_EQ(host.previewCount, 2);
    EXPECT_EQ(host.reviewCount, 1);
    EXPECT_FALSE(c.results.ResultsValid);
    EXPECT_EQ(c.results.NVFLAT.size(), 0u);
    EXPECT_EQ(c.results.Segments.size(), 0u);
    EXPECT_TRUE(c.composite.DDVALID) << "closing the preview leaves the sections alone";
    const std::vector<std::string> shown = ShownMessages();
    // The pass-2 prompt appears once, showing pass 2 was reached before the preview closed it.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Ready to start pass 2 for Optimum X-Y calculations"), 1);
}

TEST(AutoGrmTest, OptimumXYOffersTheTimeDepthEditorBetweenItsPasses)
{
    // Accepted, the section gives pass 2 its X-Y values. Cancelled, the section is left
    // not valid and pass 2 runs all the same, with the X-Y values as they were (0).
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        Call c;
        c.params = Parameters(3);
        c.host.acceptTimeDepths = accept;
        KitTranscriptClear();
        ASSERT_EQ(c.Run(), GrmCallExit::Left);
        EXPECT_EQ(c.host.timeDepthEdits, 1);
        EXPECT_EQ(c.host.reviewCount, 2) << "pass 2 ran";
        EXPECT_EQ(c.host.passNumber, 2);
        const std::vector<std::string> shown = ShownMessages();
        EXPECT_EQ(
            std::count(shown.begin(), shown.end(), "Ready to start pass 2 for Optimum X-Y calculations"), 1);
        // One optimum X-Y per layer; every value is positive only when the editor's section was
        // accepted, otherwise all stay 0.
        ASSERT_EQ(c.host.optimumXY.size(), static_cast<std::size_t>(c.spread.layerCount));
        for (const float xy : c.host.optimumXY)
            EXPECT_EQ(xy > 0, accept) << xy;
    }
}

// Without LWAIT the call makes one allocation check, with it two; the callback returns false only
// at the failAt-th check (for failAt 2: true, then false). Each failure keeps the earlier results
// valid, though the station spacing of 5 is already written.
TEST(AutoGrmTest, AllocationFailureAtEachStepShowsItsMessageAndTheNextCallIsClean)
{
    for (bool wait : {false, true}) {
        const int steps = wait ? 2 : 1;
        for (int failAt = 1; failAt <= steps; ++failAt) {
            SCOPED_TRACE(testing::Message() << "wait " << wait << " step " << failAt);
            Call c;
            c.params.LWAIT = wait;
            c.results.ResultsValid = true;
            int step = 0;
            KitTranscriptClear();
            EXPECT_EQ(c.Run([&] { return ++step != failAt; }), GrmCallExit::NoMemory);
            EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Cannot allocate arrays in AutoGRM"});
            EXPECT_EQ(c.host.reviewCount, 0);
            EXPECT_TRUE(c.results.ResultsValid);
            EXPECT_EQ(c.results.StationSpacing, 5);
            EXPECT_TRUE(c.host.labels);
            EXPECT_TRUE(c.host.pointerMoves);
            ExpectCleanSecondCall(c);
        }
    }
}

// The skip mask has n × n entries, n being the shot position count, only when LWAIT is set, and is
// empty otherwise; the pass exists either way.
TEST(AutoGrmTest, TheSkipMaskExistsOnlyWhileThePreviewWaitsAndHasThePositionCount)
{
    Spread spread = MakeSyntheticSurvey(SyntheticEarth{}, {0, 150, 5, {{0}, {75}, {150}}}, {2.582f});
    LayeredModel model;
    TimeInterceptResults results;
    for (bool wait : {false, true}) {
        GRMParameters params = Parameters(4);
        params.LWAIT = wait;
        GrmCallContext context(spread, model, params, results, {});
        ASSERT_TRUE(context.Create({}));
        const std::size_t n = static_cast<std::size_t>(spread.shotPositionCount);
        EXPECT_EQ(context.PairSkipMask().size(), wait ? n * n : 0u);
        EXPECT_TRUE(context.HasPass());
    }
}

TEST(AutoGrmTest, TheReviewDialogsButtonsGiveTheReviewsAnswer)
{
    struct Case {
        std::vector<std::string> script;
        GrmReviewAnswer answer;
    };
    // Revise opens the parameters (velocity-analysis options, then the segment
    // parameters); their Cancel is the review's Cancel.
    const Case cases[] = {
        {{"button 1"}, GrmReviewAnswer::Ok},
        {{"button 2"}, GrmReviewAnswer::Cancel},
        {{"button 1251", "button 1", "button 1"}, GrmReviewAnswer::Revise},
        {{"button 1251", "button 2"}, GrmReviewAnswer::Cancel},
    };
    for (const Case& c : cases) {
        // Labels a case as, for example, "button 1251 then 2 more".
        SCOPED_TRACE(c.script.front() + " then " + std::to_string(c.script.size() - 1) + " more");
        KitTestReset();
        RegisterProgramDialogs();
        GRMParameters params = ExactSurveyParameters(4);
        KitScriptQueue(c.script);
        EXPECT_EQ(AskSegmentFitReview(SegmentFitStatistics{}, params, "(m)"), c.answer);
    }
    KitTestReset();
}

} // namespace

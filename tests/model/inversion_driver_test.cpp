/*
 * Drives RunInversion together with its progress dialog and its cancel button. With a step
 * callback that feeds a scripted series of fits, it checks when the run stops, how often it
 * redraws, and that the dialog is shown and hidden once. With the real model, it checks that the
 * two-layer earth is recovered and that a cancel keeps the last finished iteration. Cancels come
 * from PressInIteration, which each test installs as the interrupt event source and which reads
 * the dialog's iteration and phase lines at every poll.
 */
#include "model/inversion_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "inversion_fixture.h"
#include "resources/resources.h"
#include "shown_messages.h"
#include "support/interrupt_poll.h"
#include "support/plot_test_fixture.h"

namespace {

// Cancel is pressed at the first poll that finds the iteration line and the phase line
// starting with these texts (empty: never).
std::string cancelIteration;
std::string cancelStage;
// Reports no event unless the iteration line and the phase line both start with the armed
// prefixes; rfind at 0 is a prefix test. When they do, it reports type 3 as the press and disarms,
// so each arming gives at most one press.
void PressInIteration(int& type, EventRecord& event)
{
    event = EventRecord{};
    type = 0;
    if (cancelIteration.empty())
        return;
    WDialogSelect(kDlgInversionProgress);
    std::string iteration;
    WDialogGetString(RunProgressField::kIteration, iteration);
    if (iteration.rfind(cancelIteration, 0) == 0 && StageText().rfind(cancelStage, 0) == 0) {
        type = 3;
        cancelIteration.clear();
    }
}

std::string IterationText()
{
    WDialogSelect(kDlgInversionProgress);
    std::string text;
    WDialogGetString(RunProgressField::kIteration, text);
    return text;
}

// Keeps only the transcript lines for dialog 152, so the tests can check that it was shown and
// hidden once without other kit output getting in the way.
std::vector<std::string> DialogLines()
{
    std::vector<std::string> lines;
    for (const std::string& line : KitTranscriptLines())
        if (line.rfind("dialog 152", 0) == 0)
            lines.push_back(line);
    return lines;
}

class InversionDriverTest : public PlotTest {
  protected:
    GraphFrame frame = LineFrame();
    int drawnTimes = 0;
    int drawnModels = 0;
    // The two callbacks count picture redraws; tests that loop over cases reset drawnTimes
    // themselves.
    InversionDisplay display{[this] { ++drawnModels; }, [this] { ++drawnTimes; }, {}};

    void SetUp() override
    {
        PlotTest::SetUp();
        RegisterProgramResources();
        // Disarmed before the source is installed, so a prefix left by an earlier test cannot
        // fire.
        cancelIteration.clear();
        SetInterruptEventSource(PressInIteration);
        KitTranscriptClear();
    }
    void TearDown() override
    {
        // The source is detached before the closing poll, so that poll never calls
        // PressInIteration.
        SetInterruptEventSource(nullptr);
        PollInterrupt(true);
        PlotTest::TearDown();
    }
};

TEST_F(InversionDriverTest, StopsOnTooLittleGainOrTheStopErrorBothStrict)
{
    struct Case {
        const char* what;
        InversionParams params;
        std::vector<float> fits; // before the run, then after each step
        int steps;
    };
    const float r = 0.97f;
    // Each case is {gain ratio, stop error, iteration limit}. The run stops when a step's fit
    // divided by the one before exceeds the ratio, or when the fit drops below the stop error. For
    // "too little gain", 9.8/10 = 0.98 > 0.97, so it stops after one step. In "exactly the stop
    // error", the fit of 5 goes on and 4.9 stops the run at step 3.
    const std::vector<Case> cases = {
        {"too little gain", {r, 0, 10}, {10, 9.8f, 9}, 1},
        {"gain of exactly the ratio goes on", {r, 0, 3}, {10, r * 10, r * r * 10, 1}, 3},
        {"no gain at all", {0.99999f, 0, 10}, {10, 10}, 1},
        {"stop error reached", {0.99f, 5, 10}, {10, 8, 6, 4.9f, 4}, 3},
        {"exactly the stop error goes on", {0.99f, 5, 4}, {10, 8, 5, 4.9f, 1}, 3},
        {"iterations run out", {0.99f, 0, 2}, {10, 8, 6, 4}, 2},
        {"no iterations", {0.99f, 0, 0}, {10}, 0},
    };
    for (const Case& c : cases) {
        Spread survey;
        survey.rmsError = c.fits[0];
        int steps = 0;
        bool changed = false;
        drawnTimes = 0;
        KitTranscriptClear();
        RunInversion(survey, changed, c.params, display, [&](bool&) {
            ++steps;
            // fits holds one entry more than the steps the case expects, so the index stays in
            // range while the run stops where it should.
            survey.rmsError = c.fits[static_cast<std::size_t>(steps)];
        });
        EXPECT_EQ(steps, c.steps) << c.what;
        // Even a run with no step reports a change.
        EXPECT_TRUE(changed) << c.what;
        EXPECT_EQ(drawnTimes, c.steps) << c.what << ": a redraw after every step";
        EXPECT_EQ(DialogLines(), (std::vector<std::string>{"dialog 152 shown", "dialog 152 hidden"}))
            << c.what;
        if (c.steps > 0) {
            char line[32];
            // The iteration line starts with the 20 fixed characters of "Iteration %3d of %3d",
            // and only those are compared.
            std::snprintf(line, sizeof line, "Iteration %3d of %3d", c.steps, c.params.maxIterations);
            EXPECT_EQ(IterationText().substr(0, 20), line) << c.what;
        } else
            EXPECT_EQ(StageText(), "Starting Refraction Inversion") << c.what;
    }
}

TEST_F(InversionDriverTest, AFailedStepEndsTheRunWithoutARedraw)
{
    Spread survey;
    survey.rmsError = 10;
    int steps = 0;
    bool changed = false;
    RunInversion(survey, changed, {0.99f, 0, 10}, display, [&](bool& error) {
        ++steps;
        // The step reports its failure through its bool argument.
        error = true;
    });
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(drawnTimes, 0);
    EXPECT_EQ(drawnModels, 1) << "only the first picture";
}

TEST_F(InversionDriverTest, InvertsTheTwoLayerEarthAndStopsAtTheStopError)
{
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    LayeredModel model = TwoLayers(13, 1700);
    // The forward pass gives the starting model its own misfit, which the last check requires to
    // be above 1.
    ForwardMRG(survey, model, frame, false, false, false);
    const float start = survey.rmsError;
    bool changed = false;
    // The stop error is 0.05 with at most 10 iterations. The checks require a misfit below 0.05
    // and body 1's velocity within 40 m/s of the earth's 2000.
    RunInversion(survey, model, changed, frame, {0.99f, 0.05f, 10}, display);
    EXPECT_LT(survey.rmsError, 0.05f);
    EXPECT_NEAR(model.VBOD(1), 2000, 40);
    EXPECT_LT(drawnTimes, 10 * 6 + 10) << "stopped before the iterations ran out";
    EXPECT_EQ(DialogLines(), (std::vector<std::string>{"dialog 152 shown", "dialog 152 hidden"}));
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_GT(start, 1.0f);
}

TEST_F(InversionDriverTest, CancelInTheSecondIterationKeepsItsBestAndStartsNoOther)
{
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    LayeredModel model = TwoLayers(13, 1700);
    ForwardMRG(survey, model, frame, false, false, false);
    cancelIteration = "Iteration   2";
    cancelStage = "Partial Derivative     5";
    bool changed = false;
    // A ratio of 0.99999 lets nearly any gain keep the run going.
    InversionParams params{0.99999f, 0, 10};
    RunInversion(survey, model, changed, frame, params, display);
    EXPECT_TRUE(cancelIteration.empty()) << "the press came";
    EXPECT_EQ(IterationText().substr(0, 20), "Iteration   2 of  10");
    // The model of iteration 1, with its own times.
    Spread fresh = survey;
    ForwardMRG(fresh, model, frame, false, false, false);
    EXPECT_NEAR(survey.rmsError, fresh.rmsError, 1e-4f);
    EXPECT_FALSE(PollInterrupt(false)) << "the interrupt does not outlive the run";
}

} // namespace

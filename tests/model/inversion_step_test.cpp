/*
 * Tests ONE_STEP, ERMS and DampingSearch on a survey made through a two-layer earth and a model
 * that starts from a perturbed guess. Most tests follow the same pattern. They run ForwardMRG
 * through the starting model to fill the survey's synthetic times and RMS, take a step, and
 * compare the survey with a fresh forward pass through the model the step leaves behind. The
 * fixture loads the inversion progress dialog and installs PressInStage as the interrupt event
 * source, so a test can press Cancel at a chosen poll within a named phase. Drawings counts the
 * display callbacks. OneParameter fills an InversionWork by hand so that ERMS can be checked with
 * one free velocity.
 */
#include "model/inversion_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "inversion_fixture.h"
#include "resources/resources.h"
#include "shown_messages.h"
#include "support/interrupt_poll.h"
#include "support/plot_test_fixture.h"

namespace {

// Cancel is pressed at the n-th poll that finds the progress dialog's phase line
// starting with `cancelStage` (0: never).
std::string cancelStage;
// Both counters are globals that outlive a test and are reset in SetUp; cancelAt 0 disarms the
// press, and stagePolls counts only polls made while the phase line matches.
int cancelAt = 0;
int stagePolls = 0;
// This is the event source the fixture installs. It always clears the event and reports type 0,
// and it reports type 3 only on the poll that brings stagePolls up to cancelAt.
void PressInStage(int& type, EventRecord& event)
{
    event = EventRecord{};
    type = 0;
    // Because && short-circuits, stagePolls advances only while a press is armed and the phase
    // line starts with cancelStage (rfind at 0 is a prefix test). Any later matching poll counts
    // past cancelAt, so no second press comes.
    if (cancelAt > 0 && StageText().rfind(cancelStage, 0) == 0 && ++stagePolls == cancelAt)
        type = 3;
}

// Counts what the step draws.
struct Drawings {
    int model = 0;
    int times = 0;
    int composite = 0;
    // The callbacks capture this, so the Drawings must outlive any display built from it; they
    // count model, times and composite draws in that order.
    InversionDisplay Display()
    {
        return {[this] { ++model; }, [this] { ++times; }, [this] { ++composite; }};
    }
};

// Flattens every pick's synthetic time, shot by shot and pick by pick from 1, so two spreads can
// be compared exactly with one EXPECT_EQ.
std::vector<float> Synthetic(const Spread& s)
{
    std::vector<float> t;
    for (int k = 1; k <= s.shotCount; ++k)
        for (int p = 1; p <= s.shots(k).pickCount; ++p)
            t.push_back(s.shots(k).SYNTIMES(p));
    return t;
}

// Collects the elevations of vertices 1 through IV2(NBOD), the last vertex of the last body, so
// any vertex a step moves shows up.
std::vector<float> Elevations(const LayeredModel& m)
{
    std::vector<float> z;
    for (int i = 1; i <= m.IV2(m.NBOD); ++i)
        z.push_back(m.ZVRT(i));
    return z;
}

class InversionStepTest : public PlotTest {
  protected:
    GraphFrame frame = LineFrame();
    Drawings drawn;

    // The progress dialog is loaded first so StageText has a phase line to read. The cancel
    // counters are cleared because they are globals, and the interrupt is reset once the source is
    // in place.
    void SetUp() override
    {
        PlotTest::SetUp();
        RegisterProgramResources();
        WDialogLoad(kDlgInversionProgress);
        cancelAt = 0;
        stagePolls = 0;
        SetInterruptEventSource(PressInStage);
        PollInterrupt(true);
        KitTranscriptClear();
    }
    void TearDown() override
    {
        // The source is removed before the interrupt is reset and the base fixture torn down, so
        // no later poll reaches this file's globals.
        SetInterruptEventSource(nullptr);
        PollInterrupt(true);
        PlotTest::TearDown();
    }

    // One step; error as it came back.
    bool Step(Spread& survey, LayeredModel& model)
    {
        // Starting at false means a true result can only have come from ONE_STEP.
        bool error = false;
        ONE_STEP(survey, model, error, frame, drawn.Display());
        return error;
    }

    // The synthetic times and fit of a fresh forward calculation through the model.
    Spread Fresh(const Spread& survey, const LayeredModel& model)
    {
        // Works on a copy so the survey under test keeps the times the step left in it.
        Spread copy = survey;
        ForwardMRG(copy, model, frame, false, false, false);
        return copy;
    }
};

TEST_F(InversionStepTest, RecoversTheTwoLayerEarthFromAPerturbedStart)
{
    // Truth: a boundary at 10 m over 2000 m/s; the start: 13 m and 1700 m/s.
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    LayeredModel model = TwoLayers(13, 1700);
    // The forward pass gives the starting times and RMS that the step's trials must beat.
    ForwardMRG(survey, model, frame, false, false, false);
    const float start = survey.rmsError;
    float previous = start;
    for (int iteration = 1; iteration <= 10; ++iteration) {
        ASSERT_FALSE(Step(survey, model));
        // A step may keep the fit but must never worsen it.
        EXPECT_LE(survey.rmsError, previous) << "iteration " << iteration;
        previous = survey.rmsError;
        // The Spread holds the times and fit of the model it is left with.
        const Spread fresh = Fresh(survey, model);
        EXPECT_EQ(Synthetic(survey), Synthetic(fresh));
        EXPECT_NEAR(survey.rmsError, fresh.rmsError, 1e-4f);
    }
    // Diagnostic output only: the RMS drop, the body velocity and the first 11 boundary
    // elevations.
    std::printf("RMS %.4f -> %.4f ms, V1 %.1f, boundary", start, survey.rmsError, model.VBOD(1));
    for (int i = 1; i <= 11; ++i)
        std::printf(" %.2f", model.ZVRT(i));
    std::printf("\n");
    // The RMS must drop at least tenfold and the velocity must come within 40 m/s of 2000.
    EXPECT_LT(survey.rmsError, 0.1f * start);
    EXPECT_NEAR(model.VBOD(1), 2000, 40);
    EXPECT_EQ(model.VBKG, 500) << "not free";
    for (int i = 2; i <= 10; ++i) // 10..90 m, under the head waves
        EXPECT_NEAR(model.ZVRT(i), -10, 0.5f) << "node " << i;
    EXPECT_GT(drawn.times, 0);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(InversionStepTest, AModelThatFitsExactlyStaysAsItIs)
{
    // Survey and model agree, so the starting RMS cannot be beaten and nothing may move.
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    LayeredModel model = TwoLayers(10, 2000);
    const std::vector<float> before = Elevations(model);
    ForwardMRG(survey, model, frame, false, false, false);
    ASSERT_FALSE(Step(survey, model));
    EXPECT_EQ(Elevations(model), before);
    EXPECT_EQ(model.VBOD(1), 2000);
    EXPECT_EQ(Synthetic(survey), Synthetic(Fresh(survey, model)));
}

TEST_F(InversionStepTest, RefusesWithoutFreeParametersAndIgnoresAModelWithoutBodies)
{
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    LayeredModel model = TwoLayers(13, 1700);
    // Zero flags fix every velocity and every vertex, which leaves no free parameter.
    model.LVFIX.Fill(0);
    model.LZFIX.Fill(0);
    const std::vector<float> before = Elevations(model);
    EXPECT_TRUE(Step(survey, model));
    const std::vector<std::string> shown = ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].size(), 172u);
    EXPECT_EQ(shown[0],
              "CANNOT INVERT WITH ZERO PARAMETERS.;;PLEASE USE \"edit fRee params\" in THE CONSTRUCT;MENU "
              "TO FREE UP ONE OR MORE RESISTIVITIES,;OR X- AND/OR Z-MOVEMENT OF 1 OR;MORE VERTICES");
    EXPECT_EQ(Elevations(model), before);
    EXPECT_EQ(drawn.model, 0);

    LayeredModel empty;
    // error starts true; ONE_STEP on a model with no bodies returns without writing it and without
    // a further message.
    bool error = true;
    ONE_STEP(survey, empty, error, frame, drawn.Display());
    EXPECT_TRUE(error) << "left as it was";
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(InversionStepTest, CancelAmongTheDerivativesRestoresTheStartAndTheNextStepRuns)
{
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    LayeredModel model = TwoLayers(13, 1700);
    ForwardMRG(survey, model, frame, false, false, false);
    const Spread start = survey;
    const std::vector<float> before = Elevations(model);
    // The first poll made while this derivative's phase line is shown presses Cancel, before any
    // trial is made.
    cancelStage = "Partial Derivative     3 of    12";
    cancelAt = 1;
    ASSERT_FALSE(Step(survey, model));
    // The step itself reports no error, but PollInterrupt(false) still sees the press afterwards.
    EXPECT_TRUE(PollInterrupt(false)) << "the driver sees the interrupt";
    EXPECT_EQ(Elevations(model), before);
    EXPECT_EQ(model.VBOD(1), 1700);
    EXPECT_EQ(Synthetic(survey), Synthetic(start));
    EXPECT_EQ(survey.rmsError, start.rmsError);
    EXPECT_EQ(drawn.times, 0) << "no trial was made";

    // Clearing the interrupt and disarming the press lets the next step run to a lower RMS.
    PollInterrupt(true);
    cancelAt = 0;
    ASSERT_FALSE(Step(survey, model));
    EXPECT_LT(survey.rmsError, start.rmsError);
}

TEST_F(InversionStepTest, CancelInTheDampingSearchKeepsTheBestTrial)
{
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    LayeredModel model = TwoLayers(13, 1700);
    ForwardMRG(survey, model, frame, false, false, false);
    const float start = survey.rmsError;
    // The first trial's own poll finds nothing, the search's poll after it the press.
    cancelStage = "Solve and Test";
    cancelAt = 2;
    ASSERT_FALSE(Step(survey, model));
    EXPECT_EQ(drawn.times, 1) << "one trial";
    // The one trial improved on the start, is kept, and the spread holds its times.
    EXPECT_LT(survey.rmsError, start);
    const Spread fresh = Fresh(survey, model);
    EXPECT_EQ(Synthetic(survey), Synthetic(fresh));
    EXPECT_NEAR(survey.rmsError, fresh.rmsError, 1e-4f);
}

TEST_F(InversionStepTest, PicksThatCannotSteerGiveNoTrialAndKeepTheModelsOwnTimes)
{
    // Picks with times 0, negative or blank, and picks of hidden shots, give zero
    // columns: no trial. The negative times still count in the fit, which a perturbed
    // model changes: the step must leave the fit of the model in place.
    LayeredModel model = TwoLayers(13, 1700);
    // Shot 1 at 0 has picks from 40 to 100 m with the times listed. Shot 2 at 50 is marked hidden
    // by its last field.
    Spread survey = MakeSpread({{0, Every(40, 100, 10), {0, -5, -5, 1e20f, -5, -5, -5}},
                                {50, Every(0, 100, 10), std::vector<float>(11, 30), {}, {}, {}, true}});
    survey.stationSpacing = 10;
    ForwardMRG(survey, model, frame, false, false, false);
    const Spread start = survey;
    ASSERT_FALSE(Step(survey, model));
    // No trial is drawn, and the velocity, times and both error measures stay as the forward pass
    // left them.
    EXPECT_EQ(drawn.times, 0);
    EXPECT_EQ(model.VBOD(1), 1700);
    EXPECT_EQ(Synthetic(survey), Synthetic(start));
    EXPECT_EQ(survey.rmsError, start.rmsError);
    EXPECT_EQ(survey.averageError, start.averageError);
}

TEST_F(InversionStepTest, MaskedPicksSteerTheStepButNotItsAcceptance)
{
    // Every pick masked: the fit counts none (RMS 0), so trials are made and none can be
    // better than 0.
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    // LMASK is set to -1 on each pick of each shot.
    for (int k = 1; k <= survey.shotCount; ++k)
        survey.shots(k).LMASK.Fill(-1);
    LayeredModel model = TwoLayers(13, 1700);
    const std::vector<float> before = Elevations(model);
    ASSERT_FALSE(Step(survey, model));
    // The damping search still makes its trials, at least four, yet none can beat an RMS of 0, so
    // the model stays as it was.
    EXPECT_GE(drawn.times, 4);
    EXPECT_EQ(survey.rmsError, 0);
    EXPECT_EQ(Elevations(model), before);
    EXPECT_EQ(model.VBOD(1), 1700);
}

// The work of a step with one free parameter, the body velocity, packed.
struct OneParameter {
    LayeredModel model = TwoLayers(10, 2000);
    Spread survey = SurveyThrough(TwoLayers(10, 2000));
    InversionWork work;
    // Fills by hand what a step would prepare: a 1×1 normal matrix A, right-hand side g, start
    // value p0, weight w of 1, and bestError 1e20 so that any finite trial RMS beats it.
    // Elevations are fixed and only body 1's velocity is freed before PARHND packs it, so P(1) is
    // 2000.
    OneParameter(float a, float g)
    {
        model.LZFIX.Fill(0);
        model.LVFIX(1) = -1;
        InversionParameters& p = work.parameters;
        EXPECT_TRUE(AllocateParameters(p, 1));
        PARHND(model, survey, p);
        work.N = 63;
        work.A.Allocate(1, 1);
        work.A(1, 1) = a;
        work.g.Allocate(1);
        work.g(1) = g;
        work.p0.Allocate(1);
        work.p0(1) = p.P(1);
        work.s0.Allocate(work.N);
        work.w.Allocate(1);
        work.w(1) = 1;
        work.wMinus.Allocate(1);
        work.wPlus.Allocate(1);
        work.bestError = 1e20f;
    }
};

TEST_F(InversionStepTest, ErmsSolvesTheDampedSystemAndAcceptsOnlyAStrictlyBetterTrial)
{
    // Polls the real interrupt, which nothing presses here.
    const InterruptCheck never = [] { return PollInterrupt(false); };
    OneParameter one(4, 2);
    float damping = -0.0f;
    // Damping -0 leaves A as it is: 4 dp = 2 gives dp 0.5, so the trial is at 2000.5. It beats
    // 1e20 and becomes both bestError and p0, while the model and P go back to 2000.
    const float rms = ERMS(one.model, one.survey, damping, one.work, frame, drawn.Display(), never);
    EXPECT_FLOAT_EQ(one.work.p0(1), 2000.5f) << "4 dp = 2";
    EXPECT_EQ(one.work.bestError, rms);
    EXPECT_EQ(one.model.VBOD(1), 2000) << "the model goes back";
    EXPECT_EQ(one.work.parameters.P(1), 2000);

    // The same trial again is not better than itself.
    one.work.p0(1) = 0;
    // Acceptance is strict: an equal RMS leaves p0 at the 0 written here.
    EXPECT_EQ(ERMS(one.model, one.survey, damping, one.work, frame, drawn.Display(), never), rms);
    EXPECT_EQ(one.work.p0(1), 0);

    // Damping 4 on the diagonal weight 1: 8 dp = 2.
    OneParameter damped(4, 2);
    // The negative damping is made positive before use, so (4 + 4 × 1) dp = 2 gives dp 0.25.
    damping = -4;
    ERMS(damped.model, damped.survey, damping, damped.work, frame, drawn.Display(), never);
    EXPECT_EQ(damping, 4) << "made non-negative in place";
    EXPECT_FLOAT_EQ(damped.work.p0(1), 2000.25f);

    // A singular system: the unreduced right-hand side is tried as the step.
    OneParameter singular(0, 2);
    damping = 0;
    ERMS(singular.model, singular.survey, damping, singular.work, frame, drawn.Display(), never);
    EXPECT_FLOAT_EQ(singular.work.p0(1), 2002);
}

TEST_F(InversionStepTest, AVelocityDrivenBelowZeroIsNeverAccepted)
{
    const InterruptCheck never = [] { return PollInterrupt(false); };
    // The surface velocity asked to fall by 3000 goes by 1500, to -1000 m/s.
    OneParameter one(1, -3000);
    // Frees only VBKG (index 0), repacks the parameters and makes the current fit the one to beat.
    one.model.VBKG = 500;
    one.model.LVFIX(1) = 0;
    one.model.LVFIX(0) = -1;
    PARHND(one.model, one.survey, one.work.parameters);
    one.work.p0(1) = 500;
    ForwardMRG(one.survey, one.model, frame, false, false, false);
    one.work.bestError = one.survey.rmsError;
    float damping = 0;
    const float rms = ERMS(one.model, one.survey, damping, one.work, frame, drawn.Display(), never);
    std::printf("trial at VBKG -1000: RMS %g ms\n", rms);
    // The trial at a negative velocity does not beat the start, so p0 and VBKG stay at 500.
    EXPECT_FALSE(rms < one.work.bestError);
    EXPECT_EQ(one.work.p0(1), 500);
    EXPECT_EQ(one.model.VBKG, 500);
}

TEST_F(InversionStepTest, DampingSearchBracketsTheBestDamping)
{
    struct Case {
        const char* what;
        std::vector<float> errors; // in the order of the trials
        std::vector<float> dampings;
        float chosen;
    };
    // smallest 1, largest 1000: F = 0.1, the trials go 1, 100, 10, 1000, then as chosen.
    const std::vector<Case> cases = {
        // By slot E1..E4 = 10, 9.5, 9.2, 9.0: none is below 0.9 x 10, so k = 1 and the
        // search goes to 1e4; its 11 makes 9.9 the mark, which 9.5 (slot 3) beats, and
        // the minimum there is flat.
        {"largest best: extends upwards", {9.0f, 9.5f, 9.2f, 10, 11}, {1, 100, 10, 1000, 1e4f}, 100},
        {"smallest best: extends downwards", {4, 8, 6, 10, 3, 2}, {1, 100, 10, 1000, 0.1f, 0.01f}, 0.01f},
        {"flat minimum in slot 2 returns", {9.9f, 8.5f, 9.5f, 10}, {1, 100, 10, 1000}, 100},
        {"sharp minimum in slot 3 narrows",
         {12, 13, 4, 15, 5, 6},
         {1, 100, 10, 1000, std::sqrt(10.0f), std::sqrt(10 * std::sqrt(10.0f))},
         10},
    };
    // Smallest best: errors 4, 8, 6, 10 at dampings 1, 100, 10, 1000 send the search down to 0.1
    // (error 3) and then 0.01 (error 2), which is chosen. Sharp minimum: 4 at 10 beats 12 at 1 and
    // 13 at 100, so the search tries the geometric midpoints sqrt(10) and sqrt(10 sqrt(10)); both
    // are worse, and 10 is kept.
    for (const Case& c : cases) {
        std::vector<float> tried;
        // The lambda records each damping it is given and returns the case's errors in order, then
        // 99 for any extra trial; the interrupt check never fires.
        const float chosen = DampingSearch(
            1, 1000,
            [&](float& damping) {
                tried.push_back(damping);
                return tried.size() <= c.errors.size() ? c.errors[tried.size() - 1] : 99.0f;
            },
            [] { return false; });
        // Every case must take between four and six trials.
        ASSERT_LE(tried.size(), 6u) << c.what;
        ASSERT_GE(tried.size(), 4u) << c.what;
        ASSERT_EQ(tried.size(), c.dampings.size()) << c.what;
        for (std::size_t i = 0; i < tried.size(); ++i)
            EXPECT_NEAR(tried[i], c.dampings[i], 1e-3f * c.dampings[i]) << c.what << " trial " << i;
        EXPECT_NEAR(chosen, c.chosen, 1e-3f * c.chosen) << c.what;
    }
    int calls = 0;
    // Equal bounds leave no range, so not one trial is made.
    DampingSearch(
        5, 5, [&](float&) { return float(++calls); }, [] { return false; });
    EXPECT_EQ(calls, 0) << "no range";
}

} // namespace

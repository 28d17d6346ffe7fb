// Invert Model and Estimate Reciprocal Times on the synthetic survey, whose earth is
// 500 m/s over 2000 m/s with the boundary 8 m below the stations at elevation 100.
#include "shell/inversion_commands.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "model/forward_mrg.h"
#include "model/model_fixture.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shown_messages.h"
#include "views/display_modes.h"

#include "main_window_fixture.h"
#include "transcript_lines.h"

namespace {

class InversionCommands : public LoadedSurveyTest {
  protected:
    std::vector<float> x;

    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        // A boundary point under every geophone: the head waves see the boundary only
        // below their sources and receivers.
        for (float v = -2.5f; v <= 122.5f; v += 5)
            x.push_back(v);
        state.project.model = Earth(89, 1700);
        state.project.spread.saved = true;
        KitTranscriptClear();
    }

    // The boundary at elevation z, the body velocity v1; both free.
    LayeredModel Earth(float z, float v1) const
    {
        const std::vector<float> stations(x.size(), 100);
        LayeredModel m = MakeLayeredModel(x, {Flat(x, z)}, 500, {v1}, x, stations);
        m.LVFIX(0) = 0;
        for (int i = 1; i <= static_cast<int>(x.size()); ++i)
            m.LZFIX(i) = -1;
        return m;
    }

    std::vector<std::string> Transcript(const std::string& prefix) const
    {
        return LinesStarting(KitTranscriptLines(), prefix);
    }
};

TEST_F(InversionCommands, InvertModelFitsTheEarthAndMarksTheProjectChanged)
{
    ProjectData& p = state.project;
    ForwardMRG(p.spread, p.model, p.modelFrame, false, false, false);
    const float start = p.spread.rmsError;
    p.spread.inversion = {0.99f, 0.01f, 10};
    state.settings.view.LCFill = true;
    state.settings.view.IModelDisplay = kModelNone;
    RunCommand(state, kCmdInvertModel, 0);
    EXPECT_EQ(Transcript("dialog 152"), (std::vector<std::string>{"dialog 152 shown", "dialog 152 hidden"}));
    std::printf("RMS %.3f -> %.3f ms, V1 %.1f, boundary at x = 60: %.2f\n", start, p.spread.rmsError,
                p.model.VBOD(1), p.model.ZVRT(13));
    EXPECT_LT(p.spread.rmsError, 0.2f);
    EXPECT_NEAR(p.model.VBOD(1), 2000, 40);
    for (int i = 2; i < static_cast<int>(x.size()); ++i) // the geophones'
        EXPECT_NEAR(p.model.ZVRT(i), 92, 0.4f) << "x = " << x[static_cast<std::size_t>(i) - 1];
    EXPECT_FALSE(p.spread.saved);
    EXPECT_TRUE(state.settings.view.LCFill) << "restored";
    EXPECT_EQ(state.settings.view.IModelDisplay, kModel2D);
    EXPECT_TRUE(ShownMessages().empty());

    p.model = LayeredModel{};
    p.spread.saved = true;
    RunCommand(state, kCmdInvertModel, 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Model contains no layers"});
    EXPECT_TRUE(p.spread.saved);
}

TEST_F(InversionCommands, ReciprocalTimesNeedTheLayerAssignments)
{
    Spread& spread = state.project.spread;
    state.project.model = Earth(92, 2000);
    spread.layersMade = false;
    RunCommand(state, kCmdEstimateReciprocalTimes, 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please estimate layer assignments first"});
    EXPECT_FALSE(spread.recipCubesInUse);
    EXPECT_TRUE(spread.saved);

    RunCommand(state, kCmdEstimateLayerAssignments, 0);
    spread.saved = true;
    RunCommand(state, kCmdEstimateReciprocalTimes, 0);
    EXPECT_TRUE(spread.recipCubesInUse);
    EXPECT_FALSE(spread.saved);
    EXPECT_EQ(spread.shotPositionCount, 5);
    // 30 and 90 see each other's position: both picks, 60 m at 2000 m/s plus the
    // intercept 30.984 ms. The end shots' picks stop 7.5 m short: the model's time.
    EXPECT_EQ(spread.KOLOR(2, 4, 1), 3);
    EXPECT_NEAR(spread.RECIP(2, 4, 1), 60.984f, 0.06f);
    EXPECT_EQ(spread.KOLOR(1, 5, 1), 6);
    EXPECT_NEAR(spread.RECIP(1, 5, 1), 95.984f, 0.01f);
    EXPECT_EQ(ShownMessages().size(), 1u);
}

// The answers of an estimate: 2 layers (dialog 148), the proposed layers (157), and the
// stop rules of both passes (151): 10 iterations, ratio 0.99, stop error 0.01 ms.
const std::vector<std::string> kEstimateAnswers = {"field 1002 2",    "button 1",        "button 1",
                                                   "field 1021 10",   "field 1022 0.99", "field 1024 0.01",
                                                   "button 1",        "field 1021 10",   "field 1022 0.99",
                                                   "field 1024 0.01", "button 1"};

TEST_F(InversionCommands, EstimateModelFindsTheEarthInTwoPasses)
{
    ProjectData& p = state.project;
    p.model = LayeredModel{};
    // The fit of the model the estimate replaces: the first pass must judge its gain
    // against the new starting model, or it stops after one iteration far from the earth.
    p.spread.rmsError = 0.03f;
    p.spread.recipCubesInUse = true;
    p.spread.layersMade = true;
    state.settings.modelEstimation.layers = 2;
    state.settings.view.LCFill = true;
    KitScriptQueue(kEstimateAnswers);
    RunCommand(state, kCmdEstimateModel, 0);
    EXPECT_EQ(KitEventsQueued(), 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"ready to make layers again"});
    EXPECT_EQ(Transcript("dialog 148"), (std::vector<std::string>{"dialog 148 shown", "dialog 148 hidden"}));
    EXPECT_EQ(Transcript("dialog 151").size(), 4u);
    EXPECT_EQ(Transcript("dialog 152").size(), 4u);
    ASSERT_EQ(p.model.NBOD, 1);
    std::printf("estimate: RMS %.3f ms, VBKG %.1f, VBOD %.1f, boundary", p.spread.rmsError, p.model.VBKG,
                p.model.VBOD(1));
    for (int v = p.model.IV1(1); v <= p.model.IV2(1) - 4; ++v)
        std::printf(" %.2f@%.1f", p.model.ZVRT(v), p.model.XVRT(v));
    std::printf("\n");
    EXPECT_NEAR(p.model.VBKG, 500, 10);
    EXPECT_NEAR(p.model.VBOD(1), 2000, 40);
    EXPECT_LT(p.spread.rmsError, 0.2f);
    for (int v = p.model.IV1(1); v <= p.model.IV2(1) - 4; ++v)
        EXPECT_NEAR(p.model.ZVRT(v), -8, 0.4f) << "the survey has no stations: the surface lies at 0";
    EXPECT_TRUE(p.spread.recipCubesInUse) << "same layer count";
    EXPECT_FALSE(p.spread.layersMade);
    EXPECT_FALSE(p.spread.saved);
    EXPECT_TRUE(state.settings.view.LCFill);
    EXPECT_TRUE(state.settings.view.LAYERS);
}

TEST_F(InversionCommands, EstimateModelStopsAtEveryCancel)
{
    ProjectData& p = state.project;
    state.app.DataLoaded = false;
    RunCommand(state, kCmdEstimateModel, 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Cannot estimate model with no data"});

    // The second pass's stop rules cancelled: the first pass's model stays, without fill.
    state.app.DataLoaded = true;
    KitTranscriptClear();
    p.model = LayeredModel{};
    p.spread.recipCubesInUse = true;
    state.settings.modelEstimation.layers = 2;
    state.settings.view.LCFill = true;
    std::vector<std::string> answers(kEstimateAnswers.begin(), kEstimateAnswers.end() - 4);
    answers[0] = "field 1002 3";
    answers.push_back("button 2");
    KitScriptQueue(answers);
    RunCommand(state, kCmdEstimateModel, 0);
    EXPECT_EQ(p.model.NBOD, 2) << "three layers, made again after the first pass";
    EXPECT_FALSE(state.settings.view.LCFill);
    EXPECT_FALSE(p.spread.recipCubesInUse) << "the layer count changed";
    EXPECT_FALSE(p.spread.saved);
}

TEST_F(InversionCommands, EstimateModelEndsTheAssignArrivalsModeWithItsMenu)
{
    ProjectData& p = state.project;
    p.model = LayeredModel{};
    p.spread.recipCubesInUse = true;
    p.spread.layersMade = true;
    state.settings.modelEstimation.layers = 2;
    RunCommand(state, kCmdAssignArrivals, 0);
    ASSERT_TRUE(state.app.AssignArrivals);
    ASSERT_EQ(KitMenuItemState(0, kCmdAssignArrivals, 1), -1) << "the mode's menu";
    KitScriptQueue({"field 1002 2", "button 1", "button 1", "button 2"}); // stop at the first pass
    RunCommand(state, kCmdEstimateModel, 0);
    EXPECT_FALSE(state.app.AssignArrivals);
    EXPECT_NE(KitMenuItemState(0, kCmdAssignArrivals, 1), -1) << "the main menu is back";
    EXPECT_EQ(state.settings.view.IDataDisplay, kDataForwardFit);
}

} // namespace

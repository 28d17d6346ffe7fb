// The forward-calculation commands on the synthetic survey, given the earth it was made
// from: 500 m/s over 2000 m/s, the boundary 8 m below the stations at elevation 100.
#include "shell/model_commands.h"

#include <cmath>
#include <string>
#include <vector>

#include "kit/kit_recording.h"
#include "kit/kit_testing.h"
#include "model/model_fixture.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_display.h"
#include "views/display_modes.h"
#include "views/section_scaling.h"

#include "main_window_fixture.h"
#include "transcript_lines.h"

namespace {

class ModelCommands : public LoadedSurveyTest {
  protected:
    void SetUp() override
    {
        // Replaces the survey's model with the earth the synthetic survey was made from, so
        // forward times should match the picks.
        LoadedSurveyTest::SetUp();
        std::vector<float> x;
        // 53 points from -5 to 125 m, 2.5 m apart; 2.5 is exact in float, so the last value lands
        // on 125.
        for (float v = -5; v <= 125; v += 2.5f)
            x.push_back(v);
        const std::vector<float> stations(x.size(), 100);
        // One flat boundary at 92, 8 m below stations at 100, with 500 m/s above it and 2000 m/s
        // below.
        state.project.model = MakeLayeredModel(x, {Flat(x, 92)}, 500, {2000}, x, stations);
        // Marked saved so each test can see a command clear it.
        state.project.spread.saved = true;
        // Cleared so transcript checks see only lines from the command under test.
        KitTranscriptClear();
    }

    std::vector<std::string> Transcript(const std::string& prefix) const
    {
        // Lines of the kit transcript that begin with prefix.
        return LinesStarting(KitTranscriptLines(), prefix);
    }

    // The RMS fit the status bar shows, ms.
    double ShownRms() const
    {
        const std::vector<std::string> rms = Transcript("status 0 3 RMS:");
        // Reads the number after the prefix on the last RMS status line; -1 when none was shown,
        // so a lower bound of 0 fails if the status bar was never written.
        return rms.empty() ? -1 : std::stod(rms.back().substr(std::string("status 0 3 RMS:").size()));
    }

    int RayLines() const
    {
        int n = 0;
        // Counts the polylines recorded in colour 13 since KitRecordingStart.
        for (const KitGrPrimitive& p : KitRecording())
            n += p.kind == KitGrKind::Polyline && p.colour == 13;
        return n;
    }
};

TEST_F(ModelCommands, EstimateLayerAssignmentsFitsThePicksAndAssignsThem)
{
    Spread& spread = state.project.spread;
    std::vector<int> generated;
    // Keeps each generated assignment of shot 1 and overwrites it with 7, so a match afterwards
    // shows the command reassigned every pick.
    for (int p = 1; p <= spread.shots(1).pickCount; ++p) {
        generated.push_back(spread.shots(1).ILAYER(p));
        spread.shots(1).ILAYER(p) = 7;
    }
    // Set so the test can see the command turn it off.
    spread.recipCubesInUse = true;
    RunCommand(state, kCmdEstimateLayerAssignments, 0);
    // Dialog 150 is shown once and hidden once during the estimate.
    EXPECT_EQ(Transcript("dialog 150"), (std::vector<std::string>{"dialog 150 shown", "dialog 150 hidden"}));
    EXPECT_GE(ShownRms(), 0);
    EXPECT_LE(ShownRms(), 0.05) << "picks rounded to 0.1 ms over the very earth of the model";
    for (int p = 1; p <= spread.shots(1).pickCount; ++p)
        EXPECT_EQ(spread.shots(1).ILAYER(p), generated[static_cast<std::size_t>(p) - 1]) << p;
    EXPECT_EQ(spread.layerCount, 1);
    EXPECT_TRUE(spread.layersMade);
    EXPECT_FALSE(spread.recipCubesInUse);
    EXPECT_TRUE(state.settings.view.LAYERS);
    EXPECT_FALSE(spread.saved) << "Exit offers to save the new assignments";
}

TEST_F(ModelCommands, ForwardCalculationShowsTheModelAndItsFit)
{
    // Model display starts off, so the switch to kModel2D shows the command turned it on.
    state.settings.view.IModelDisplay = kModelNone;
    RunCommand(state, kCmdForwardMrgCalculation, 0);
    EXPECT_EQ(state.settings.view.IModelDisplay, kModel2D);
    EXPECT_TRUE(Transcript("dialog").empty());
    const Spread& spread = state.project.spread;
    for (int s = 1; s <= spread.shotCount; ++s) {
        // After the calculation every shot carries CALCFLAG -1, and every synthetic time lies
        // within 0.05 ms of its picked time.
        EXPECT_EQ(spread.CALCFLAG(s), -1) << s;
        for (int p = 1; p <= spread.shots(s).pickCount; ++p)
            EXPECT_NEAR(spread.shots(s).SYNTIMES(p), spread.shots(s).TRTIMES(p), 0.05) << s << ", " << p;
    }
    EXPECT_LE(ShownRms(), 0.05);
    EXPECT_FALSE(spread.saved);
}

TEST_F(ModelCommands, RaysFollowDrawRaysUnlessTheRedrawSaysOtherwise)
{
    state.settings.view.IModelDisplay = kModel2D;
    state.settings.view.LRAYS = true;
    // The model frame is scaled to the model before the main display is drawn.
    ScaleModelFrame(state.project.modelFrame, state.project.model, state.project.grid);
    KitRecordingStart();
    DrawMainDisplay(state);
    EXPECT_GT(RayLines(), 0);
    EXPECT_FALSE(state.project.model.drawRays) << "the switch is only on while drawing";
    KitRecordingStart();
    // false as the second argument draws without rays even though LRAYS is on.
    DrawMainDisplay(state, false);
    EXPECT_EQ(RayLines(), 0);
    state.settings.view.LRAYS = false;
    KitRecordingStart();
    // With LRAYS off the default redraw draws no rays either.
    DrawMainDisplay(state);
    EXPECT_EQ(RayLines(), 0);
}

// As a user would: add a 4000 m/s layer 10 m below the model's one, delete it again
// through the dialog, then resample the remaining layer to 21 points.
TEST_F(ModelCommands, AddDeleteAndResampleThroughTheirDialogs)
{
    LayeredModel& model = state.project.model;
    // Answers the dialog reads in turn: field 1013 gets 4000, field 1014 gets 10, and button 1
    // accepts.
    KitScriptQueue({"field 1216 2", "field 1013 4000", "field 1014 10", "button 1"});
    RunCommand(state, kCmdAddLayer, 0);
    ASSERT_EQ(model.NBOD, 2);
    EXPECT_EQ(model.VBOD(2), 4000);
    // The new boundary sits at 92 - 10 = 82, 18 m below the stations at 100.
    EXPECT_EQ(model.ZVRT(model.IV1(2)), 82);
    EXPECT_FALSE(state.project.spread.saved);
    EXPECT_GT(ShownRms(), 1) << "the fast layer 18 m down arrives first at the far picks";

    // Re-marked saved, so the cancelled delete can be seen to leave it alone.
    state.project.spread.saved = true;
    // Button 2 cancels the delete dialog.
    KitScriptQueue({"button 2"});
    RunCommand(state, kCmdDeleteALayer, 0);
    EXPECT_EQ(model.NBOD, 2) << "cancelled";
    EXPECT_TRUE(state.project.spread.saved);

    // Field 1010 names layer 2, the one just added.
    KitScriptQueue({"field 1010 2", "button 1"});
    RunCommand(state, kCmdDeleteALayer, 0);
    EXPECT_EQ(model.NBOD, 1);
    EXPECT_FALSE(state.project.spread.saved);

    KitTranscriptClear();
    KitScriptQueue({"field 1011 21", "button 1"});
    // Resampling to 21 points spreads them over -5 .. 125, 6.5 m apart, so point 11 falls at 60 m
    // on the flat boundary at 92.
    RunCommand(state, kCmdResampleLayers, 0);
    ASSERT_EQ(model.IV2(1), 25);
    EXPECT_EQ(model.XVRT(1), -5.0f);
    EXPECT_EQ(model.XVRT(21), 125.0f);
    EXPECT_NEAR(model.ZVRT(11), 92, 0.01);
    EXPECT_LE(ShownRms(), 0.05);
    // Dialog 149 is shown and hidden once during the resample.
    EXPECT_EQ(Transcript("dialog 149"), (std::vector<std::string>{"dialog 149 shown", "dialog 149 hidden"}));
}

TEST_F(ModelCommands, SplitTheOnlyLayerThroughItsDialogOrFromThePopUp)
{
    LayeredModel& model = state.project.model;
    KitScriptQueue({"button 1"});
    // Pressing OK at once accepts the dialog's defaults for the only layer.
    RunCommand(state, kCmdSplitLayer, 0);
    ASSERT_EQ(model.NBOD, 2);
    EXPECT_EQ(model.ZVRT(1), 96) << "halfway between the stations at 100 and the boundary at 92";
    // 1250 is the mean of 500 and 2000.
    EXPECT_EQ(model.VBOD(1), 1250);
    EXPECT_FALSE(state.project.spread.saved);

    // Layer 2, the lower half after the split, as if it had been clicked for the pop-up.
    state.CurLayer = 2;
    RunCommand(state, kCmdSplitThisLayer, 0);
    ASSERT_EQ(model.NBOD, 3) << "no dialog for the layer clicked";
    // Halfway between the new boundary at 96 and the old one at 92.
    EXPECT_EQ(model.ZVRT(model.IV1(2)), 94);
}

TEST_F(ModelCommands, AutocalculateTogglesItsTick)
{
    // Each run flips LAUTOCALC, and the menu tick follows it.
    RunCommand(state, kCmdAutocalculate, 0);
    EXPECT_TRUE(state.settings.view.LAUTOCALC);
    EXPECT_EQ(KitMenuItemState(0, kCmdAutocalculate, 2), 1);
    RunCommand(state, kCmdAutocalculate, 0);
    EXPECT_FALSE(state.settings.view.LAUTOCALC);
    EXPECT_EQ(KitMenuItemState(0, kCmdAutocalculate, 2), 0);
}

} // namespace

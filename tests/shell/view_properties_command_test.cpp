// View > Properties in the main window.
#include "shell/view_properties_command.h"

#include <algorithm>
#include <string>

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_display.h"

#include "main_window_fixture.h"

namespace {

// Fixture: a loaded survey drawn once so the frames hold fitted values, then marked saved so the
// tests can see what Properties changes.
class ViewPropertiesCommandTest : public LoadedSurveyTest {
  protected:
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        DrawMainDisplay(state);
        state.project.spread.saved = true;
    }

    // The transcript is cleared first, so Shown and the empty check see only this run's output.
    void Run(const std::vector<std::string>& script)
    {
        KitTranscriptClear();
        KitScriptQueue(script);
        RunCommand(state, kCmdProperties, 0);
    }
    // True when the transcript records that the dialog with this number was shown.
    static bool Shown(int dialog)
    {
        const std::vector<std::string>& lines = KitTranscriptLines();
        return std::find(lines.begin(), lines.end(), "dialog " + std::to_string(dialog) + " shown") !=
               lines.end();
    }
};

TEST_F(ViewPropertiesCommandTest, NothingWithoutData)
{
    state.app.DataLoaded = false;
    // Without loaded data the command shows nothing at all.
    Run({});
    EXPECT_TRUE(KitTranscriptLines().empty());
}

TEST_F(ViewPropertiesCommandTest, CancelLeavesTheProjectSaved)
{
    Run({"field 1112 10", "button 2"});
    // Dialog 176 is shown even though the run ends with Cancel; MainStatus -1 reports the cancel.
    EXPECT_TRUE(Shown(176));
    EXPECT_TRUE(state.project.spread.saved);
    EXPECT_EQ(state.MainStatus, -1);
}

TEST_F(ViewPropertiesCommandTest, ApplyThenCancelKeepsTheAxisAndLeavesItUnsaved)
{
    const GraphFrame before = state.project.travelTimeFrame;
    // Field 1112 is set to 10 and applied with button 1090, then the dialog is cancelled, and the
    // applied change stays. The axis keeps its length, so XLEN shrinks as the interval count
    // grows.
    Run({"field 1112 10", "button 1090", "button 2"});
    const GraphFrame& now = state.project.travelTimeFrame;
    EXPECT_EQ(now.NXINT, 10);
    EXPECT_NEAR(now.NXINT * now.XLEN, before.NXINT * before.XLEN, 1e-5);
    EXPECT_EQ(state.project.modelFrame.NXINT, 10) << "the model panel shares the station axis";
    EXPECT_FALSE(state.project.spread.saved);
}

TEST_F(ViewPropertiesCommandTest, TheDisplayModesChooseTheFrames)
{
    // A velocity view without a valid composite section shows the travel times instead.
    state.settings.view.IDataDisplay = kDataVelocity;
    state.settings.view.IModelDisplay = kModelGrmDepth;
    // The interval count 4 reaches all four data frames, and field 1272 gives the depth frame 8
    // vertical intervals.
    Run({"field 1089 173", "field 1272 8", "field 1112 4", "button 1"});
    EXPECT_EQ(state.settings.view.IDataDisplay, kDataForwardFit);
    EXPECT_TRUE(Shown(175));
    EXPECT_EQ(state.MainStatus, 0);
    EXPECT_EQ(state.project.depthFrame.NYINT, 8);
    for (const GraphFrame* f : {&state.project.travelTimeFrame, &state.project.depthFrame,
                                &state.project.timeDepthFrame, &state.project.elevationFrame})
        EXPECT_EQ(f->NXINT, 4);
    EXPECT_FALSE(state.project.spread.saved);
}

} // namespace

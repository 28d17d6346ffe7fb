// The flat-layer interpretation commands on the synthetic survey: five shots into 24
// geophones, 500 m/s over 2000 m/s with the boundary 8 m down.
#include "shell/refraction_commands.h"

#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shown_messages.h"
#include "views/display_modes.h"

#include "main_window_fixture.h"

namespace {

class RefractionCommands : public LoadedSurveyTest {};

TEST_F(RefractionCommands, TheWindowOpensOnShotOneAndFollowsItsLayerCount)
{
    state.chosenShot = 0;
    state.popup.pick = 24;
    RunCommand(state, kCmdFlatRefractionInterpretation, 0);
    const int window = state.settings.windows.refractionWindow;
    ASSERT_GT(window, 0);
    EXPECT_EQ(state.CurShotIndex, 1);
    EXPECT_EQ(KitWindowTitle(window), "Soldanet Limited Simple Refraction Interpretation");
    EXPECT_EQ(KitStatusText(window, 1), "Forward Shot");
    EXPECT_EQ(KitStatusText(window, 3), "       1");
    EXPECT_EQ(state.refractionLayers, 2);
    EXPECT_EQ(KitMenuItemState(window, kCmdRemoveFlatLayer, 1), 0);

    RunCommand(state, kCmdRemoveFlatLayer, window);
    EXPECT_EQ(state.refractionLayers, 2) << "at least 2";
    // Two layers are all the picks hold: a velocity inversion may drop the count again.
    for (int i = 0; i < 3; ++i)
        RunCommand(state, kCmdAddFlatLayer, window);
    EXPECT_GE(state.refractionLayers, 2);
    EXPECT_LE(state.refractionLayers, 4);

    // The shot window's command needs its traces.
    const int before = state.CurShotIndex;
    state.app.TracesLoaded = false;
    KitTranscriptClear();
    RunCommand(state, kCmdRefractionFlatLayer, 0);
    EXPECT_EQ(state.CurShotIndex, before);
    EXPECT_TRUE(KitTranscriptLines().empty());
}

TEST_F(RefractionCommands, SlopeInterceptFitsFitEveryShotOnEachSide)
{
    Spread& spread = state.project.spread;
    spread.layerCount = 1;
    spread.saved = true;
    KitScriptQueue({"button 2"}); // Cancel keeps the number of layers and goes on
    RunCommand(state, kCmdSlopeInterceptFits, 0);
    EXPECT_EQ(state.settings.view.IDataDisplay, kDataSlopeInterceptFits);
    EXPECT_FALSE(spread.saved);
    EXPECT_EQ(spread.layerCount, 1) << "the fits took a copy, which they raised to 2";
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        ASSERT_EQ(shot.forwardVelocities.Extent(), 2) << s;
        const bool inside = shot.shotInline > 2.5f && shot.shotInline < 117.5f;
        if (shot.shotInline < 117.5f) {
            EXPECT_NEAR(shot.forwardVelocities(1), 500, 25) << s;
        }
        if (inside || shot.shotInline > 117.5f) {
            EXPECT_NEAR(shot.reverseVelocities(1), 500, 25) << s;
        }
    }
    EXPECT_TRUE(ShownMessages().empty());
}

} // namespace

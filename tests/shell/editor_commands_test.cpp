// The table-editor commands of the main window.
#include "shell/editor_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/kit_recording.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"

#include "main_window_fixture.h"

namespace {

class EditorCommands : public LoadedSurveyTest {
  protected:
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        Reset();
    }

    // Puts back a two-point topography at x 0 and 10 and marks every shot calculated (CALCFLAG
    // -1). It also sets the project saved and clears the transcript, so each pass can check what
    // OK clears and Cancel keeps.
    void Reset()
    {
        LayeredModel& m = state.project.model;
        m.NTOPO = 2;
        for (FArray<float>* a : {&m.XTOPO, &m.ZTOPO, &m.XEAST, &m.YNORTH})
            a->Allocate(6);
        m.XTOPO(1) = 0;
        m.XTOPO(2) = 10;
        m.ZTOPO(1) = 100;
        m.ZTOPO(2) = 101;
        Spread& spread = state.project.spread;
        for (int k = 1; k <= spread.shotCount; ++k)
            spread.CALCFLAG(k) = -1;
        spread.saved = true;
        KitTranscriptClear();
    }

    bool AnyCalculated() const
    {
        const Spread& spread = state.project.spread;
        for (int k = 1; k <= spread.shotCount; ++k)
            if (spread.CALCFLAG(k))
                return true;
        return false;
    }

    // Runs a command and tells whether the main window was drawn meanwhile.
    bool Redrawn(int command)
    {
        KitRecordingStart();
        RunCommand(state, command, 0);
        const bool drawn = !KitRecording().empty();
        KitRecordingStop();
        return drawn;
    }
};

TEST_F(EditorCommands, TopographyOkMakesTheTimesStaleAndCancelChangesNothing)
{
    for (int command : {kCmdTopography, kCmdTopographyAndNorthingEasting}) {
        Reset();
        // Cell (2, 2) of editor 1368 holds XTOPO(2). Cancel leaves it at 10, MainStatus at -1 and
        // the times calculated.
        KitScriptQueue({"cell 1368 2 2 12", "button 2"});
        EXPECT_FALSE(Redrawn(command));
        EXPECT_EQ(state.MainStatus, -1);
        EXPECT_TRUE(state.project.spread.saved);
        EXPECT_TRUE(AnyCalculated());
        EXPECT_EQ(state.project.model.XTOPO(2), 10);

        // OK stores 12, sets MainStatus to 0 and redraws. It also clears every shot's calculated
        // flag and the saved flag.
        KitScriptQueue({"cell 1368 2 2 12", "button 1"});
        EXPECT_TRUE(Redrawn(command));
        EXPECT_EQ(state.MainStatus, 0);
        EXPECT_EQ(state.project.model.XTOPO(2), 12);
        EXPECT_FALSE(state.project.spread.saved);
        EXPECT_FALSE(AnyCalculated());
    }
}

TEST_F(EditorCommands, PickEditorsActOnlyOnAValidChosenShot)
{
    Spread& spread = state.project.spread;
    const int shots = spread.shotCount;
    ASSERT_GE(shots, 2);
    // Shot 0 and one past the last are out of range. Both editors must then show nothing at all.
    for (int chosen : {0, shots + 1}) {
        state.chosenShot = chosen;
        for (int command : {kCmdEditTravelTimeData, kCmdEditLayerAssignments}) {
            KitTranscriptClear();
            RunCommand(state, command, 0);
            EXPECT_TRUE(KitTranscriptLines().empty()) << "shot " << chosen << ", command " << command;
        }
    }

    state.chosenShot = 2;
    const float third = spread.shots(2).TRTIMES(3);
    KitScriptQueue({"cell 1238 5 3 12.5", "button 2"});
    EXPECT_FALSE(Redrawn(kCmdEditTravelTimeData));
    EXPECT_EQ(spread.shots(2).TRTIMES(3), third);
    EXPECT_TRUE(spread.saved);

    // Row 5, column 3 of editor 1238 holds pick 3 of the chosen shot. Accepting it clears the
    // calculated flag of that shot only.
    KitScriptQueue({"cell 1238 5 3 12.5", "button 1"});
    EXPECT_TRUE(Redrawn(kCmdEditTravelTimeData));
    EXPECT_EQ(spread.shots(2).TRTIMES(3), 12.5f);
    EXPECT_FALSE(spread.saved);
    EXPECT_EQ(spread.CALCFLAG(2), 0) << "its synthetic times belong to the old picks";
    EXPECT_NE(spread.CALCFLAG(1), 0);

    spread.saved = true;
    spread.layerCount = 2;
    // With two layers, column 5 of row 1 sets pick 1's layer to 2.
    KitScriptQueue({"cell 1238 5 1 2", "button 1"});
    EXPECT_TRUE(Redrawn(kCmdEditLayerAssignments));
    EXPECT_EQ(spread.shots(2).ILAYER(1), 2);
    EXPECT_FALSE(spread.saved);
}

} // namespace

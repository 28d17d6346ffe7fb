// The Edit commands and the pop-up menus' commands of the main window.
#include "shell/edit_commands.h"

#include "kit/kit_events.h"
#include "kit/kit_testing.h"
#include "model/model_fixture.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_display.h"
#include "shell/main_event_loop.h"
#include "shell/project_steps.h"
#include "support/plot_frames.h"
#include "views/display_modes.h"

#include "main_window_fixture.h"
#include "shown_messages.h"

#include <cmath>

namespace {

class EditCommands : public LoadedSurveyTest {
  protected:
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        state.settings.view.IModelDisplay = kModelNone;
        state.settings.view.IDataDisplay = kDataMeasured;
        // Drawing writes the frames' layout, which ClickAt reads to turn world coordinates into
        // window pixels, so it must come before any click.
        DrawMainDisplay(state);
        // Marked saved only after the draw, so each test can see whether its own command clears
        // the flag.
        state.project.spread.saved = true;
        // Emptied here so the boxes a test reads through ShownMessages come from its own commands
        // only.
        KitTranscriptClear();
    }
    // The pop-up was opened at world (x, y) of the travel-time panel.
    void ClickAt(float x, float y)
    {
        // World x and y go to page units inside the frame, are shifted by the frame's origin, then
        // become window pixels. These are stored where the pop-up's commands look for the click.
        const GraphFrame& f = state.project.travelTimeFrame;
        state.popup.ix = PageToWindowX(WorldToPageX(x, f) + f.XORIG);
        state.popup.iy = PageToWindowY(WorldToPageY(y, f) + f.YORIG);
    }
    // Fills the label dialog's field 1136 with the text and presses button 1 to accept it. Other
    // tests press button 2 to cancel.
    void NewLabel(const std::string& text)
    {
        KitScriptQueue({"field 1136 " + text, "button 1"});
        RunCommand(state, kCmdNewLabel, 0);
    }
};

} // namespace

TEST_F(EditCommands, AssignArrivalsNeedsLayersThenSwapsMenuAndRestoresTheDisplay)
{
    ViewFlags& view = state.settings.view;
    view.IDataDisplay = kDataForwardFit;
    view.LAYERS = false;
    KitQueueAnswer("answer", "ok");
    RunCommand(state, kCmdAssignArrivals, 0);
    // Without layers made, one box refuses the mode. Its length is checked, not its text, and the
    // mode stays off.
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].size(), 132u);
    EXPECT_FALSE(state.app.AssignArrivals);

    // Once layers exist, the same command enters the mode.
    state.project.spread.layersMade = true;
    RunCommand(state, kCmdAssignArrivals, 0);
    ASSERT_TRUE(state.app.AssignArrivals);
    EXPECT_TRUE(view.LAYERS);
    // The mode shows measured data and turns layers on. It restores the old display when it ends.
    EXPECT_EQ(view.IDataDisplay, kDataMeasured);
    EXPECT_EQ(KitMenuItemState(0, kCmdAssignArrivals, 1), -1) << "menu 30014 replaces the main menu";
    EXPECT_NE(KitMenuItemState(0, kCmdClose, 1), -1);
    EXPECT_NE(KitToolbarButtonState(0, kCmdClose, 1), -1);
    const GraphFrame& tt = state.project.travelTimeFrame;
    const GraphFrame& d = state.timeDiffFrame;
    const float n = static_cast<float>(d.NYINT);
    // The difference frame starts at minus half the travel-time frame's top. For example, with tt
    // from 0 by 10 over n = 10 intervals, the top is 100, so d starts at -50 and, by the next
    // check, must end at +50.
    EXPECT_FLOAT_EQ(d.YSTART, -(tt.YSTART + n * tt.YSTEP) / 2.0f);
    EXPECT_FLOAT_EQ(d.YSTART + n * d.YSTEP, -d.YSTART) << "symmetric about 0";
    // The difference panel lines up vertically with the model panel.
    EXPECT_EQ(d.YORIG, state.project.modelFrame.YORIG);

    // Curve differences tick one item of the mode's menu.
    RunCommand(state, kCmdInteriorDifferences, 0);
    // Interior differences is display 3, and only its item carries the tick.
    EXPECT_EQ(view.IDiffDisplay, 3);
    EXPECT_EQ(KitMenuItemState(0, kCmdInteriorDifferences, 2), 1);
    EXPECT_EQ(KitMenuItemState(0, kCmdAllDifferences, 2), 0);

    // Closing the split window brings the data panel back and keeps the mode's menu.
    RunCommand(state, kCmdSplitWindow, 0);
    ASSERT_TRUE(view.LSplitWindow);
    OpenSplitWindow(state); // the model panel, empty here, is what the redraw would move
    ASSERT_GT(state.settings.windows.splitWindow, 0);
    ASSERT_EQ(KitMenuItemState(0, kCmdSplitWindow, 2), 1);
    // A close request aimed at the split window, handled by one turn of the main loop, as a click
    // on its close box would be.
    EventRecord closeSplit;
    closeSplit.win = state.settings.windows.splitWindow;
    KitPostEvent(CloseRequest, closeSplit);
    bool resync = false;
    MainLoopTurn(state, resync);
    // Closing the split window must not end the arrivals mode or bring the main menu back.
    EXPECT_TRUE(state.app.AssignArrivals);
    EXPECT_FALSE(view.LSplitWindow);
    EXPECT_LE(state.settings.windows.splitWindow, 0);
    EXPECT_EQ(KitMenuItemState(0, kCmdSplitWindow, 2), 0);
    EXPECT_EQ(KitMenuItemState(0, kCmdAssignArrivals, 1), -1) << "still the mode's menu";

    // The main window's close request ends the mode only.
    KitPostEvent(CloseRequest, EventRecord{});
    MainLoopTurn(state, resync);
    // The program keeps running: the close request is used up by ending the mode.
    EXPECT_TRUE(state.running);
    EXPECT_FALSE(state.app.AssignArrivals);
    EXPECT_FALSE(view.LAYERS);
    EXPECT_EQ(view.IDataDisplay, kDataForwardFit);
    EXPECT_NE(KitMenuItemState(0, kCmdAssignArrivals, 1), -1) << "the main menu is back";

    // Close, a model display and Velocity instead of data end it too.
    for (int command : {kCmdClose, kCmdInvertedModel2D, kCmdVelocityInsteadOfData}) {
        // Each pass starts with no model panel, as SetUp leaves it, before the mode is entered
        // again.
        view.IModelDisplay = kModelNone;
        RunCommand(state, kCmdAssignArrivals, 0);
        ASSERT_TRUE(state.app.AssignArrivals);
        RunCommand(state, command, 0);
        EXPECT_FALSE(state.app.AssignArrivals) << command;
        EXPECT_EQ(view.IDataDisplay, kDataForwardFit) << command;
    }
}

TEST_F(EditCommands, ClearTopographyLeavesAFlatLineWithoutBodies)
{
    // A body and a valid composite are set up so the clear visibly removes the body and
    // invalidates the composite.
    state.project.model.NBOD = 1;
    state.project.composite.DDVALID = true;
    // Button 2 cancels the confirmation, so nothing may change, not even the saved flag.
    KitScriptQueue({"button 2"});
    RunCommand(state, kCmdClearTopography, 0);
    EXPECT_EQ(state.project.model.NBOD, 1) << "cancelled";
    EXPECT_TRUE(state.project.spread.saved);

    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdClearTopography, 0);
    const LayeredModel& m = state.project.model;
    EXPECT_EQ(m.NTOPO, 2);
    ASSERT_EQ(m.XTOPO.Extent(), 6);
    // After the flat line's two points at x -5 and 125, the array holds four far points at ±1e11
    // that run down to -1e11 and back up to 0.
    const float x[6] = {-5, 125, 1e11f, 1e11f, -1e11f, -1e11f};
    const float z[6] = {0, 0, 0, -1e11f, -1e11f, 0};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(m.XTOPO(i), x[i - 1]);
        EXPECT_EQ(m.ZTOPO(i), z[i - 1]);
    }
    EXPECT_EQ(m.XEAST(2), 1e20f);
    EXPECT_EQ(m.NBOD, 0);
    EXPECT_FALSE(state.project.composite.DDVALID);
    EXPECT_EQ(state.settings.view.IModelDisplay, kModel2D);
    EXPECT_FALSE(state.project.spread.saved);
}

TEST_F(EditCommands, NewLabelTakesItsSizeFromTheFirstLabelOfItsView)
{
    LabelTable& labels = state.project.labels;
    const GraphFrame& f = state.project.travelTimeFrame;
    ClickAt(20, 40);
    NewLabel("First");
    ASSERT_EQ(labels.LabelCount, 1);
    EXPECT_EQ(labels.CMODL[0], "First");
    EXPECT_EQ(labels.IWINDOW[0], 1);
    // The first label's size comes from the travel-time frame's steps. For example, an XSTEP of
    // -10 gives a width of 10, and a YSTEP of 50 gives a height of 10.
    EXPECT_FLOAT_EQ(labels.WDLAB[0], std::fabs(f.XSTEP));
    EXPECT_FLOAT_EQ(labels.HILAB[0], 0.2f * std::fabs(f.YSTEP));
    // An arrow tip at the label's centre means no arrow, the same state Delete Arrow restores.
    EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]);
    EXPECT_TRUE(state.settings.view.LVLabels);
    EXPECT_FALSE(state.project.spread.saved);

    // Unlike a velocity label, which takes the size of the label before it, the new one
    // takes that of the lowest-numbered earlier label of the view.
    labels.WDLAB[0] = 7;
    labels.IWINDOW[1] = 3;
    labels.CMODL[1] = "Model";
    labels.WDLAB[1] = 99;
    labels.HILAB[1] = 9;
    labels.LabelCount = 2;
    NewLabel("Third");
    EXPECT_EQ(labels.WDLAB[2], 7);

    // Cancel keeps no label; a click outside every frame adds none.
    KitScriptQueue({"button 2"});
    RunCommand(state, kCmdNewLabel, 0);
    EXPECT_EQ(labels.LabelCount, 3);
    // Window pixel (5, 5) lies outside every frame, so the command adds nothing.
    state.popup.ix = 5;
    state.popup.iy = 5;
    RunCommand(state, kCmdNewLabel, 0);
    EXPECT_EQ(labels.LabelCount, 3);

    // With the table full, the command refuses with a box and the count stays at kMaxLabels.
    labels.LabelCount = kMaxLabels;
    KitQueueAnswer("answer", "ok");
    ClickAt(20, 40);
    RunCommand(state, kCmdNewLabel, 0);
    EXPECT_EQ(labels.LabelCount, kMaxLabels);
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ(ShownMessages().back(), "Too many labels");
}

TEST_F(EditCommands, LabelMenuActsOnTheChosenLabelOnly)
{
    LabelTable& labels = state.project.labels;
    ClickAt(20, 40);
    NewLabel("One");
    // The pop-up counts labels from 1, while the arrays count from 0, so label 1 is index 0.
    state.popup.label = 1;
    RunCommand(state, kCmdAddArrow, 0);
    // A new arrow's tip starts three quarters of the width below the centre in x and half the
    // height below it in y.
    EXPECT_FLOAT_EQ(labels.XARRO[0], labels.XCLAB[0] - 0.75f * labels.WDLAB[0]);
    EXPECT_FLOAT_EQ(labels.YARRO[0], labels.YCLAB[0] - 0.5f * labels.HILAB[0]);
    RunCommand(state, kCmdDeleteArrow, 0);
    EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]);
    EXPECT_EQ(labels.YARRO[0], labels.YCLAB[0]);

    KitScriptQueue({"field 1136 Two", "button 1"});
    RunCommand(state, kCmdEditLabel, 0);
    EXPECT_EQ(labels.CMODL[0], "Two");
    // A non-zero IPARAM marks the label as a velocity label, whose text the editor refuses to
    // change.
    labels.IPARAM[0] = 1;
    KitQueueAnswer("answer", "ok");
    RunCommand(state, kCmdEditLabel, 0);
    EXPECT_EQ(ShownMessages().back(), "Cannot edit text in velocity labels");

    // A label number past LabelCount deletes nothing.
    state.popup.label = 4; // stale
    RunCommand(state, kCmdDeleteLabel, 0);
    EXPECT_EQ(labels.LabelCount, 1);
    state.popup.label = 1;
    RunCommand(state, kCmdDeleteLabel, 0);
    EXPECT_EQ(labels.LabelCount, 0);

    NewLabel("A");
    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdDeleteLabels, 0);
    EXPECT_EQ(labels.LabelCount, 0);
}

TEST_F(EditCommands, NewFaultsGrowTheListAndStaySorted)
{
    LayeredModel& m = state.project.model;
    // The faults are added out of order, 50, 10 and 30, yet they end up sorted, with capacity
    // grown to hold them.
    for (float x : {50.0f, 10.0f, 30.0f}) {
        state.popup.x = x;
        RunCommand(state, kCmdNewFault, 0);
    }
    ASSERT_EQ(m.NFAULTS, 3);
    EXPECT_GE(m.faultCapacity, 3);
    EXPECT_EQ(m.FAULTPOS(1), 10);
    EXPECT_EQ(m.FAULTPOS(2), 30);
    EXPECT_EQ(m.FAULTPOS(3), 50);
    // Deleting the second fault, at 30, moves the one at 50 into slot 2.
    state.popup.fault = 2;
    RunCommand(state, kCmdDeleteFault, 0);
    ASSERT_EQ(m.NFAULTS, 2);
    EXPECT_EQ(m.FAULTPOS(2), 50);
}

TEST_F(EditCommands, EveryEditClearsTheSavedFlag)
{
    state.project.spread.layersMade = true;
    const struct {
        int command;
        std::vector<std::string> script;
    } edits[] = {
        {kCmdNewLabel, {"field 1136 X", "button 1"}},
        {kCmdEditLabel, {"field 1136 Y", "button 1"}},
        {kCmdAddArrow, {}},
        {kCmdDeleteArrow, {}},
        {kCmdDeleteLabel, {}},
        {kCmdDeleteLabels, {"button 1"}},
        {kCmdNewFault, {}},
        {kCmdDeleteFault, {}},
        {kCmdMaskPoint, {}},
        {kCmdUnmaskPoint, {}},
        {kCmdMaskShot, {}},
        {kCmdUnmaskShot, {}},
        {kCmdClearTopography, {"button 1"}},
    };
    // Each pass sets the click, shot, pick, label and fault again and marks the project saved.
    // This gives every command something to act on, and only its own effect on the flag is
    // measured.
    for (const auto& e : edits) {
        ClickAt(20, 40);
        state.chosenShot = 2;
        state.popup.pick = 3;
        state.popup.label = 1;
        state.popup.fault = 1;
        state.project.spread.saved = true;
        KitScriptQueue(e.script);
        RunCommand(state, e.command, 0);
        EXPECT_FALSE(state.project.spread.saved) << e.command;
    }
    // Display switches leave it alone.
    for (int command : {kCmdLikeForwardReverseDifferences, kCmdColorCodeLayers, kCmdLabels}) {
        state.project.spread.saved = true;
        RunCommand(state, command, 0);
        EXPECT_TRUE(state.project.spread.saved) << command;
    }
}

TEST_F(EditCommands, LayerVelocitiesRecomputeTheTimesOrAskForAModel)
{
    // With no layered model, the command only shows a box. The saved flag stays set.
    KitQueueAnswer("answer", "ok");
    RunCommand(state, kCmdLayerVelocities, 0);
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ(ShownMessages().back(), "There are no velocities to edit. Please Estimate Model first.");
    EXPECT_TRUE(state.project.spread.saved);

    const std::vector<float> xs = Every(-5, 125, 5);
    state.project.model =
        MakeLayeredModel(xs, {Flat(xs, 92)}, 500, {2000}, xs, std::vector<float>(xs.size(), 100));
    // Field 1217 sets the background velocity, and cell (1, 1) of table 1002 sets body 1's
    // velocity. Button 1 accepts both.
    KitScriptQueue({"field 1217 450", "cell 1002 1 1 2200", "button 1"});
    RunCommand(state, kCmdLayerVelocities, 0);
    EXPECT_EQ(state.project.model.VBKG, 450);
    EXPECT_EQ(state.project.model.VBOD(1), 2200);
    EXPECT_GT(state.project.spread.shots(1).SYNTIMES(24), 0) << "the times follow the new velocities";
    EXPECT_FALSE(state.project.spread.saved);

    state.project.spread.saved = true;
    // Cancel, button 2, drops the typed 999 and leaves the project saved.
    KitScriptQueue({"field 1217 999", "button 2"});
    RunCommand(state, kCmdLayerVelocities, 0);
    EXPECT_EQ(state.project.model.VBKG, 450);
    EXPECT_TRUE(state.project.spread.saved);

    // Draw Rays is a display switch with its menu tick.
    RunCommand(state, kCmdDrawRays, 0);
    EXPECT_TRUE(state.settings.view.LRAYS);
    EXPECT_EQ(KitMenuItemState(0, kCmdDrawRays, 2), 1);
    EXPECT_TRUE(state.project.spread.saved);
}

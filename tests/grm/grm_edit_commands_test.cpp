/*
 * Drives the GRM window's edit commands as menu selections through DispatchGrmEvent and checks
 * what each one leaves in the shared records: the survey's saved flag, the window's UpToDate flag
 * with its Refresh item, the composite's DDVALID, and the segments and faults themselves. A
 * command acts on the target its menu recorded beforehand, so each case first chooses a target and
 * then sends the command from a given window. Dialogs are answered from a queued script. The
 * fixture starts with every flag clean, so the marks left by a single command can be read off.
 */
#include "grm/grm_edit_commands.h"

#include <functional>

#include "grm_edit_fixture.h"
#include "grm_window_fixture.h"
#include "kit/kit_dialogs.h"
#include "shown_messages.h"

namespace {

// Window ids that the state records for the shot-pair and X-Y sub-windows, so commands can be sent
// from either.
constexpr int kShotPair = 11;
constexpr int kXY = 12;

class GrmEditCommands : public GrmWindowTest {
  protected:
    void SetUp() override
    {
        GrmWindowTest::SetUp();
        // The two-segment results and their RECIP entries move into the fixture's records, which
        // the dispatch edits.
        results = std::move(edits.results);
        spread.RECIP = std::move(edits.spread.RECIP);
        spread.saved = true;
        spread.layerCount = 1;
        composite.DDVALID = true;
        state.UpToDate = true;
        state.table = &table;
        state.windows.shotPair = kShotPair;
        state.windows.xy = kXY;
        // Refresh starts disabled, so an enabled item shows that the window was marked out of
        // date.
        WMenuSetState(kCmdRefresh, kEnabled, 0);
        // One fault at 25 in a list with capacity 2, so a new fault fits without growing the list.
        model.FAULTPOS.Allocate(2);
        model.faultCapacity = 2;
        model.NFAULTS = 1;
        model.FAULTPOS(1) = 25;
    }

    // Sends a selection of the given command id from the given window (0 by default) through this
    // fixture's dispatch table.
    void Command(int id, int window = 0)
    {
        EventRecord e;
        e.win = window;
        e.value1 = id;
        DispatchGrmEvent(table, state, MenuSelect, e);
    }

    bool RefreshEnabled() const { return KitMenuItemState(0, kCmdRefresh, kEnabled) != 0; }

    TwoSegments edits;
    const GrmDispatchTable table = MakeGrmDispatchTable();
};

TEST_F(GrmEditCommands, EveryEditMarksWhatItChanged)
{
    struct Case {
        const char* what;
        std::function<void(GrmWindowState&)> choose;
        int command;
        int window;
        bool saved, upToDate, compositeValid;
    };
    const auto point = [](int k, int p) {
        return [k, p](GrmWindowState& s) { ChoosePointMenuTarget(s.menu, k, p); };
    };
    // Point edits and masks only invalidate the composite, while the shot-pair toggle also puts
    // the window out of date. Fault edits unsave the project and put the window out of date but
    // keep the composite valid. With no target, nothing changes.
    const Case cases[] = {
        {"mask", point(1, 2), kCmdMaskSegment, 0, true, true, false},
        {"unmask", point(1, 2), kCmdUnmaskSegment, 0, true, true, false},
        {"delete point", point(1, 2), kCmdDeletePoint, 0, true, true, false},
        {"delete to end", point(1, 3), kCmdDeleteHereToEnd, 0, true, true, false},
        {"delete from start", point(1, 2), kCmdDeleteBeginningToHere, 0, true, true, false},
        {"toggle mask", [](GrmWindowState& s) { s.ShownSegment = 2; }, kCmdMaskSegment, kShotPair, true,
         false, false},
        {"new fault", [](GrmWindowState& s) { ChooseNewFaultTarget(s.menu, 40, GraphFrame{}); }, kCmdNewFault,
         0, false, false, true},
        {"new fault in the X-Y window",
         [](GrmWindowState& s) { ChooseNewFaultTarget(s.menu, 40, GraphFrame{}); }, kCmdNewFault, kXY, false,
         false, true},
        {"delete fault", [](GrmWindowState& s) { ChooseFaultMenuTarget(s.menu, 1); }, kCmdDeleteFault,
         kShotPair, false, false, true},
        // Nothing chosen: nothing changes.
        {"mask without a target", [](GrmWindowState&) {}, kCmdMaskSegment, 0, true, true, true},
        {"delete fault without one", [](GrmWindowState&) {}, kCmdDeleteFault, 0, true, true, true},
        {"new fault without a click", [](GrmWindowState&) {}, kCmdNewFault, 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every flag is reset for each case, since the cases share one fixture.
        spread.saved = true;
        state.UpToDate = true;
        composite.DDVALID = true;
        WMenuSetState(kCmdRefresh, kEnabled, 0);
        c.choose(state);
        Command(c.command, c.window);
        EXPECT_EQ(spread.saved, c.saved);
        EXPECT_EQ(state.UpToDate, c.upToDate);
        // Refresh is enabled exactly when the case leaves the window out of date.
        EXPECT_EQ(RefreshEnabled(), !c.upToDate);
        EXPECT_EQ(composite.DDVALID, c.compositeValid);
    }
    // The reciprocal time through its dialog.
    spread.saved = true;
    composite.DDVALID = true;
    // In the fixture, segment 2's pair is (3, 1), so the accepted value of 54 lands in RECIP(3, 1,
    // 1).
    ChoosePointMenuTarget(state.menu, 2, 1);
    KitScriptQueue({"field 1062 54", "button 1"});
    Command(kCmdEditReciprocalTime);
    EXPECT_FALSE(spread.saved);
    EXPECT_FALSE(composite.DDVALID);
    EXPECT_EQ(spread.RECIP(3, 1, 1), 54.0f);
}

TEST_F(GrmEditCommands, EachCommandActsOnlyOnItsOwnMenusTarget)
{
    // A point menu dismissed with Cancel leaves nothing for a later command.
    ChoosePointMenuTarget(state.menu, 1, 3);
    // Cancel clears the point target, so Delete Point finds none and all five points stay.
    Command(kCmdCancel);
    Command(kCmdDeletePoint);
    EXPECT_EQ(results.Segments(1).PointCount, 5);

    // The fault menu's Cancel clears too.
    ChooseFaultMenuTarget(state.menu, 1);
    Command(kCmdClosePopup);
    Command(kCmdDeleteFault);
    EXPECT_EQ(model.NFAULTS, 1);

    // A target is used up by its command.
    ChoosePointMenuTarget(state.menu, 1, 3);
    // The first delete uses up the target and leaves 4 points; the second finds no target.
    Command(kCmdDeletePoint);
    Command(kCmdDeletePoint);
    EXPECT_EQ(results.Segments(1).PointCount, 4);

    // The segment menu's Mask does not reach a point chosen before it.
    ChoosePointMenuTarget(state.menu, 1, 3);
    // Choosing a flat row after a point replaces the target, so Mask flags that row and not
    // segment 1.
    ChooseFlatMenuTarget(state.menu, 1, 2);
    Command(kCmdMaskSegment);
    EXPECT_FALSE(results.Segments(1).Masked);
    EXPECT_NE(results.FlatRowMask(1, 2), 0);

    // Menu commands from another window do nothing.
    ChoosePointMenuTarget(state.menu, 1, 2);
    // Point commands sent from the X-Y window are ignored, even with a target chosen.
    Command(kCmdDeletePoint, kXY);
    Command(kCmdMaskSegment, kXY);
    EXPECT_EQ(results.Segments(1).PointCount, 4);
    EXPECT_FALSE(results.Segments(1).Masked);

    // New Fault at the distance its own menu recorded.
    ChooseNewFaultTarget(state.menu, 10, GraphFrame{});
    // The new fault at 10 goes in before 25, which keeps the list sorted. Deleting fault 2 then
    // removes the 25.
    Command(kCmdNewFault, kShotPair);
    ASSERT_EQ(model.NFAULTS, 2);
    EXPECT_EQ(model.FAULTPOS(1), 10.0f);
    EXPECT_EQ(model.FAULTPOS(2), 25.0f);
    ChooseFaultMenuTarget(state.menu, 2);
    Command(kCmdDeleteFault);
    ASSERT_EQ(model.NFAULTS, 1);
    EXPECT_EQ(model.FAULTPOS(1), 10.0f);
}

TEST_F(GrmEditCommands, AFaultChangedFromASubWindowRedrawsItAndTheXYWindowAfterTheShotPair)
{
    GrmDispatchTable recording = MakeGrmDispatchTable();
    std::vector<int> redrawn;
    // The recording table notes the event window of each redraw, so the order and count can be
    // checked.
    recording.redraw = [&redrawn](GrmWindowState& s) { redrawn.push_back(s.EventWindow); };
    state.table = &recording;
    const auto send = [&](int id, int window) {
        EventRecord e;
        e.win = window;
        e.value1 = id;
        DispatchGrmEvent(recording, state, MenuSelect, e);
    };
    ChooseNewFaultTarget(state.menu, 40, GraphFrame{});
    send(kCmdNewFault, kShotPair);
    // A change from the shot-pair window redraws that window and then the X-Y window; a change
    // from the X-Y window redraws only that one.
    EXPECT_EQ(redrawn, (std::vector<int>{kShotPair, kXY}));
    redrawn.clear();
    ChooseFaultMenuTarget(state.menu, 2);
    send(kCmdDeleteFault, kXY);
    EXPECT_EQ(redrawn, (std::vector<int>{kXY}));
    EXPECT_EQ(state.EventWindow, kXY);
}

TEST_F(GrmEditCommands, EditReciprocalTimeEditsTheSegmentItsMenuWasShownFor)
{
    // PressedSegment names segment 1, but the edit must follow the menu's segment 2.
    state.PressedSegment = 1;
    ChoosePointMenuTarget(state.menu, 2, 4);
    KitScriptQueue({"field 1062 46", "button 1"});
    Command(kCmdEditReciprocalTime);
    // RECIP(3, 1, 1) falls from 50 to 46, a drop of 4, so segment 2's time-depths rise by half of
    // it: 1 becomes 3. The swapped entry and segment 1 keep their values.
    EXPECT_EQ(spread.RECIP(3, 1, 1), 46.0f);
    EXPECT_EQ(spread.RECIP(1, 3, 1), 48.0f);
    EXPECT_FLOAT_EQ(results.Segments(2).TimeDepths(1), 3.0f);
    EXPECT_FLOAT_EQ(results.Segments(1).TimeDepths(1), 1.0f);
    EXPECT_EQ(results.Segments(2).RecipStatus, 8);
    EXPECT_EQ(state.menu.MenuSegment, 0);

    // Cancel in the dialog: nothing changes, and the choice is gone.
    spread.saved = true;
    ChoosePointMenuTarget(state.menu, 2, 4);
    // The second button cancels the dialog, so the typed 70 is dropped.
    KitScriptQueue({"field 1062 70", "button 2"});
    Command(kCmdEditReciprocalTime);
    EXPECT_EQ(spread.RECIP(3, 1, 1), 46.0f);
    EXPECT_TRUE(spread.saved);
    EXPECT_EQ(state.menu.MenuSegment, 0);
}

TEST_F(GrmEditCommands, ToggleMaskActsOnWhatTheShotPairWindowShows)
{
    // With ShownSegment 0, the toggle acts on the shown flat segment 2 in layer 2's column, that
    // is FlatRowMask(2, 2).
    state.ShownSegment = 0;
    state.ShownFlatSegment = 2;
    state.VelocityLineLayer = 2;
    Command(kCmdMaskSegment, kShotPair);
    EXPECT_NE(results.FlatRowMask(2, 2), 0);
    Command(kCmdMaskSegment, kShotPair);
    EXPECT_EQ(results.FlatRowMask(2, 2), 0);
    // Still out of date after two toggles.
    EXPECT_FALSE(state.UpToDate);
    EXPECT_FALSE(composite.DDVALID);
}

TEST_F(GrmEditCommands, UnmaskInTheShotPairWindowUnmasksWhatItShowsWithoutAskingForRefresh)
{
    results.Segments(2).Masked = true;
    state.ShownSegment = 2;
    Command(kCmdUnmaskSegment, kShotPair);
    EXPECT_FALSE(results.Segments(2).Masked);
    EXPECT_FALSE(composite.DDVALID);
    // Unmasking what the shot-pair window shows invalidates the composite, but keeps the window up
    // to date and the project saved.
    EXPECT_TRUE(state.UpToDate);
    EXPECT_FALSE(RefreshEnabled());
    EXPECT_TRUE(spread.saved);

    composite.DDVALID = true;
    state.ShownSegment = 0;
    state.ShownFlatSegment = 2;
    state.VelocityLineLayer = 2;
    results.FlatRowMask(2, 2) = -1;
    Command(kCmdUnmaskSegment, kShotPair);
    EXPECT_EQ(results.FlatRowMask(2, 2), 0);
    EXPECT_FALSE(composite.DDVALID);

    // With nothing shown nothing changes; from another sub-window neither.
    composite.DDVALID = true;
    // With nothing shown, the command has no target.
    state.ShownFlatSegment = 0;
    Command(kCmdUnmaskSegment, kShotPair);
    EXPECT_TRUE(composite.DDVALID);
    results.Segments(1).Masked = true;
    state.ShownSegment = 1;
    // An Unmask sent from the X-Y window leaves segment 1 masked.
    Command(kCmdUnmaskSegment, kXY);
    EXPECT_TRUE(results.Segments(1).Masked);
    EXPECT_TRUE(composite.DDVALID);
}

TEST_F(GrmEditCommands, ATypedReciprocalTimeIsNotedForRefreshWhichHandsItToThePass)
{
    // Three shot positions, matching RECIP's 3 × 3 pair entries in the fixture, before the context
    // is created.
    spread.shotPositionCount = 3;
    ASSERT_TRUE(context.Create({}));
    ChoosePointMenuTarget(state.menu, 2, 4);
    KitScriptQueue({"field 1062 46", "button 1"});
    Command(kCmdEditReciprocalTime);
    GrmPass& pass = context.Pass();
    // The typed time is noted against segment 2's layer until Refresh.
    EXPECT_EQ(pass.GrmEditedLayer, results.Segments(2).Layer);
    const GrmSegment& s = results.Segments(2);
    const int i = s.ForwardIndex, j = s.ReverseIndex, layer = s.Layer;
    // Refresh hands the note to the pass: the layer note clears, and only the pair's own order is
    // marked as edited.
    Command(kCmdRefresh);
    EXPECT_EQ(pass.GrmEditedLayer, 0);
    EXPECT_TRUE(pass.ReciprocalTimeEdited(i, j, layer));
    EXPECT_FALSE(pass.ReciprocalTimeEdited(j, i, layer));
}

TEST_F(GrmEditCommands, RefreshRunsThePassAgainFromTheSegmentsUp)
{
    // A dragged fault is set beforehand; Refresh still leaves the window to recalculate.
    state.FaultDragged = true;
    Command(kCmdRefresh);
    ASSERT_TRUE(state.leave.has_value());
    EXPECT_EQ(*state.leave, GrmWindowExit::Recalculate);
    // The segments are freed for the pass to rebuild, while NVFLAT keeps its rows.
    EXPECT_EQ(results.SegmentCount, 0);
    EXPECT_FALSE(results.Segments.Allocated());
    // The flat-layer rows stay for the pass to replace.
    EXPECT_EQ(results.NVFLAT(2), 2);
}

TEST_F(GrmEditCommands, MakeCompositeSectionBuildsTheSectionFromTheEditedSegments)
{
    composite.DDVALID = false;
    // A step of 10 from 0 to 60 gives (60 − 0) / 10 + 1 = 7 stations, which is the DDNP checked
    // below.
    composite.DDSTEP = 10;
    composite.DDXFIRST = 0;
    composite.DDXLAST = 60;
    host.sectionParams.UseInterceptTimeDepth = false;
    host.sectionParams.UseInterceptVelocity = false;
    results.Segments(2).Masked = true;
    // The Time Depth editor cancelled: no valid section.
    host.acceptTimeDepths = false;
    // The cancelled editor is still counted once, and the section stays invalid.
    Command(kCmdMakeCompositeSection);
    EXPECT_EQ(host.timeDepthEdits, 1);
    EXPECT_FALSE(composite.DDVALID);
    host.acceptTimeDepths = true;
    Command(kCmdMakeCompositeSection);
    EXPECT_TRUE(composite.DDVALID);
    EXPECT_EQ(composite.DDNP, 7);
    // The depth and elevation panels keep their height of 3.
    EXPECT_FLOAT_EQ(state.frames.depth.YLEN * static_cast<float>(state.frames.depth.NYINT), 3.0f);
    EXPECT_FLOAT_EQ(state.frames.elevation.YLEN * static_cast<float>(state.frames.elevation.NYINT), 3.0f);
}

} // namespace

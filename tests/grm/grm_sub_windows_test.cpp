/*
 * Tests how the GRM window's three child windows (Shot Pair, portion and X-Y analysis) open, are
 * raised again and close. Each test works on the handles in GrmSubWindows and the places in
 * GrmSubWindowPlaces. The fixture points the places' Zoom flag at its own bool, so a test can turn
 * Zoom off between openings and see the menu tick follow. The tests expect a positive handle while
 * a window is open and -1 once it is closed. They also expect window placements and the X-Y
 * dialog's position to be written back into the places when a window is raised or closed, so the
 * next opening reuses them.
 */
#include "grm/grm_sub_windows.h"

#include "grm/grm_dispatch.h"

#include <gtest/gtest.h>

#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "resources/resources.h"

#include "grm_window_fixture.h"

namespace {

// The GRM window with the host's own words for its child windows, Zoom on.
class GrmSubWindowsTest : public GrmWindowTest {
  protected:
    // Only the address of zoom is taken here, so building places before zoom is initialised is
    // fine; the flag's value is read later, when a window opens.
    GrmSubWindowPlaces places = WithZoom(host.SubWindowPlaces());
    // These references alias the host's storage, so writing through them changes what the next
    // open or close call reads, and the tests read back what those calls record.
    WindowPlacement& pairPlace = *places.shotPair;
    DialogPosition& dialogPlace = *places.xyDialog;
    bool& hintShown = *places.keyHintShown;
    bool& hintOpen = *places.keyHintOpen;
    bool zoom = true;
    // The handles live in the shared state, so the dispatch-table test at the end sees the same
    // windows.
    GrmSubWindows& windows = state.windows;

    GrmSubWindowPlaces WithZoom(GrmSubWindowPlaces p)
    {
        p.zoom = &zoom;
        return p;
    }
};

TEST_F(GrmSubWindowsTest, EachWindowOpensWithItsTitleMenuStatusBarAndZoomCheck)
{
    OpenShotPairWindow(windows, places);
    ASSERT_GT(windows.shotPair, 0);
    EXPECT_EQ(KitCurrentWindow(), windows.shotPair);
    EXPECT_EQ(KitWindowTitle(windows.shotPair), kShotPairTitle);
    // The Shot Pair bar has five parts, and the wide last part holds the key hint checked next.
    EXPECT_EQ(KitStatusLayout(windows.shotPair), (std::vector<int>{1500, 1500, 1200, 1200, 5000}));
    EXPECT_EQ(KitStatusText(windows.shotPair, 5), kShotPairHint);
    // Zoom is ticked here because the fixture starts with zoom true.
    EXPECT_EQ(KitMenuItemState(windows.shotPair, kCmdZoom, kTicked), 1);
    EXPECT_EQ(KitToolbarButtonState(windows.shotPair, kCmdMaskSegment, kEnabled), 1);

    // Zoom is turned off before the later openings, so the X-Y window's Zoom item must show
    // unticked (0), not ticked.
    zoom = false;
    OpenPortionWindow(windows, places);
    ASSERT_GT(windows.portion, 0);
    EXPECT_EQ(KitCurrentWindow(), windows.portion);
    EXPECT_EQ(KitWindowTitle(windows.portion), kReassignmentTitle);
    // The portion window gets no layout of its own, so its count of parts is all that is checked.
    EXPECT_EQ(KitStatusLayout(windows.portion).size(), 5u) << "five parts from the first opening";
    // A state of -1 means the item is not in the window's menu at all, as opposed to 0 for
    // unticked.
    EXPECT_EQ(KitMenuItemState(windows.portion, kCmdZoom, kTicked), -1) << "no Zoom in its menu";
    EXPECT_NE(KitMenuItemState(windows.portion, kCmdGrmAssignArrivals, kEnabled), -1);

    float x = 1, r = 1, s = 0;
    // The three floats are passed by reference and may be clamped in place, as the next test
    // shows.
    OpenXYAnalysisWindow(windows, places, x, r, s, 5);
    ASSERT_GT(windows.xy, 0);
    EXPECT_EQ(KitCurrentWindow(), windows.xy);
    EXPECT_EQ(KitWindowTitle(windows.xy), kXYAnalysisTitle);
    EXPECT_EQ(KitMenuItemState(windows.xy, kCmdZoom, kTicked), 0);
    EXPECT_TRUE(KitDialogShown(kDlgXYAnalysis));
    // Each a child of the main window, whichever window was current: closing the window
    // current at the X-Y window's opening leaves it.
    ClosePortionWindow(windows, places);
    // Closing the portion window, which was current when the X-Y window opened, must leave the X-Y
    // window open with its title.
    EXPECT_EQ(windows.portion, -1);
    EXPECT_EQ(KitWindowTitle(windows.xy), kXYAnalysisTitle);
}

TEST_F(GrmSubWindowsTest, PlacementsAreKeptFromOneOpeningToTheNext)
{
    OpenShotPairWindow(windows, places);
    const int first = windows.shotPair;
    // Until the window is raised or closed nothing is written back, so the place still holds the
    // start-up width of 300.
    EXPECT_EQ(pairPlace.width, 300) << "the start-up placement until the window is raised or closed";

    // Opening an open window raises it and records where it stands.
    WindowSetCurrent(first);
    // This moves and sizes the current window: width 420, height 310, at (40, 50), in state 1. The
    // expectations below read the recorded place back in that order.
    WindowReposition(420, 310, 40, 50, 1);
    // Opening while already open keeps the same handle and only records the placement.
    OpenShotPairWindow(windows, places);
    EXPECT_EQ(windows.shotPair, first);
    EXPECT_EQ(pairPlace.x, 40);
    EXPECT_EQ(pairPlace.y, 50);
    EXPECT_EQ(pairPlace.width, 420);
    EXPECT_EQ(pairPlace.state, 1);

    // Closed maximised: reopens maximised, with the last normal size kept.
    WindowSetCurrent(first);
    // State 2 is the maximised state; the closing call must record it together with the normal
    // size and position.
    WindowReposition(420, 310, 40, 50, 2);
    CloseShotPairWindow(windows, places);
    EXPECT_EQ(windows.shotPair, -1);
    EXPECT_EQ(pairPlace.state, 2);
    EXPECT_EQ(pairPlace.width, 420);
    EXPECT_EQ(pairPlace.x, 40);
    OpenShotPairWindow(windows, places);
    WindowSetCurrent(windows.shotPair);
    // The reopened window is queried for its state, which must be the recorded 2.
    EXPECT_EQ(WindowQuery(9), 2);
}

TEST_F(GrmSubWindowsTest, TheXYDialogShowsTheClampedValuesAndLivesAsLongAsItsWindow)
{
    // A dialog position is set before opening so that the closing step can be shown to record it
    // again.
    dialogPlace = {100, 120};
    float x = 12.3f, r = -1, s = 0.25f;
    // 12.3 is above the allowed range and -1 below it; the call clamps them in place to 10 and 0
    // and leaves 0.25 as it is.
    OpenXYAnalysisWindow(windows, places, x, r, s, 5);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(r, 0);
    EXPECT_FLOAT_EQ(s, 0.25f);
    WDialogSelect(kDlgXYAnalysis);
    using namespace XYAnalysisField;
    const struct {
        int field;
        int position;
    } bars[] = {{kXYValue, 100}, {kXYRange, 0}, {kSeparation, 3}};
    for (const auto& b : bars) {
        int position = -1;
        WDialogGetTrackBar(b.field, position);
        EXPECT_EQ(position, b.position) << b.field;
    }
    const struct {
        int field;
        float value;
    } reals[] = {{kValueXYValue, 50},
                 {kNormalizedXYValue, 10},
                 {kValueXYRange, 0},
                 {kNormalizedXYRange, 0},
                 {kNormalizedSeparation, 0.25f}};
    for (const auto& f : reals) {
        float value = -1;
        WDialogGetReal(f.field, value);
        // A tolerance just over 0.05 allows for values rounded to one decimal in the fields.
        EXPECT_NEAR(value, f.value, 0.051f) << f.field << " shows one decimal";
    }

    // A change the user makes is reported while the window is open.
    ASSERT_EQ(KitDialogUserField(kNormalizedXYRange, "2"), 0);
    EXPECT_GE(KitEventsQueued(), 1);

    // Raising it puts the caller's values again without a second dialog.
    const int window = windows.xy;
    x = 2;
    // Raising with a new x of 2 must update the open dialog, so the track bar moves to 20 while
    // the handle stays the same.
    OpenXYAnalysisWindow(windows, places, x, r, s, 5);
    EXPECT_EQ(windows.xy, window);
    WDialogSelect(kDlgXYAnalysis);
    int position = -1;
    WDialogGetTrackBar(kXYValue, position);
    EXPECT_EQ(position, 20);

    // The place is zeroed first, so the 100, 120 found after closing can only come from the close
    // recording the dialog's position.
    dialogPlace = {0, 0};
    CloseXYAnalysisWindow(windows, places);
    EXPECT_EQ(windows.xy, -1);
    EXPECT_FALSE(KitDialogShown(kDlgXYAnalysis));
    EXPECT_EQ(dialogPlace.x, 100) << "the dialog's position is recorded";
    EXPECT_EQ(dialogPlace.y, 120);
}

TEST_F(GrmSubWindowsTest, TheKeyHintIsShownOncePerRunByTheFirstWindow)
{
    OpenPortionWindow(windows, places);
    // The first child window to open sets both flags: the hint has been shown this run and is open
    // now.
    EXPECT_TRUE(hintShown);
    EXPECT_TRUE(hintOpen);
    EXPECT_TRUE(KitDialogShown(kDlgKeyHintShown));
    EXPECT_EQ(KitCurrentWindow(), windows.portion) << "the window, not the hint's owner, stays current";

    // This dismisses the hint as the user would, and clears hintOpen the same way the host would.
    WDialogSelect(kDlgKeyHintShown);
    WDialogHide();
    WDialogUnload();
    hintOpen = false;
    ClosePortionWindow(windows, places);
    // hintShown is still true, so a second window, even a different kind, must not show the hint
    // again.
    OpenShotPairWindow(windows, places);
    EXPECT_FALSE(hintOpen);
    EXPECT_FALSE(KitDialogShown(kDlgKeyHintShown));
}

TEST_F(GrmSubWindowsTest, ShotPairStatusShowsTheSegmentAndGreysXYAnalysisWithoutAnXY)
{
    OpenShotPairWindow(windows, places);
    const struct {
        int segment, layer;
        bool next, previous, masked;
        float xy, recip;
        std::string part3, part4;
        int xyEnabled;
    } cases[] = {
        {3, 2, true, false, true, 20.0f, 35.5f, " XY:   20.0", " RECIP:   35.5", 1},
        {12, 1, false, true, false, -1.0f, -1.0f, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        // The two cases cover both sides of each switch: next but not previous, masked, with an
        // X-Y pair, and then the reverse with -1 for both X-Y values.
        ShowShotPairStatus(windows, c.segment, c.layer, c.next, c.previous, c.masked, c.xy, c.recip);
        const int w = windows.shotPair;
        EXPECT_EQ(KitCurrentWindow(), w);
        // Part 1 right-aligns the segment in five columns and then adds six spaces. For segment 3
        // that is " Segment:" + 4 spaces + "3" + 6 spaces; for 12 it is 3 spaces + "12".
        EXPECT_EQ(KitStatusText(w, 1), " Segment:" + std::string(5 - std::to_string(c.segment).size(), ' ') +
                                           std::to_string(c.segment) + std::string(6, ' '));
        // The layer follows a fixed label and eight trailing spaces; both cases use a one-digit
        // layer.
        EXPECT_EQ(KitStatusText(w, 2), " Layer:    " + std::to_string(c.layer) + std::string(8, ' '));
        // Parts 3 and 4 are padded to 20 characters, so with X-Y values of -1 they are 20 blanks.
        EXPECT_EQ(KitStatusText(w, 3), c.part3 + std::string(20 - c.part3.size(), ' '));
        EXPECT_EQ(KitStatusText(w, 4), c.part4 + std::string(20 - c.part4.size(), ' '));
        EXPECT_EQ(KitStatusText(w, 5), kShotPairHint);
        EXPECT_EQ(KitMenuItemState(w, kCmdNextSegment, kEnabled), c.next ? 1 : 0);
        EXPECT_EQ(KitMenuItemState(w, kCmdPreviousSegment, kEnabled), c.previous ? 1 : 0);
        EXPECT_EQ(KitMenuItemState(w, kCmdMaskSegment, kTicked), c.masked ? 1 : 0);
        // X-Y Analysis is enabled only when the segment has an X-Y value; with -1 it is greyed
        // (0).
        EXPECT_EQ(KitMenuItemState(w, kCmdXYAnalysis, kEnabled), c.xyEnabled);
    }

    // With the X-Y window open its stepping follows, and it stays current.
    float x = 1, r = 1, s = 0;
    OpenXYAnalysisWindow(windows, places, x, r, s, 5);
    // With the X-Y window open, the stepping items in its menu follow the new status, and it stays
    // the current window rather than giving way to the Shot Pair window.
    ShowShotPairStatus(windows, 4, 1, false, true, false, 10, 20);
    EXPECT_EQ(KitCurrentWindow(), windows.xy);
    EXPECT_EQ(KitMenuItemState(windows.xy, kCmdNextSegment, kEnabled), 0);
    EXPECT_EQ(KitMenuItemState(windows.xy, kCmdPreviousSegment, kEnabled), 1);
}

TEST_F(GrmSubWindowsTest, TheGrmWindowsCloseRequestsCloseTheChildWindowsAndKeepTheirPlaces)
{
    // This test goes through the GRM window's real dispatch table, and uses the host's own places
    // rather than the fixture's Zoom-redirected copy.
    const GrmDispatchTable table = MakeGrmDispatchTable();
    SetUpGrmWindow(table, state);
    GrmSubWindowPlaces own = host.SubWindowPlaces();
    float x = 1, r = 1, s = 0;
    OpenShotPairWindow(windows, own);
    OpenXYAnalysisWindow(windows, own, x, r, s, 5);
    WindowSetCurrent(windows.xy);
    // The X-Y window is moved before the close, so the place recorded by the close can be told
    // apart from the start-up placement.
    WindowReposition(350, 280, 60, 70, 1);
    // This sends a close-box request for the given window through the GRM dispatcher, as the
    // window system would.
    auto closeBox = [&](int window) {
        EventRecord e;
        e.win = window;
        DispatchGrmEvent(table, state, CloseRequest, e);
    };

    // The Shot Pair window's close box takes the X-Y window with it.
    closeBox(windows.shotPair);
    EXPECT_EQ(windows.shotPair, -1);
    EXPECT_EQ(windows.xy, -1);
    EXPECT_FALSE(KitDialogShown(kDlgXYAnalysis));
    // The X-Y window closes as a side effect of its parent closing, yet its placement is still
    // recorded.
    EXPECT_EQ(own.xy->x, 60);
    EXPECT_EQ(own.xy->width, 350);
    // Closing a child window must not set the flag that makes the GRM window leave.
    EXPECT_FALSE(state.leave) << "the GRM window stays";

    OpenPortionWindow(windows, own);
    // The portion window's close box closes it on its own.
    closeBox(windows.portion);
    EXPECT_EQ(windows.portion, -1);
}

} // namespace

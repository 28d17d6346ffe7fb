// Close, OK and Cancel in the GRM window and its child windows, with child windows that
// only record what was asked of them.
#include "grm/grm_leave.h"

#include <string>
#include <vector>

#include "grm_window_fixture.h"
#include "resources/dialog_ids.h"
#include "shown_messages.h"

namespace {

// Each child window gets its own id so that Send can aim an event at it. Events sent to window 0
// are the only ones in these tests that set state.leave, and id 99 matches no window at all.
constexpr int kPairWindow = 3;
constexpr int kXYWindow = 4;
constexpr int kPortionWindow = 5;
constexpr int kShotWindow = 6;
constexpr int kSplitWindow = 7;

class GrmLeave : public GrmWindowTest {
  protected:
    // Every sub-window hook and the section redraw are replaced with recorders that push a label
    // onto calls, so a test can compare the exact order of closes, copy-backs and stores.
    void SetUp() override
    {
        GrmWindowTest::SetUp();
        table = MakeGrmDispatchTable();
        // A factory of hooks: each hook it returns appends its captured label, taken by value so
        // the label outlives the call to record.
        const auto record = [this](const std::string& what) {
            return [this, what](GrmWindowState&) { calls.push_back(what); };
        };
        GrmSubWindowHooks& h = table.subWindows;
        h.closeShotPair = record("close pair");
        h.closeXY = record("close xy");
        h.closePortion = record("close portion");
        h.closeShot = record("close shot");
        // The return value decides whether the portion window's edits count as a change. With
        // portionChanged true, the close box and OK in that window turn state.UpToDate false.
        h.copyBackPortion = [this](GrmWindowState&) {
            calls.push_back("copy back");
            return portionChanged;
        };
        // The label shows the flag the caller passed: the shot window's close box passes true, and
        // its OK passes false. The result comes from shotStore, so a test can choose the outcome.
        h.storeShotPicks = [this](GrmWindowState&, bool evenWhenSaved) {
            calls.push_back(evenWhenSaved ? "store picks" : "store unsaved picks");
            return shotStore;
        };
        table.sectionView = record("redraw");
        // Setting up the window may itself touch hooks or the transcript. Clearing both afterwards
        // leaves only what the event under test causes.
        SetUpGrmWindow(table, state);
        calls.clear();
        KitTranscriptClear();
    }

    // Only win and value1 are filled in. value1 carries the command or button id for MenuSelect
    // and PushButton, and 0 for CloseRequest.
    void Send(int type, int value1, int window)
    {
        EventRecord e;
        e.win = window;
        e.value1 = value1;
        DispatchGrmEvent(table, state, type, e);
    }

    // Counts matching transcript lines, not occurrences, so a line holding the text twice still
    // counts once.
    int Asked(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : KitTranscriptLines())
            n += line.find(text) != std::string::npos;
        return n;
    }

    // Sets the pointer state that a cancel or a child-window close is expected to clear; tests
    // check it afterwards.
    void DragState()
    {
        state.ZoomBoxDrawn = true;
        state.PressedButton = 1;
        state.FaultDragged = true;
        state.LineEndDragged = true;
    }

    GrmDispatchTable table;
    std::vector<std::string> calls;
    bool portionChanged = false;
    GrmShotStore shotStore = GrmShotStore::Stored;
};

TEST_F(GrmLeave, ClosingRightAfterThePassAsksOnlyAboutTheMissingSection)
{
    // The program's own words, its stray apostrophes included.
    EXPECT_EQ(std::string(kMissingCompositeQuestion).size(), 173u);
    // These lengths pin the two question texts exactly as the program words them.
    EXPECT_EQ(std::string(kChangedDataQuestion).size(), 130u);

    // The close box and OK in the menu must take the same path. The scripted "button 1" answers
    // the missing-section question, and the window is left.
    for (const int type : {int(CloseRequest), int(MenuSelect)}) {
        SCOPED_TRACE(type);
        KitTranscriptClear();
        // state.leave is reset so that each pass checks only its own result.
        state.leave.reset();
        KitScriptQueue({"button 1"});
        Send(type, type == MenuSelect ? kCmdOk : 0, 0);
        EXPECT_EQ(state.leave, GrmWindowExit::Leave);
        EXPECT_EQ(Asked("dialog 182 shown"), 1);
    }
    // With the section made nothing is asked.
    KitTranscriptClear();
    state.leave.reset();
    // Once the section is valid, the missing-section question is skipped entirely.
    composite.DDVALID = true;
    Send(CloseRequest, 0, 0);
    EXPECT_EQ(state.leave, GrmWindowExit::Leave);
    EXPECT_EQ(Asked("dialog 182 shown"), 0);
}

TEST_F(GrmLeave, CancelInTheQuestionKeepsTheWindowWithThePointerStateCleared)
{
    DragState();
    // Button 2 in the missing-section question keeps the window open. The drag state must still be
    // cleared, and no child window may be touched.
    KitScriptQueue({"button 2"});
    Send(MenuSelect, kCmdOk, 0);
    EXPECT_FALSE(state.leave);
    EXPECT_FALSE(state.ZoomBoxDrawn);
    EXPECT_EQ(state.PressedButton, 0);
    EXPECT_FALSE(state.FaultDragged);
    EXPECT_FALSE(state.LineEndDragged);
    EXPECT_TRUE(calls.empty()) << "no child window closed";
}

TEST_F(GrmLeave, ChangesInTheChildWindowsAreCarriedBackBeforeTheChangedDataQuestion)
{
    composite.DDVALID = true;
    results.ResultsValid = true;
    results.SegmentCount = 1;
    results.Segments.Allocate(1);
    // The split window is open too, yet it does not appear in the expected calls. Only the four
    // child windows with hooks are recorded.
    state.windows = {kSplitWindow, kPairWindow, kXYWindow, kPortionWindow, kShotWindow, -1};
    portionChanged = true;
    // Cancel in the changed-data question asks for a recalculation. It empties the results and
    // enables Refresh.
    KitScriptQueue({"button 2"}); // Cancel: recalculate with the changes
    Send(CloseRequest, 0, 0);
    const std::vector<std::string> expected = {"close pair",  "close xy",      "store picks",
                                               "close shot",  "copy back",     "close portion"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Asked("dialog 182 shown"), 1) << "the changed-data question alone";
    EXPECT_EQ(state.leave, GrmWindowExit::Recalculate);
    EXPECT_FALSE(results.ResultsValid);
    EXPECT_EQ(results.SegmentCount, 0);
    EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, kEnabled), 1);
    EXPECT_EQ(state.windows.portion, -1);
    EXPECT_EQ(state.windows.shot, -1);

    // The next window: OK in the question leaves.
    SetUpGrmWindow(table, state);
    composite.DDVALID = true;
    state.UpToDate = false;
    KitScriptQueue({"button 1"});
    Send(MenuSelect, kCmdOk, 0);
    EXPECT_EQ(state.leave, GrmWindowExit::Leave);
}

TEST_F(GrmLeave, EachChildWindowClosesByItsOwnRule)
{
    struct Case {
        const char* what;
        int type;
        int command;
        int window;
        std::vector<std::string> calls;
        bool upToDate;
    };
    // Closing the pair window's box also closes the X-Y window first and clears VelocityLineLayer.
    // The portion window's box and OK copy back its edits, while Cancel drops them. The shot
    // window's box stores picks even when already saved but keeps the window up to date; its OK
    // stores only unsaved picks and marks the data changed.
    const Case cases[] = {
        {"pair box", CloseRequest, 0, kPairWindow, {"close xy", "close pair"}, true},
        {"pair OK", MenuSelect, kCmdOk, kPairWindow, {"close pair"}, true},
        {"pair Cancel", MenuSelect, kCmdCancel, kPairWindow, {"close pair"}, true},
        {"xy box", CloseRequest, 0, kXYWindow, {"close xy"}, true},
        {"xy Cancel", MenuSelect, kCmdCancel, kXYWindow, {"close xy"}, true},
        {"portion box keeps edits", CloseRequest, 0, kPortionWindow, {"copy back", "close portion"}, false},
        {"portion OK", MenuSelect, kCmdOk, kPortionWindow, {"copy back", "close portion"}, false},
        {"portion Cancel drops edits", MenuSelect, kCmdCancel, kPortionWindow, {"close portion"}, true},
        {"shot box", CloseRequest, 0, kShotWindow, {"store picks", "close shot"}, true},
        {"shot OK", MenuSelect, kCmdOk, kShotWindow, {"store unsaved picks", "close shot"}, false},
        {"shot Cancel", MenuSelect, kCmdCancel, kShotWindow, {"close shot"}, true},
        {"unknown window", MenuSelect, kCmdOk, 99, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        portionChanged = true;
        state.UpToDate = true;
        state.VelocityLineLayer = 2;
        // Split is 0 here, so no split window is open during these cases.
        state.windows = {0, kPairWindow, kXYWindow, kPortionWindow, kShotWindow, -1};
        DragState();
        Send(c.type, c.command, c.window);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(state.UpToDate, c.upToDate);
        EXPECT_FALSE(state.leave);
        EXPECT_EQ(state.PressedButton, 0);
        // Of all the cases, only the pair window's close box resets the velocity line layer.
        EXPECT_EQ(state.VelocityLineLayer, c.window == kPairWindow && c.type == CloseRequest ? 0 : 2);
    }
}

TEST_F(GrmLeave, OkInTheShotWindowStoresOnlyWhatIsThere)
{
    struct Case {
        GrmShotStore store;
        bool upToDate;
        std::vector<std::string> messages;
    };
    // Only a shot that actually stored picks makes the data stale. The shot window closes in every
    // case, and NoShot also shows a message.
    const Case cases[] = {
        {GrmShotStore::Stored, false, {}},
        {GrmShotStore::NothingStored, true, {}}, // picks already saved with the traces
        {GrmShotStore::NoShot, true, {"No Shot!"}},
    };
    for (const Case& c : cases) {
        KitTranscriptClear();
        shotStore = c.store;
        calls.clear();
        state.UpToDate = true;
        state.windows.shot = kShotWindow;
        // Refresh is disabled first, so its enabled state can only come from this OK.
        WMenuSetState(kCmdRefresh, kEnabled, 0);
        Send(MenuSelect, kCmdOk, kShotWindow);
        EXPECT_EQ(state.UpToDate, c.upToDate);
        EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, kEnabled), c.upToDate ? 0 : 1);
        EXPECT_EQ(ShownMessages(), c.messages);
        EXPECT_EQ(calls.back(), "close shot");
        EXPECT_EQ(state.windows.shot, -1);
    }
}

TEST_F(GrmLeave, APortionCancelledIsNotAskedAboutWhenLeaving)
{
    composite.DDVALID = true;
    portionChanged = true;
    state.windows.portion = kPortionWindow;
    // Cancel drops the portion window's edits without copying them back. portionChanged is never
    // consulted, so leaving afterwards asks nothing.
    Send(MenuSelect, kCmdCancel, kPortionWindow);
    Send(MenuSelect, kCmdOk, 0);
    EXPECT_EQ(state.leave, GrmWindowExit::Leave);
    EXPECT_EQ(Asked("dialog 182 shown"), 0);
}

TEST_F(GrmLeave, TheSplitWindowsCloseBoxRedrawsTheSectionAlone)
{
    // Both the window state and the host's view switch start on; closing must turn both off. The
    // split id then becomes 0 rather than -1.
    state.LSplitWindow = host.ViewSwitches().LSplitWindow = true;
    state.windows.split = kSplitWindow;
    host.viewChecks = 0;
    Send(CloseRequest, 0, kSplitWindow);
    EXPECT_FALSE(state.LSplitWindow);
    EXPECT_FALSE(host.ViewSwitches().LSplitWindow);
    EXPECT_EQ(state.windows.split, 0);
    EXPECT_EQ(host.splitCloses, 1);
    EXPECT_EQ(host.viewChecks, 1);
    EXPECT_EQ(calls, std::vector<std::string>{"redraw"});
    EXPECT_FALSE(state.leave);

    // Cancel there forgets the segments found under the pointer.
    state.HitSegment = 3;
    // Cancel in the split window forgets both hit segments.
    state.HitFlatSegment = 2;
    state.windows.split = kSplitWindow;
    Send(MenuSelect, kCmdCancel, kSplitWindow);
    EXPECT_EQ(state.HitSegment, 0);
    EXPECT_EQ(state.HitFlatSegment, 0);
}

// A segment of refractor 2 between shot positions 1 and 3, its X-Y 24 m on 5 m stations.
class XYValue : public GrmLeave {
  protected:
    void SetUp() override
    {
        GrmLeave::SetUp();
        spread.stationSpacing = 5;
        // XYVALUES is indexed by forward shot, reverse shot and layer, matching the segment's
        // ForwardIndex 1, ReverseIndex 3 and Layer 2. It holds half the X-Y: 12 against the
        // segment's 24.
        spread.XYVALUES.Allocate(3, 3, 2);
        spread.XYVALUES(1, 3, 2) = 12;
        results.SegmentCount = 1;
        results.Segments.Allocate(1);
        GrmSegment& s = results.Segments(1);
        s.ForwardIndex = 1;
        s.ReverseIndex = 3;
        s.Layer = 2;
        s.XYDistance.Allocate(1);
        s.XYDistance(1) = 24;
        state.ShownSegment = 1;
        state.windows.xy = kXYWindow;
        // The shown value is the half in station spacings: 24 / (2 * 5) = 2.4.
        state.XYStations = 24.0f / (2 * 5.0f); // as the X-Y window shows it
    }
};

TEST_F(XYValue, AChangedValueGoesInAsTheHalfAndTheSegmentKeepsTheWhole)
{
    // Three spacings of 5 m give 15 stored as the half and 30 kept as the segment's whole X-Y.
    state.XYStations = 3;
    Send(PushButton, kCmdOk, kDlgXYAnalysis);
    EXPECT_EQ(spread.XYVALUES(1, 3, 2), 15);
    EXPECT_EQ(results.Segments(1).XYDistance(1), 30);
    EXPECT_EQ(calls, std::vector<std::string>{"close xy"});
    EXPECT_EQ(state.windows.xy, -1);
}

TEST_F(XYValue, AValueLeftAsShownStoresNothing)
{
    struct Case {
        float xy;    // the segment's full X-Y
        float shown; // the dialog's value: at most 10 spacings
    };
    // For 24, the shown 2.4 matches, so nothing changes. For 240, the half is 24 spacings, but the
    // dialog shows at most 10, so a 10 left as shown stores nothing. The third case takes an
    // uneven value through the same arithmetic as the dialog, so it too must read as unchanged.
    const Case cases[] = {{24, 2.4f}, {240, 10}, {2.582f * 2, 2.582f * 2 / 2 / 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xy);
        // Both the dialog's OK button and OK in the X-Y window's menu must leave an unchanged
        // value alone and close the window.
        for (const bool dialogButton : {true, false}) {
            spread.XYVALUES(1, 3, 2) = c.xy / 2;
            results.Segments(1).XYDistance(1) = c.xy;
            state.XYStations = c.shown;
            state.windows.xy = kXYWindow;
            if (dialogButton)
                Send(PushButton, kCmdOk, kDlgXYAnalysis);
            else
                Send(MenuSelect, kCmdOk, kXYWindow);
            EXPECT_EQ(spread.XYVALUES(1, 3, 2), c.xy / 2);
            EXPECT_EQ(results.Segments(1).XYDistance(1), c.xy);
            EXPECT_EQ(state.windows.xy, -1);
        }
    }
}

TEST_F(XYValue, OnlyTheXYDialogsButtonsCount)
{
    state.XYStations = 3;
    // A button from another dialog, or an unhandled button id in this one, neither closes the
    // window nor stores anything.
    Send(PushButton, kCmdOk, kDlgXYAnalysis + 1);
    Send(PushButton, 3, kDlgXYAnalysis);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(spread.XYVALUES(1, 3, 2), 12);
    // Cancel closes the X-Y window without storing the changed value.
    Send(PushButton, kCmdCancel, kDlgXYAnalysis);
    EXPECT_EQ(calls, std::vector<std::string>{"close xy"});
    EXPECT_EQ(spread.XYVALUES(1, 3, 2), 12);
    // A segment the results no longer hold takes nothing.
    state.ShownSegment = 2;
    state.windows.xy = kXYWindow;
    Send(PushButton, kCmdOk, kDlgXYAnalysis);
    EXPECT_EQ(spread.XYVALUES(1, 3, 2), 12);
}

} // namespace

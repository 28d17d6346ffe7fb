/*
 * These tests cover how the GRM window turns raw events into calls on a GrmDispatchTable.
 * GrmLetterCommand maps a key and the shown display mode to a command id, 0 meaning none;
 * DispatchGrmEvent then sends each event type to its hook, turning letters into commands before
 * the key hook sees them, and counts key-hint removals on the fixture's host. SetUpGrmWindow
 * prepares a fresh window from the table, greying commands that have no handler and resetting the
 * window state. The fixture's hooks log each call so the order and routing can be compared as
 * strings.
 */
#include "grm/grm_dispatch.h"

#include <string>
#include <vector>

#include "grm_window_fixture.h"

namespace {

// The same letter names the GRM view in modes 1 to 3 and the composite view in modes 4 to 6, with
// upper and lower case both accepted; unlisted letters, digits, Escape, arrow keys and codes above
// 255 give 0.
TEST(GrmLetters, LettersStandForTheViewOfTheShownKind)
{
    struct Case {
        int key;
        int mode;
        int command;
    };
    const Case cases[] = {
        {'t', 1, kCmdGrmTimeDepth},  {'t', 5, kCmdTimeDepthComposite}, {'T', 4, kCmdTimeDepthComposite},
        {'d', 2, kCmdGrmDepth},      {'D', 6, kCmdDepthComposite},     {'e', 3, kCmdGrmElevation},
        {'E', 4, kCmdElevationComposite}, {'a', 5, kCmdDrawArcs},      {'B', 1, kCmdErrorBars},
        {'n', 6, kCmdNextSegment},   {'p', 2, kCmdPreviousSegment},    {'x', 1, 0},
        {'1', 1, 0},                 {27, 1, 0},                       {kKeyRight, 4, 0},
        {'t' + 256, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrmLetterCommand(c.key, c.mode), c.command) << c.key << " in mode " << c.mode;
}

// Every hook records its event type and the command or key it saw.
class GrmDispatch : public GrmWindowTest {
  protected:
    void SetUp() override
    {
        GrmWindowTest::SetUp();
        // Each hook logs "<name> <value1> in <event window>".
        const auto record = [this](const std::string& what) {
            return [this, what](GrmWindowState& s) {
                seen.push_back(what + " " + std::to_string(s.event.value1) + " in " + std::to_string(s.EventWindow));
            };
        };
        table.key = record("key");
        table.mouseDown = record("down");
        table.mouseUp = record("up");
        table.mouseMove = record("move");
        table.redraw = record("redraw");
        table.resize = record("resize");
        table.fieldChanged = record("field");
        table.pushButton = record("button");
        table.closeRequest = record("close");
        table.AddCommand(kCmdNextSegment, record("next"));
        table.AddCommand(kCmdGrmDepth, record("depth"));
        // A second handler for the same command: the expected log holds only "depth", so the first
        // one registered is the one called.
        table.AddCommand(kCmdGrmDepth, record("second depth handler"));
    }

    void Send(int type, int value1, int window = 0)
    {
        EventRecord e;
        e.win = window;
        e.value1 = value1;
        DispatchGrmEvent(table, state, type, e);
    }

    GrmDispatchTable table;
    std::vector<std::string> seen;
};

TEST_F(GrmDispatch, EachEventGoesToItsHookAndLettersBecomeCommandsInEveryWindow)
{
    // 'n' and 'd' become their commands (the log shows the command id, not the key), whatever
    // window sent them; 'q' has no command and reaches the key hook as 113.
    Send(KeyPressed, 'n', 7); // from the GRM shot window
    Send(KeyPressed, 'd', 8);
    Send(KeyPressed, 'q', 7);
    Send(MenuSelect, kCmdGrmDepth);
    for (int type : {MouseButDown, MouseButUp, MouseMove, Expose, Resize, PushButton, CloseRequest, FieldChanged})
        Send(type, 1);
    const std::vector<std::string> expected = {
        "next 40122 in 7", "depth 40043 in 8", "key 113 in 7", "depth 40043 in 0", "down 1 in 0", "up 1 in 0",
        "move 1 in 0",     "redraw 1 in 0",    "resize 1 in 0", "button 1 in 0",   "close 1 in 0", "field 1 in 0",
    };
    EXPECT_EQ(seen, expected);
    // The key-hint goes at every key, command and release.
    EXPECT_EQ(host.hintsTakenDown, 5);
}

TEST_F(GrmDispatch, StrayEventsAndUnknownCommandsDoNothingButEndThePointerDrags)
{
    state.FaultDragged = true;
    state.LineEndDragged = true;
    state.ZoomBoxDrawn = true;
    // Timer, double-click and type-0 events reach no hook and leave the drags set.
    Send(TimerExpired, 0);
    Send(16, 0); // a double click
    Send(0, 0);
    EXPECT_TRUE(state.FaultDragged);
    EXPECT_TRUE(state.LineEndDragged);
    // A command with no handler calls nothing but ends the fault and line-end drags; the zoom box
    // stays, and the command still takes down one hint.
    Send(MenuSelect, kCmdInvertModel);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(state.FaultDragged);
    EXPECT_FALSE(state.LineEndDragged);
    EXPECT_TRUE(state.ZoomBoxDrawn);
    EXPECT_EQ(host.hintsTakenDown, 1);
}

TEST_F(GrmDispatch, SetUpGreysTheCommandsWithoutHandlerAndStartsAFreshWindowOnTheShownSegment)
{
    state.ShownSegment = 4;
    state.HitSegment = 2;
    state.PressedButton = 1;
    state.GrmDisplayMode = 5;
    composite.DDVALID = true;
    SetUpGrmWindow(table, state);
    // A command is enabled exactly when the table has a handler; Refresh is the exception and
    // stays greyed, and items whose state reads -1 are not checked.
    for (const int id : GrmWindowCommands()) {
        const int expected = table.Command(id) != nullptr ? 1 : 0;
        if (id != kCmdRefresh && KitMenuItemState(0, id, kEnabled) != -1) {
            EXPECT_EQ(KitMenuItemState(0, id, kEnabled), expected) << id;
        }
    }
    EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, kEnabled), 0);
    EXPECT_EQ(KitMenuItemState(0, kCmdGrmTimeDepth, kTicked), 1);
    EXPECT_EQ(KitMenuItemState(0, kCmdGrmDepth, kTicked), 0);
    EXPECT_EQ(KitMenuItemState(0, kCmdGrmElevation, kTicked), 0);
    EXPECT_EQ(KitStatusLayout(0), (std::vector<int>{1500, 1500, 1500, 1500, 1500, 2500}));
    // The window starts in mode 1 with time-depth ticked, hit segment and pressed button cleared
    // and the composite marked not valid, while the shown segment is kept.
    EXPECT_EQ(state.GrmDisplayMode, 1);
    EXPECT_EQ(state.ShownSegment, 4) << "the Shot Pair window steps on from it after Refresh";
    EXPECT_EQ(state.HitSegment, 0);
    EXPECT_EQ(state.PressedButton, 0);
    EXPECT_FALSE(composite.DDVALID);
    EXPECT_TRUE(state.UpToDate);
    EXPECT_EQ(state.table, &table);
}

} // namespace

/*
 * Tests the GRM shot window by dispatching key presses, menu commands, mouse events and close
 * requests through DispatchGrmEvent, then reading state.shotDisplay. SetUp opens a child window
 * and records its handle as state.windows.shot, so events can be told apart from those of the GRM
 * window (0) or the pick window. It loads a small trace record and scales its display frame. It
 * places the cursor on a trace, with the cursor words holding the trace coordinate and time, which
 * the cursor keys and clicks then work from. Other checks cover gain and pick window size, saving
 * traces by kind, and storing picks into the portion shots.
 */
#include "grm/grm_shot_window.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "grm_window_fixture.h"
#include "shots/pick_cursor_keys.h"
#include "shots/shot_record_fixture.h"
#include "shots/trace_scaling.h"
#include "shown_messages.h"

namespace {

namespace fs = std::filesystem;

// The GRM shot window on a shot of 10 traces and 400 samples (0.5 ms), trace 4 picked at
// sample 100, the cursor on trace 3 at sample 90.
class GrmShotWindow : public GrmWindowTest {
  protected:
    void SetUp() override
    {
        // The base fixture is set up first, so host, spread and state exist before the shot window
        // is added.
        GrmWindowTest::SetUp();
        WindowSpec spec;
        spec.flags = kWindowStandard;
        spec.width = 500;
        spec.height = 400;
        shotWindow = WindowOpenChild(spec);
        state.windows.shot = shotWindow;
        GrmShotDisplay& d = state.shotDisplay;
        // 10 traces of 400 samples at 0.5 ms each; all traces start unpicked except trace 4.
        d.traces = SmallRecord(10, 400, 0.5f);
        d.traces.IBPICK(4) = 100;
        d.loaded = true;
        // Scaling fills d.frame from the traces and display parameters. The window-point
        // conversions in later tests depend on this frame.
        ScaleTraceDisplay(d.traces, d.frame, settings.params, false);
        d.cursor = PickCursor{90, 3};
        d.words.traceCoord = 3;
        // 45 ms is sample 90 × 0.5 ms, the same point as the cursor.
        d.words.time = 45;
        state.table = &table;
        KitTranscriptClear();
    }

    void Key(int key, int window)
    {
        EventRecord e;
        e.win = window;
        e.value1 = key;
        DispatchGrmEvent(table, state, KeyPressed, e);
    }

    void Command(int id, int window)
    {
        EventRecord e;
        e.win = window;
        e.value1 = id;
        DispatchGrmEvent(table, state, MenuSelect, e);
    }

    // A read-only view of the shot display for checks.
    const GrmShotDisplay& Display() const { return state.shotDisplay; }

    int shotWindow = 0;
    GrmShotSettings settings = host.ShotSettings();
    const GrmDispatchTable table = MakeGrmDispatchTable();
};

TEST_F(GrmShotWindow, SpaceAndTheCursorKeysActOnlyOnAShownCursorInTheShotWindow)
{
    // From the GRM window itself: nothing.
    Key(' ', 0);
    Key(kKeyRight, 0);
    EXPECT_EQ(Display().traces.IBPICK(3), 0);
    EXPECT_EQ(Display().cursor.Trace, 3);

    // The cursor hidden after a click in the shot window: Space writes no pick anywhere.
    state.shotDisplay.cursor.Trace = 0;
    Key(' ', shotWindow);
    Key(kKeyDown, shotWindow);
    EXPECT_EQ(Display().cursor.Trace, 0);
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(Display().traces.IBPICK(t), t == 4 ? 100 : 0);
    // LPICKSAVED stays true because no pick was written.
    EXPECT_TRUE(IsTrue32(Display().traces.LPICKSAVED));

    // No shot loaded.
    state.shotDisplay.cursor.Trace = 3;
    state.shotDisplay.loaded = false;
    Key(' ', shotWindow);
    EXPECT_EQ(Display().traces.IBPICK(3), 0);
    state.shotDisplay.loaded = true;

    // Shown: Space picks the cursor sample on the cursor trace.
    Key(' ', shotWindow);
    // Space writes the cursor's sample 90 on trace 3. LPICKSAVED goes false and LPICKS true,
    // marking picks not yet saved.
    EXPECT_EQ(Display().traces.IBPICK(3), 90);
    EXPECT_FALSE(IsTrue32(Display().traces.LPICKSAVED));
    EXPECT_TRUE(IsTrue32(Display().traces.LPICKS));
}

TEST_F(GrmShotWindow, TheCursorKeysMoveTheCursorAndThePointerWithIt)
{
    // A vertical display: Right to trace 4 snaps to its pick 10 samples away.
    Key(kKeyRight, shotWindow);
    EXPECT_EQ(Display().cursor.Trace, 4);
    // Moving from trace 3 to trace 4 snaps the cursor to trace 4's pick at sample 100, 10 samples
    // from 90.
    EXPECT_EQ(Display().cursor.Sample, 100);
    int x = 0;
    int y = 0;
    // The pointer is expected where PickCursorWindowPoint places the cursor words in the scaled
    // frame.
    KitCursorPositionLast(x, y);
    int expectedX = 0;
    int expectedY = 0;
    PickCursorWindowPoint(Display().words, Display().frame, settings.params, expectedX, expectedY);
    EXPECT_EQ(x, expectedX);
    EXPECT_EQ(y, expectedY);
    // 50 ms is sample 100 × 0.5 ms.
    EXPECT_FLOAT_EQ(Display().words.time, 50.0f);

    // Page Up only from the pick window; Page Down from the shot window too.
    Key(kKeyPageUp, shotWindow);
    EXPECT_EQ(Display().cursor.Sample, 100);
    Key(kKeyPageDown, shotWindow);
    // Page Down moves the cursor 50 samples, from 100 to 150. Page Up moves it back only when sent
    // from the pick window, here handle 77.
    EXPECT_EQ(Display().cursor.Sample, 150);
    state.windows.pick = 77;
    Key(kKeyPageUp, 77);
    EXPECT_EQ(Display().cursor.Sample, 100);
}

TEST_F(GrmShotWindow, GainAndSizeChangeWithoutAShotAndDrawOnlyWithOne)
{
    settings.pickWindowWanted = true;
    state.shotDisplay.loaded = false;
    // Without a shot loaded, the keys still change gain and half-width, but no pick window is
    // opened.
    Key('+', 0);
    Key(kKeyPadPlus, shotWindow);
    Key('c', 0);
    // Two gain-up keys reach 4, and two gain-down keys later return to 1, which fits doubling and
    // halving from 1.
    EXPECT_FLOAT_EQ(settings.gain, 4.0f);
    EXPECT_EQ(settings.halfWidth, 45);
    EXPECT_LE(Display().pickWindow.handle, 0);

    state.shotDisplay.loaded = true;
    Key('-', shotWindow);
    Key(kKeyPadMinus, 0);
    EXPECT_EQ(settings.gain, 1.0f);
    // With a shot loaded, the change opens the pick window, and state.windows.pick follows its
    // handle.
    EXPECT_GT(Display().pickWindow.handle, 0);
    EXPECT_EQ(state.windows.pick, Display().pickWindow.handle);

    // Enlarge (a menu item only) stops at a third of the samples.
    settings.halfWidth = 121;
    Command(kCmdEnlargePickWindow, shotWindow);
    // The limit of 133 is 400 samples / 3, rounded down. A second Enlarge stays there, and
    // Contract then gives 120.
    EXPECT_EQ(settings.halfWidth, 133);
    Command(kCmdEnlargePickWindow, shotWindow);
    EXPECT_EQ(settings.halfWidth, 133);
    Command(kCmdContractPickWindow, shotWindow);
    EXPECT_EQ(settings.halfWidth, 120);
    Command(kCmdPickWindowGainUp, shotWindow);
    Command(kCmdPickWindowGainDown, shotWindow);
    Command(kCmdPickWindowGainDown, shotWindow);
    // 1 × 2 ÷ 2 ÷ 2 = 0.5.
    EXPECT_EQ(settings.gain, 0.5f);
}

TEST_F(GrmShotWindow, PickWindowTurnsThePickWindowOnAndOffAtTheCursor)
{
    state.PressedButton = 1;
    // A pressed button is set first, to show that the command clears it.
    state.FaultDragged = true;
    Command(kCmdPickWindow, shotWindow);
    EXPECT_TRUE(settings.pickWindowWanted);
    EXPECT_GT(Display().pickWindow.handle, 0);
    EXPECT_EQ(state.PressedButton, 0);
    // A second Pick Window turns the wish off and closes the window; both handles drop to 0 or
    // below.
    Command(kCmdPickWindow, shotWindow);
    EXPECT_FALSE(settings.pickWindowWanted);
    EXPECT_LE(Display().pickWindow.handle, 0);
    EXPECT_LE(state.windows.pick, 0);
}

TEST_F(GrmShotWindow, SaveTracesWritesTheSourceShotsFileByItsKind)
{
    const fs::path dir = fs::temp_directory_path() / "kestrail_grm_save_traces";
    fs::create_directories(dir);
    // Two survey shots; sourceShot selects the second as the one behind the displayed traces.
    spread.shotCount = 2;
    spread.shots.Allocate(2);
    state.shotDisplay.sourceShot = 2;
    SpreadShot& source = spread.shots(2);

    // Other kinds of trace file are refused with a message, and nothing is written.
    source.traceKind = kTraceOther;
    source.tracePath = (dir / "other.dat").string();
    fs::remove(source.tracePath);
    Command(kCmdSaveTraces, shotWindow);
    EXPECT_EQ(ShownMessages(),
              (std::vector<std::string>{"Only Draventhor, SEG-2 and SEG-Y files can be saved."}));
    EXPECT_FALSE(fs::exists(source.tracePath));

    // SEG-Y in 32-bit samples (format 1), whatever format the file had when read.
    state.shotDisplay.traces.KEEPSEGY = 1;
    // The kept binary header is given a different value, so the saved format field shows the
    // writer sets its own.
    state.shotDisplay.traces.SEGYBIN[25] = 3;
    source.traceKind = kTraceSegy;
    source.tracePath = (dir / "shot.sgy").string();
    fs::remove(source.tracePath);
    Command(kCmdSaveTraces, shotWindow);
    std::ifstream in(source.tracePath, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // A SEG-Y file starts with a 3200-byte text header and a 400-byte binary header, so more than
    // 3600 bytes means traces follow.
    ASSERT_GT(bytes.size(), 3600u);
    // Bytes 3224 and 3225 hold the binary header's big-endian sample format code.
    EXPECT_EQ(bytes[3224] * 256 + bytes[3225], 1);

    source.traceKind = kTraceSeg2;
    source.tracePath = (dir / "shot.dat").string();
    fs::remove(source.tracePath);
    Command(kCmdSaveTraces, shotWindow);
    EXPECT_TRUE(fs::exists(source.tracePath));

    // No survey shot behind the traces: nothing.
    state.shotDisplay.sourceShot = 3;
    KitTranscriptClear();
    Command(kCmdSaveTraces, shotWindow);
    EXPECT_TRUE(ShownMessages().empty());
    // The temporary files are removed so later runs start without them.
    fs::remove_all(dir);
}

TEST_F(GrmShotWindow, PropertiesFromTheShotWindowKeepTheDisplayWhenCancelled)
{
    const GraphFrame before = Display().frame;
    settings.params.clip = 3.0f;
    // The queued script answers the properties dialog with its second button. Clip and the frame's
    // x scaling are expected as they were.
    KitScriptQueue({"button 2"});
    Command(kCmdProperties, shotWindow);
    EXPECT_EQ(settings.params.clip, 3.0f);
    EXPECT_EQ(Display().frame.XSTART, before.XSTART);
    EXPECT_EQ(Display().frame.XSTEP, before.XSTEP);
}

TEST_F(GrmShotWindow, OkStoresChangedPicksIntoThePortionCancelDropsThemAndTheCloseBoxAlwaysStores)
{
    // Each case starts from the same point: one portion shot with no picks, marked unchanged and
    // saved, and a shot window reopened if the last case closed it. A record is loaded with trace
    // 2 picked at 80, the display is up to date, and Refresh is disabled.
    const auto open = [this] {
        state.PortionShots = Spread{};
        state.PortionShots.shotCount = 1;
        state.PortionShots.shots.Allocate(1);
        state.PortionShots.shots(1) = ShotWithPicks(10, {});
        state.PortionShots.shots(1).unchanged = true;
        state.PortionShots.saved = true;
        state.shotDisplay.portionShot = 1;
        if (state.windows.shot <= 0) {
            WindowSpec spec;
            spec.flags = kWindowStandard;
            state.windows.shot = WindowOpenChild(spec);
        }
        state.shotDisplay.traces = SmallRecord(10, 400, 0.5f);
        state.shotDisplay.traces.IBPICK(2) = 80;
        state.shotDisplay.loaded = true;
        state.UpToDate = true;
        WindowSetCurrent(0);
        WMenuSetState(kCmdRefresh, kEnabled, 0);
    };
    struct Case {
        const char* what;
        int command; // 0: the close box
        bool picksSaved;
        bool stored, outOfDate;
    };
    // OK stores the picks and marks the display out of date only when they are unsaved. Cancel
    // stores nothing. The close box stores even picks marked saved, without enabling Refresh.
    const Case cases[] = {
        {"OK with new picks", kCmdOk, false, true, true},
        {"OK with the picks as saved", kCmdOk, true, false, false},
        {"Cancel", kCmdCancel, false, false, false},
        {"close box", 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        state.shotDisplay.traces.LPICKSAVED = c.picksSaved ? kTrue32 : kFalse32;
        const int window = state.windows.shot;
        if (c.command == 0) {
            EventRecord e;
            e.win = window;
            DispatchGrmEvent(table, state, CloseRequest, e);
        } else {
            Command(c.command, window);
        }
        const SpreadShot& stored = state.PortionShots.shots(1);
        EXPECT_EQ(stored.pickCount > 0, c.stored);
        // A stored shot loses its unchanged flag, and the portion is no longer marked saved.
        EXPECT_EQ(stored.unchanged, !c.stored);
        EXPECT_EQ(state.PortionShots.saved, !c.stored);
        EXPECT_EQ(state.UpToDate, !c.outOfDate);
        EXPECT_EQ(KitMenuItemState(0, kCmdRefresh, kEnabled), c.outOfDate ? 1 : 0);
        // The window is closed and its traces let go.
        EXPECT_LE(state.windows.shot, 0);
        EXPECT_FALSE(Display().loaded);
        EXPECT_FALSE(Display().traces.TRACES.Allocated());
        EXPECT_EQ(Display().portionShot, 0);
    }
    // OK with no shot shown.
    KitTranscriptClear();
    WindowSpec spec;
    spec.flags = kWindowStandard;
    // After the cases the display is not loaded, so OK from a fresh shot window only reports that
    // there is no shot.
    state.windows.shot = WindowOpenChild(spec);
    Command(kCmdOk, state.windows.shot);
    EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"No Shot!"}));
}

TEST_F(GrmShotWindow, SectionPropertiesFromTheGrmWindowPutTheSectionOnShowFirst)
{
    struct Case {
        int mode;
        int first, second, third; // 0 time-depth, 1 depth, 2 elevation
    };
    // Modes 1 and 4 put time-depth first. Modes 2 and 5 put depth first, then time-depth. Modes 3
    // and 6 put elevation first, then depth, then time-depth. The travel-time frame is always
    // fourth.
    const Case cases[] = {{1, 0, 1, 2}, {4, 0, 1, 2}, {2, 1, 0, 2}, {5, 1, 0, 2}, {3, 2, 1, 0}, {6, 2, 1, 0}};
    const GraphFrame* sections[3] = {&state.frames.timeDepth, &state.frames.depth, &state.frames.elevation};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        state.GrmDisplayMode = c.mode;
        Command(kCmdProperties, 0);
        ASSERT_EQ(host.propertiesFrames.size(), 4u);
        EXPECT_EQ(host.propertiesFrames[0], sections[c.first]);
        EXPECT_EQ(host.propertiesFrames[1], sections[c.second]);
        EXPECT_EQ(host.propertiesFrames[2], sections[c.third]);
        EXPECT_EQ(host.propertiesFrames[3], &state.frames.travelTime);
        EXPECT_EQ(host.propertiesMode, c.mode);
    }
    // From a window without properties of its own: nothing.
    host.propertiesFrames.clear();
    // Window 99 is neither the GRM window nor the shot window.
    Command(kCmdProperties, 99);
    EXPECT_TRUE(host.propertiesFrames.empty());
}

} // namespace

TEST_F(GrmShotWindow, AClickSetsAPickOnlyOverATraceAndHidesTheCursorEitherWay)
{
    // Converts a trace coordinate and time into a window point in the shot display's frame. value1
    // is 0 for a move and 1 for button events.
    auto post = [&](int type, float traceCoord, float time) {
        CursorWords at;
        at.traceCoord = traceCoord;
        at.time = time;
        EventRecord e;
        e.win = shotWindow;
        e.value1 = type == MouseMove ? 0 : 1;
        PickCursorWindowPoint(at, state.shotDisplay.frame, settings.params, e.x, e.y);
        DispatchGrmEvent(table, state, type, e);
    };
    auto click = [&](float traceCoord, float time) {
        for (int type : {MouseMove, MouseButDown, MouseButUp})
            post(type, traceCoord, time);
    };
    // 60 ms / 0.5 ms is sample 120, picked on trace 5; the click then hides the cursor.
    click(5, 60); // sample 120 of trace 5
    EXPECT_EQ(Display().traces.IBPICK(5), 120);
    EXPECT_EQ(Display().cursor.Trace, 0);
    // The cursor left on trace 6, the pointer then beyond the last trace.
    post(MouseMove, 6, 60);
    EXPECT_EQ(Display().cursor.Trace, 6);
    // Trace coordinate 30 lies past the 10 traces, so no pick is set, but the cursor is still
    // hidden.
    click(30, 60);
    EXPECT_EQ(Display().cursor.Trace, 0);
    // Only the fixture's pick on trace 4 and the new one on trace 5 are held.
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(Display().traces.IBPICK(t), t == 4 ? 100 : t == 5 ? 120 : 0) << t;
}

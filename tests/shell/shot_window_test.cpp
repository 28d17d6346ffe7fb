// The shot window on real SEG-2 shots: opening, stepping, storing the picks, closing.
#include "main_window_fixture.h"

#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_event_loop.h"
#include "shell/shot_commands.h"
#include "support/plot_frames.h"
#include "seg2_shot_spread.h"
#include "shown_messages.h"
#include "transcript_lines.h"
#include "survey/spread_storage.h"
#include "tracefiles/read_trace_file.h"

#include <cmath>
#include <filesystem>

namespace {

// 1.dat and 10.dat are copied from here into the test's folder, so tests may delete or overwrite
// the copies.
const std::filesystem::path kField = std::filesystem::path(KESTRAIL_TESTDATA) / "refrapy" / "field_example_02";

// True when this exact line was written to the transcript.
bool Shown(const std::string& line)
{
    return HasLine(KitTranscriptLines(), line);
}

// Two shots whose traces are copies of 1.dat and 10.dat in the test's folder; shot 1
// carries three picks by trace map.
class ShotWindowTest : public MainWindowTest {
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Spread& spread = state.project.spread;
        std::vector<std::string> copies;
        for (const char* file : {"1.dat", "10.dat"}) {
            std::filesystem::copy_file(kField / file, dir / file);
            copies.push_back((dir / file).string());
        }
        // Both shots get 24 traces, which OpensOnShotOne checks through NTRACE.
        MakeSeg2ShotSpread(spread, copies, 24, "FIELD");
        spread.stationSpacing = 5.0f;
        SpreadShot& first = spread.shots(1);
        first.pickCount = 3;
        // Shot 1's picks: k=1 gives map location 2, offset 10 and 10 ms; k=3 gives location 6,
        // offset 30 and 30 ms. So traces 2, 4 and 6 are picked and trace 3 is not.
        for (int k = 1; k <= 3; ++k) {
            first.MapLoc(k) = 2 * k;
            first.OFFSETS(k) = 5.0f * static_cast<float>(2 * k);
            first.TRTIMES(k) = 10.0f * static_cast<float>(k);
        }
        // Starting as saved lets a test see that storing picks clears this flag.
        spread.saved = true;
        state.app.DataLoaded = true;
    }

    int ShotWindow() const { return state.settings.windows.shotWindow; }
    TraceRecord& Traces() { return state.shot.CurrentShotTraces; }
};

TEST_F(ShotWindowTest, OpensOnShotOneWithItsPicksAndStepsToTheNext)
{
    // Window 0 stands for the main window; the command opens the shot window on shot 1.
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    EXPECT_TRUE(state.app.TracesLoaded);
    EXPECT_EQ(KitWindowTitle(ShotWindow()), "Soldanet Seismic Refraction Interpretation [1.dat]");
    EXPECT_TRUE(Shown("dialog 223 shown")) << "the key hints, once";
    EXPECT_EQ(Traces().NTRACE, 24);
    // Trace 2 carries the 10 ms pick, turned into a sample as (time − DELAY) / SAMPINT and
    // rounded; an unpicked trace reads 0.
    EXPECT_EQ(Traces().IBPICK(2), std::lround((10.0f - Traces().DELAY) / Traces().SAMPINT)) << "10 ms";
    EXPECT_EQ(Traces().IBPICK(3), 0);
    // On the first shot Previous is disabled and Next is enabled.
    EXPECT_EQ(KitMenuItemState(ShotWindow(), kCmdPreviousShot, 1), 0);
    EXPECT_EQ(KitMenuItemState(ShotWindow(), kCmdNextShot, 1), 1);
    EXPECT_EQ(KitStatusLayout(ShotWindow()).size(), 5u);

    // A command closes the key hints; N stores the picks and shows shot 2.
    Traces().IBPICK(3) = 80;
    RunCommand(state, kCmdNextShot, ShotWindow());
    EXPECT_EQ(state.CurShotIndex, 2);
    EXPECT_EQ(KitWindowTitle(ShotWindow()),
              "Soldanet Seismic Refraction Interpretation [" + FixedTextTrim(Traces().TRNAME) + "]");
    const SpreadShot& first = state.project.spread.shots(1);
    EXPECT_EQ(first.pickCount, 4);
    EXPECT_TRUE(first.picksPresent);
    EXPECT_FALSE(state.project.spread.saved) << "stored picks are unsaved changes";
    // Shot 2 is the last shot, so Next is now disabled and Previous enabled.
    EXPECT_EQ(KitMenuItemState(ShotWindow(), kCmdNextShot, 1), 0);
    EXPECT_EQ(KitMenuItemState(ShotWindow(), kCmdPreviousShot, 1), 1);

    // Cleared so that only this step's message is compared.
    KitTranscriptClear();
    RunCommand(state, kCmdNextShot, ShotWindow());
    // Stepping past the last shot shows a message and leaves the index unchanged.
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"LAST SHOT ALREADY DISPLAYED"});
    EXPECT_EQ(state.CurShotIndex, 2);
}

TEST_F(ShotWindowTest, AFailedReadKeepsTheShotOnShow)
{
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    // Removes shot 2's trace file, so the step below fails to read it.
    std::filesystem::remove(dir / "10.dat");
    KitTranscriptClear();
    EventRecord key;
    key.win = ShotWindow();
    key.value1 = 'n';
    // The 'n' key asks for the next shot, the same request as the Next command.
    ShotWindowKey(state, key);
    EXPECT_EQ(ShownMessages().size(), 1u) << "the not-found message";
    EXPECT_EQ(state.CurShotIndex, 1) << "the picks that follow belong to shot 1";
    EXPECT_EQ(KitWindowTitle(ShotWindow()), "Soldanet Seismic Refraction Interpretation [1.dat]");
    EXPECT_EQ(Traces().NTRACE, 24);
}

TEST_F(ShotWindowTest, ClosingAsksForChangedPicksAndNoKeepsTheStoredOnes)
{
    RunCommand(state, kCmdPickBreaks, 0);
    Traces().IBPICK(1) = 20;
    // Marking the picks unsaved is what makes closing ask about them.
    Traces().LPICKSAVED = kFalse32;
    KitQueueAnswer("answer", "no");
    ShotWindowCloseRequest(state);
    EXPECT_TRUE(Shown("ask Save changes to break picks? -> no"));
    EXPECT_LE(ShotWindow(), 0);
    EXPECT_FALSE(state.app.TracesLoaded);
    // Answering no leaves the stored picks and the spread's saved flag as they were.
    EXPECT_EQ(state.project.spread.shots(1).pickCount, 3);
    EXPECT_TRUE(state.project.spread.saved);

    RunCommand(state, kCmdPickBreaks, 0);
    Traces().IBPICK(1) = 20;
    Traces().LPICKSAVED = kFalse32;
    KitQueueAnswer("answer", "yes");
    ShotWindowCloseRequest(state);
    // Answering yes stores the new pick on trace 1, so the count becomes 4 and the spread is
    // unsaved.
    EXPECT_EQ(state.project.spread.shots(1).pickCount, 4);
    EXPECT_FALSE(state.project.spread.saved);
}

TEST_F(ShotWindowTest, OkStoresAndCancelDiscards)
{
    RunCommand(state, kCmdPickBreaks, 0);
    Traces().IBPICK(1) = 20;
    Traces().LPICKSAVED = kFalse32;
    KitTranscriptClear();
    RunCommand(state, kCmdCancel, ShotWindow());
    // Cancel discards the changed pick, closes the window and keeps three stored picks.
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Pick changes discarded"});
    EXPECT_LE(ShotWindow(), 0);
    EXPECT_EQ(state.project.spread.shots(1).pickCount, 3);

    RunCommand(state, kCmdPickBreaks, 0);
    Traces().IBPICK(1) = 20;
    RunCommand(state, kCmdClose, ShotWindow());
    EXPECT_LE(ShotWindow(), 0);
    EXPECT_EQ(state.project.spread.shots(1).pickCount, 4);
    // Close stores the trace 1 pick, and it comes first among the stored times at 5 ms.
    EXPECT_FLOAT_EQ(state.project.spread.shots(1).TRTIMES(1), 5.0f);
}

// Sends a key to the shot window through the same handler a key press reaches.
void Key(MainState& state, int code)
{
    EventRecord key;
    key.win = state.settings.windows.shotWindow;
    key.value1 = code;
    ShotWindowKey(state, key);
}

TEST_F(ShotWindowTest, KeysMoveTheCursorSnapToPicksAndSpacePicks)
{
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    TraceRecord& r = Traces();
    const int pick2 = r.IBPICK(2);
    // The pick needs at least 30 samples before it, so the cursor can start 30 samples earlier.
    ASSERT_GT(pick2, 30);
    // The cursor on trace 1, 30 samples before trace 2's pick.
    ShotWindowRecords& s = state.shot;
    // PickCursor takes the sample first, then the trace.
    s.cursor = PickCursor{pick2 - 30, 1};
    s.cursorWords.traceCoord = 1.0f;
    // The cursor's time is sample × SAMPINT + DELAY, kept consistent with its sample.
    s.cursorWords.time = static_cast<float>(pick2 - 30) * r.SAMPINT + r.DELAY;
    // Moving onto trace 2 lands 30 samples from its pick, within the half width, so the cursor
    // snaps onto the pick.
    Key(state, kKeyRight);
    EXPECT_EQ(s.cursor.Trace, 2);
    EXPECT_EQ(s.cursor.Sample, pick2) << "within the half width: onto the pick";
    // Each Down press moves one sample later, so two presses give pick2 + 2.
    Key(state, kKeyDown);
    Key(state, kKeyDown);
    EXPECT_EQ(s.cursor.Sample, pick2 + 2);
    EXPECT_TRUE(IsTrue32(r.LPICKSAVED));
    // Space sets the pick at the cursor and marks the picks unsaved.
    Key(state, ' ');
    EXPECT_EQ(r.IBPICK(2), pick2 + 2);
    EXPECT_FALSE(IsTrue32(r.LPICKSAVED));
    // Two Left presses from trace 2 stop at trace 1.
    Key(state, kKeyLeft);
    Key(state, kKeyLeft);
    EXPECT_EQ(s.cursor.Trace, 1) << "no trace before the first";
    // PageDown moves the cursor by the pick window's half width.
    Key(state, kKeyPageDown);
    EXPECT_EQ(s.cursor.Sample, pick2 + 2 + state.settings.view.NWindowBy2);
    EXPECT_EQ(KitStatusText(ShotWindow(), 1).substr(0, 11), "Trace:    1");

    // The pick window's half width: C stops at 23, E at a third of the samples.
    struct Case {
        int key;
        int before;
        int after;
    };
    // The worked cases are: C takes 24 to 22, c at 23 stays 23, and E takes 50 to 55.
    for (const Case c : {Case{'C', 24, 22}, Case{'c', 23, 23}, Case{'E', 50, 55}}) {
        state.settings.view.NWindowBy2 = c.before;
        Key(state, c.key);
        EXPECT_EQ(state.settings.view.NWindowBy2, c.after) << static_cast<char>(c.key) << c.before;
    }
    // At a third of the samples, E leaves the half width unchanged.
    state.settings.view.NWindowBy2 = r.NSAMP / 3;
    Key(state, 'E');
    EXPECT_EQ(state.settings.view.NWindowBy2, r.NSAMP / 3);

    // U followed by d brings the overlap back to where it started, within float rounding.
    const float overlap = state.trparms.overlap;
    Key(state, 'U');
    Key(state, 'd');
    EXPECT_NEAR(state.trparms.overlap, overlap, 1e-5f);
    Key(state, 'A');
    EXPECT_EQ(state.trparms.gainMethod, 3);
}

TEST_F(ShotWindowTest, AClickPicksTheTraceUnderIt)
{
    // With the pick window on, the click also opens it, which is checked at the end.
    state.settings.view.LPickWin = true;
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    const GraphFrame& f = state.shot.TRAXES;
    TraceRecord& r = Traces();
    const float time = 30.0f;
    // Turns the world point (5, 30 ms) into the script's pointer units. X is page x × 1000; y runs
    // downward from 10000 at 1250 per page unit.
    const int x = static_cast<int>(std::lround((f.XORIG + WorldToPageX(5.0f, f)) * 1000));
    const int y = static_cast<int>(std::lround(10000 - (f.YORIG + WorldToPageY(time, f)) * 1250));
    KitScriptQueue({"move " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(ShotWindow()),
                    "click " + std::to_string(x) + " " + std::to_string(y) + " 1 " + std::to_string(ShotWindow())});
    bool resync = false;
    // Four loop turns leave room for the queued move and click events to be handled.
    for (int turn = 0; turn < 4; ++turn)
        MainLoopTurn(state, resync);
    // The pick on trace 5 must fall within two samples plus 0.2 ms of 30 ms.
    EXPECT_NEAR(static_cast<float>(r.IBPICK(5)) * r.SAMPINT + r.DELAY, time, 2.0f * r.SAMPINT + 0.2f);
    EXPECT_FALSE(IsTrue32(r.LPICKSAVED));
    EXPECT_GT(state.shot.pickWindow.handle, 0) << "the pick window follows the pointer";
}

TEST_F(ShotWindowTest, SaveTracesWritesTheShotsOwnFormatOverItsFile)
{
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    const std::string copy = state.project.spread.shots(1).tracePath;
    // The file's write time before saving shows whether the save rewrote the copy.
    const auto before = std::filesystem::last_write_time(copy);
    // A copy of the shown traces, kept to compare with what is read back.
    const TraceRecord shown = Traces();
    RunCommand(state, kCmdSaveTraces, ShotWindow());
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_NE(std::filesystem::last_write_time(copy), before);
    TraceRecord back;
    std::int32_t recordNumber = 0;
    std::int32_t read = -1;
    // A successful read is expected to leave read at 0.
    ReadTraceFile(back, copy, recordNumber, read, false, false, 0, TraceFilePrompts{});
    ASSERT_EQ(read, 0);
    ASSERT_EQ(back.NTRACE, shown.NTRACE);
    ASSERT_EQ(back.NSAMP, shown.NSAMP);
    EXPECT_FLOAT_EQ(back.SAMPINT, shown.SAMPINT);
    // Spot-checks every 7th trace and every 97th sample instead of the full array.
    for (int t = 1; t <= shown.NTRACE; t += 7)
        for (int j = 1; j <= shown.NSAMP; j += 97)
            EXPECT_FLOAT_EQ(back.TRACES(j, t), shown.TRACES(j, t)) << t << ", " << j;

    // A shot of any other trace kind is refused with a message, and nothing is written.
    state.project.spread.shots(1).traceKind = kTraceOther;
    RunCommand(state, kCmdSaveTraces, ShotWindow());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Only Draventhor, SEG-2 and SEG-Y files can be saved."});
}

TEST_F(ShotWindowTest, ZoomCommandsAndGraphicExportsActOnTheShotWindow)
{
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    const GraphFrame whole = state.shot.TRAXES;
    ShotZoomBoxStart(state);
    // A box from 3000 to 6000 on both axes, given in the pointer's units.
    ShotZoomBox(state, 3000, 3000, 6000, 6000, true);
    const GraphFrame zoomed = state.shot.TRAXES;
    EXPECT_NE(zoomed.XSTART, whole.XSTART);
    // The time axis, which is y when traces are vertical and x otherwise, is stepped in whole
    // milliseconds.
    EXPECT_GE(std::fabs(IsTrue32(state.trparms.vertical) ? zoomed.YSTEP : zoomed.XSTEP), 1.0f)
        << "whole milliseconds";
    const float mainStart = state.project.travelTimeFrame.XSTART;
    RunCommand(state, kCmdPanRight, ShotWindow());
    // Pan right shifts the start by a full view, NXINT × XSTEP.
    EXPECT_FLOAT_EQ(state.shot.TRAXES.XSTART, zoomed.XSTART + static_cast<float>(zoomed.NXINT) * zoomed.XSTEP);
    RunCommand(state, kCmdUnzoom, ShotWindow());
    EXPECT_FLOAT_EQ(state.shot.TRAXES.XSTART, whole.XSTART);
    EXPECT_EQ(state.shot.TRAXES.NXINT, whole.NXINT);
    EXPECT_FLOAT_EQ(state.project.travelTimeFrame.XSTART, mainStart) << "the main window's frames stay";

    const std::string dxf = (dir / "shot.dxf").string();
    // The queued answer is taken as the export file's name.
    KitQueueAnswer("file", dxf);
    RunCommand(state, kCmdDxfGraphicsFile, ShotWindow());
    ASSERT_TRUE(std::filesystem::exists(dxf));
    // A file over 10000 bytes shows that the traces were drawn into it, not just the axes.
    EXPECT_GT(std::filesystem::file_size(dxf), 10000u) << "the traces are in it";
}

TEST_F(ShotWindowTest, ExportsWriteANewFileAndACancelKeepsTheOldOne)
{
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    const std::string out = (dir / "copy.sg2").string();
    // An existing file at the export path, so the test can check it survives a cancelled export.
    std::ofstream(out) << "old";
    KitQueueAnswer("file", out);
    // Button 2 cancels the options, so the existing file must stay as it was; button 1 below
    // accepts them.
    KitScriptQueue({"button 2"});
    RunCommand(state, kCmdExportToSeg2, ShotWindow());
    EXPECT_EQ(Contents(out), "old") << "nothing deleted before the options";

    KitQueueAnswer("file", out);
    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdExportToSeg2, ShotWindow());
    TraceRecord back;
    std::int32_t recordNumber = 0;
    std::int32_t read = -1;
    ReadTraceFile(back, out, recordNumber, read, false, false, 0, TraceFilePrompts{});
    ASSERT_EQ(read, 0);
    EXPECT_EQ(back.NTRACE, Traces().NTRACE);
    EXPECT_EQ(back.NSAMP, Traces().NSAMP);
}

TEST_F(ShotWindowTest, NoTracePathNoWindow)
{
    // Shot 1 with no trace path gets a message instead of a window.
    state.project.spread.shots(1).tracePath.clear();
    RunCommand(state, kCmdShotRecords, 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"No File Available for Trace Display"});
    EXPECT_LE(ShotWindow(), 0);
}

} // namespace

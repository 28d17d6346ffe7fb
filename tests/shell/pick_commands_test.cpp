// The picking commands of the shot window on a real SEG-2 shot.
#include "main_window_fixture.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "kit/kit_recording.h"
#include "kit/kit_events.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_mouse.h"
#include "shell/shot_gestures.h"
#include "shots/guided_pick.h"
#include "shots/hatherly_pick.h"
#include "shots/pick_bx.h"
#include "shots/simple_pick.h"
#include "shots/wavelet_pick.h"
#include "seg2_shot_spread.h"
#include "shown_messages.h"
#include "support/plot_frames.h"
#include "survey/spread_storage.h"

namespace {

// One shot whose traces are a copy of a record of tests/data, opened in the shot window.
void OpenOneShot(MainState& state, const std::filesystem::path& dir, const std::string& relative, int traces)
{
    // KESTRAIL_TESTDATA is the test data folder; the record is copied into the fixture's folder so
    // the spread works on its own copy.
    const auto file = std::filesystem::path(KESTRAIL_TESTDATA) / relative;
    // copy_file with default options throws if the target already exists, so a fixture folder
    // takes a given record only once.
    std::filesystem::copy_file(file, dir / file.filename());
    // Builds a one-shot spread over the copied file with the given number of traces.
    MakeSeg2ShotSpread(state.project.spread, {(dir / file.filename()).string()}, traces, "FIELD");
    state.app.DataLoaded = true;
    // Pick Breaks, run once the data is marked loaded, opens the shot window on that shot.
    RunCommand(state, kCmdPickBreaks, 0);
}

// refrapy's 1.dat (24 x 4000 x 0.25 ms) in the shot window.
class PickCommandsTest : public MainWindowTest {
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OpenOneShot(state, dir, "refrapy/field_example_02/1.dat", 24);
        // A window number above 0 means the shot window is open; the close test below expects 0 or
        // less afterwards.
        ASSERT_GT(ShotWindow(), 0);
        ASSERT_TRUE(state.app.TracesLoaded);
        // Cleared so message checks see only what the test's own commands show.
        KitTranscriptClear();
    }

    int ShotWindow() const { return state.settings.windows.shotWindow; }
    TraceRecord& Traces() { return state.shot.CurrentShotTraces; }
    std::span<const float> Trace(int t)
    {
        // A trace is read as NSAMP floats starting from its first sample, so the span relies on
        // TRACES keeping each trace's samples side by side.
        return {&Traces().TRACES(1, t), static_cast<std::size_t>(Traces().NSAMP)};
    }
    // The scale handed to the amplitude pickers is the absolute trace maximum.
    float Scale(int t) { return std::fabs(Traces().TRACEMAX(t)); }

    // XOR pick symbols in the pick colour since the recording started.
    int PickStrokes() const
    {
        // Counts XOR primitives in the pick colour KFBRK; with XOR the same strokes both draw and
        // erase a symbol.
        int n = 0;
        for (const KitGrPrimitive& p : KitRecording())
            n += p.xorMode && p.colour == state.settings.colors.KFBRK;
        return n;
    }
};

TEST_F(PickCommandsTest, EachPickerPicksEveryTraceAndLeavesThePicksUnsaved)
{
    // A pulse width of 3 ms expressed in samples at this record's interval, for the simple-pick
    // expectation.
    const int w = SimplePulseSamples(3.0f, Traces().SAMPINT);
    struct Case {
        int command;
        std::function<int(int)> expected;
    };
    // Each expectation calls its picker directly with fixed arguments, so the command must pass
    // the same ones for the picks to match.
    const Case cases[] = {
        {kCmdSimplePick, [&](int t) { return SimplePick(Trace(t), Scale(t), 0.043f, 0.033f, w); }},
        {kCmdHatherlyPick,
         [&](int t) { return HatherlyPick(Trace(t), Scale(t), 0.0191f, 1, Traces().NSAMP); }},
        {kCmdBoxPick,
         [&](int t) { return PickBx(Trace(t), 5, Traces().NSAMP, Traces().SAMPINT, BoxPickParams{}); }},
    };
    for (const Case& c : cases) {
        // Reset to saved before each command, so every picker is seen to clear it.
        Traces().LPICKSAVED = kTrue32;
        RunCommand(state, c.command, ShotWindow());
        for (int t = 1; t <= Traces().NTRACE; ++t)
            EXPECT_EQ(Traces().IBPICK(t), c.expected(t)) << c.command << " trace " << t;
        EXPECT_TRUE(IsTrue32(Traces().LPICKS));
        EXPECT_FALSE(IsTrue32(Traces().LPICKSAVED))
            << c.command << ": a picking command leaves the picks unsaved";
    }
    // No picker shows a message on a loaded shot.
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(PickCommandsTest, OldSymbolsAreErasedAndNewOnesDrawn)
{
    // All picks cleared and one set on trace 3, so there is exactly one old symbol to erase.
    for (int t = 1; t <= Traces().NTRACE; ++t)
        Traces().IBPICK(t) = 0;
    Traces().IBPICK(3) = 100;
    KitRecordingStart();
    RunCommand(state, kCmdSimplePick, ShotWindow());
    const int strokes = PickStrokes();
    int picked = 0;
    for (int t = 1; t <= Traces().NTRACE; ++t)
        picked += Traces().IBPICK(t) > 0;
    ASSERT_GT(picked, 0);
    // Each symbol takes the same strokes: one old symbol erased, the new ones drawn once.
    EXPECT_GT(strokes, 0);
    // If each symbol takes k strokes, the total is k times (1 + picked): with 24 picks and 2
    // strokes each, that is 50 strokes, and 50 divides by 25.
    EXPECT_EQ(strokes % (picked + 1), 0) << strokes << " strokes for 1 old and " << picked << " new symbols";
}

TEST_F(PickCommandsTest, WaveletPickNeedsAWaveletAndStoresTheOnsetLessFive)
{
    // Without a selected wavelet the command only shows a message.
    RunCommand(state, kCmdWaveletPick, ShotWindow());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please select wavelet first"});

    SelectedWavelet& wavelet = state.shot.wavelet;
    // Forty samples of trace 4, rows 205 to 244, because the end pointer is exclusive, taken as
    // the wavelet.
    wavelet.samples.assign(&Traces().TRACES(205, 4), &Traces().TRACES(245, 4));
    wavelet.dt = Traces().SAMPINT;
    wavelet.selected = true;
    RunCommand(state, kCmdWaveletPick, ShotWindow());
    std::vector<float> work;
    for (int t = 1; t <= Traces().NTRACE; ++t)
        EXPECT_EQ(Traces().IBPICK(t), WaveletOnset(Trace(t), wavelet.samples, WaveletPickParams{}, work) - 5);
    EXPECT_FALSE(IsTrue32(Traces().LPICKSAVED));
}

TEST_F(PickCommandsTest, WithoutTracesEachPickerSaysSo)
{
    // With TracesLoaded off every picker refuses; the wavelet picker's message differs in case
    // from the other three.
    state.app.TracesLoaded = false;
    for (int command : {kCmdSimplePick, kCmdHatherlyPick, kCmdBoxPick, kCmdWaveletPick})
        RunCommand(state, command, ShotWindow());
    EXPECT_EQ(ShownMessages(),
              (std::vector<std::string>{"PLEASE LOAD TRACES FIRST", "PLEASE LOAD TRACES FIRST",
                                        "PLEASE LOAD TRACES FIRST", "Please load traces first"}));
}

TEST_F(PickCommandsTest, PickParametersRepickWithThePageInFront)
{
    // All picks set to 7, so any repick shows as a change.
    for (int t = 1; t <= Traces().NTRACE; ++t)
        Traces().IBPICK(t) = 7;
    Traces().LPICKSAVED = kTrue32;
    // Field 1027 takes the pulse width, 5, and button 1 is OK.
    KitScriptQueue({"field 1036 103", "field 1027 5", "button 1"});
    RunCommand(state, kCmdPickParameters, ShotWindow());
    EXPECT_FLOAT_EQ(state.settings.simplePick.pulseWidth, 5.0f);
    EXPECT_EQ(Traces().IBPICK(2), 7) << "OK alone changes only the parameters";
    EXPECT_TRUE(IsTrue32(Traces().LPICKSAVED));

    // Button 1037 applies the parameters and repicks; the new picks match the box picker run with
    // its default settings.
    KitScriptQueue({"field 1036 105", "button 1037"});
    RunCommand(state, kCmdPickParameters, ShotWindow());
    for (int t = 1; t <= Traces().NTRACE; ++t)
        EXPECT_EQ(Traces().IBPICK(t), PickBx(Trace(t), 5, Traces().NSAMP, Traces().SAMPINT, BoxPickParams{}));
    EXPECT_FALSE(IsTrue32(Traces().LPICKSAVED));

    // With no traces loaded, even OK alone reports that picking needs traces.
    state.app.TracesLoaded = false;
    KitTranscriptClear();
    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdPickParameters, ShotWindow());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Cannot pick without traces loaded"});
}

TEST_F(PickCommandsTest, GuidedPickParametersShowTheWindowInMsOfThisRecord)
{
    // 4000 samples at 0.25 ms: 20 ms is 0.02 of the record.
    KitScriptQueue({"field 1331 20", "radio 1328", "button 1"});
    RunCommand(state, kCmdGuidedPickParameters, ShotWindow());
    // 20 ms over a 1000 ms record (4000 x 0.25 ms) is stored as the fraction 0.02.
    EXPECT_FLOAT_EQ(state.settings.guidedPick.TBefore, 0.02f);
    EXPECT_EQ(state.settings.guidedPick.IGuidePick, 2);
}

TEST_F(PickCommandsTest, TrainingFromTheShotWindowLeavesTheBestSetAndThePicks)
{
    // Picks made with one known simple-pick set: 0.03, 0.06 and a 5 ms pulse.
    for (int t = 1; t <= Traces().NTRACE; ++t)
        Traces().IBPICK(t) = SimplePick(Trace(t), Scale(t), 0.03f, 0.06f, SimplePulseSamples(5.0f, 0.25f));
    const std::vector<int> picks(Traces().IBPICK.data(), Traces().IBPICK.data() + Traces().NTRACE);
    // Each training parameter gets three values for the search; the set that made the picks need
    // not be one the search reaches, hence the check for one as good.
    state.settings.pickTraining.minimumIncrease = {0.01f, 0.05f, 0.01f};
    state.settings.pickTraining.spikeThreshold = {0.02f, 0.1f, 0.02f};
    state.settings.pickTraining.pulseWidth = {1.0f, 7.0f, 3.0f};
    KitScriptQueue({"button 1"});
    // kCmdOk sent to the shot window runs the training, with button 1 queued for it.
    RunCommand(state, kCmdOk, ShotWindow());
    const SimplePickParams& best = state.settings.simplePick;
    // Training leaves the picks as they were.
    EXPECT_EQ(std::vector<int>(Traces().IBPICK.data(), Traces().IBPICK.data() + Traces().NTRACE), picks);
    int matching = 0;
    const int w = SimplePulseSamples(best.pulseWidth, 0.25f);
    for (int t = 1; t <= Traces().NTRACE; ++t)
        matching +=
            SimplePick(Trace(t), Scale(t), best.minimumIncrease, best.spikeThreshold, w) == picks[t - 1];
    EXPECT_EQ(matching, Traces().NTRACE) << "the set that made the picks, or one as good";
    EXPECT_FALSE(state.SaveAnswer) << "not cancelled";
}

TEST_F(PickCommandsTest, ViewWaveletShowsTheWaveletUntilTheNextEvent)
{
    // Without a wavelet only the message appears.
    RunCommand(state, kCmdViewWavelet, ShotWindow());
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"Please select wavelet first"});

    SelectedWavelet& wavelet = state.shot.wavelet;
    wavelet.samples.assign(&Traces().TRACES(205, 4), &Traces().TRACES(245, 4));
    wavelet.dt = Traces().SAMPINT;
    wavelet.selected = true;
    KitTranscriptClear();
    KitRecordingStart();
    // A space key queued for the shot window is the event that ends the wavelet view.
    KitScriptQueue({"key 32 " + std::to_string(ShotWindow())});
    RunCommand(state, kCmdViewWavelet, ShotWindow());
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(KitEventsQueued(), 0) << "the one event that ends the view is taken";
    int firstFill = -1;
    // Takes the first Fill primitive recorded; its colour is checked next.
    for (const KitGrPrimitive& p : KitRecording())
        if (p.kind == KitGrKind::Fill) {
            firstFill = p.colour;
            break;
        }
    EXPECT_EQ(firstFill, 15) << "the wavelet's frame area, in white";
    EXPECT_GT(ShotWindow(), 0) << "the shot window stays";
    EXPECT_TRUE(state.app.TracesLoaded);
}

// The picking of one shot as a user does it, with the gestures not on main yet played by
// hand: the wavelet put into the selected wavelet, the guided line handed to GuidedPick.
class PickSessionTest : public PickCommandsTest {};

TEST_F(PickSessionTest, SimpleWaveletAndGuidedPicksReachTheSurvey)
{
    TraceRecord& r = Traces();
    RunCommand(state, kCmdSimplePick, ShotWindow());
    // Field 1025 takes 5.0, which is stored as 0.05 in minimumIncrease.
    KitScriptQueue({"field 1025 5.0", "button 1"});
    RunCommand(state, kCmdPickParameters, ShotWindow());
    EXPECT_FLOAT_EQ(state.settings.simplePick.minimumIncrease, 0.05f);

    SelectedWavelet& wavelet = state.shot.wavelet;
    // The same forty samples of trace 4 as before, with the trace's own sample interval.
    wavelet.samples.assign(&r.TRACES(205, 4), &r.TRACES(245, 4));
    wavelet.dt = r.SAMPINT;
    wavelet.selected = true;
    RunCommand(state, kCmdWaveletPick, ShotWindow());
    // Radio 1328 with both fields at 100 sets Hatherly picking in a 100 ms window, as the comment
    // below describes.
    KitScriptQueue({"radio 1328", "field 1331 100", "field 1332 100", "button 1"});
    RunCommand(state, kCmdGuidedPickParameters, ShotWindow());

    // What the pickers give on their own: wavelet picks, then Hatherly in a 100 ms window
    // around a line from trace 5 at 64.1 ms to trace 20 at 92.8 ms (their published picks).
    TraceRecord expected = r;
    std::vector<float> work;
    for (int t = 1; t <= r.NTRACE; ++t)
        expected.IBPICK(t) = WaveletOnset(Trace(t), wavelet.samples, state.settings.waveletPick, work) - 5;
    EXPECT_EQ(std::vector<int>(r.IBPICK.data(), r.IBPICK.data() + r.NTRACE),
              std::vector<int>(expected.IBPICK.data(), expected.IBPICK.data() + r.NTRACE));
    // The line in window units of the shot display (traces across, time down).
    const GraphFrame& f = state.shot.TRAXES;
    auto windowX = [&](float trace) {
        // Window x is page x plus the frame's x origin, times 1000: a page x of 2.0 with origin
        // 1.0 gives 3000.
        return static_cast<int>(std::lround((f.XORIG + WorldToPageX(trace, f)) * 1000.0f));
    };
    auto windowY = [&](float ms) {
        // Window y counts down from 10000: page y 4.0 with origin 0 gives 10000 - 5000 = 5000.
        return static_cast<int>(std::lround(10000.0f - (f.YORIG + WorldToPageY(ms, f)) * 1250.0f));
    };
    const GuideLine line{windowX(5), windowY(64.1f), windowX(20), windowY(92.8f)};
    const ShotDisplayAxes axes{IsTrue32(state.trparms.vertical), IsTrue32(state.trparms.byPosition)};
    const AutoPickSettings params{state.settings.simplePick, state.settings.hatherlyPick,
                                  state.settings.boxPick, state.settings.waveletPick};
    // The guided pick on the command's record must return 0; running it on the copy as well keeps
    // the copy equal to what the record should hold.
    ASSERT_EQ(GuidedPick(r, f, axes, line, state.settings.guidedPick, params, wavelet), 0);
    GuidedPick(expected, f, axes, line, state.settings.guidedPick, params, wavelet);
    int guided = 0;
    // Counts traces 5 to 20 whose pick no longer equals the wavelet onset.
    for (int t = 5; t <= 20; ++t)
        guided +=
            r.IBPICK(t) != WaveletOnset(Trace(t), wavelet.samples, state.settings.waveletPick, work) - 5;
    EXPECT_GT(guided, 4) << "traces of the line picked again by the Hatherly method";

    RunCommand(state, kCmdClose, ShotWindow()); // picks stored, window closed
    EXPECT_LE(ShotWindow(), 0);
    const SpreadShot& shot = state.project.spread.shots(1);
    int k = 0;
    // Only traces with a pick above 0 are stored, in trace order, so the k-th stored pick maps
    // back to trace t.
    for (int t = 1; t <= expected.NTRACE; ++t) {
        if (expected.IBPICK(t) <= 0)
            continue;
        ++k;
        ASSERT_LE(k, shot.pickCount);
        EXPECT_EQ(shot.MapLoc(k), t);
        // Time is the sample number times the interval plus the delay: pick 256 at 0.25 ms with no
        // delay gives 64 ms.
        EXPECT_FLOAT_EQ(shot.TRTIMES(k), expected.IBPICK(t) * expected.SAMPINT + expected.DELAY)
            << "trace " << t;
    }
    EXPECT_EQ(shot.pickCount, k);
}


// The shot window's drawn gestures, played by posted mouse events with their times.
class ShotGestureTest : public PickCommandsTest {
  protected:
    void Mouse(int type, int x, int y, std::int64_t time)
    {
        // Each event goes to the shot window with value1 set to 1 and the given time in ms.
        EventRecord event;
        event.win = ShotWindow();
        event.value1 = 1;
        event.x = x;
        event.y = y;
        event.time = time;
        HandleMouseEvent(state, type, event);
    }
    // Pressed at (x1, y1), held 250 ms, moved to (x2, y2) and released there.
    void Drag(int x1, int y1, int x2, int y2)
    {
        // Down at 1000, the midway move at 1250 after the 250 ms hold, the end move at 1300 and
        // the release at 1350.
        Mouse(MouseButDown, x1, y1, 1000);
        Mouse(MouseMove, (x1 + x2) / 2, (y1 + y2) / 2, 1250);
        Mouse(MouseMove, x2, y2, 1300);
        Mouse(MouseButUp, x2, y2, 1350);
    }
    int WindowX(float trace) const
    {
        const GraphFrame& f = state.shot.TRAXES;
        // The same page-to-window mapping as windowX in the session test.
        return static_cast<int>(std::lround((f.XORIG + WorldToPageX(trace, f)) * 1000.0f));
    }
    int WindowY(float ms) const
    {
        const GraphFrame& f = state.shot.TRAXES;
        return static_cast<int>(std::lround(10000.0f - (f.YORIG + WorldToPageY(ms, f)) * 1250.0f));
    }
};

TEST_F(ShotGestureTest, SelectWaveletCutsTheBoxedSamplesOfTheTraceUnderItsCentre)
{
    // Zoom and the pick window are turned on to see the mode switch both off and later restore
    // them.
    state.settings.view.LZOOM = true;
    state.settings.view.LPickWin = true;
    RunCommand(state, kCmdSelectWavelet, ShotWindow());
    ASSERT_EQ(ShownMessages().size(), 1u);
    // Starting the mode shows one message of 229 characters.
    EXPECT_EQ(ShownMessages()[0].size(), 229u) << ShownMessages()[0];
    EXPECT_FALSE(state.settings.view.LZOOM);
    EXPECT_FALSE(state.settings.view.LPickWin);
    EXPECT_FALSE(state.shot.wavelet.selected);

    // A box around 50 .. 60 ms of trace 4 (0.25 ms a sample, no delay: samples 200 .. 240).
    Drag(WindowX(3.8f), WindowY(50.0f), WindowX(4.2f), WindowY(60.0f));
    const SelectedWavelet& w = state.shot.wavelet;
    ASSERT_TRUE(w.selected);
    EXPECT_FALSE(SelectingWavelet(state));
    EXPECT_TRUE(state.settings.view.LZOOM) << "Zoom as it was before the mode";
    EXPECT_TRUE(state.settings.view.LPickWin);
    EXPECT_FLOAT_EQ(w.dt, Traces().SAMPINT);
    const TraceRecord& r = Traces();
    // The first sample index comes from the top of the box: (50 - DELAY) / SAMPINT, which is 200
    // with no delay.
    const int first = static_cast<int>(std::lround((50.0 - r.DELAY) / r.SAMPINT));
    // About 41 samples, 200 to 240 inclusive, allowing one either way for rounding at the box
    // edges.
    ASSERT_NEAR(static_cast<double>(w.samples.size()), 41.0, 1.0);
    double sum = 0;
    // The sum of the raw samples the wavelet was cut from, by which the front sample is divided.
    for (std::size_t k = 0; k < w.samples.size(); ++k)
        sum += r.TRACES(first + static_cast<int>(k), 4);
    EXPECT_NEAR(w.samples.front(), r.TRACES(first, 4) / sum, 1e-6 * std::fabs(r.TRACES(first, 4) / sum) + 1e-12)
        << "the first sample untapered, divided by the sum";
    EXPECT_NEAR(w.samples.back(), 0.0f, 1e-6f) << "tapered to nothing at the end";
}

TEST_F(ShotGestureTest, ALineDraggedAlongTheBreaksPicksTheTracesItSpans)
{
    // Hatherly in 100 ms windows, set the same way as in the session test.
    KitScriptQueue({"radio 1328", "field 1331 100", "field 1332 100", "button 1"});
    RunCommand(state, kCmdGuidedPickParameters, ShotWindow()); // Hatherly in 100 ms windows
    // The copy is taken before the drag, so the expected picks start from the same record.
    TraceRecord expected = Traces();
    // The image before the drag, to show that the drag leaves visible picks.
    const KitImage before = KitWindowImage(ShotWindow());

    const int x1 = WindowX(5.0f), y1 = WindowY(64.1f), x2 = WindowX(20.0f), y2 = WindowY(92.8f);
    Drag(x1, y1, x2, y2);
    // The release ends the rubber-band line.
    EXPECT_FALSE(state.rubberBand.shotLine);

    const ShotDisplayAxes axes{IsTrue32(state.trparms.vertical), IsTrue32(state.trparms.byPosition)};
    const AutoPickSettings params{state.settings.simplePick, state.settings.hatherlyPick, state.settings.boxPick,
                                  state.settings.waveletPick};
    // The expected picks come from calling GuidedPick with the same line the drag drew.
    GuidedPick(expected, state.shot.TRAXES, axes, GuideLine{x1, y1, x2, y2}, state.settings.guidedPick, params,
               state.shot.wavelet);
    int picked = 0;
    for (int t = 1; t <= expected.NTRACE; ++t) {
        EXPECT_EQ(Traces().IBPICK(t), expected.IBPICK(t)) << "trace " << t;
        picked += t >= 5 && t <= 20 && Traces().IBPICK(t) > 0;
    }
    EXPECT_GT(picked, 5);
    EXPECT_NE(KitWindowImage(ShotWindow()), before);
}

TEST_F(ShotGestureTest, ACommandDuringTheLineErasesItAndPicksNothing)
{
    // The image and the picks are kept to compare after the interrupted line.
    const KitImage before = KitWindowImage(ShotWindow());
    const TraceRecord unpicked = Traces();
    Mouse(MouseButDown, WindowX(5.0f), WindowY(60.0f), 1000);
    Mouse(MouseMove, WindowX(12.0f), WindowY(80.0f), 1250);
    // The move has started a rubber-band line.
    ASSERT_TRUE(state.rubberBand.shotLine);
    // Interrupting erases the line: the XOR line drawn a second time restores the window image.
    InterruptGesture(state, false);
    EXPECT_FALSE(state.rubberBand.shotLine);
    EXPECT_EQ(KitWindowImage(ShotWindow()), before) << "the line drawn twice is gone";
    // Releasing after the interrupt must pick nothing.
    Mouse(MouseButUp, WindowX(12.0f), WindowY(80.0f), 1300);
    for (int t = 1; t <= unpicked.NTRACE; ++t)
        EXPECT_EQ(Traces().IBPICK(t), unpicked.IBPICK(t));
}

} // namespace

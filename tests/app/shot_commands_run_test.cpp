// The shot window's commands as a user gives them: its trace edits, processing and view
// commands on a real SEG-2 shot (each from the same start, flags and samples checked),
// the two header editors with Flip Shot and Remove Traces in a run of the program, the
// header values Shot Headers gives outliving the shot window, and a SEG-Y shot opened
// in the program and exported as SEG-Y, read back sample for sample.
#include <gtest/gtest.h>

#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_program.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "survey/spread_storage.h"
#include "temp_folder.h"

#include "program_run.h"
#include "seg2_shot_spread.h"
#include "trace_file_read.h"
#include "transcript_lines.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kData = std::filesystem::path(KESTRAIL_TESTDATA);
const std::string kShot = (kData / "refrapy" / "field_example_02" / "1.dat").string();
const std::string kReminder = "If substantial changes have been made, please consider\\n"
                              "using Calculate/Estimate Model, Layer Assignments and Reciprocal Times again";

// The program started in process on a one-shot project of 1.dat, its shot window open
// with picks on traces 2 and 5, layers made and reciprocal times estimated.
class ShotCommands : public TempFolderTest {
  public:
    // Tests treat a value above zero as an open shot window and zero or below as closed, as the
    // checks after Pick Breaks and Cancel show.
    int Window() const { return state.settings.windows.shotWindow; }
    // Returns a reference into the state, so the fixture's pick writes land straight in the record
    // the commands work on.
    TraceRecord& Traces() { return state.shot.CurrentShotTraces; }

  protected:
    // Trace 5 carries the pick, at sample 100. Shift Data moves the trace up by exactly this many
    // samples, and Set Shot Delay subtracts kPick times the sample interval. For example, with an
    // interval of 0.125 ms a first break of 30 gives a delay of 30 - 12.5 = 17.5.
    static constexpr int kPicked = 5;
    static constexpr int kPick = 100;

    // The steps run in this order. The temporary folder comes first, and the start folder is kept
    // so TearDown can go back to it. The INI path is set before StartUp reads it. The kit is reset
    // before the program starts, and DataLoaded is set so Pick Breaks opens the window.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        startFolder = std::filesystem::current_path();
        ::setenv("KESTRAIL_INI", PathOf("Kestrail.INI").c_str(), 1);
        KitTestReset();
        // Starts the program state in process, after the kit reset and with the INI variable
        // already pointing into the temporary folder.
        StartUp(state);
        Spread& spread = state.project.spread;
        // A one-shot spread of 24 traces read from kShot, named FIELD.
        MakeSeg2ShotSpread(spread, {kShot}, 24, "FIELD");
        spread.stationSpacing = 5.0f;
        state.app.DataLoaded = true;
        // Pick Breaks with window 0 opens the shot window on shot 1.
        RunCommand(state, kCmdPickBreaks, 0);
        ASSERT_GT(Window(), 0);
        Traces().IBPICK(2) = 40;
        Traces().IBPICK(kPicked) = kPick;
        // Marks the picks as saved and sets both geometry flags, so a test can see which command
        // clears them.
        Traces().LPICKSAVED = kTrue32;
        spread.layersMade = true;
        spread.recipCubesInUse = true;
        // Taken once, from the record as read. The edit loop rereads the file for each case, so
        // this copy stays the reference for all of them.
        before = CopyOf(Traces());
    }
    void TearDown() override
    {
        // Resets the kit and restores the environment and folder before the temporary folder goes,
        // in the reverse order of SetUp.
        KitTestReset();
        ::unsetenv("KESTRAIL_INI");
        std::filesystem::current_path(startFolder);
        TempFolderTest::TearDown();
    }

    // Copies only the counts, sample interval, delay and the GEOLOC, IBPICK, TRACEMAX and TRACES
    // arrays, which are the fields the checks read. NTRACE and NSAMP are set first because
    // AllocTraceRecord sizes the arrays from them. Arrays are indexed from 1.
    static TraceRecord CopyOf(const TraceRecord& r)
    {
        TraceRecord copy;
        copy.NTRACE = r.NTRACE;
        copy.NSAMP = r.NSAMP;
        std::int32_t status = 0;
        // The status is not checked; a failed allocation would show up in the copy loops.
        AllocTraceRecord(copy, status);
        copy.SAMPINT = r.SAMPINT;
        copy.DELAY = r.DELAY;
        for (int t = 1; t <= r.NTRACE; ++t) {
            copy.GEOLOC(t) = r.GEOLOC(t);
            copy.IBPICK(t) = r.IBPICK(t);
            copy.TRACEMAX(t) = r.TRACEMAX(t);
            for (int j = 1; j <= r.NSAMP; ++j)
                copy.TRACES(j, t) = r.TRACES(j, t);
        }
        return copy;
    }

    MainState state;
    TraceRecord before;
    std::filesystem::path startFolder;
};

// A sample of the record as shown against one computed from the shot as read, to the
// precision of single-precision sums of terms of the size of scale.
void ExpectSample(float shown, double expected, double scale, const std::string& where)
{
    // The tolerance grows with scale. A scale of 1000 allows 0.01 + 0.0001, while a scale of 0
    // still allows 1e-4.
    ASSERT_NEAR(shown, expected, 1e-5 * scale + 1e-4) << where;
}

// Mean and least-squares slope over the sample number of trace t.
void MeanAndSlope(const TraceRecord& r, int t, double& mean, double& slope)
{
    // The x values are the sample numbers 1 to NSAMP. Sums are kept in double so single-precision
    // samples add without loss. For samples 1, 2, 3 the sums give sx=6, sy=6, sxx=14 and sxy=14,
    // so the mean is 2 and the slope is (42-36)/(42-36) = 1.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = r.NSAMP;
    for (int j = 1; j <= r.NSAMP; ++j) {
        sx += j;
        sy += r.TRACES(j, t);
        sxx += double(j) * j;
        sxy += double(j) * r.TRACES(j, t);
    }
    mean = sy / n;
    slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// One trace edit, its dialog answers, whether it should clear the geometry flags, and the check of
// its result.
struct EditCase {
    const char* name;
    int command;
    std::vector<std::string> answers; // dialog lines the command takes
    bool geometry;                    // clears layers made and reciprocal times
    // Called with the fixture's record from SetUp and the current record after the command.
    std::function<void(const TraceRecord& before, const TraceRecord& after)> samples;
};

TEST_F(ShotCommands, TraceEditsAndProcessingChangeSamplesPicksAndFlags)
{
    // Taken from the record as read, and captured by value for the delay, integral and derivative
    // checks.
    const float dt = before.SAMPINT;
    const std::vector<EditCase> cases = {
        {"Flip Shot",
         kCmdFlipShot,
         {},
         true,
         [](const TraceRecord& b, const TraceRecord& a) {
             // Positions are reversed end for end, so with 24 traces trace 1 takes trace 24's
             // position. Samples and the pick on trace 5 stay with their trace numbers.
             for (int t = 1; t <= b.NTRACE; ++t) {
                 EXPECT_EQ(a.GEOLOC(t), b.GEOLOC(b.NTRACE + 1 - t)) << t;
                 EXPECT_EQ(a.TRACES(7, t), b.TRACES(7, t)) << "samples stay with their trace";
             }
             EXPECT_EQ(a.IBPICK(kPicked), kPick);
         }},
        {"Reverse Trace Polarities",
         kCmdReverseTracePolarities,
         {},
         false,
         [](const TraceRecord& b, const TraceRecord& a) {
             // Only every 97th sample is checked. ASSERT leaves the lambda at the first mismatch.
             for (int t = 1; t <= b.NTRACE; ++t)
                 for (int j = 1; j <= b.NSAMP; j += 97)
                     ASSERT_EQ(a.TRACES(j, t), -b.TRACES(j, t)) << t << ", " << j;
         }},
        {"Remove Traces",
         kCmdRemoveTraces,
         {"field 1236 3", "field 1235 3", "field 1240 1", "field 1234 1", "button 1"},
         true,
         [](const TraceRecord& b, const TraceRecord& a) {
             // Trace 3 is dropped and the later traces move down one, so the pick made on trace 5
             // is now found on trace 4.
             ASSERT_EQ(a.NTRACE, b.NTRACE - 1);
             EXPECT_EQ(a.TRACES(9, 2), b.TRACES(9, 2));
             EXPECT_EQ(a.TRACES(9, 3), b.TRACES(9, 4)) << "trace 3 went";
             EXPECT_EQ(a.GEOLOC(3), b.GEOLOC(4));
             EXPECT_EQ(a.IBPICK(kPicked - 1), kPick);
         }},
        {"Shift Data",
         kCmdShiftData,
         {},
         true,
         [](const TraceRecord& b, const TraceRecord& a) {
             // The picked trace moves up by its pick: sample j takes old sample j+100. The bound
             // keeps j+kPick inside the trace, and the freed end is expected to hold zero.
             for (int j = 1; j <= b.NSAMP - kPick; j += 61)
                 ASSERT_EQ(a.TRACES(j, kPicked), b.TRACES(j + kPick, kPicked)) << j;
             EXPECT_EQ(a.TRACES(b.NSAMP, kPicked), 0.0f);
             EXPECT_EQ(a.TRACES(11, 1), b.TRACES(11, 1)) << "an unpicked trace stays";
             // Shift Data clears the pick it used and the record's picks flag.
             EXPECT_EQ(a.IBPICK(kPicked), 0);
             EXPECT_FALSE(IsTrue32(a.LPICKS));
         }},
        {"Kill Trace",
         kCmdKillTrace,
         {},
         false,
         [](const TraceRecord& b, const TraceRecord& a) {
             // Kill Trace acts on chosenTrace, which the loop sets to trace 5. The pick goes while
             // the samples and the pick on trace 2 stay.
             EXPECT_EQ(a.IBPICK(kPicked), 0);
             EXPECT_EQ(a.IBPICK(2), b.IBPICK(2));
             EXPECT_EQ(a.TRACES(11, kPicked), b.TRACES(11, kPicked));
         }},
        {"Flip Trace",
         kCmdFlipTrace,
         {},
         false,
         [](const TraceRecord& b, const TraceRecord& a) {
             // Only the chosen trace is negated; its neighbour, trace 4, keeps its sign.
             EXPECT_EQ(a.TRACES(11, kPicked), -b.TRACES(11, kPicked));
             EXPECT_EQ(a.TRACES(11, kPicked - 1), b.TRACES(11, kPicked - 1));
         }},
        {"Set Shot Delay from First Break",
         kCmdSetShotDelayFromFirstBreak,
         {"field 1062 30", "button 1"},
         false,
         [dt](const TraceRecord&, const TraceRecord& a) { EXPECT_FLOAT_EQ(a.DELAY, 30.0f - kPick * dt); }},
        {"Remove DC Level",
         kCmdRemoveDcLevel,
         {},
         false,
         [](const TraceRecord& b, const TraceRecord& a) {
             // Removing the DC level leaves a mean near zero. The difference between samples 50
             // and 10 is unchanged, so the level moved but the shape did not. The tolerances scale
             // with the trace's maximum before the edit.
             for (int t = 1; t <= b.NTRACE; ++t) {
                 double mean = 0, slope = 0;
                 MeanAndSlope(a, t, mean, slope);
                 EXPECT_NEAR(mean, 0.0, 1e-3 * (1 + b.TRACEMAX(t))) << t;
                 ExpectSample(a.TRACES(50, t) - a.TRACES(10, t), b.TRACES(50, t) - b.TRACES(10, t),
                              b.TRACEMAX(t), "shape");
             }
         }},
        {"Detrend",
         kCmdDetrend,
         {},
         false,
         [](const TraceRecord& b, const TraceRecord& a) {
             // Detrending must take out both the mean and the least-squares slope over sample
             // number.
             for (int t = 1; t <= b.NTRACE; ++t) {
                 double mean = 0, slope = 0;
                 MeanAndSlope(a, t, mean, slope);
                 EXPECT_NEAR(mean, 0.0, 1e-3 * (1 + b.TRACEMAX(t))) << t;
                 EXPECT_NEAR(slope, 0.0, 1e-5 * (1 + b.TRACEMAX(t))) << t;
             }
         }},
        {"Integrate",
         kCmdIntegrate,
         {},
         false,
         [dt](const TraceRecord& b, const TraceRecord& a) {
             // Checks every fifth trace (1, 6, 11, 16, 21) over the first 200 samples. Sample j is
             // expected to be dt times the running sum up to j, within a tolerance that grows with
             // the sum of magnitudes.
             for (int t = 1; t <= b.NTRACE; t += 5) {
                 EXPECT_EQ(a.TRACES(1, t), b.TRACES(1, t)) << "the first sample keeps its value";
                 // The running sum starts with the first sample.
                 double sum = b.TRACES(1, t), size = std::fabs(b.TRACES(1, t));
                 for (int j = 2; j <= 200; ++j) {
                     sum += b.TRACES(j, t);
                     size += std::fabs(b.TRACES(j, t));
                     ExpectSample(a.TRACES(j, t), dt * sum, dt * size, "integral at " + std::to_string(j));
                 }
             }
         }},
        {"Differentiate",
         kCmdDifferentiate,
         {},
         false,
         [dt](const TraceRecord& b, const TraceRecord& a) {
             // The first sample becomes zero. Every 37th later sample is the backward difference
             // divided by dt.
             for (int t = 1; t <= b.NTRACE; t += 5) {
                 EXPECT_EQ(a.TRACES(1, t), 0.0f);
                 for (int j = 2; j <= b.NSAMP; j += 37)
                     ExpectSample(a.TRACES(j, t), (double(b.TRACES(j, t)) - b.TRACES(j - 1, t)) / dt,
                                  b.TRACEMAX(t) / dt, "difference at " + std::to_string(j));
             }
         }},
    };
    // The cases run in sequence on one program state, so each one resets the window, picks and
    // flags to the SetUp start.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The shot read afresh for every case, from the same start.
        RunCommand(state, kCmdCancel, Window());
        ASSERT_LE(Window(), 0);
        Spread& spread = state.project.spread;
        RunCommand(state, kCmdPickBreaks, 0);
        ASSERT_GT(Window(), 0);
        Traces().IBPICK(2) = 40;
        Traces().IBPICK(kPicked) = kPick;
        Traces().LPICKSAVED = kTrue32;
        spread.layersMade = true;
        spread.recipCubesInUse = true;
        // The single-trace commands (Kill Trace, Flip Trace) act on this trace.
        state.shot.chosenTrace = kPicked;

        // Dialog answers are queued before the command so its dialog takes them in order. The list
        // is empty for commands with no dialog.
        KitScriptQueue(c.answers);
        RunCommand(state, c.command, Window());
        // Every trace edit marks the picks unsaved.
        EXPECT_FALSE(IsTrue32(Traces().LPICKSAVED)) << "Cancel would say the picks changed";
        // Only the geometry edits clear layersMade and recipCubesInUse; the others leave both
        // true.
        EXPECT_EQ(spread.layersMade, !c.geometry);
        EXPECT_EQ(spread.recipCubesInUse, !c.geometry);
        c.samples(before, Traces());
    }
}

// One display command and a check given the fixture, the state after the command and the trace
// frame before it.
struct ViewCase {
    const char* name;
    int command;
    // The fixture, the state after the command and the trace frame before it.
    std::function<void(ShotCommands&, MainState&, const GraphFrame&)> check;
};

// The view commands change how the shot is shown, never its samples or picks.
TEST_F(ShotCommands, ViewCommandsChangeOnlyTheDisplay)
{
    // The starting values are read once. The cases are not reset between runs, so each check
    // builds on the ones before it. Gain Down must return to the start after Gain Up. Contract
    // follows Enlarge: a half of 50 becomes 55, then 55 - 5 = 50.
    const float overlap = state.trparms.overlap;
    const int half = state.settings.view.NWindowBy2;
    const std::vector<ViewCase> cases = {
        {"Trace Gain Up", kCmdTraceGainUp,
         [overlap](ShotCommands&, MainState& s, const GraphFrame&) {
             // Trace Gain Up multiplies the overlap by 1.41414.
             EXPECT_FLOAT_EQ(s.trparms.overlap, overlap * 1.41414f);
         }},
        {"Trace Gain Down", kCmdTraceGainDown,
         [overlap](ShotCommands&, MainState& s, const GraphFrame&) {
             EXPECT_NEAR(s.trparms.overlap, overlap, 1e-5f);
         }},
        {"Gain by AGC", kCmdGainByAgc,
         [](ShotCommands&, MainState& s, const GraphFrame&) { EXPECT_EQ(s.trparms.gainMethod, 3); }},
        {"Gain by Global Max", kCmdGainByGlobalMax,
         [](ShotCommands&, MainState& s, const GraphFrame&) { EXPECT_EQ(s.trparms.gainMethod, 1); }},
        {"Gain by Trace Max", kCmdGainByTraceMax,
         [](ShotCommands&, MainState& s, const GraphFrame&) { EXPECT_EQ(s.trparms.gainMethod, 2); }},
        {"By Position", kCmdByPosition,
         [](ShotCommands& f, MainState& s, const GraphFrame&) {
             EXPECT_TRUE(IsTrue32(s.trparms.byPosition));
             // KitMenuItemState with 2 must read 1 for the chosen item and 0 for the other one.
             EXPECT_EQ(KitMenuItemState(f.Window(), kCmdByPosition, 2), 1);
             EXPECT_EQ(KitMenuItemState(f.Window(), kCmdByTraceNumber, 2), 0);
         }},
        {"By Trace Number", kCmdByTraceNumber,
         [](ShotCommands& f, MainState& s, const GraphFrame&) {
             EXPECT_FALSE(IsTrue32(s.trparms.byPosition));
             EXPECT_EQ(KitMenuItemState(f.Window(), kCmdByTraceNumber, 2), 1);
         }},
        {"Curves from Other Shots", kCmdCurvesFromOtherShots,
         [](ShotCommands&, MainState& s, const GraphFrame&) { EXPECT_TRUE(s.settings.view.LOtherTT); }},
        {"Pick Window", kCmdPickWindow,
         [](ShotCommands&, MainState& s, const GraphFrame&) { EXPECT_TRUE(s.settings.view.LPickWin); }},
        {"Enlarge Pick Window", kCmdEnlargePickWindow,
         [half](ShotCommands&, MainState& s, const GraphFrame&) {
             // Integer division: a half of 25 grows by 2, to 27.
             EXPECT_EQ(s.settings.view.NWindowBy2, half + half / 10);
         }},
        {"Contract Pick Window", kCmdContractPickWindow,
         [half](ShotCommands&, MainState& s, const GraphFrame&) {
             const int up = half + half / 10;
             EXPECT_EQ(s.settings.view.NWindowBy2, up - up / 10);
         }},
        {"Pick Window Gain Up", kCmdPickWindowGainUp,
         [](ShotCommands&, MainState& s, const GraphFrame&) {
             // Gain Up is expected to give 2.0, and the Down that follows it to give 1.0.
             EXPECT_FLOAT_EQ(s.settings.view.windowGain, 2.0f);
         }},
        {"Pick Window Gain Down", kCmdPickWindowGainDown,
         [](ShotCommands&, MainState& s, const GraphFrame&) {
             EXPECT_FLOAT_EQ(s.settings.view.windowGain, 1.0f);
         }},
        {"Pan Down", kCmdPanDown,
         [](ShotCommands&, MainState& s, const GraphFrame& prior) {
             const GraphFrame& f = s.shot.TRAXES;
             // A pan moves the start of the y axis by one full span, YSTEP times NYINT: down
             // subtracts it and up adds it.
             EXPECT_FLOAT_EQ(f.YSTART, prior.YSTART - f.YSTEP * static_cast<float>(f.NYINT));
         }},
        {"Pan Up", kCmdPanUp,
         [](ShotCommands&, MainState& s, const GraphFrame& prior) {
             const GraphFrame& f = s.shot.TRAXES;
             EXPECT_FLOAT_EQ(f.YSTART, prior.YSTART + f.YSTEP * static_cast<float>(f.NYINT));
         }},
        {"Zoom to Breaks", kCmdZoomToBreaks,
         [](ShotCommands&, MainState& s, const GraphFrame& prior) {
             const GraphFrame& f = s.shot.TRAXES;
             // Only the size of the time span is compared, since YSTEP may be negative.
             EXPECT_LT(std::fabs(f.YSTEP * static_cast<float>(f.NYINT)),
                       std::fabs(prior.YSTEP * static_cast<float>(prior.NYINT)))
                 << "the time axis closes in on the two picks";
         }},
    };
    // The pan and zoom checks read the y axis, so they need time on y.
    ASSERT_TRUE(IsTrue32(state.trparms.vertical)) << "time runs down the y axis";
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied before the command, since the frame in the state changes.
        const GraphFrame prior = state.shot.TRAXES;
        RunCommand(state, c.command, Window());
        c.check(*this, state, prior);
        // None of the view commands may touch the picks-saved flag, the layers, the trace count,
        // the pick or a sample.
        EXPECT_TRUE(IsTrue32(Traces().LPICKSAVED));
        EXPECT_TRUE(state.project.spread.layersMade);
        ASSERT_EQ(Traces().NTRACE, before.NTRACE);
        EXPECT_EQ(Traces().IBPICK(kPicked), kPick);
        EXPECT_EQ(Traces().TRACES(300, kPicked), before.TRACES(300, kPicked));
    }
}

// Runs the whole program on saved project files in the temporary folder and reads its saves back.
class ShotCommandsRun : public TempFolderTest {
  protected:
    // A saved project of shots 1.dat and 10.dat, numbered 1 and 2, with layers made.
    std::string TwoShotProject()
    {
        // A separate state that only builds and saves the project. EXPECT is used because the
        // function returns a value.
        MainState made;
        const std::string second = (kData / "refrapy" / "field_example_02" / "10.dat").string();
        MakeSeg2ShotSpread(made.project.spread, {kShot, second}, 24, "HEADERS");
        made.project.spread.stationSpacing = 5.0f;
        made.project.spread.layersMade = true;
        made.ProjectPath = PathOf("HEADERS.KVQ");
        EXPECT_EQ(RunProjectFile(made, "SAVE"), ProjectFileOutcome::Ok);
        return made.ProjectPath;
    }

    static Spread Reloaded(const std::string& project)
    {
        // Loaded into a fresh state, so only what was written to the file is seen. The spread is
        // moved out before the state goes.
        MainState loaded;
        loaded.ProjectPath = project;
        EXPECT_EQ(RunProjectFile(loaded, "LOAD"), ProjectFileOutcome::Ok);
        return std::move(loaded.project.spread);
    }
};

// Shot Headers steps through both shots and renumbers them; the shot window's Shot
// Header sets the delay; Flip Shot and Remove Traces change the geometry, and the SEG-Y
// export then holds exactly what the window shows. Layers were made, so each header
// edit reminds the user to estimate again, and after Flip Shot the OK does not.
TEST_F(ShotCommandsRun, HeaderEditorsFlipAndRemoveThroughTheProgram)
{
    // The project is saved first; the run then opens it and saves over it.
    const std::string project = TwoShotProject();
    const std::string out = PathOf("OUT.sgy");

    const ProgramOutcome run = RunProgram(
        dir.string(),
        {// Shot Headers: shot 1 becomes 71, Next Shot, shot 2 becomes 72, OK.
         "command 40132", "field 1102 71", "button 40058", "field 1102 72", "button 1",
         // The shot window on shot 1: its header's delay, then the geometry edits.
         "command 40091", "command 40045 1", "field 1100 12", "button 1", "command 40164 1",
         "command 40185 1", "field 1236 3", "field 1235 3", "field 1240 1", "field 1234 1", "button 1",
         // Export to SEG-Y in floating point.
         "command 40177 1", "file " + out, "radio 1169", "button 1", "command 40111 1", "command 40004",
         "command 40007"},
        {project});
    // The exit code must be 0. On failure the raw output is printed.
    ASSERT_EQ(run.code, 0) << run.raw;
    // The transcript must show dialog 198 twice and dialog 116 at least once.
    EXPECT_EQ(std::count(run.transcript.begin(), run.transcript.end(), "dialog 198 shown"), 2) << run.raw;
    EXPECT_TRUE(HasLine(run.transcript, "dialog 116 shown"));
    EXPECT_EQ(LinesStarting(run.transcript, "message Soldanet Library Message | If substantial").size(), 2u)
        << "after Shot Headers and Shot Header, not after OK once Flip Shot cleared the layers";

    // Reads the saved file again: the two shot numbers and the cleared layers flag.
    const Spread loaded = Reloaded(project);
    ASSERT_GE(loaded.shotCount, 2);
    EXPECT_EQ(loaded.shots(1).shotNumber, 71) << "kept through the shot window";
    EXPECT_EQ(loaded.shots(2).shotNumber, 72) << "stored by Shot Headers' OK";
    EXPECT_FALSE(loaded.layersMade);

    // The original shot and the exported file are read the same way for comparison.
    const TraceRecord shot = ReadWholeTraceFile(kShot);
    const TraceRecord exported = ReadWholeTraceFile(out);
    ASSERT_EQ(exported.NTRACE, shot.NTRACE - 1);
    ASSERT_EQ(exported.NSAMP, shot.NSAMP);
    // The 12 typed into the shot window's Shot Header.
    EXPECT_FLOAT_EQ(exported.DELAY, 12.0f);
    for (int t = 1; t <= exported.NTRACE; ++t) {
        // With 24 traces the export has 23: traces 1 and 2 map to themselves, and trace 3 onward
        // take source t+1. For example, trace 3 comes from trace 4, whose flipped position is the
        // original position of trace 24+1-4 = 21.
        const int source = t < 3 ? t : t + 1; // trace 3 removed
        // Flip Shot turned the positions end for end before trace 3 went.
        EXPECT_NEAR(exported.GEOLOC(t), shot.GEOLOC(shot.NTRACE + 1 - source), 0.01f) << t;
        for (int j = 1; j <= shot.NSAMP; ++j) {
            const float a = shot.TRACES(j, source);
            // IBM floating point keeps 21 bits of the fraction at least.
            ASSERT_NEAR(exported.TRACES(j, t), a, std::fabs(a) * 1e-6f) << t << ", " << j;
        }
    }
}

// What Shot Headers gave shot 1 (number 71, offline position 2.5) outlives the shot
// window whichever way the shot is stored back from it; only a number typed into the
// window's own Shot Header replaces it.
TEST_F(ShotCommandsRun, ShotHeadersValuesOutliveTheShotWindow)
{
    // The steps after the common Shot Headers edit, and the number shot 1 must keep.
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        int number;
    };
    const std::vector<Case> cases = {
        {"OK", {"command 40091", "command 40111 1"}, 71},
        {"Next Shot, then OK on shot 2", {"command 40091", "command 40058 1", "command 40111 1"}, 71},
        {"Shot Header's delay, OK",
         {"command 40091", "command 40045 1", "field 1100 12", "button 1", "command 40111 1"},
         71},
        {"Shot Header's number, OK",
         {"command 40091", "command 40045 1", "field 1102 73", "button 1", "command 40111 1"},
         73},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh project for each case, since each run saves over it.
        const std::string project = TwoShotProject();
        // Shot Headers gives shot 1 number 71 and 2.5 in field 1208, goes to Next Shot, gives shot
        // 2 number 72 and OKs. The case's steps and the two closing commands follow.
        std::vector<std::string> script = {"command 40132", "field 1102 71", "field 1208 2.5",
                                           "button 40058",  "field 1102 72", "button 1"};
        script.insert(script.end(), c.steps.begin(), c.steps.end());
        script.insert(script.end(), {"command 40004", "command 40007"});
        const ProgramOutcome run = RunProgram(dir.string(), script, {project});
        ASSERT_EQ(run.code, 0) << run.raw;

        const Spread loaded = Reloaded(project);
        ASSERT_GE(loaded.shotCount, 2);
        EXPECT_EQ(loaded.shots(1).shotNumber, c.number);
        // Both the shot's offline position and the file one are expected to hold 2.5.
        EXPECT_FLOAT_EQ(loaded.shots(1).shotOffline, 2.5f);
        EXPECT_FLOAT_EQ(loaded.shots(1).fileShotOffline, 2.5f);
        EXPECT_EQ(loaded.shots(2).shotNumber, 72);
    }
}

// A SEG-Y shot opens in the shot window; exported as SEG-Y in floating point it reads
// back with the same samples, bit for bit, as the file holds IBM floats too.
TEST_F(ShotCommandsRun, SegyShotOpensAndExportsTheSameSamples)
{
    // The SEG-Y file is put into a spread by MakeSeg2ShotSpread with 25 traces, then its trace
    // kind is switched to SEG-Y before the save.
    const std::string file = (kData / "segyio" / "small.sgy").string();
    MainState made;
    MakeSeg2ShotSpread(made.project.spread, {file}, 25, "SMALL");
    made.project.spread.shots(1).traceKind = kTraceSegy;
    made.project.spread.stationSpacing = 1.0f;
    made.ProjectPath = PathOf("SMALL.KVQ");
    ASSERT_EQ(RunProjectFile(made, "SAVE"), ProjectFileOutcome::Ok);
    const std::string out = PathOf("SMALL-OUT.sgy");

    // Opens the shot window, exports it to SEG-Y, OKs the window and exits, with "button 7" as the
    // last line of the script.
    const ProgramOutcome run = RunProgram(dir.string(),
                                          {"command 40091", "command 40177 1", "file " + out, "radio 1169",
                                           "button 1", "command 40111 1", "command 40007", "button 7"},
                                          {made.ProjectPath});
    ASSERT_EQ(run.code, 0) << run.raw;
    // The title must name the project, and the file dialog must record the export path.
    EXPECT_TRUE(HasLine(run.transcript, "title 1 Soldanet Seismic Refraction Interpretation [small]"))
        << run.raw;
    EXPECT_TRUE(HasLine(run.transcript, "file-dialog SEG-Y trace data file -> " + out));
    // Any message line would mean an error or warning during the run.
    EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;

    const TraceRecord shot = ReadWholeTraceFile(file);
    const TraceRecord exported = ReadWholeTraceFile(out);
    ASSERT_EQ(exported.NTRACE, 25);
    ASSERT_EQ(exported.NSAMP, 50);
    EXPECT_EQ(exported.SAMPINT, shot.SAMPINT);
    // Exact equality, sample for sample over all 25 traces of 50 samples.
    for (int t = 1; t <= 25; ++t)
        for (int j = 1; j <= 50; ++j)
            ASSERT_EQ(exported.TRACES(j, t), shot.TRACES(j, t)) << t << ", " << j;
}

} // namespace

// Create Spread and Append Data on the real SEG-2 records of tests/data: the survey the
// import makes and what the commands keep or reset of the project around it.
#include "shell/spread_import_commands.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "exchange/exchange_state.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "test_paths.h"
#include "views/display_modes.h"

#include "main_window_fixture.h"

namespace {

// Resolves a file name inside the field_example_02 records of the test data, so each test reads
// the same SEG-2 files and pick file.
std::string Record(const std::string& name)
{
    return TestDataPath("refrapy/field_example_02/" + name);
}

// The position list of the records' published pick file.
std::set<float> PublishedPositions()
{
    // A missing or unreadable file leaves points at 0 and returns an empty set, so the station
    // check below fails instead of reading past the end.
    std::ifstream in(Record("field_example_02.sgt"));
    int points = 0;
    std::string line;
    std::getline(in, line);
    std::istringstream(line) >> points;
    // The second line is read and dropped; only the point lines after it carry positions.
    std::getline(in, line);
    std::set<float> x;
    // The loop ends at the declared count or at the end of the file, whichever comes first; only
    // the first number on each line is kept, and the set collapses repeated positions, so only
    // membership can be checked.
    for (int i = 0; i < points && std::getline(in, line); ++i) {
        float value = 0;
        std::istringstream(line) >> value;
        x.insert(value);
    }
    return x;
}

// Starts from the loaded LINE1 survey and plants values that a fresh import must clear: a
// borehole, made layers, an RMS error of 3, two labels, a model body and the kModelGrmDepth
// display. Each test can then see what a command resets and what it keeps.
class SpreadImportCommands : public LoadedSurveyTest {
  protected:
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        ResetExchangeState();
        Spread& spread = state.project.spread;
        // A saved project skips the unsaved-changes prompt, so the scripts start with the import's
        // own dialogs; the prompt test clears this flag itself.
        spread.saved = true;
        // The borehole count of 1 is matched by arrays of extent 1, so the spread stays consistent
        // until a command clears it.
        spread.NBH = 1;
        spread.BHPOS.Allocate(1);
        spread.BHDEPTH.Allocate(1);
        spread.NUMBERBH.Allocate(1);
        spread.layersMade = true;
        spread.rmsError = 3;
        state.project.labels.LabelCount = 2;
        state.project.model.NBOD = 1;
        state.project.model.VBOD.Allocate(1);
        state.settings.view.IModelDisplay = kModelGrmDepth;
    }
    // The script must be queued before RunCommand, since the command's dialogs read their answers
    // from the queue as they open.
    void Create(const std::vector<std::string>& script)
    {
        KitScriptQueue(script);
        RunCommand(state, kCmdCreateSpread, 0);
    }
    std::vector<std::string> TraceScript() const
    {
        // Two radio choices and OK, then one file answer naming two records joined by '|'; records
        // 1.dat and 10.dat become shots 1 and 10.
        return {"radio 1209", "radio 1127", "button 1", "file " + Record("1.dat") + "|" + Record("10.dat")};
    }
};

} // namespace

TEST_F(SpreadImportCommands, CreateMakesTheSurveyFromTheRecords)
{
    EXPECT_TRUE(CommandBuilt(kCmdCreateSpread));
    EXPECT_TRUE(CommandBuilt(kCmdAppendDataToCurrentSpread));
    Create(TraceScript());
    ASSERT_EQ(state.MainStatus, 0);
    const Spread& spread = state.project.spread;
    // Two records give two shots of 24 picks each, and the survey takes the unsaved name "new *".
    ASSERT_EQ(spread.shotCount, 2);
    EXPECT_EQ(spread.pickCapacity, 24);
    EXPECT_EQ(spread.projectName, "new *");
    EXPECT_FALSE(spread.saved);
    for (int s = 1; s <= 2; ++s) {
        // The records bring traces only: no pick is present yet, and the calculation flag stays 0
        // for each shot.
        EXPECT_EQ(spread.shots(s).traceKind, kTraceSeg2);
        EXPECT_FALSE(spread.shots(s).picksPresent);
        EXPECT_EQ(spread.shots(s).pickCount, 24);
        EXPECT_EQ(spread.CALCFLAG(s), 0);
    }
    EXPECT_EQ(spread.shots(1).shotNumber, 1);
    EXPECT_EQ(spread.shots(2).shotNumber, 10);

    // Every station is a point of the published position list, with the guards after them.
    const LayeredModel& model = state.project.model;
    const std::set<float> published = PublishedPositions();
    ASSERT_EQ(model.NTOPO, 50); // the 48 receivers and the two shots
    for (int i = 1; i <= model.NTOPO; ++i)
        EXPECT_TRUE(published.contains(model.XTOPO(i))) << model.XTOPO(i);
    // The extent check keeps the four guard reads after the 50 stations inside the array; they
    // must be two +1e11 followed by two -1e11.
    ASSERT_GE(model.XTOPO.Extent(), model.NTOPO + 4);
    const float guards[4] = {1e11f, 1e11f, -1e11f, -1e11f};
    for (int g = 1; g <= 4; ++g)
        EXPECT_EQ(model.XTOPO(model.NTOPO + g), guards[g - 1]);

    // A new survey: nothing interpreted, no model bodies, no boreholes or labels.
    EXPECT_TRUE(state.app.DataLoaded);
    EXPECT_FALSE(spread.layersMade);
    EXPECT_EQ(spread.rmsError, 0.0f);
    EXPECT_EQ(spread.NBH, 0);
    EXPECT_EQ(state.project.labels.LabelCount, 0);
    EXPECT_EQ(model.NBOD, 0);
    // The survey is new, so the model is marked for rebuilding and the display falls back from
    // kModelGrmDepth to kModel2D.
    EXPECT_TRUE(state.RebuildModel);
    EXPECT_EQ(state.settings.view.IModelDisplay, kModel2D);
    EXPECT_EQ(KitWindowTitle(0), "Soldanet Seismic Refraction Interpretation [new *]");
    // The remembered travel-time zoom starts where the new project's frame starts.
    EXPECT_EQ(state.lastZoom.travelTime.XSTART, state.project.travelTimeFrame.XSTART);
}

TEST_F(SpreadImportCommands, UnsavedChangesAreOfferedFirstAndCancelKeepsTheSurvey)
{
    // An unsaved project makes Create Spread ask about saving before anything else.
    state.project.spread.saved = false;
    Create({"button 2"}); // Cancel in the save prompt
    // Cancel leaves the project name and the borehole from SetUp in place.
    EXPECT_EQ(state.project.spread.projectName, "LINE1");
    EXPECT_EQ(state.project.spread.NBH, 1);
    // No: the import goes on; a cancelled wizard page then changes nothing.
    Create({"button 7", "button 2"});
    // MainStatus -1 marks the cancelled command; the labels from SetUp survive, so nothing is
    // reset before the wizard completes.
    EXPECT_EQ(state.MainStatus, -1);
    EXPECT_EQ(state.project.spread.projectName, "LINE1");
    EXPECT_EQ(state.project.labels.LabelCount, 2);
}

TEST_F(SpreadImportCommands, AppendKeepsBoreholesAndLabels)
{
    // Append adds to the loaded survey rather than replacing it, so the new shot lands at index
    // before + 1.
    const int before = state.project.spread.shotCount;
    KitScriptQueue({"button 1", "file " + Record("10.dat")});
    RunCommand(state, kCmdAppendDataToCurrentSpread, 0);
    ASSERT_EQ(state.MainStatus, 0);
    const Spread& spread = state.project.spread;
    ASSERT_EQ(spread.shotCount, before + 1);
    EXPECT_EQ(spread.projectName, "LINE1");
    // The appended 10.dat record sits at inline 221.
    EXPECT_EQ(spread.shots(before + 1).shotInline, 221.0f);
    EXPECT_EQ(spread.NBH, 1);
    EXPECT_EQ(state.project.labels.LabelCount, 2);
    // Append keeps the project name, the boreholes and the labels, but still drops the model body
    // and the made layers planted in SetUp.
    EXPECT_EQ(state.project.model.NBOD, 0);
    EXPECT_FALSE(spread.layersMade);
}

TEST_F(SpreadImportCommands, FlatFileWithoutShotColumnKeepsTheShotLeftOfZero)
{
    Create(TraceScript());
    // The flat ASCII file is first written from the trace import, then read back by a second
    // Create.
    const std::string flat = (dir / "fe02.DAT").string();
    KitScriptQueue({"file " + flat, "radio 1314", "button 1"});
    RunCommand(state, kCmdDataAsFlatAsciiFile, 0);
    ASSERT_EQ(state.MainStatus, 0);
    // The first Create left the project unsaved; marking it saved keeps the second Create from
    // opening the save prompt, which the script does not answer.
    state.project.spread.saved = true;
    Create({"radio 1212", "button 1", "file " + flat, "field 1194 0", "field 1195 2", "field 1198 3",
            "field 1199 4", "radio 1314", "button 1"});
    ASSERT_EQ(state.MainStatus, 0);
    const Spread& spread = state.project.spread;
    ASSERT_EQ(spread.shotCount, 2);
    // The shot left of zero keeps its negative position -2.5 and a negative shot number, and the
    // project takes the file's name without its extension.
    EXPECT_EQ(spread.shots(1).shotInline, -2.5f);
    EXPECT_EQ(spread.shots(1).shotNumber, -250);
    EXPECT_EQ(spread.shots(2).pickCount, 24);
    EXPECT_EQ(spread.projectName, "fe02");
    EXPECT_EQ(KitWindowTitle(0), "Soldanet Seismic Refraction Interpretation [fe02]");
}

TEST_F(SpreadImportCommands, ShotWindowWritesItsTracesAsAnAsciiTable)
{
    Create(TraceScript());
    ASSERT_EQ(state.MainStatus, 0);
    // Picking breaks opens the shot window whose handle the export command then receives as its
    // argument.
    RunCommand(state, kCmdPickBreaks, 0);
    const int window = state.settings.windows.shotWindow;
    ASSERT_GT(window, 0);
    EXPECT_TRUE(CommandBuilt(kCmdExportToAscii));

    // An existing file stays as it was when the table is cancelled.
    const std::string table = (dir / "shot1.DAT").string();
    // A known first line lets the test show that a cancelled export leaves the file untouched.
    std::ofstream(table) << "old\n";
    KitScriptQueue({"file " + table, "button 2"});
    RunCommand(state, kCmdExportToAscii, window);
    EXPECT_EQ(state.MainStatus, -1);
    std::ifstream old(table);
    std::string line;
    std::getline(old, line);
    EXPECT_EQ(line, "old");

    // This time the choices and OK go through, and the transcript must show the file dialog's
    // title with the chosen path.
    KitScriptQueue({"file " + table, "radio 1261", "check 1265 1", "check 1266 1", "button 1"});
    RunCommand(state, kCmdExportToAscii, window);
    ASSERT_EQ(state.MainStatus, 0);
    const auto& shown = KitTranscriptLines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "file-dialog ASCII trace data file -> " + table),
              shown.end());
    std::ifstream in(table);
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);)
        lines.push_back(text);
    // Each column is 13 characters wide, with the sample time first: lines[2] starts at time 0.25
    // with the first trace's value, and lines[3] and lines[4] hold that trace's next two samples.
    ASSERT_EQ(lines.size(), 4002u); // labels, positions and 4000 samples
    EXPECT_EQ(lines[0].substr(0, 13), "        TIMES");
    EXPECT_EQ(lines[2].substr(0, 26), "  2.50000E-01 -2.20743E+03");
    EXPECT_EQ(lines[3].substr(13, 13), " -1.92012E+03");
    EXPECT_EQ(lines[4].substr(13, 13), " -1.19880E+03");
}

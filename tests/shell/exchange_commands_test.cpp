// The exchange-file commands on the synthetic survey: what each one changes of the
// project beside the file.
#include "shell/exchange_commands.h"

#include <fstream>
#include <string>

#include "exchange/exchange_state.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"

#include "main_window_fixture.h"

namespace {

// Builds on the loaded synthetic survey with the exchange state reset and the spread marked saved,
// so each test can see whether a command clears the saved flag; Write puts the given text into the
// test folder byte for byte and returns its path, ready to be queued as a file-dialog answer.
class ExchangeCommands : public LoadedSurveyTest {
  protected:
    void SetUp() override
    {
        LoadedSurveyTest::SetUp();
        ResetExchangeState();
        state.project.spread.saved = true;
    }
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

} // namespace

TEST_F(ExchangeCommands, GrmExportWritesEveryShotAndChangesNothing)
{
    // Each exchange command has to be in the command table before running it through RunCommand
    // means anything.
    for (int command : {kCmdDataAsGrmFile, kCmdSyntheticsAsGrmFile, kCmdImportTopography, kCmdAppendTopography,
                        kCmdImportBoreholeData, kCmdImportMenu})
        EXPECT_TRUE(CommandBuilt(command)) << command;
    const std::string path = (dir / "a.GRM").string();
    KitQueueAnswer("file", path);
    RunCommand(state, kCmdDataAsGrmFile, 0);
    EXPECT_EQ(state.MainStatus, 0);
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // The GRM file is expected to hold six lines besides the shots, and each shot adds three lines
    // plus one per pick; for example, a shot with 10 picks adds 13 lines.
    int expected = 6;
    for (int s = 1; s <= state.project.spread.shotCount; ++s)
        expected += state.project.spread.shots(s).pickCount + 3;
    EXPECT_EQ(lines, expected);
    // An export only writes a file, so the project stays saved.
    EXPECT_TRUE(state.project.spread.saved);

    // Synthetic times before any forward calculation: a message and no file.
    for (int s = 1; s <= state.project.spread.shotCount; ++s)
        state.project.spread.CALCFLAG(s) = 0;
    KitTranscriptClear();
    RunCommand(state, kCmdSyntheticsAsGrmFile, 0);
    EXPECT_EQ(state.MainStatus, -1);
    EXPECT_EQ(KitTranscriptLines().back(),
              "message Soldanet Library Message | Sythetic data not valid. Please do forward model");
    // A nonzero flag on the first shot alone, with every other shot still at zero, is enough for
    // the synthetics export to go ahead.
    state.project.spread.CALCFLAG(1) = -1;
    KitQueueAnswer("file", (dir / "s.GRM").string());
    RunCommand(state, kCmdSyntheticsAsGrmFile, 0);
    EXPECT_EQ(state.MainStatus, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "s.GRM"));
}

TEST_F(ExchangeCommands, TrimmedExportFitsTheGraphsAgainOnlyAfterAnExport)
{
    EXPECT_TRUE(CommandBuilt(kCmdTrimmedDataForGrm));
    Spread& spread = state.project.spread;
    spread.shots(1).hidden = true;
    GraphFrame& frame = state.project.travelTimeFrame;
    // A marker value that only changes if the graph frame is fitted again, which the cancelled run
    // must not do and the finished export must do.
    frame.XSTART = 12345;
    KitScriptQueue({"button 2"});
    // The second button cancels the dialog, giving status -1 with no file asked for.
    RunCommand(state, kCmdTrimmedDataForGrm, 0);
    EXPECT_EQ(state.MainStatus, -1);
    EXPECT_EQ(frame.XSTART, 12345);

    const std::string path = (dir / "t.GRM").string();
    // The two scripted field entries are made before OK, and the file answer is queued for the
    // save dialog that follows.
    KitScriptQueue({"field 1378 -1000", "field 1377 100000", "button 1"});
    KitQueueAnswer("file", path);
    RunCommand(state, kCmdTrimmedDataForGrm, 0);
    EXPECT_EQ(state.MainStatus, 0);
    EXPECT_NE(frame.XSTART, 12345);
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // The written file is expected to hold one shot block, sized by the first shot's pick count.
    EXPECT_EQ(lines, 6 + spread.shots(1).pickCount + 3);
}

TEST_F(ExchangeCommands, ImportsClearTheSavedFlagOnlyWhenTheyChangeData)
{
    // Cancelled: nothing changes.
    KitQueueAnswer("file", "cancel");
    RunCommand(state, kCmdAppendTopography, 0);
    EXPECT_TRUE(state.project.spread.saved);

    // X is read from column 1 and elevation from column 2, so the two lines "0 50" and "500 60"
    // give two topography points.
    state.settings.importColumns.xTopoColumn = 1;
    state.settings.importColumns.zTopoColumn = 2;
    KitQueueAnswer("file", Write("t.TXT", "0 50\n500 60\n"));
    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdImportTopography, 0);
    EXPECT_EQ(state.MainStatus, 0);
    EXPECT_EQ(state.project.model.NTOPO, 2);
    EXPECT_FALSE(state.project.spread.saved);

    state.project.spread.saved = true;
    KitQueueAnswer("file", Write("t2.TXT", "250 55\n"));
    KitScriptQueue({"button 1"});
    // Appending adds the single point at 250 to the two already there, giving three.
    RunCommand(state, kCmdAppendTopography, 0);
    EXPECT_EQ(state.project.model.NTOPO, 3);
    EXPECT_FALSE(state.project.spread.saved);

    state.project.spread.saved = true;
    // The borehole lines come with position 30 first, yet BHPOS(1) is expected to be 10, so the
    // import stores boreholes ordered by position.
    KitQueueAnswer("file", Write("w.TXT", "30 2 7.5\n10 1 2.5\n"));
    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdImportBoreholeData, 0);
    ASSERT_EQ(state.project.spread.NBH, 2);
    EXPECT_EQ(state.project.spread.BHPOS(1), 10);
    EXPECT_FALSE(state.project.spread.saved);

    state.project.spread.saved = true;
    // A file with no readable numbers is a read that finds no boreholes; the test requires that
    // the two boreholes already present and the saved flag both stay.
    KitQueueAnswer("file", Write("w.TXT", "no numbers\n"));
    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdImportBoreholeData, 0);
    EXPECT_EQ(state.project.spread.NBH, 2) << "a read without boreholes keeps them";
    EXPECT_TRUE(state.project.spread.saved);
}

TEST_F(ExchangeCommands, AutoCadScriptIsWrittenFromTheSection)
{
    EXPECT_TRUE(CommandBuilt(kCmdResultsAsAutoCadScrFile));
    const std::string path = (dir / "a.SCR").string();
    KitQueueAnswer("file", path);
    // Status starts at 0, so the check afterwards shows that the command set no failure.
    state.MainStatus = 0;
    RunCommand(state, kCmdResultsAsAutoCadScrFile, 0);
    EXPECT_EQ(state.MainStatus, 0);
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "plinegen");
    EXPECT_TRUE(state.project.spread.saved);
}

TEST_F(ExchangeCommands, XyzResultsFollowTheChosenColumns)
{
    EXPECT_TRUE(CommandBuilt(kCmdResultsAsXyzFile));
    const std::string path = (dir / "r.XYZ").string();
    // With the scripted choices, map coordinates end up off, so the header is expected to name
    // stations and not east coordinates.
    KitScriptQueue({"check 1260 0", "radio 1307", "button 1"});
    KitQueueAnswer("file", path);
    state.MainStatus = 0;
    RunCommand(state, kCmdResultsAsXyzFile, 0);
    EXPECT_EQ(state.MainStatus, 0);
    EXPECT_EQ(state.settings.view.IAngle, 2) << "the line mode is kept with the settings";
    EXPECT_FALSE(state.xyzExport.mapCoordinates);
    std::ifstream in(path);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header.find("EAST"), std::string::npos);
    EXPECT_NE(header.find("STATION"), std::string::npos);

    // Cancelled: no file dialog, no status.
    KitScriptQueue({"button 2"});
    RunCommand(state, kCmdResultsAsXyzFile, 0);
    // Status is still 0 from the run above, so the cancel is seen to set no status at all.
    EXPECT_EQ(state.MainStatus, 0);
}

TEST_F(ExchangeCommands, FlatExportWritesEveryPickAndRefusesUncalculatedSynthetics)
{
    const Spread& spread = state.project.spread;
    const std::string path = (dir / "f.DAT").string();
    KitQueueAnswer("file", path);
    KitScriptQueue({"button 1"});
    RunCommand(state, kCmdDataAsFlatAsciiFile, 0);
    EXPECT_EQ(state.MainStatus, 0);
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // The flat file has one header line and then one line per pick across all shots.
    int expected = 1;
    for (int s = 1; s <= spread.shotCount; ++s)
        expected += spread.shots(s).pickCount;
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(spread.saved);

    for (int s = 1; s <= spread.shotCount; ++s)
        state.project.spread.CALCFLAG(s) = 0;
    const std::string synthetic = (dir / "s.DAT").string();
    KitQueueAnswer("file", synthetic);
    RunCommand(state, kCmdSyntheticsAsFlatAsciiFile, 0);
    EXPECT_EQ(state.MainStatus, -1);
    // The refusal comes before any file is written.
    EXPECT_FALSE(std::filesystem::exists(synthetic));
    EXPECT_EQ(KitTranscriptLines().back(),
              "message Soldanet Library Message | Sythetic data not valid. Please do forward model");
}

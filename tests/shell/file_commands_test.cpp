// File > Open, Save, Save As and Exit on a started main window: what they keep, what
// they change, and that nothing unsaved is lost on the way.
#include "shell/file_commands.h"

#include "kit/kit_testing.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"

#include "main_window_fixture.h"
#include "synthetic_survey.h"

#include <filesystem>

namespace {

constexpr char kTitle[] = "Soldanet Seismic Refraction Interpretation [";

class FileCommands : public MainWindowTest {
  protected:
    // A loaded survey with unsaved changes.
    void LoadSurvey(const std::string& name)
    {
        MakeSyntheticSurvey(state.project.spread, name);
        state.app.DataLoaded = true;
    }

    // A project file on disk, written by the program's own writer.
    std::string SavedProject(const std::string& name)
    {
        MainState other;
        MakeSyntheticSurvey(other.project.spread, name);
        EXPECT_EQ(RunProjectFile(other, "SAVE"), ProjectFileOutcome::Ok);
        return (dir / (name + ".KVQ")).string();
    }
};

} // namespace

TEST_F(FileCommands, OpenLoadsTheChosenProject)
{
    const std::string path = SavedProject("LINE2");
    KitQueueAnswer("file", path);
    OpenProject(state);
    EXPECT_TRUE(state.app.DataLoaded);
    EXPECT_EQ(state.project.spread.shotCount, 5);
    EXPECT_TRUE(state.project.spread.saved);
    EXPECT_EQ(state.ProjectPath, path);
    EXPECT_EQ(KitWindowTitle(0), std::string(kTitle) + "LINE2]");
}

// A cancelled dialog or a file that is no project leaves the loaded survey as it was.
TEST_F(FileCommands, OpenThatLoadsNothingKeepsTheProject)
{
    std::ofstream(dir / "notes.KVQ") << "field notes, not a project";
    for (const std::string& answer : {std::string("cancel"), (dir / "notes.KVQ").string()}) {
        SCOPED_TRACE(answer);
        LoadSurvey("LINE1");
        state.project.spread.saved = true;
        KitQueueAnswer("file", answer);
        OpenProject(state);
        EXPECT_TRUE(state.app.DataLoaded);
        EXPECT_EQ(state.project.spread.projectName, "LINE1");
        EXPECT_EQ(state.project.spread.shotCount, 5);
    }
}

// A project file that fails to load part-way changes nothing: same project, same title,
// same modified state, and the survey that was not fully read is never drawn.
TEST_F(FileCommands, FailedOpenChangesNothing)
{
    const std::string good = SavedProject("LINE2");
    std::string bytes = Contents(good);
    bytes.resize(bytes.size() - 30); // cut inside the last frame block
    std::ofstream(dir / "CUT.KVQ", std::ios::binary) << bytes;
    LoadSurvey("LINE1");
    state.project.spread.shots(1).pickCount = 3; // an unsaved change
    SetMainTitle(state);
    const std::string title = KitWindowTitle(0);
    state.ProjectPath = "/somewhere/LINE1.KVQ";
    KitScriptQueue({"button 7"}); // do not save the changes
    KitQueueAnswer("file", (dir / "CUT.KVQ").string());
    OpenProject(state);
    EXPECT_TRUE(state.app.DataLoaded);
    EXPECT_EQ(state.project.spread.projectName, "LINE1");
    EXPECT_EQ(state.project.spread.shotCount, 5);
    EXPECT_EQ(state.project.spread.shots(1).pickCount, 3);
    EXPECT_FALSE(state.project.spread.saved);
    EXPECT_EQ(state.ProjectPath, "/somewhere/LINE1.KVQ");
    EXPECT_EQ(KitWindowTitle(0), title);
}

TEST_F(FileCommands, OpenCancelledInTheSavePromptKeepsTheProject)
{
    LoadSurvey("LINE1");
    KitScriptQueue({"button 2"}); // Cancel
    OpenProject(state);
    EXPECT_EQ(state.project.spread.projectName, "LINE1");
    EXPECT_FALSE(state.project.spread.saved);
}

TEST_F(FileCommands, SaveMarksTheProjectSavedOnlyWhenWritten)
{
    LoadSurvey("new *");
    KitQueueAnswer("file", "cancel");
    SaveProject(state);
    EXPECT_FALSE(state.project.spread.saved) << "a new spread not named is not saved";

    KitQueueAnswer("file", (dir / "LINE5.KVQ").string());
    SaveProject(state);
    EXPECT_TRUE(state.project.spread.saved);
    EXPECT_TRUE(std::filesystem::exists(dir / "LINE5.KVQ"));
    EXPECT_EQ(KitWindowTitle(0), std::string(kTitle) + "LINE5]");
}

TEST_F(FileCommands, SaveAsCancelledLeavesTheProjectUnsaved)
{
    LoadSurvey("LINE1");
    KitQueueAnswer("file", "cancel");
    SaveProjectAs(state);
    EXPECT_FALSE(state.project.spread.saved);

    KitQueueAnswer("file", (dir / "COPY.KVQ").string());
    SaveProjectAs(state);
    EXPECT_TRUE(state.project.spread.saved);
    EXPECT_EQ(state.project.spread.projectName, "COPY");
}

TEST_F(FileCommands, SaveWithoutSurveySaysSo)
{
    SaveProject(state);
    EXPECT_FALSE(KitTranscriptLines().empty());
    EXPECT_NE(KitTranscriptLines().back().find("PLEASE LOAD TRAVEL TIME DATA FIRST"), std::string::npos);
}

TEST_F(FileCommands, ExitWithUnsavedChanges)
{
    struct Case {
        const char* button; // of the save question: 6 Yes, 7 No, 2 Cancel
        const char* file;   // for the save that Yes starts; empty: none asked
        bool ends;
        const char* why;
    };
    for (const Case& c : {Case{"button 2", "", false, "Cancel keeps the program running"},
                          Case{"button 6", "cancel", false, "a save that did not happen keeps it running"},
                          Case{"button 7", "", true, "No ends it without saving"},
                          Case{"button 6", "SAVED.KVQ", true, "Yes saves, then ends it"}}) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove(iniPath);
        LoadSurvey("new *");
        state.running = true;
        KitScriptQueue({c.button});
        if (*c.file)
            KitQueueAnswer("file", std::string(c.file) == "cancel" ? c.file : (dir / c.file).string());
        ExitCommand(state);
        EXPECT_EQ(!state.running, c.ends);
        EXPECT_EQ(std::filesystem::exists(iniPath), c.ends) << "settings are written once, at the end";
        if (c.ends) {
            KitTestReset();
            StartUp(state);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "SAVED.KVQ"));
}

TEST(TrimmedDataRule, NeedsMoreThanFiftyShotsAndPicksAndFewerPicks)
{
    struct Case {
        int shots;
        int picks;
        bool offered;
    };
    for (const Case& c : {Case{60, 60, true}, Case{60, 80, false}, Case{51, 60, true}, Case{50, 40, false},
                          Case{60, 50, false}}) {
        MainState state;
        state.app.DataLoaded = true;
        state.project.spread.shotCount = c.shots;
        state.project.spread.pickCapacity = c.picks;
        ApplyTrimmedDataRule(state);
        EXPECT_EQ(state.app.TrimmedDataEnabled, c.offered) << c.shots << " shots, " << c.picks << " picks";
    }
}

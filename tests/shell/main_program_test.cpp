// The main window as start-up leaves it: title, menu bar, toolbar and the states of the
// commands.
#include <gtest/gtest.h>

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/main_program.h"
#include "shell/menu_states.h"

#include "settings_fixture.h"
#include "shell/project_steps.h"
#include "synthetic_survey.h"

#include <algorithm>
#include <filesystem>

using MainProgramStartUp = SettingsFileTest;

TEST_F(MainProgramStartUp, WithoutSettingsTheWindowTakesItsShareOfTheScreen)
{
    // Resets the kit's recorded state so nothing from an earlier test shows, then sets the screen
    // size that start-up places the window against.
    KitTestReset();
    KitSetScreenSize(1920, 1080);
    MainState state;
    StartUp(state);
    EXPECT_EQ(KitCurrentWindow(), 0);
    EXPECT_EQ(KitWindowTitle(0), "Soldanet Limited Seismic Refraction Interpretation");
    // With no settings entries the window is placed from the screen: 96 is 5% and 1152 is 60% of
    // the 1920 pixel width.
    EXPECT_EQ(state.settings.windows.main.x, 96);
    EXPECT_EQ(state.settings.windows.main.width, 1152);
    EXPECT_FALSE(state.app.DataLoaded);
    // Exit is on the menu bar only; Open works without a survey, Save needs one.
    EXPECT_EQ(KitMenuItemState(0, kCmdExit, 1), 1);
    // -1 means Exit has no toolbar button at all, while 0 from the menu reads as a greyed item, as
    // for Save below.
    EXPECT_EQ(KitToolbarButtonState(0, kCmdExit, 1), -1);
    EXPECT_EQ(KitMenuItemState(0, kCmdOpen, 1), 1);
    EXPECT_EQ(KitMenuItemState(0, kCmdSave, 1), 0);
    // Survey commands stay greyed until DataLoaded turns true.
    EXPECT_EQ(KitMenuItemState(0, kCmdViewMenu, 1), 0) << "View";
    EXPECT_EQ(KitMenuItemState(0, kCmdTrimmedDataForGrm, 1), 0) << "Trimmed Data";
    // Puts the screen size back to 0 by 0 before the reset, so later tests do not inherit 1920 by
    // 1080.
    KitSetScreenSize(0, 0);
    KitTestReset();
}

TEST_F(MainProgramStartUp, StoredStateOutsideNormalAndMaximisedOpensNormal)
{
    // Stored states 0 and 3 both come back as state 1, while the stored position is still read, as
    // the Window X of 50 shows.
    for (const char* stored : {"Window State=    0\n", "Window State=    3\n"}) {
        KitTestReset();
        WriteIni(std::string("[Windows]\nDialog X=  343\nDialog Y=  189\nWindow X=   50\nWindow Y=   40\n"
                             "Window W=  700\nWindow H=  500\n") +
                 stored);
        MainState state;
        StartUp(state);
        EXPECT_EQ(state.settings.windows.main.state, 1) << stored;
        EXPECT_EQ(state.settings.windows.main.x, 50) << stored;
    }
    KitTestReset();
}

// A window size of 100000 from the settings file opens a window the size of the screen.
TEST_F(MainProgramStartUp, HugeStoredWindowOpensAtMostTheScreen)
{
    KitTestReset();
    KitSetScreenSize(1280, 1024);
    // Width 100000 and height -100000 are both out of range; the checks need the opened size held
    // within 1280 by 1024 and the negative height to end up positive.
    WriteIni("[Windows]\nDialog X=  343\nDialog Y=  189\nWindow X=    0\nWindow Y=    0\n"
             "Window W=100000\nWindow H=-100000\nWindow State=    1\n");
    MainState state;
    StartUp(state);
    EXPECT_LE(state.settings.windows.main.width, 1280);
    EXPECT_LE(state.settings.windows.main.height, 1024);
    EXPECT_GT(state.settings.windows.main.height, 0);
    KitSetScreenSize(0, 0);
    KitTestReset();
}

// The last project reopens from its full path, whatever the current folder; a project that
// is gone leaves the program empty, with the message that says so.
TEST_F(MainProgramStartUp, LastProjectReopensFromItsFullPath)
{
    // A folder whose name has a space and a non-ASCII letter, below the test folder, so the reopen
    // must go by the stored full path.
    const std::filesystem::path elsewhere = dir / "survey lines" / "Linie Süd";
    std::filesystem::create_directories(elsewhere);
    {
        MainState other;
        // The name is longer than 32 bytes, so the title checked below shows it cut.
        MakeSyntheticSurvey(other.project.spread, "a name longer than thirty-two bytes");
        other.ProjectPath = (elsewhere / "a name longer than thirty-two bytes.kvq").string();
        ASSERT_EQ(RunProjectFile(other, "SAVE"), ProjectFileOutcome::Ok);
        // SAVE writes to ProjectPath and records it as the last file written.
        EXPECT_EQ(other.lastFileWritten, other.ProjectPath);
    }
    // First with the file in place, then after deleting it; each pass starts up afresh from a
    // settings file holding only the Last File entry.
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "present" : "gone");
        if (!present)
            std::filesystem::remove(elsewhere / "a name longer than thirty-two bytes.kvq");
        KitTestReset();
        WriteIni("[Files]\nLast File=" + (elsewhere / "a name longer than thirty-two bytes.kvq").string() +
                 "\n");
        MainState state;
        StartUp(state);
        EXPECT_EQ(state.app.DataLoaded, present);
        // The synthetic survey has 5 shots; a failed reopen leaves none.
        EXPECT_EQ(state.project.spread.shotCount, present ? 5 : 0);
        if (present) {
            // Loaded, the title drops the empty-window wording and shows the project name in
            // brackets, cut to its first 32 bytes.
            EXPECT_EQ(KitWindowTitle(0),
                      "Soldanet Seismic Refraction Interpretation [a name longer than thirty-two by]");
        } else {
            EXPECT_EQ(KitWindowTitle(0), "Soldanet Limited Seismic Refraction Interpretation");
            // The missing file is reported through the transcript, and nothing is loaded.
            const auto lines = KitTranscriptLines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
                return l.find("CANNOT FIND FILE: ") != std::string::npos;
            }));
        }
    }
    KitTestReset();
}

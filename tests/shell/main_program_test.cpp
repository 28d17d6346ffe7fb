// The main window as start-up leaves it: title, menu bar, toolbar and the states of the
// commands.
#include <gtest/gtest.h>

#include "kit/kit_testing.h"
#include "shell/main_program.h"
#include "shell/menu_states.h"

#include "settings_fixture.h"

using MainProgramStartUp = SettingsFileTest;

TEST_F(MainProgramStartUp, WithoutSettingsTheWindowTakesItsShareOfTheScreen)
{
    KitTestReset();
    KitSetScreenSize(1920, 1080);
    MainState state;
    StartUp(state);
    EXPECT_EQ(KitCurrentWindow(), 0);
    EXPECT_EQ(KitWindowTitle(0), "Soldanet Limited Seismic Refraction Interpretation");
    EXPECT_EQ(state.settings.windows.main.x, 96);
    EXPECT_EQ(state.settings.windows.main.width, 1152);
    EXPECT_FALSE(state.app.DataLoaded);
    // Exit is on the menu bar only; Open works without a survey, Save needs one.
    EXPECT_EQ(KitMenuItemState(0, 40007, 1), 1);
    EXPECT_EQ(KitToolbarButtonState(0, 40007, 1), -1);
    EXPECT_EQ(KitMenuItemState(0, 40002, 1), 1);
    EXPECT_EQ(KitMenuItemState(0, 40004, 1), 0);
    EXPECT_EQ(KitMenuItemState(0, 40016, 1), 0) << "View";
    EXPECT_EQ(KitMenuItemState(0, 40180, 1), 0) << "Trimmed Data";
    KitSetScreenSize(0, 0);
    KitTestReset();
}

TEST_F(MainProgramStartUp, StoredStateOutsideNormalAndMaximisedOpensNormal)
{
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

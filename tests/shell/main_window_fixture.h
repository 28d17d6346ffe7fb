// A started main window (no project loaded) with its own settings file and folder.
#pragma once
#include "settings_fixture.h"

#include "kit/kit_testing.h"
#include "shell/main_program.h"

class MainWindowTest : public SettingsFileTest {
  protected:
    MainState state;

    void SetUp() override
    {
        SettingsFileTest::SetUp();
        KitTestReset();
        StartUp(state);
    }
    void TearDown() override
    {
        KitTestReset();
        SettingsFileTest::TearDown();
    }
};

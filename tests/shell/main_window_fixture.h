// A started main window (no project loaded) with its own settings file and folder.
#pragma once
#include "settings_fixture.h"

#include "kit/kit_testing.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"
#include "synthetic_survey.h"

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

// The same with the synthetic survey loaded and its frames fitted to it.
class LoadedSurveyTest : public MainWindowTest {
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MakeSyntheticSurvey(state.project.spread, "LINE1");
        RescaleMainFrames(state);
        state.app.DataLoaded = true;
    }
};

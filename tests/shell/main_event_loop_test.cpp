// Keyboard shortcuts and the routing of events in the main loop.
#include "shell/main_event_loop.h"

#include "kit/kit_testing.h"
#include "shell/main_program.h"

#include "settings_fixture.h"

TEST(KeyboardShortcuts, KeysBecomeTheCommandsOfTheirWindow)
{
    struct Case {
        int key;
        int main; // command in the main window
        int shot; // command in the shot window
    };
    for (const Case& c :
         {Case{'t', 40088, 0}, Case{'T', 40088, 0}, Case{'d', 40086, 0}, Case{'2', 40049, 0},
          Case{'v', 40051, 0}, Case{'o', 0, 40163}, Case{'W', 0, 40023}, Case{'x', 0, 0}, Case{260, 0, 0}}) {
        EXPECT_EQ(MainWindowKeyCommand(c.key), c.main) << c.key;
        EXPECT_EQ(ShotWindowKeyCommand(c.key), c.shot) << c.key;
    }
}

using MainLoop = SettingsFileTest;

namespace {

bool Shown(const std::string& line)
{
    for (const std::string& l : KitTranscriptLines())
        if (l == line)
            return true;
    return false;
}

} // namespace

// Redraws and resizes of the window come between; the loop serves them on the way.
TEST_F(MainLoop, CloseOfTheMainWindowExitsAfterTheSavePrompt)
{
    KitTestReset();
    MainState state;
    StartUp(state);
    state.app.DataLoaded = true;
    state.project.spread.saved = false;
    state.project.spread.projectName = "LINE1";
    bool resync = true;
    KitScriptQueue({"close 0", "button 2"}); // Cancel in the save question
    for (int turn = 0; turn < 10 && !Shown("dialog 186 hidden"); ++turn)
        MainLoopTurn(state, resync);
    EXPECT_TRUE(Shown("dialog 186 hidden"));
    EXPECT_TRUE(state.running);
    EXPECT_FALSE(resync) << "the menu is set once a survey is loaded";
    EXPECT_FALSE(std::filesystem::exists(iniPath));

    KitScriptQueue({"close 0", "button 7"}); // No
    for (int turn = 0; turn < 10 && state.running; ++turn)
        MainLoopTurn(state, resync);
    EXPECT_FALSE(state.running);
    EXPECT_TRUE(std::filesystem::exists(iniPath));
    KitTestReset();
}

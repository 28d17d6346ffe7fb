// Keyboard shortcuts and the routing of events in the main loop.
#include "shell/main_event_loop.h"

#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shell/main_display.h"
#include "shell/main_program.h"
#include "shots/status_bar_layout.h"

#include "settings_fixture.h"
#include "transcript_lines.h"

// For each key, the command it gives in the main window and in the shot window is checked, with 0
// for no command. 't' and 'T' give the same command, so case does not matter for that key.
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

// True when the kit's transcript holds exactly this line, such as a dialog being shown or hidden.
bool Shown(const std::string& line)
{
    return HasLine(KitTranscriptLines(), line);
}

} // namespace

// Redraws and resizes of the window come between; the loop serves them on the way.
TEST_F(MainLoop, CloseOfTheMainWindowExitsAfterTheSavePrompt)
{
    // The kit is reset at both ends of each test, so queued answers, windows and transcript lines
    // do not pass between tests.
    KitTestReset();
    MainState state;
    StartUp(state);
    state.app.DataLoaded = true;
    state.project.spread.saved = false;
    state.project.spread.projectName = "LINE1";
    bool resync = true;
    // A close of window 0 brings up the save question (dialog 186), and button 2 cancels it.
    KitScriptQueue({"close 0", "button 2"}); // Cancel in the save question
    // The loop is capped at ten turns, so a question that never closes fails the test instead of
    // hanging it; each turn serves one event, redraws and resizes included.
    for (int turn = 0; turn < 10 && !Shown("dialog 186 hidden"); ++turn)
        MainLoopTurn(state, resync);
    EXPECT_TRUE(Shown("dialog 186 hidden"));
    EXPECT_TRUE(state.running);
    EXPECT_FALSE(resync) << "the menu is set once a survey is loaded";
    // After Cancel the program keeps running, and the settings file is not written.
    EXPECT_FALSE(std::filesystem::exists(iniPath));

    // Button 7 answers No: the program stops without saving the survey, but still writes its
    // settings file.
    KitScriptQueue({"close 0", "button 7"}); // No
    for (int turn = 0; turn < 10 && state.running; ++turn)
        MainLoopTurn(state, resync);
    EXPECT_FALSE(state.running);
    EXPECT_TRUE(std::filesystem::exists(iniPath));
    KitTestReset();
}

TEST_F(MainLoop, AResizedWindowKeepsTheStatusBarItWasOpenedWith)
{
    KitTestReset();
    MainState state;
    StartUp(state);
    OpenSplitWindow(state);
    const int split = state.settings.windows.splitWindow;
    ASSERT_GT(split, 0);
    // The status text goes to the current window, so the split window is made current first.
    WindowSetCurrent(split);
    WStatusBarText(2, "Shot 4");
    bool resync = false;
    // Both the split window and the main window are resized, each serving its own event in its own
    // turn.
    for (int window : {split, 0}) {
        EventRecord resize;
        resize.win = window;
        resize.x = 400;
        resize.y = 300;
        KitPostEvent(Resize, resize);
        MainLoopTurn(state, resync);
    }
    const std::vector<int> shotLayout(kShotStatusBarLayout.begin(), kShotStatusBarLayout.end());
    const std::vector<int> mainLayout(kMainStatusBarLayout.begin(), kMainStatusBarLayout.end());
    // Each window still has its own layout after the resize, and the main window's layout does not
    // replace the shot layout.
    EXPECT_EQ(KitStatusLayout(split), shotLayout);
    EXPECT_EQ(KitStatusLayout(0), mainLayout);
    EXPECT_EQ(KitStatusText(split, 2), "Shot 4") << "the texts stay";
    KitTestReset();
}

TEST_F(MainLoop, ACommandClosesTheShotKeyHint)
{
    KitTestReset();
    MainState state;
    StartUp(state);
    // Dialog 223 is loaded and shown as the shot window does it, with the flag set by hand to
    // match.
    WDialogLoad(203, 223, 0); // as the shot window shows it
    WDialogShow(-1, -1, 0, 2);
    state.hints.shotKeyHintOpen = true;
    KitTranscriptClear();
    // Any command's preamble closes the hint and clears the flag.
    CommandPreamble(state, kCmdAbout);
    EXPECT_TRUE(Shown("dialog 223 hidden"));
    EXPECT_FALSE(state.hints.shotKeyHintOpen);
    WDialogSelect(223);
    WDialogShow(-1, -1, 0, 2);
    EXPECT_FALSE(Shown("dialog 223 shown")) << "the hint is unloaded";
    KitTestReset();
}

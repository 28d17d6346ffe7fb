// Menu ticks and enabled states against the state records.
#include "shell/menu_states.h"

#include "kit/kit_testing.h"
#include "shell/main_program.h"

#include "main_window_fixture.h"

namespace {

class MenuStates : public MainWindowTest {
  protected:
    static int Ticked(int command) { return KitMenuItemState(0, command, 2); }
    static int Enabled(int command) { return KitMenuItemState(0, command, 1); }
};

} // namespace

TEST_F(MenuStates, DisplayGroupsTickExactlyTheirItem)
{
    const int data[] = {40083, 40085, 40009, 40179, 40173};
    struct Case {
        int mode;
        int item; // 0: none ticked
    };
    for (const Case& c : {Case{0, 40083}, Case{1, 40083}, Case{2, 0}, Case{3, 40085}, Case{4, 40009},
                          Case{5, 40179}, Case{6, 40173}, Case{9, 40173}}) {
        state.settings.view.IDataDisplay = c.mode;
        SyncMainMenu(state);
        for (int item : data)
            EXPECT_EQ(Ticked(item), item == c.item ? 1 : 0) << "mode " << c.mode << " item " << item;
    }
    const int differences[] = {40094, 40095, 40096, 40097};
    for (const Case& c : {Case{0, 40097}, Case{1, 40094}, Case{2, 40095}, Case{3, 40096}, Case{4, 40097}}) {
        state.settings.view.IDiffDisplay = c.mode;
        SyncMainMenu(state);
        for (int item : differences)
            EXPECT_EQ(Ticked(item), item == c.item ? 1 : 0)
                << "difference mode " << c.mode << " item " << item;
    }
    state.settings.view.IModelDisplay = 5;
    SyncMainMenu(state);
    EXPECT_EQ(Ticked(40086), 1);
    EXPECT_EQ(Ticked(40049), 0);
}

TEST_F(MenuStates, SurveyItemsFollowTheLoadedStateWhereBuilt)
{
    SyncMainMenu(state);
    for (int command : {40016, 40004, 40003})
        EXPECT_EQ(Enabled(command), 0) << command;
    state.app.DataLoaded = true;
    state.app.TrimmedDataEnabled = true;
    SyncMainMenu(state);
    for (int command : {40016, 40004, 40003})
        EXPECT_EQ(Enabled(command), 1) << command;
    // Commands whose routines are not there stay greyed with a survey loaded.
    EXPECT_EQ(Enabled(40091), 0) << "Pick Breaks";
    EXPECT_EQ(Enabled(40180), 0) << "Trimmed Data";
    EXPECT_EQ(Enabled(40055), 0) << "Create Spread";
}

TEST_F(MenuStates, EnableMainMenusGreysTheTopMenusAndUnticksZoom)
{
    state.settings.view.LZOOM = true;
    SyncMainMenu(state);
    EXPECT_EQ(Ticked(40017), 1);
    EnableMainMenus(0);
    for (int menu : {40001, 40022, 40016})
        EXPECT_EQ(Enabled(menu), 0) << menu;
    EXPECT_EQ(Ticked(40017), 0);
    EnableMainMenus(1);
    EXPECT_EQ(Enabled(40001), 1);
}

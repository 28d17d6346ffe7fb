// Menu ticks and enabled states against the state records.
#include "shell/menu_states.h"

#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/main_program.h"

#include "main_window_fixture.h"

namespace {

class MenuStates : public MainWindowTest {
  protected:
    // The third argument picks what is read: 2 the tick, 1 the enabled state.
    static int Ticked(int command) { return KitMenuItemState(0, command, 2); }
    static int Enabled(int command) { return KitMenuItemState(0, command, 1); }
};

} // namespace

TEST_F(MenuStates, DisplayGroupsTickExactlyTheirItem)
{
    // The five items of the data-display group; each case below names the one item that must be
    // ticked, or 0 for none.
    const int data[] = {kCmdNoDataDisplay, kCmdMeasuredDataOnly, kCmdFitToForwardModeling,
                        kCmdSlopeInterceptFits, kCmdVelocityInsteadOfData};
    struct Case {
        int mode;
        int item; // 0: none ticked
    };
    // Mode 0 falls back to No Data Display, kDataWithoutModel ticks none of the five, and 9, past
    // the last mode, ticks the velocity item just as kDataVelocity does.
    for (const Case& c :
         {Case{0, kCmdNoDataDisplay}, Case{kDataNone, kCmdNoDataDisplay}, Case{kDataWithoutModel, 0},
          Case{kDataMeasured, kCmdMeasuredDataOnly}, Case{kDataForwardFit, kCmdFitToForwardModeling},
          Case{kDataSlopeInterceptFits, kCmdSlopeInterceptFits},
          Case{kDataVelocity, kCmdVelocityInsteadOfData}, Case{9, kCmdVelocityInsteadOfData}}) {
        state.settings.view.IDataDisplay = c.mode;
        SyncMainMenu(state);
        for (int item : data)
            EXPECT_EQ(Ticked(item), item == c.item ? 1 : 0) << "mode " << c.mode << " item " << item;
    }
    const int differences[] = {kCmdLikeForwardReverseDifferences, kCmdOpposingForwardReverseDifferences,
                               kCmdInteriorDifferences, kCmdAllDifferences};
    // In the difference group a mode of 0 ticks All Differences.
    for (const Case& c :
         {Case{0, kCmdAllDifferences}, Case{kDiffLikeForwardReverse, kCmdLikeForwardReverseDifferences},
          Case{kDiffOpposingForwardReverse, kCmdOpposingForwardReverseDifferences},
          Case{kDiffInterior, kCmdInteriorDifferences}, Case{kDiffAll, kCmdAllDifferences}}) {
        state.settings.view.IDiffDisplay = c.mode;
        SyncMainMenu(state);
        for (int item : differences)
            EXPECT_EQ(Ticked(item), item == c.item ? 1 : 0)
                << "difference mode " << c.mode << " item " << item;
    }
    // Only these two model items are checked: GRM depth ticked, 2D inverted model not.
    state.settings.view.IModelDisplay = kModelGrmDepth;
    SyncMainMenu(state);
    EXPECT_EQ(Ticked(kCmdGrmInterpretedDepth), 1);
    EXPECT_EQ(Ticked(kCmdInvertedModel2D), 0);
}

TEST_F(MenuStates, SurveyItemsFollowTheLoadedStateWhereBuilt)
{
    // Before any survey is loaded, View, Save and Save As are greyed.
    SyncMainMenu(state);
    for (int command : {kCmdViewMenu, kCmdSave, kCmdSaveAs})
        EXPECT_EQ(Enabled(command), 0) << command;
    state.app.DataLoaded = true;
    // TrimmedDataEnabled is set as well, because Trimmed Data needs it on top of DataLoaded.
    state.app.TrimmedDataEnabled = true;
    SyncMainMenu(state);
    for (int command : {kCmdViewMenu, kCmdSave, kCmdSaveAs})
        EXPECT_EQ(Enabled(command), 1) << command;
    // Built commands follow the loaded state.
    EXPECT_EQ(Enabled(kCmdPickBreaks), 1) << "Pick Breaks";
    EXPECT_EQ(Enabled(kCmdCreateSpread), 1) << "Create Spread";
    // Trimmed Data follows its own state as well.
    EXPECT_EQ(Enabled(kCmdTrimmedDataForGrm), 1) << "Trimmed Data";
    state.app.TrimmedDataEnabled = false;
    SyncMainMenu(state);
    EXPECT_EQ(Enabled(kCmdTrimmedDataForGrm), 0) << "Trimmed Data";
}

TEST_F(MenuStates, EnableMainMenusGreysTheTopMenusAndUnticksZoom)
{
    // Zoom is ticked first, so the later untick is seen to come from EnableMainMenus.
    state.settings.view.LZOOM = true;
    SyncMainMenu(state);
    EXPECT_EQ(Ticked(kCmdZoom), 1);
    // 0 greys File, Edit and View and clears the Zoom tick.
    EnableMainMenus(0);
    for (int menu : {kCmdFileMenu, kCmdEditMenu, kCmdViewMenu})
        EXPECT_EQ(Enabled(menu), 0) << menu;
    EXPECT_EQ(Ticked(kCmdZoom), 0);
    // 1 brings File back.
    EnableMainMenus(1);
    EXPECT_EQ(Enabled(kCmdFileMenu), 1);
}

// A grid dialog hosted in a child window that has its own menu and toolbar.
#include "kit/kit_dialog_resources.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_grids.h"
#include "kit/kit_resources.h"
#include "kit_test_fixture.h"

namespace {

// kEditor and kMenu share the value 861, registered through separate calls as a dialog and as a
// menu.
constexpr int kEditor = 861, kGrid = 1237, kMenu = 861, kToolbar = 862;

class GridWindowTest : public KitTest {
  protected:
    // Menu items and toolbar buttons use ids 1 and 2, so that one id can be checked in the menu
    // and on the toolbar alike. The menu, toolbar and dialog are set up after the child opens, so
    // the checks on child_ find them in the child.
    void SetUp() override
    {
        KitTest::SetUp();
        KitDialogsReset();
        KitRegisterDialog({kEditor,
                           "Grid Editor",
                           {GridField(kGrid,
                                      {Column(ColumnKind::Integer, "No", 5, ""),
                                       Column(ColumnKind::Real, "Vel", 10, "(F9.1)")},
                                      100)},
                           300});
        MenuItemResource ok, cancel, file;
        ok.id = 1;
        ok.label = "&OK";
        cancel.id = 2;
        cancel.label = "&Cancel";
        file.label = "&File";
        file.items = {ok, cancel};
        KitRegisterMenu({kMenu, {file}});
        ToolbarButtonResource okButton, cancelButton;
        okButton.id = 1;
        okButton.tip = "OK";
        cancelButton.id = 2;
        cancelButton.tip = "Cancel";
        KitRegisterToolbar({kToolbar, {okButton, cancelButton}});
        OpenMain();
        WindowSpec spec;
        spec.flags = 167;
        spec.width = 300;
        spec.height = 300;
        spec.title = "Grid Editor";
        child_ = WindowOpenChild(spec);
        WMenu(kMenu);
        WMenuToolbar(kToolbar);
        WDialogLoad(kEditor);
        WDialogSelect(kEditor);
        WGridRows(kGrid, 5);
    }
    void TearDown() override
    {
        KitDialogsReset();
        KitTest::TearDown();
    }
    int child_ = -1;
};

TEST_F(GridWindowTest, CellEditsArriveFromTheDialogAndCommandsFromTheWindow)
{
    // Hosting the current dialog in the child must succeed before cell events can come from it.
    ASSERT_EQ(WGridWindow(child_), 0);
    EXPECT_TRUE(KitDialogShown(kEditor));
    EXPECT_EQ(KitMenuItemState(child_, 1, 1), 1);
    EXPECT_EQ(KitToolbarButtonState(child_, 2, 1), 1);

    WEventTypeEnable(FieldChanged, 1);
    // The user's entry of "1500" in column 2, row 4 must post a FieldChanged event from the dialog
    // kEditor, not from the child window, with the cell packed into value3.
    ASSERT_EQ(KitDialogUserCell(kGrid, 2, 4, "1500"), 0);
    int type = 0;
    EventRecord e;
    WEventPeek(type, e);
    ASSERT_EQ(type, FieldChanged);
    EXPECT_EQ(e.win, kEditor);
    int column = 0, row = 0;
    WGridCellSplit(e.value3, column, row);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 4);
    float velocity = 0;
    WGridGetCellReal(kGrid, 2, 4, velocity);
    EXPECT_FLOAT_EQ(velocity, 1500.0f);
}

TEST_F(GridWindowTest, RefusesTheMainWindowASecondHostingAndNoDialog)
{
    // Window 0 is the main window and child_ + 1 was never opened; both are refused.
    EXPECT_EQ(WGridWindow(0), -1);
    EXPECT_EQ(WGridWindow(child_ + 1), -1);
    ASSERT_EQ(WGridWindow(child_), 0);
    // A dialog already hosted cannot be hosted a second time.
    EXPECT_EQ(WGridWindow(child_), -1);
    WDialogUnload();
    EXPECT_EQ(WGridWindow(child_), -1); // no current dialog
}

// The editor's own order: unload, then close. The other order must not free the dialog
// twice; the window goes and the dialog can still be unloaded.
TEST_F(GridWindowTest, UnloadAndCloseInEitherOrder)
{
    ASSERT_EQ(WGridWindow(child_), 0);
    WDialogUnload();
    EXPECT_FALSE(KitDialogShown(kEditor));
    WindowCloseChild(child_);

    WDialogLoad(kEditor);
    WDialogSelect(kEditor);
    WindowSpec spec;
    spec.width = 200;
    spec.height = 200;
    // The main window is made current again, so the second child opens from it rather than from
    // the closed one.
    WindowSetCurrent(0);
    int second = WindowOpenChild(spec);
    WDialogSelect(kEditor);
    ASSERT_EQ(WGridWindow(second), 0);
    // Here the window closes while the dialog is still hosted; the cell write and unload after it
    // must still work on the dialog.
    WindowCloseChild(second);
    WDialogSelect(kEditor);
    WGridPutCellReal(kGrid, 2, 1, 3.0f);
    WDialogUnload();
}

} // namespace

// Menu bars, toolbars and floating menus.
#include "kit_test_fixture.h"

namespace {

// A small menu: File with Open, a sub-menu 41016 holding Zoom, and Exit; a toolbar with
// Open and Zoom; a pop-up with Mask and Cancel.
void RegisterMenus()
{
    MenuItemResource open{41001, "&Open", "Open a project", "Ctrl+O", {}, false};
    MenuItemResource zoom{41017, "&Zoom", "Zoom in", "", {}, false};
    MenuItemResource view{41016, "&View", "", "", {zoom}, false};
    MenuItemResource separator;
    separator.separator = true;
    MenuItemResource exit{41007, "E&xit", "Leave the program", "", {}, false};
    // Menu bar 31001 has one top entry, File, with id 0. It holds Open, the View sub-menu, a
    // separator and Exit.
    KitRegisterMenu({31001, {{0, "&File", "", "", {open, view, separator, exit}, false}}});
    KitRegisterToolbar(
        {31101, {{41001, "Open", "open", false}, {0, "", "", false}, {41017, "Zoom", "zoom", true}}});
    KitRegisterMenu(
        {31026, {{41107, "&Mask", "Mask the point", "", {}, false}, {41170, "&Cancel", "", "", {}, false}}});
}

} // namespace

class MenusTest : public KitTest {
  protected:
    // Menus and toolbar are registered before the main window opens, then attached to window 0 by
    // id.
    void SetUp() override
    {
        KitTest::SetUp();
        RegisterMenus();
        OpenMain();
        WMenu(31001);
        WMenuToolbar(31101);
    }
};

TEST_F(MenusTest, SetStateActsOnMenuItemAndToolbarButton)
{
    // One call reaches both the menu item and the toolbar button with that id: kind 1 set to 0,
    // then kind 2 set to 1.
    WMenuSetState(41001, 1, 0);
    EXPECT_EQ(KitMenuItemState(0, 41001, 1), 0);
    EXPECT_EQ(KitToolbarButtonState(0, 41001, 1), 0);
    WMenuSetState(41017, 2, 1);
    EXPECT_EQ(KitMenuItemState(0, 41017, 2), 1);
    EXPECT_EQ(KitToolbarButtonState(0, 41017, 2), 1);
    WMenuSetState(41016, 1, 0); // a sub-menu greys as one
    EXPECT_EQ(KitMenuItemState(0, 41016, 1), 0);
    WMenuSetState(49999, 1, 0); // not in this window: nothing happens
    // An id this window does not hold reads back -1, and Exit, which was never touched, still
    // reads 1.
    EXPECT_EQ(KitMenuItemState(0, 49999, 1), -1);
    EXPECT_EQ(KitMenuItemState(0, 41007, 1), 1);
}

TEST_F(MenusTest, ScriptedCommandComesFromTheMenuUnlessGreyed)
{
    // A scripted command posts exactly one MenuSelect, with the id in value1 and window 0.
    RunScript("command 41007");
    std::vector<Posted> events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, MenuSelect);
    EXPECT_EQ(events[0].e.value1, 41007);
    EXPECT_EQ(events[0].e.win, 0);

    WMenuSetState(41007, 1, 0);
    RunScript("command 41007");
    EXPECT_TRUE(DrainEvents().empty()) << "a greyed command cannot be chosen";
}

TEST_F(MenusTest, FloatingMenuChoiceArrivesLaterAsCommand)
{
    WMenuFloating(31026, 5000, 5000, 0);
    EXPECT_TRUE(KitFloatingMenuOpen());
    // WMenuFloating returns with the menu still open and nothing queued; the choice comes later as
    // an ordinary MenuSelect.
    EXPECT_TRUE(DrainEvents().empty()) << "popping up returns at once with nothing queued";
    RunScript("command 41107");
    std::vector<Posted> events = DrainEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, MenuSelect);
    EXPECT_EQ(events[0].e.value1, 41107);
    EXPECT_FALSE(KitFloatingMenuOpen());
}

TEST_F(MenusTest, FloatingMenuDismissalSendsNothing)
{
    WMenuFloating(31026, 5000, 5000, 0);
    // Key 27, the Escape code, closes the floating menu without posting anything.
    RunScript("key 27");
    EXPECT_FALSE(KitFloatingMenuOpen());
    EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(MenusTest, RemovingTheMenuForgetsItsIds)
{
    // Id 0 removes the bar and the toolbar, after which their ids read back -1.
    WMenu(0);
    WMenuToolbar(0);
    EXPECT_EQ(KitMenuItemState(0, 41001, 1), -1);
    EXPECT_EQ(KitToolbarButtonState(0, 41001, 1), -1);
}

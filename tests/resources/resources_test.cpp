// Consistency of every menu and toolbar: ids, help texts, and toolbars that match their
// window's menu.
#include <gtest/gtest.h>

#include "resources/resources.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Collects every item in pre-order: separators, sub-menu holders and commands alike, with no id
// filter, unlike the map the main-menu test builds.
void Flatten(const std::vector<MenuItemResource>& items, std::vector<const MenuItemResource*>& out)
{
    for (const MenuItemResource& item : items) {
        out.push_back(&item);
        Flatten(item.items, out);
    }
}

// Holds one copy of the registered menus and toolbars. The lookups return pointers into these
// vectors, so the pointers are valid only while this object lives. A lookup returns nullptr for an
// absent id and the first match if an id is repeated.
struct Resources {
    std::vector<MenuResource> menus = ProgramMenus();
    std::vector<ToolbarResource> toolbars = ProgramToolbars();

    const MenuResource* menu(int id) const
    {
        auto it =
            std::find_if(menus.begin(), menus.end(), [id](const MenuResource& m) { return m.id == id; });
        return it == menus.end() ? nullptr : &*it;
    }
    const ToolbarResource* toolbar(int id) const
    {
        auto it = std::find_if(toolbars.begin(), toolbars.end(),
                               [id](const ToolbarResource& t) { return t.id == id; });
        return it == toolbars.end() ? nullptr : &*it;
    }
};

std::vector<const MenuItemResource*> AllItems(const MenuResource& menu)
{
    std::vector<const MenuItemResource*> items;
    Flatten(menu.items, items);
    return items;
}

// A command is a leaf that is not a separator. A sub-menu holder and a separator are never
// commands, whatever their id.
bool IsCommand(const MenuItemResource& item)
{
    return !item.separator && item.items.empty();
}

} // namespace

// Multisets keep duplicates, so a count above 1 exposes a menu or toolbar id registered twice.
TEST(ProgramResources, EveryResourceIdIsRegisteredOnce)
{
    Resources r;
    std::multiset<int> menuIds, toolbarIds;
    for (const MenuResource& menu : r.menus)
        menuIds.insert(menu.id);
    for (const ToolbarResource& toolbar : r.toolbars)
        toolbarIds.insert(toolbar.id);
    for (int id : menuIds)
        EXPECT_EQ(menuIds.count(id), 1u) << "menu " << id;
    for (int id : toolbarIds)
        EXPECT_EQ(toolbarIds.count(id), 1u) << "toolbar " << id;
}

// Within one menu a command id reaches one item, so greying or ticking it is unambiguous;
// every command shows a help text in the status bar.
TEST(ProgramResources, EveryMenuHasUniqueIdsLabelsAndHelpTexts)
{
    Resources r;
    for (const MenuResource& menu : r.menus) {
        ASSERT_FALSE(menu.items.empty()) << "menu " << menu.id;
        std::multiset<int> ids;
        for (const MenuItemResource* item : AllItems(menu)) {
            // A separator must carry nothing: no label, no id and no children. The loop then skips
            // it, so separators never reach the id or help checks.
            if (item->separator) {
                EXPECT_TRUE(item->label.empty() && item->id == 0 && item->items.empty())
                    << "menu " << menu.id;
                continue;
            }
            EXPECT_FALSE(item->label.empty()) << "menu " << menu.id << " item " << item->id;
            // Sub-menu holders with an id join the set too, so a holder that shares an id with a
            // command in the same menu is reported as a repeat.
            if (item->id != 0)
                ids.insert(item->id);
            if (IsCommand(*item)) {
                // A command with id 0 could never be dispatched, greyed or ticked, so a non-zero
                // id is required.
                EXPECT_NE(item->id, 0) << "menu " << menu.id << " \"" << item->label << "\"";
                EXPECT_FALSE(item->help.empty()) << "menu " << menu.id << " command " << item->id;
            }
        }
        for (int id : ids)
            EXPECT_EQ(ids.count(id), 1u) << "menu " << menu.id << " repeats " << id;
    }
}

// A toolbar button is a shortcut to an entry of its window's menu, which gives it its
// help text and its enabled and ticked state.
TEST(ProgramResources, ToolbarButtonsAreEntriesOfTheirWindowsMenu)
{
    // Ties a toolbar to the menu of the window that shows it. `toolbarOnly` lists the button ids
    // that may be missing from that menu.
    struct Pair {
        int toolbar;
        int menu;
        std::set<int> toolbarOnly; // buttons the window's menu does not carry
    };
    const Pair pairs[] = {
        {30101, 30001, {}}, {30102, 30008, {}}, {30103, 30009, {40010}}, {30104, 30011, {}},
        {30105, 30012, {}}, {30106, 30014, {}}, {30107, 30013, {}},      {30108, 30004, {}},
        {30109, 30022, {}}, {30110, 30023, {}}, {30111, 30030, {}},
    };
    Resources r;
    // Equal sizes mean no toolbar escapes the pairing, given that toolbar ids are unique, which
    // the first test checks.
    ASSERT_EQ(r.toolbars.size(), std::size(pairs));
    for (const Pair& pair : pairs) {
        const ToolbarResource* toolbar = r.toolbar(pair.toolbar);
        const MenuResource* menu = r.menu(pair.menu);
        ASSERT_TRUE(toolbar && menu) << pair.toolbar;
        std::set<int> menuIds;
        // Separators put id 0 into this set; that does no harm because buttons with id 0 are
        // skipped below.
        for (const MenuItemResource* item : AllItems(*menu))
            menuIds.insert(item->id);
        ASSERT_FALSE(toolbar->buttons.empty());
        // A button with id 0 is a gap. One at either end would leave an empty space at the edge of
        // the bar.
        EXPECT_NE(toolbar->buttons.front().id, 0) << "toolbar " << pair.toolbar << " starts with a gap";
        EXPECT_NE(toolbar->buttons.back().id, 0) << "toolbar " << pair.toolbar << " ends with a gap";
        for (const ToolbarButtonResource& button : toolbar->buttons) {
            if (button.id == 0)
                continue;
            EXPECT_FALSE(button.tip.empty() || button.icon.empty())
                << "toolbar " << pair.toolbar << " " << button.id;
            // For example, button 40010 on toolbar 30103 passes through `toolbarOnly` even when
            // menu 30009 does not carry it.
            EXPECT_TRUE(menuIds.count(button.id) || pair.toolbarOnly.count(button.id))
                << "toolbar " << pair.toolbar << " button " << button.id << " is not in menu " << pair.menu;
        }
    }
}

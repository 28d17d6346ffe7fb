// Menu item states.
#include "shell/menu_states.h"

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/menus.h"
#include "resources/toolbars.h"
#include "shell/command_table.h"

#include <array>
#include <utility>

namespace {

constexpr int kEnabled = 1;
constexpr int kTicked = 2;
constexpr int kMainMenu = 30001;
constexpr int kMainToolbar = 30101;

constexpr int kZoom = 40017;
constexpr int kSplitWindow = 40154;
constexpr int kColorCodeLayers = 40069;
constexpr int kDrawArcs = 40047;
constexpr int kErrorBars = 40120;
constexpr int kColorFill = 40051;
constexpr int kPickWindow = 40023;
constexpr int kTrimmedData = 40180;
constexpr int kAssignArrivals = 40089;

// Available only with a survey loaded.
constexpr std::array<int, 15> kDataItems = {40016, 40012, 40052, 40102, 40003, 40004, 40028, 40089,
                                            40091, 40114, 40033, 40070, 40071, 40072, 40153};
// Menus that hold commands rather than being one.
constexpr std::array<int, 2> kDataMenus = {40016, 40028};

constexpr std::array<int, 5> kDataDisplayItems = {40083, 40085, 40009, 40179, 40173};
constexpr std::array<int, 5> kModelDisplayItems = {40084, 40049, 40088, 40086, 40087};
constexpr std::array<int, 4> kDifferenceItems = {40094, 40095, 40096, 40097};

void Tick(int command, bool on)
{
    WMenuSetState(command, kTicked, on ? 1 : 0);
}

void Enable(int command, bool on)
{
    WMenuSetState(command, kEnabled, on ? 1 : 0);
}

bool IsDataMenu(int id)
{
    for (int menu : kDataMenus)
        if (menu == id)
            return true;
    return false;
}

// Item of a display mode: 1 or less the first, 2 none, 6 or more the last.
int DisplayItem(const std::array<int, 5>& items, int mode)
{
    if (mode <= 1)
        return items[0];
    if (mode == 2)
        return 0;
    return items[static_cast<std::size_t>(mode >= 6 ? 4 : mode - 2)];
}

void TickOneOf(const std::array<int, 5>& items, int mode)
{
    for (int item : items)
        Tick(item, false);
    if (const int item = DisplayItem(items, mode))
        Tick(item, true);
}

void TickDifferences(int mode)
{
    const int chosen =
        mode >= 1 && mode <= 3 ? kDifferenceItems[static_cast<std::size_t>(mode - 1)] : kDifferenceItems[3];
    for (int item : kDifferenceItems)
        Tick(item, item == chosen);
}

void ShotWindowZoom(const MainState& state)
{
    if (state.settings.windows.shotWindow > 0) {
        WindowSetCurrent(state.settings.windows.shotWindow);
        SetZoomCheck(state.settings.view.LZOOM);
    }
}

void GreyItems(const std::vector<MenuItemResource>& items)
{
    for (const MenuItemResource& item : items) {
        if (!item.items.empty())
            GreyItems(item.items);
        else if (item.id != 0 && !CommandBuilt(item.id))
            Enable(item.id, false);
    }
}

} // namespace

void SyncMainMenu(const MainState& state)
{
    const ViewFlags& v = state.settings.view;
    const AppState& app = state.app;
    WindowSetCurrent(0);
    const std::array<std::pair<int, bool>, 11> ticks = {{{40068, v.LRAYS},
                                                         {40168, v.LSTATS},
                                                         {40119, v.LViewMask},
                                                         {kSplitWindow, v.LSplitWindow},
                                                         {kDrawArcs, v.LARCS},
                                                         {40149, v.BOREH},
                                                         {kErrorBars, v.LEBars},
                                                         {40137, v.LVLabels},
                                                         {kZoom, v.LZOOM},
                                                         {kColorCodeLayers, v.LAYERS},
                                                         {40031, v.LAUTOCALC}}};
    for (const auto& [command, on] : ticks)
        Tick(command, on);
    Enable(kTrimmedData, app.TrimmedDataEnabled && CommandBuilt(kTrimmedData));
    // An item whose routine is not built stays greyed whatever is loaded.
    for (int item : kDataItems)
        Enable(item, app.DataLoaded && (IsDataMenu(item) || CommandBuilt(item)));
    TickOneOf(kDataDisplayItems, v.IDataDisplay);
    TickOneOf(kModelDisplayItems, v.IModelDisplay);
    Tick(kColorFill, v.LCFill);
    Tick(kAssignArrivals, app.AssignArrivals);
    TickDifferences(v.IDiffDisplay);
    ShotWindowZoom(state);
}

void SetDisplayChecks(const MainState& state)
{
    const ViewFlags& v = state.settings.view;
    WindowSetCurrent(0);
    Tick(kZoom, v.LZOOM);
    Tick(kSplitWindow, v.LSplitWindow);
    TickOneOf(kDataDisplayItems, v.IDataDisplay);
    TickDifferences(v.IDiffDisplay);
    ShotWindowZoom(state);
}

void SetShotWindowChecks(const MainState& state)
{
    if (state.settings.windows.shotWindow <= 0)
        return;
    WindowSetCurrent(state.settings.windows.shotWindow);
    Tick(kZoom, state.settings.view.LZOOM);
    Tick(kPickWindow, state.settings.view.LPickWin);
}

void SetViewChecks(const MainState& state)
{
    const ViewFlags& v = state.settings.view;
    Tick(kZoom, v.LZOOM);
    Tick(kColorCodeLayers, v.LAYERS);
    Tick(kDrawArcs, v.LARCS);
    Tick(kErrorBars, v.LEBars);
    Tick(kSplitWindow, v.LSplitWindow);
    Tick(kColorFill, v.LCFill);
    ShotWindowZoom(state);
}

void SetZoomCheck(bool on)
{
    Tick(kZoom, on);
}

void SetPanState(int value)
{
    WMenuSetState(40019, kEnabled, value);
    WMenuSetState(40015, kEnabled, value);
}

void EnableMainMenus(int value)
{
    for (int menu : {40001, 40022, 40016, 40027, 40041})
        WMenuSetState(menu, kEnabled, value);
    WMenuSetState(kZoom, kTicked, value);
}

void GreyUnbuiltCommands()
{
    for (const MenuResource& menu : MainWindowMenus())
        if (menu.id == kMainMenu)
            GreyItems(menu.items);
    for (const ToolbarResource& toolbar : MainWindowToolbars())
        if (toolbar.id == kMainToolbar)
            for (const ToolbarButtonResource& button : toolbar.buttons)
                if (button.id != 0 && !CommandBuilt(button.id))
                    Enable(button.id, false);
    // Import and Export are menus of the menu bar and commands of the toolbar.
    for (int command : {40052, 40102})
        if (!CommandBuilt(command))
            Enable(command, false);
}

// Menu item states.
#include "shell/menu_states.h"

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/menus.h"
#include "resources/toolbars.h"
#include "shell/command_table.h"
#include "views/display_modes.h"

#include <array>
#include <utility>

namespace {

// Available only with a survey loaded.
constexpr std::array<int, 15> kDataItems = {
    kCmdViewMenu, kCmdPrint,         kCmdImportMenu,     kCmdExportMenu,     kCmdSaveAs,
    kCmdSave,     kCmdCalculateMenu, kCmdAssignArrivals, kCmdPickBreaks,     kCmdLayerVelocities,
    kCmdAddLayer, kCmdDeleteALayer,  kCmdSplitLayer,     kCmdResampleLayers, kCmdCreateModel};
// Menus that hold commands rather than being one.
constexpr std::array<int, 2> kDataMenus = {kCmdViewMenu, kCmdCalculateMenu};

// The data-display group in the order DisplayItem indexes it: mode 1 or less ticks the first item,
// mode 3 the second, mode 4 the third, mode 5 the fourth and mode 6 or more the fifth.
constexpr std::array<int, 5> kDataDisplayItems = {kCmdNoDataDisplay, kCmdMeasuredDataOnly,
                                                  kCmdFitToForwardModeling, kCmdSlopeInterceptFits,
                                                  kCmdVelocityInsteadOfData};
// The model-display group, mapped from IModelDisplay through DisplayItem in the same way as the
// data-display group.
constexpr std::array<int, 5> kModelDisplayItems = {kCmdNoModelDisplay, kCmdInvertedModel2D,
                                                   kCmdGrmInterpretedTimeDepth, kCmdGrmInterpretedDepth,
                                                   kCmdGrmInterpretedElevation};
// Items before the last are indexed by the mode's offset from kDiffLikeForwardReverse, so their
// order must match the kDiff constants; any mode outside that range ticks All Differences, the
// last item.
constexpr std::array<int, 4> kDifferenceItems = {kCmdLikeForwardReverseDifferences,
                                                 kCmdOpposingForwardReverseDifferences,
                                                 kCmdInteriorDifferences, kCmdAllDifferences};

void Tick(int command, bool on)
{
    WMenuSetState(command, kTicked, on ? 1 : 0);
}

void Enable(int command, bool on)
{
    WMenuSetState(command, kEnabled, on ? 1 : 0);
}

// Items listed here are enabled by the loaded survey alone; CommandBuilt is not asked about them.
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
    // Mode 0 or any negative mode also lands on the first item.
    if (mode <= 1)
        return items[0];
    if (mode == 2)
        return 0;
    // Mode 3 gives index 1 and mode 5 gives index 3; mode 9 is clamped to index 4, so the index
    // never passes the array's end.
    return items[static_cast<std::size_t>(mode >= 6 ? 4 : mode - 2)];
}

void TickOneOf(const std::array<int, 5>& items, int mode)
{
    // The whole group is cleared first, so mode 2, which yields item 0, leaves no tick at all.
    for (int item : items)
        Tick(item, false);
    // The zero returned for mode 2 fails this test, so no command 0 is ever ticked.
    if (const int item = DisplayItem(items, mode))
        Tick(item, true);
}

void TickDifferences(int mode)
{
    // With mode equal to kDiffLikeForwardReverse + 1, chosen is the second item; an out-of-range
    // mode such as a negative one falls to the fourth.
    const int chosen = mode >= kDiffLikeForwardReverse && mode <= kDiffInterior
                           ? kDifferenceItems[static_cast<std::size_t>(mode - kDiffLikeForwardReverse)]
                           : kDifferenceItems[3];
    // Exactly one item of the group ends up ticked, and every other one is cleared.
    for (int item : kDifferenceItems)
        Tick(item, item == chosen);
}

} // namespace

void SyncMainMenu(const MainState& state)
{
    const ViewFlags& v = state.settings.view;
    const AppState& app = state.app;
    // Ticks go to the current window's menu, so the main window is made current first;
    // SetShotWindowChecks at the end may switch to the shot window.
    WindowSetCurrent(0);
    const std::array<std::pair<int, bool>, 11> ticks = {{{kCmdDrawRays, v.LRAYS},
                                                         {kCmdShowStatistics, v.LSTATS},
                                                         {kCmdMaskedShots, v.LViewMask},
                                                         {kCmdSplitWindow, v.LSplitWindow},
                                                         {kCmdDrawArcs, v.LARCS},
                                                         {kCmdDrawBoreholes, v.BOREH},
                                                         {kCmdErrorBars, v.LEBars},
                                                         {kCmdLabels, v.LVLabels},
                                                         {kCmdZoom, v.LZOOM},
                                                         {kCmdColorCodeLayers, v.LAYERS},
                                                         {kCmdAutocalculate, v.LAUTOCALC}}};
    for (const auto& [command, on] : ticks)
        Tick(command, on);
    // Trimmed Data needs both the application's flag and a built routine.
    Enable(kCmdTrimmedDataForGrm, app.TrimmedDataEnabled && CommandBuilt(kCmdTrimmedDataForGrm));
    // An item whose routine is not built stays greyed whatever is loaded.
    for (int item : kDataItems)
        Enable(item, app.DataLoaded && (IsDataMenu(item) || CommandBuilt(item)));
    // Both groups are ticked every time, so a stale tick from an earlier mode is cleared.
    TickOneOf(kDataDisplayItems, v.IDataDisplay);
    TickOneOf(kModelDisplayItems, v.IModelDisplay);
    Tick(kCmdColorFillVelocity, v.LCFill);
    // This tick follows the mode in AppState, not a view flag.
    Tick(kCmdAssignArrivals, app.AssignArrivals);
    TickDifferences(v.IDiffDisplay);
    SetShotWindowChecks(state);
}

void SetDisplayChecks(const MainState& state)
{
    const ViewFlags& v = state.settings.view;
    WindowSetCurrent(0);
    Tick(kCmdZoom, v.LZOOM);
    Tick(kCmdSplitWindow, v.LSplitWindow);
    TickOneOf(kDataDisplayItems, v.IDataDisplay);
    TickDifferences(v.IDiffDisplay);
    SetShotWindowChecks(state);
}

void SyncMenuForMode(const MainState& state)
{
    // The Assign Arrivals menu lacks the items SyncMainMenu would set.
    if (state.app.AssignArrivals)
        SetDisplayChecks(state);
    else
        SyncMainMenu(state);
}

// The main window's syncs end here, so that Zoom chosen in either window ticks it in both.
void SetShotWindowChecks(const MainState& state)
{
    // A shot-window number of 0 or less means no shot window is open, and the current window stays
    // unchanged.
    if (state.settings.windows.shotWindow <= 0)
        return;
    WindowSetCurrent(state.settings.windows.shotWindow);
    Tick(kCmdZoom, state.settings.view.LZOOM);
    Tick(kCmdPickWindow, state.settings.view.LPickWin);
}

void SetViewChecks(const MainState& state)
{
    const ViewFlags& v = state.settings.view;
    // Nothing here picks a window, so these ticks land in whichever window the caller made
    // current.
    Tick(kCmdZoom, v.LZOOM);
    Tick(kCmdColorCodeLayers, v.LAYERS);
    Tick(kCmdDrawArcs, v.LARCS);
    Tick(kCmdErrorBars, v.LEBars);
    Tick(kCmdSplitWindow, v.LSplitWindow);
    Tick(kCmdColorFillVelocity, v.LCFill);
    SetShotWindowChecks(state);
}

void SetZoomCheck(bool on)
{
    Tick(kCmdZoom, on);
}

void EnableMainMenus(int value)
{
    // The value is passed through as the enabled state, 1 or 0.
    for (int menu : {kCmdFileMenu, kCmdEditMenu, kCmdViewMenu, kCmdPickMenu, kCmdHelpMenu})
        WMenuSetState(menu, kEnabled, value);
    // Zoom's tick takes the same value, whatever LZOOM holds: greying clears it and re-enabling
    // ticks it.
    WMenuSetState(kCmdZoom, kTicked, value);
}

void GreyUnbuiltCommands()
{
    // CommandBuilt is the test used for every item of the main menu and toolbar.
    GreyUnbuiltItems(kMenuMain, kToolbarMain, CommandBuilt);
    // Import and Export are menus of the menu bar and commands of the toolbar.
    for (int command : {kCmdImportMenu, kCmdExportMenu})
        if (!CommandBuilt(command))
            Enable(command, false);
}

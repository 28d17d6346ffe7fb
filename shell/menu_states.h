// Menu item states: ticks and enabled states of the menu items (and of the toolbar
// buttons with the same command ids) kept in step with the state records.
#pragma once
#include "shell/main_state.h"
#include "shots/shot_menus.h"

// The whole main menu, then SetShotWindowChecks; leaves the shot window current when it
// is open.
void SyncMainMenu(const MainState& state);
// Zoom and Split Window ticks, the data-display and curve-differences groups (all the
// Assign Arrivals menu has), then SetShotWindowChecks.
void SetDisplayChecks(const MainState& state);
// The menu sync: SetDisplayChecks in the Assign Arrivals mode, whose menu has only the
// display items, else SyncMainMenu.
void SyncMenuForMode(const MainState& state);
// The shot window's Zoom and Pick Window ticks.
void SetShotWindowChecks(const MainState& state);
// The current window's view ticks, then SetShotWindowChecks.
void SetViewChecks(const MainState& state);
// The current window's Zoom tick.
void SetZoomCheck(bool on);
// The current window's top-level menus enabled (1) or greyed (0), Zoom ticked likewise.
void EnableMainMenus(int value);

// Greys every command of the main window's menus and toolbar whose routine is not built.
void GreyUnbuiltCommands();

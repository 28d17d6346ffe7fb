// Menus, toolbars and check states of the shot window.
#pragma once
#include <functional>

#include "views/trparms.h"

// Pan Left and Pan Right of the current window: 1 enabled, 0 greyed.
void SetPanState(int value);

// Greys, in the current window, every item of the menu and button of the toolbar (both
// resource ids) whose command is not built.
void GreyUnbuiltItems(int menu, int toolbar, const std::function<bool(int)>& built);

// The shot window's menu and toolbar (the GRM form's when grmVariant) and their check
// states: Pick Window, By Position or By Trace Number, Zoom. built says which commands
// have a routine; the others are greyed.
void SetShotWindowMenus(int window, bool grmVariant, const TRPARMS& params, bool pickWindowWanted, bool zoom,
                        const std::function<bool(int)>& built);

// The program's resources as data: menus, toolbars and dialogs, keyed by id.
#pragma once
#include "kit/kit_resources.h"

#include <vector>

// Every menu and toolbar of the program's windows and pop-ups.
std::vector<MenuResource> ProgramMenus();
std::vector<ToolbarResource> ProgramToolbars();

// Hands every menu, toolbar and dialog to the kit; call once after the kit has started.
void RegisterProgramResources();

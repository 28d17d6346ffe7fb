// The main window's display commands, shared by its menu bar and its graph pop-ups.
#pragma once
#include "kit/kit_resources.h"
#include "resources/command_ids.h"

#include <initializer_list>
#include <vector>

// The item of one command id.
MenuItemResource MainViewItem(int id);

// The items of the given command ids in order; id 0 gives a separator.
std::vector<MenuItemResource> MainViewItems(std::initializer_list<int> ids);

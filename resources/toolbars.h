// Toolbar resources, one function per window family.
#pragma once
#include "kit/kit_resources.h"

#include <vector>

std::vector<ToolbarResource> MainWindowToolbars();
std::vector<ToolbarResource> ShotWindowToolbars();
std::vector<ToolbarResource> GrmWindowToolbars();
std::vector<ToolbarResource> ChildWindowToolbars();

// Menu resources, one function per window family; each returns the menus it defines.
#pragma once
#include "kit/kit_resources.h"

#include <vector>

std::vector<MenuResource> MainWindowMenus();   // main menu, Assign Arrivals, Import and Export pop-ups
std::vector<MenuResource> MainPopupMenus();    // pop-ups of the main window's graphs
std::vector<MenuResource> ShotWindowMenus();   // shot window, its GRM form and the trace pop-up
std::vector<MenuResource> FilterWindowMenus(); // band-pass filter window and its pop-ups
std::vector<MenuResource> GrmWindowMenus();    // GRM window and its segment and fault pop-ups
std::vector<MenuResource> GrmSubWindowMenus(); // shot pair, X-Y analysis, shot portion windows
std::vector<MenuResource> ChildWindowMenus();  // simple refraction, time-depth editor, difference window

// Menus and toolbars as data: the resources/ folder registers them, WMenu and
// WMenuToolbar build them by id.
#pragma once
#include <string>
#include <vector>

// A menu item or sub-menu. A sub-menu has items and may carry an id of its own so that
// it can be greyed as one; a separator has neither label nor id.
struct MenuItemResource {
    int id = 0;
    std::string label; // "&" marks the access key
    std::string help;  // status-bar help text of the command
    std::string shortcut;
    std::vector<MenuItemResource> items;
    bool separator = false;
};

struct MenuResource {
    int id = 0;
    std::vector<MenuItemResource> items; // the top-level menus of the bar
};

struct ToolbarButtonResource {
    int id = 0; // command id the button sends; 0 = separator
    std::string tip;
    // One of the kit's drawn icons: new, open, save, print, copy, zoom, unzoom, lastzoom,
    // pan, refresh, next, previous, up, down, left, right, pick, traces, model, help,
    // exit, properties, label. Any other name shows the first letters of the tip.
    std::string icon;
    bool checkable = false;
};

struct ToolbarResource {
    int id = 0;
    std::vector<ToolbarButtonResource> buttons;
};

void KitRegisterMenu(const MenuResource& menu);
void KitRegisterToolbar(const ToolbarResource& toolbar);

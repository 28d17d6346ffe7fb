// Short constructors for the menu and toolbar tables.
#pragma once
#include "kit/kit_resources.h"
#include "resources/command_ids.h"

#include <string>
#include <utility>
#include <vector>

inline MenuItemResource Command(int id, std::string label, std::string help)
{
    MenuItemResource item;
    item.id = id;
    item.label = std::move(label);
    item.help = std::move(help);
    return item;
}

// A sub-menu; id 0 when the program never greys it as a whole.
inline MenuItemResource SubMenu(std::string label, int id, std::string help,
                                std::vector<MenuItemResource> items)
{
    MenuItemResource item;
    item.id = id;
    item.label = std::move(label);
    item.help = std::move(help);
    item.items = std::move(items);
    return item;
}

inline MenuItemResource Separator()
{
    MenuItemResource item;
    item.separator = true;
    return item;
}

inline MenuResource Menu(int id, std::vector<MenuItemResource> items)
{
    MenuResource menu;
    menu.id = id;
    menu.items = std::move(items);
    return menu;
}

inline ToolbarButtonResource Button(int id, std::string tip, std::string icon)
{
    ToolbarButtonResource button;
    button.id = id;
    button.tip = std::move(tip);
    button.icon = std::move(icon);
    return button;
}

// A button that shows the tick of its command (zoom armed, view switches).
inline ToolbarButtonResource Toggle(int id, std::string tip, std::string icon)
{
    ToolbarButtonResource button = Button(id, std::move(tip), std::move(icon));
    button.checkable = true;
    return button;
}

using ButtonGroup = std::vector<ToolbarButtonResource>;

// A toolbar of button groups with a gap between neighbouring groups.
inline ToolbarResource Toolbar(int id, std::vector<ButtonGroup> groups)
{
    ToolbarResource toolbar;
    toolbar.id = id;
    for (ButtonGroup& group : groups) {
        if (!toolbar.buttons.empty())
            toolbar.buttons.push_back(ToolbarButtonResource{}); // id 0: a gap
        toolbar.buttons.insert(toolbar.buttons.end(), group.begin(), group.end());
    }
    return toolbar;
}

// Accept and abandon, first on the toolbars of windows that end with OK or Cancel.
inline ButtonGroup OkCancelButtons(int ok = kCmdOk)
{
    return {Button(ok, "OK", "ok"), Button(kCmdCancel, "Cancel", "cancel")};
}

inline ButtonGroup ZoomButtons()
{
    return {Toggle(kCmdZoom, "Zoom", "zoom"), Button(kCmdLastZoom, "Last Zoom", "lastzoom"),
            Button(kCmdUnzoom, "Unzoom", "unzoom")};
}

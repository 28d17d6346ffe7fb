// Gathers the resource families and registers them with the kit.
#include "resources/resources.h"

#include "resources/dialogs.h"
#include "resources/menus.h"
#include "resources/toolbars.h"

namespace {

// Because from is taken by value, a returned vector is moved in, and the move iterators then move
// each element instead of copying it.
template <class T> void Append(std::vector<T>& to, std::vector<T> from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

// The order of these calls fixes the order of the menus in the result.
std::vector<MenuResource> ProgramMenus()
{
    std::vector<MenuResource> menus;
    Append(menus, MainWindowMenus());
    Append(menus, MainPopupMenus());
    Append(menus, ShotWindowMenus());
    Append(menus, FilterWindowMenus());
    Append(menus, GrmWindowMenus());
    Append(menus, GrmSubWindowMenus());
    Append(menus, ChildWindowMenus());
    return menus;
}

std::vector<ToolbarResource> ProgramToolbars()
{
    std::vector<ToolbarResource> toolbars;
    Append(toolbars, MainWindowToolbars());
    Append(toolbars, ShotWindowToolbars());
    Append(toolbars, GrmWindowToolbars());
    Append(toolbars, ChildWindowToolbars());
    return toolbars;
}

void RegisterProgramResources()
{
    // Each loop builds its vector afresh with one call. Menus are registered first, then toolbars,
    // then dialogs.
    for (const MenuResource& menu : ProgramMenus())
        KitRegisterMenu(menu);
    for (const ToolbarResource& toolbar : ProgramToolbars())
        KitRegisterToolbar(toolbar);
    RegisterProgramDialogs();
}

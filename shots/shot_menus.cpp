// Menus, toolbars and check states of the shot window.
#include "shots/shot_menus.h"

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/menus.h"
#include "resources/toolbars.h"
#include "tracefiles/trace_record.h"

#include <vector>

namespace {

// Walks submenus depth first. Only leaf items with a non-zero id are tested, and those not built
// lose their enabled state.
void GreyItems(const std::vector<MenuItemResource>& items, const std::function<bool(int)>& built)
{
    for (const MenuItemResource& item : items) {
        if (!item.items.empty())
            GreyItems(item.items, built);
        else if (item.id != 0 && !built(item.id))
            WMenuSetState(item.id, kEnabled, 0);
    }
}

// Resources is either a menu list, whose entries have items, or a toolbar list, whose entries have
// buttons. The requires test picks the branch at compile time, and every entry with the asked id
// is handled.
template <typename Resources> void GreyIn(const Resources& all, int id, const std::function<bool(int)>& built)
{
    for (const auto& r : all) {
        if (r.id != id)
            continue;
        if constexpr (requires { r.items; }) {
            GreyItems(r.items, built);
        } else {
            for (const auto& button : r.buttons)
                if (button.id != 0 && !built(button.id))
                    WMenuSetState(button.id, kEnabled, 0);
        }
    }
}

} // namespace

void SetPanState(int value)
{
    WMenuSetState(kCmdPanRight, kEnabled, value);
    WMenuSetState(kCmdPanLeft, kEnabled, value);
}

void GreyUnbuiltItems(int menu, int toolbar, const std::function<bool(int)>& built)
{
    // kMenuMain selects the main window's menus, and any other id is looked up among the shot
    // window's menus.
    GreyIn(menu == kMenuMain ? MainWindowMenus() : ShotWindowMenus(), menu, built);
    const std::vector<ToolbarResource> toolbars =
        toolbar == kToolbarMain ? MainWindowToolbars() : ShotWindowToolbars();
    GreyIn(toolbars, toolbar, built);
}

void SetShotWindowMenus(int window, bool grmVariant, const TRPARMS& params, bool pickWindowWanted, bool zoom,
                        const std::function<bool(int)>& built)
{
    WindowSetCurrent(window);
    const int menu = grmVariant ? kMenuShotGrmForm : kMenuShot;
    const int toolbar = grmVariant ? kToolbarShotGrmForm : kToolbarShot;
    WMenu(menu);
    WMenuToolbar(toolbar);
    // An empty built function greys nothing.
    if (built)
        GreyUnbuiltItems(menu, toolbar, built);
    if (!grmVariant) {
        WMenuSetState(kCmdPickWindow, kTicked, pickWindowWanted ? 1 : 0);
        // By Position and By Trace Number are ticked as a pair, exactly one of them, from
        // params.byPosition. The GRM form sets neither of them, nor Pick Window.
        const bool byPosition = IsTrue32(params.byPosition);
        WMenuSetState(kCmdByPosition, kTicked, byPosition ? 1 : 0);
        WMenuSetState(kCmdByTraceNumber, kTicked, byPosition ? 0 : 1);
    }
    // Zoom is ticked in both forms.
    WMenuSetState(kCmdZoom, kTicked, zoom ? 1 : 0);
}

// Menus of the smaller child windows: simple refraction, the Time Depth Editor, the
// shot difference window and the wavelet window.
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

// The Edit commands kCmdAddFlatLayer and kCmdRemoveFlatLayer have ids of their own; they are not
// the kCmdAddLayer and kCmdDeleteALayer of the main window's Tools menu.
MenuResource SimpleRefractionMenu()
{
    return Menu(kMenuSimpleRefraction,
                {
                    SubMenu("&File", kCmdFileMenu, "File Menu",
                            {
                                Command(kCmdPrint, "&Print", "Print graphic to printer"),
                                Separator(),
                                Command(kCmdClose, "&Close", "Close the refraction interpretation window"),
                            }),
                    SubMenu("&Edit", kCmdEditMenu, "Edit Menu",
                            {
                                Command(kCmdAddFlatLayer, "&Add Layer", "Increment number of layers"),
                                Command(kCmdRemoveFlatLayer, "&Remove Layer", "Decrement number of layers"),
                            }),
                    SubMenu("&Help", kCmdHelpMenu, "Help Menu",
                            {
                                Command(kCmdHelpContents, "&Contents", "Display Help Contents"),
                            }),
                });
}

// The editor's bar has no View or Help sub-menu. File holds only the two ways out: kCmdOk to
// proceed and kCmdCancel to abort.
MenuResource TimeDepthEditorMenu()
{
    return Menu(kMenuTimeDepthEditor,
                {
                    SubMenu("&File", kCmdFileMenu, "File Menu",
                            {
                                Command(kCmdOk, "&OK", "Close editor and proceed"),
                                Command(kCmdCancel, "&Cancel", "Close editor and abort"),
                            }),
                });
}

// In this window OK is the command that writes a file, saving the difference shot as SEG-2
// according to its help text, while Cancel discards it. The View zoom trio uses the same ids as
// the zoom commands of the other windows.
MenuResource ShotDifferenceMenu()
{
    return Menu(kMenuShotDifference,
                {
                    SubMenu("&File", kCmdFileMenu, "File Menu",
                            {
                                Command(kCmdPrint, "P&rint...", "Print graphic to printer"),
                                Separator(),
                                Command(kCmdOk, "&OK", "Save the difference shot as a SEG-2 file"),
                                Command(kCmdCancel, "&Cancel", "Close window and discard changes"),
                            }),
                    SubMenu("&View", kCmdViewMenu, "View Menu",
                            {
                                Command(kCmdZoom, "&Zoom", "Enable zoom select"),
                                Command(kCmdUnzoom, "&Unzoom", "Autoscale graphics"),
                                Command(kCmdLastZoom, "L&ast Zoom", "Return to previous graphic scaling"),
                            }),
                });
}

// The wavelet window offers nothing but Close, yet its File sub-menu still carries kCmdFileMenu
// like the other bars.
MenuResource WaveletMenu()
{
    return Menu(kMenuWavelet, {SubMenu("&File", kCmdFileMenu, "File Menu",
                                       {Command(kCmdClose, "&Close", "Close the wavelet window")})});
}

} // namespace

// Returns the four menus in this order; each call rebuilds all of them from the functions above.
std::vector<MenuResource> ChildWindowMenus()
{
    return {SimpleRefractionMenu(), TimeDepthEditorMenu(), ShotDifferenceMenu(), WaveletMenu()};
}

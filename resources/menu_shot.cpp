// The shot window's menus: its own, its GRM form's and the trace pop-up.
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

// Only the three labels differ between callers: the shot menu puts key hints in them and the GRM
// form moves the access letters. Enlarge and Contract are fixed, and the gain items reach
// PickWindowGainCommand with 2.0 and 0.5, which matches the double and halve hints.
std::vector<MenuItemResource> PickWindowItems(const std::string& pickWindow, const std::string& gainUp,
                                              const std::string& gainDown)
{
    return {
        Command(kCmdPickWindow, pickWindow, "Show or close the magnified pick window"),
        Command(kCmdEnlargePickWindow, "&Enlarge Pick Window (E)", "Widen the pick window"),
        Command(kCmdContractPickWindow, "&Contract Pick Window (C)", "Narrow the pick window"),
        Command(kCmdPickWindowGainUp, gainUp, "Double the gain of the pick window"),
        Command(kCmdPickWindowGainDown, gainDown, "Halve the gain of the pick window"),
    };
}

// The View submenu is put together ahead of the menu because it splices the shared pick window
// items between two fixed runs. The other submenus (File, Edit, Pick, Process and Help) are
// written inline.
MenuResource ShotMenu()
{
    // By Trace Number and By Position both call TraceAxisCommand, with false and true, and each
    // passes the sending window.
    std::vector<MenuItemResource> view = {
        Command(kCmdZoom, "&Zoom", "Enable zoom select"),
        Command(kCmdUnzoom, "&Unzoom", "Autoscale data in this window"),
        Command(kCmdLastZoom, "L&ast Zoom", "Return to previous graphic scaling"),
        Command(kCmdZoomToBreaks, "Zoom to &Breaks", "Scale the display around the picks"),
        Separator(),
        Command(kCmdByTraceNumber, "By Trace &Number", "Plot the traces by trace number"),
        Command(kCmdByPosition, "By &Position", "Plot the traces at their receiver positions"),
        Command(kCmdCurvesFromOtherShots, "Curves from &Other Shots (O)",
                "Show the travel time curves of the other shots"),
        Separator(),
    };
    // The temporary returned by PickWindowItems lives for the whole loop, so its items are moved
    // rather than copied.
    for (MenuItemResource& item :
         PickWindowItems("Pick &Window (W)", "Pick Window Gain Up (&+)", "Pick Window Gain Down (&-)"))
        view.push_back(std::move(item));
    // Trace Gain Down passes the reciprocal of the kTraceGainStep that Trace Gain Up passes. Pan
    // Up and Pan Down call PanTimeCommand with -1 and 1, while Pan Left and Pan Right take the
    // zoom-aware path in the command table.
    const std::vector<MenuItemResource> rest = {
        Separator(),
        Command(kCmdTraceGainUp, "Trace Gain &Up (U)", "Increase the trace overlap"),
        Command(kCmdTraceGainDown, "Trace Gain &Down (D)", "Decrease the trace overlap"),
        Command(kCmdGainByGlobalMax, "Gain by &Global Max <G>",
                "Scale all traces by the largest sample of the shot"),
        Command(kCmdGainByTraceMax, "Gain by &Trace Max <T>", "Scale every trace by its own largest sample"),
        Command(kCmdGainByAgc, "Gain by &AGC <A>", "Scale the traces by automatic gain control"),
        Separator(),
        Command(kCmdPanLeft, "Pan &Left", "Move the display one screen to the left"),
        Command(kCmdPanRight, "Pan &Right", "Move the display one screen to the right"),
        Command(kCmdPanUp, "Pan &Up", "Move the display one screen up"),
        Command(kCmdPanDown, "Pan &Down", "Move the display one screen down"),
        Separator(),
        Command(kCmdColors, "Colors", "Edit the plot colors"),
        Command(kCmdProperties, "&Properties", "Edit trace display parameters"),
    };
    // Because rest is const, insert copies its items. View then holds 9 leading items, 5 pick
    // window items and 14 from rest, which makes 28 in all.
    view.insert(view.end(), rest.begin(), rest.end());

    // The File menu's &OK sends kCmdClose, which the command table routes to ShotWindowOk for a
    // shot window; Cancel sends kCmdCancel, which goes to ShotWindowCancel. Next and Previous Shot
    // call StepShotCommand with 1 and -1. Export and Process are the two submenus given 0 instead
    // of a menu id. Export to SEG-2 and SEG-Y act only from a shot window, while ASCII has no such
    // test. The four Pick items share AutoPickCommand with a PickMethod, and the four processing
    // items share ProcessTracesCommand, which receives each item's own id.
    return Menu(
        kMenuShot,
        {
            SubMenu(
                "&File", kCmdFileMenu, "File Menu",
                {
                    Command(kCmdNextShot, "&Next Shot (N)", "Store the picks and display the next shot"),
                    Command(kCmdPreviousShot, "&Previous Shot (P)",
                            "Store the picks and display the previous shot"),
                    Separator(),
                    Command(kCmdSaveTraces, "Save &Traces", "Write the traces back to the shot's file"),
                    Command(kCmdSave, "&Save Project", "Save the project"),
                    SubMenu(
                        "&Export", 0, "Export the traces",
                        {
                            Command(kCmdExportToSeg2, "Export to SEG-2", "Write the traces as a SEG-2 file"),
                            Command(kCmdExportToSegy, "Export to SEG-Y", "Write the traces as a SEG-Y file"),
                            Command(kCmdExportToAscii, "Export to ASCII",
                                    "Write the traces as an ASCII file"),
                        }),
                    Separator(),
                    Command(kCmdPrint, "P&rint...", "Print graphic to printer"),
                    Separator(),
                    Command(kCmdClose, "&OK", "Store the picks and close the shot window"),
                    Command(kCmdCancel, "&Cancel", "Close the shot window and discard the pick changes"),
                }),
            SubMenu(
                "&Edit", kCmdEditMenu, "Edit Menu",
                {
                    Command(kCmdPickParameters, "&Pick Parameters",
                            "Edit the parameters of the automatic pickers"),
                    Command(kCmdGuidedPickParameters, "&Guided Pick Parameters",
                            "Edit the parameters of guided picking"),
                    Separator(),
                    Command(kCmdEditShotHeader, "Shot &Header", "Edit the header of this shot"),
                    Separator(),
                    Command(kCmdFlipShot, "&Flip Shot", "Reverse the order of the traces"),
                    Command(kCmdReverseTracePolarities, "&Reverse Trace Polarities", "Negate every trace"),
                    Command(kCmdRemoveTraces, "Re&move Traces", "Remove traces from the shot"),
                    Command(kCmdShiftData, "&Shift Data",
                            "Move every trace so that its pick becomes its first sample"),
                }),
            SubMenu("&View", kCmdViewMenu, "View Menu", view),
            SubMenu(
                "&Pick", kCmdPickMenu, "Pick Menu",
                {
                    Command(kCmdSimplePick, "&Simple Pick", "Pick every trace with the threshold picker"),
                    Command(kCmdHatherlyPick, "&Hatherly Pick", "Pick every trace with the Hatherly method"),
                    Command(kCmdBoxPick, "&Box Pick", "Pick every trace with the box picker"),
                    Command(kCmdWaveletPick, "&Wavelet Pick", "Pick every trace by wavelet correlation"),
                    Separator(),
                    Command(kCmdCalculateMenu, "Select &Wavelet", "Select a wavelet with the mouse"),
                    Command(kCmdViewWavelet, "&View Wavelet", "Show the selected wavelet"),
                }),
            SubMenu(
                "P&rocess", 0, "Process the traces",
                {
                    Command(kCmdDifferentiate, "&Differentiate", "Differentiate every trace in time"),
                    Command(kCmdIntegrate, "&Integrate", "Integrate every trace in time"),
                    Command(kCmdDetrend, "De&trend", "Remove a linear trend from every trace"),
                    Command(kCmdRemoveDcLevel, "Remove DC &Level", "Remove the mean from every trace"),
                    Separator(),
                    Command(kCmdBandpassFilter, "&Bandpass Filter", "Filter all traces with bandpass filter"),
                    Separator(),
                    Command(kCmdRefractionFlatLayer, "Refraction (&Flat Layer)",
                            "Interpret this shot with flat layers"),
                }),
            SubMenu("&Help", kCmdHelpMenu, "Help Menu",
                    {
                        Command(kCmdHelpContents, "&Contents", "Display Help Contents"),
                    }),
        });
}

// The form the GRM interpretation opens: accept or abandon the shot's picks.
MenuResource GrmShotMenu()
{
    // This view is shorter than the shot menu's: it has no Last Zoom, trace axis, gain or pan
    // items. With the pick window items and the closing Properties it holds 4 + 5 + 2 = 11 items.
    std::vector<MenuItemResource> view = {
        Command(kCmdZoom, "&Zoom", "Enable zoom select"),
        Command(kCmdUnzoom, "&Unzoom", "Autoscale data in this window"),
        Command(kCmdZoomToBreaks, "Zoom to &Breaks", "Scale the display around the picks"),
        Separator(),
    };
    for (MenuItemResource& item :
         PickWindowItems("Pick &Window", "Pick Window Gain &Up (+)", "Pick Window Gain &Down (-)"))
        view.push_back(std::move(item));
    view.push_back(Separator());
    view.push_back(Command(kCmdProperties, "&Properties", "Edit trace display parameters"));

    // OK sends kCmdOk, which the table hands to PickTrainingCommand when IsShotWindow holds for
    // the sending window; Cancel sends kCmdCancel under the same test.
    return Menu(
        kMenuShotGrmForm,
        {
            SubMenu("&File", kCmdFileMenu, "File Menu",
                    {
                        Command(kCmdSaveTraces, "Save &Traces", "Write the traces back to the shot's file"),
                        Command(kCmdPrint, "P&rint...", "Print graphic to printer"),
                        Separator(),
                        Command(kCmdOk, "&OK", "Keep the picks and close the shot window"),
                        Command(kCmdCancel, "&Cancel", "Close window and discard changes"),
                    }),
            SubMenu("&View", kCmdViewMenu, "View Menu", view),
        });
}

// Kill Trace, Flip Trace and Set Shot Delay take no window argument in the table. Unzoom reaches
// UnzoomShot only when the window is a shot window and traces are loaded; otherwise it reaches
// UnzoomCommand.
MenuResource TracePopup()
{
    return Menu(kMenuTracePopup,
                {
                    Command(kCmdKillTrace, "&Kill Trace", "Remove the pick of this trace"),
                    Command(kCmdFlipTrace, "&Flip Trace", "Negate this trace"),
                    Command(kCmdSetShotDelayFromFirstBreak, "Set Shot &Delay from First Break",
                            "Set the shot's delay from the first break of this trace"),
                    Separator(),
                    Command(kCmdUnzoom, "&Unzoom", "Autoscale data in this window"),
                    Command(kCmdProperties, "&Properties", "Edit trace display parameters"),
                });
}

} // namespace

std::vector<MenuResource> ShotWindowMenus()
{
    // These come in this order, after the main window's pop-ups, in the list ProgramMenus builds.
    return {ShotMenu(), GrmShotMenu(), TracePopup()};
}

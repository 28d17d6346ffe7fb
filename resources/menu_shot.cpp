// The shot window's menus: 30008, its GRM form 30013, and the trace pop-up 30002.
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

std::vector<MenuItemResource> PickWindowItems(const std::string& pickWindow, const std::string& gainUp,
                                              const std::string& gainDown)
{
    return {
        Command(40023, pickWindow, "Show or close the magnified pick window"),
        Command(40090, "&Enlarge Pick Window (E)", "Widen the pick window"),
        Command(40036, "&Contract Pick Window (C)", "Narrow the pick window"),
        Command(40011, gainUp, "Double the gain of the pick window"),
        Command(40050, gainDown, "Halve the gain of the pick window"),
    };
}

MenuResource ShotMenu()
{
    std::vector<MenuItemResource> view = {
        Command(40017, "&Zoom", "Enable zoom select"),
        Command(40018, "&Unzoom", "Autoscale data in this window"),
        Command(40048, "L&ast Zoom", "Return to previous graphic scaling"),
        Command(40092, "Zoom to &Breaks", "Scale the display around the picks"),
        Separator(),
        Command(40146, "By Trace &Number", "Plot the traces by trace number"),
        Command(40147, "By &Position", "Plot the traces at their receiver positions"),
        Command(40163, "Curves from &Other Shots (O)", "Show the travel time curves of the other shots"),
        Separator(),
    };
    for (MenuItemResource& item :
         PickWindowItems("Pick &Window (W)", "Pick Window Gain Up (&+)", "Pick Window Gain Down (&-)"))
        view.push_back(std::move(item));
    const std::vector<MenuItemResource> rest = {
        Separator(),
        Command(40161, "Trace Gain &Up (U)", "Increase the trace overlap"),
        Command(40162, "Trace Gain &Down (D)", "Decrease the trace overlap"),
        Command(40160, "Gain by &Global Max <G>", "Scale all traces by the largest sample of the shot"),
        Command(40158, "Gain by &Trace Max <T>", "Scale every trace by its own largest sample"),
        Command(40159, "Gain by &AGC <A>", "Scale the traces by automatic gain control"),
        Separator(),
        Command(40015, "Pan &Left", "Move the display one screen to the left"),
        Command(40019, "Pan &Right", "Move the display one screen to the right"),
        Command(40020, "Pan &Up", "Move the display one screen up"),
        Command(40021, "Pan &Down", "Move the display one screen down"),
        Separator(),
        Command(40144, "Colors", "Edit the plot colors"),
        Command(40010, "&Properties", "Edit trace display parameters"),
    };
    view.insert(view.end(), rest.begin(), rest.end());

    return Menu(
        30008,
        {
            SubMenu("&File", 40001, "File Menu",
                    {
                        Command(40058, "&Next Shot (N)", "Store the picks and display the next shot"),
                        Command(40059, "&Previous Shot (P)", "Store the picks and display the previous shot"),
                        Separator(),
                        Command(40116, "Save &Traces", "Write the traces back to the shot's file"),
                        Command(40004, "&Save Project", "Save the project"),
                        SubMenu("&Export", 0, "Export the traces",
                                {
                                    Command(40176, "Export to SEG-2", "Write the traces as a SEG-2 file"),
                                    Command(40177, "Export to SEG-Y", "Write the traces as a SEG-Y file"),
                                    Command(40178, "Export to ASCII", "Write the traces as an ASCII file"),
                                }),
                        Separator(),
                        Command(40012, "P&rint...", "Print graphic to printer"),
                        Separator(),
                        Command(40111, "&OK", "Store the picks and close the shot window"),
                        Command(2, "&Cancel", "Close the shot window and discard the pick changes"),
                    }),
            SubMenu("&Edit", 40022, "Edit Menu",
                    {
                        Command(40008, "&Pick Parameters", "Edit the parameters of the automatic pickers"),
                        Command(40148, "&Guided Pick Parameters", "Edit the parameters of guided picking"),
                        Separator(),
                        Command(40045, "Shot &Header", "Edit the header of this shot"),
                        Separator(),
                        Command(40164, "&Flip Shot", "Reverse the order of the traces"),
                        Command(40182, "&Reverse Trace Polarities", "Negate every trace"),
                        Command(40185, "Re&move Traces", "Remove traces from the shot"),
                        Command(40134, "&Shift Data",
                                "Move every trace so that its pick becomes its first sample"),
                    }),
            SubMenu("&View", 40016, "View Menu", view),
            SubMenu("&Pick", 40027, "Pick Menu",
                    {
                        Command(40034, "&Simple Pick", "Pick every trace with the threshold picker"),
                        Command(40126, "&Hatherly Pick", "Pick every trace with the Hatherly method"),
                        Command(40032, "&Box Pick", "Pick every trace with the box picker"),
                        Command(40124, "&Wavelet Pick", "Pick every trace by wavelet correlation"),
                        Separator(),
                        Command(40028, "Select &Wavelet", "Select a wavelet with the mouse"),
                        Command(40129, "&View Wavelet", "Show the selected wavelet"),
                    }),
            SubMenu("P&rocess", 0, "Process the traces",
                    {
                        Command(40029, "&Differentiate", "Differentiate every trace in time"),
                        Command(40038, "&Integrate", "Integrate every trace in time"),
                        Command(40039, "De&trend", "Remove a linear trend from every trace"),
                        Command(40040, "Remove DC &Level", "Remove the mean from every trace"),
                        Separator(),
                        Command(40044, "&Bandpass Filter", "Filter all traces with bandpass filter"),
                        Separator(),
                        Command(40025, "Refraction (&Flat Layer)", "Interpret this shot with flat layers"),
                    }),
            SubMenu("&Help", 40041, "Help Menu",
                    {
                        Command(40103, "&Contents", "Display Help Contents"),
                    }),
        });
}

// The form the GRM interpretation opens: accept or abandon the shot's picks.
MenuResource GrmShotMenu()
{
    std::vector<MenuItemResource> view = {
        Command(40017, "&Zoom", "Enable zoom select"),
        Command(40018, "&Unzoom", "Autoscale data in this window"),
        Command(40092, "Zoom to &Breaks", "Scale the display around the picks"),
        Separator(),
    };
    for (MenuItemResource& item :
         PickWindowItems("Pick &Window", "Pick Window Gain &Up (+)", "Pick Window Gain &Down (-)"))
        view.push_back(std::move(item));
    view.push_back(Separator());
    view.push_back(Command(40010, "&Properties", "Edit trace display parameters"));

    return Menu(30013,
                {
                    SubMenu("&File", 40001, "File Menu",
                            {
                                Command(40116, "Save &Traces", "Write the traces back to the shot's file"),
                                Command(40012, "P&rint...", "Print graphic to printer"),
                                Separator(),
                                Command(1, "&OK", "Keep the picks and close the shot window"),
                                Command(2, "&Cancel", "Close window and discard changes"),
                            }),
                    SubMenu("&View", 40016, "View Menu", view),
                });
}

MenuResource TracePopup()
{
    return Menu(30002, {
                           Command(40013, "&Kill Trace", "Remove the pick of this trace"),
                           Command(40014, "&Flip Trace", "Negate this trace"),
                           Command(40183, "Set Shot &Delay from First Break",
                                   "Set the shot's delay from the first break of this trace"),
                           Separator(),
                           Command(40018, "&Unzoom", "Autoscale data in this window"),
                           Command(40010, "&Properties", "Edit trace display parameters"),
                       });
}

} // namespace

std::vector<MenuResource> ShotWindowMenus()
{
    return {ShotMenu(), GrmShotMenu(), TracePopup()};
}

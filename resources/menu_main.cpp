// The main window's menus: the main menu 30001, the Assign Arrivals menu 30014 and the
// Import (30015) and Export (30003) pop-ups of the main toolbar.
#include "resources/main_view_items.h"
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

std::vector<MenuItemResource> ImportItems()
{
    return {
        Command(40093, "Import &Topography", "Import topography, replacing the present stations"),
        Command(40099, "&Append Topography", "Apend Topography to existing values"),
        Command(40075, "Import Borehole Data", "Import borehole depths from an ASCII file"),
    };
}

std::vector<MenuItemResource> ExportItems()
{
    return {
        Command(40112, "&Data as GRM File", "Export travel time curves to GRM file format"),
        Command(40063, "&Synthetics as GRM File", "Export synthetic curves to GRM file format"),
        Command(40130, "Data as &Flat ASCII File", "Export travel time curves to a flat ASCII file"),
        Command(40131, "Syn&thetics as Flat ASCII File", "Export synthetic curves to a flat ASCII file"),
        Separator(),
        Command(40006, "&Results as XYZ File", "Export results as XYZ file"),
        Command(40061, "Results as &AutoCAD SCR File", "Export results as AutoCAD SCRfile"),
        Command(40180, "&Trimmed Data for GRM", "Convert Tomography data set to GRM data set"),
        Separator(),
        Command(40121, "D&XF Graphics File", "Export graphics as DXF file"),
        Command(40060, "&CGM Graphics File", "Export graphics as CGM file"),
        Command(40062, "&WMF Graphics File", "Export graphics as WMF file"),
    };
}

std::vector<MenuItemResource> CurveDifferenceItems()
{
    return {
        Command(40094, "&Like Forward/Reverse Differences",
                "Show time differences of like forward and reverse curves"),
        Command(40095, "&Opposing Forward/Reverse Differences",
                "Show time differences of opposing forward and reverse curves"),
        Command(40096, "&Interior Differences", "Show time differences of interior shots"),
        Command(40097, "&All Differences", "Show all time differences"),
    };
}

MenuResource MainMenu()
{
    return Menu(
        30001,
        {
            SubMenu("&File", 40001, "File Menu",
                    {
                        Command(40055, "&Create Spread",
                                "Create a new spread from trace files or first-break times"),
                        Command(40064, "A&ppend Data to Current Spread",
                                "Add trace files or first-break times to the present spread"),
                        Separator(),
                        Command(40002, "&Open", "Open a project file"),
                        Command(40004, "&Save", "Save the project"),
                        Command(40003, "Save &As", "Save the project under a new name"),
                        Separator(),
                        SubMenu("&Import", 40052, "Import topography and boreholes", ImportItems()),
                        SubMenu("&Export", 40102, "Export data, results and graphics", ExportItems()),
                        Separator(),
                        Command(40151, "T&ransfer Synthetic to Data",
                                "Replace the measured times by the synthetic times plus noise"),
                        Command(40181, "&Find Shot Records", "Find shot record files that have moved"),
                        Command(40184, "Subtract Two (Shear Wave) Shots",
                                "Subtract Two S-Wave Shots to cancel P-Wave"),
                        Separator(),
                        Command(40012, "&Print", "Print report pages"),
                        Separator(),
                        Command(40007, "E&xit", "Save the settings and leave the program"),
                    }),
            SubMenu("&Edit", 40022, "Edit Menu",
                    {
                        Command(40114, "Layer &Velocities", "Edit the velocities of the model layers"),
                        Command(40165, "&Topography", "Edit the topography stations"),
                        Command(40174, "Topography and &Northing, Easting",
                                "Edit the topography stations with northing and easting"),
                        Command(40133, "&Clear Topography", "Set all topography values to zero"),
                        Separator(),
                        Command(40089, "&Assign Arrivals", "Assign arrivals to layers with the mouse"),
                        SubMenu("Curve &Differences", 0, "Choose the time differences shown",
                                CurveDifferenceItems()),
                        Separator(),
                        Command(40145, "Delete &Labels", "Delete all labels"),
                        Separator(),
                        Command(40091, "&Pick Breaks", "Open the shot window to pick first breaks"),
                        Command(40186, "Shot &Records", "Display the shot records in the shot window"),
                        Command(40132, "Shot &Headers", "Edit the headers of all shots in turn"),
                    }),
            SubMenu("&View", 40016, "View Menu",
                    {
                        Command(40017, "&Zoom", "Enable zoom select"),
                        Command(40018, "&Unzoom", "Autoscale graphs"),
                        Command(40048, "L&ast Zoom", "Return to previous graphic scaling"),
                        Command(40015, "Pan &Left", "Move the graphs one screen to the left"),
                        Command(40019, "Pan &Right", "Move the graphs one screen to the right"),
                        Separator(),
                        SubMenu("&Data", 0, "Choose the travel time display",
                                MainViewItems({40083, 40085, 40009, 40179, 40173, 0, 40069, 40119})),
                        SubMenu("&Model", 0, "Choose the model display",
                                MainViewItems({40084, 40049, 40088, 40086, 40087, 0, 40068, 40047, 40149,
                                               40168, 40051, 40120, 40137})),
                        Separator(),
                        Command(40172, "Auto&scale Velocity Colors", "Autoscale Velocity Colors"),
                        Command(40154, "Split &Window", "Split window so top graph is in daughter window"),
                        Separator(),
                        MainViewItem(40144),
                        MainViewItem(40010),
                    }),
            SubMenu("&Tools", 0, "Model editing tools",
                    {
                        Command(40033, "&Add Layer", "Add a layer to the model"),
                        Command(40070, "&Delete a Layer", "Delete Layer"),
                        Command(40071, "&Split Layer", "Split one of the Model Layers"),
                        Command(40072, "Resample Layers", "Change Sampling of Model Layers"),
                        Separator(),
                        Command(40031, "A&utocalculate", "Recalculate automatically after model edits"),
                    }),
            SubMenu("&Calculate", 40028, "Calculation options",
                    {
                        Command(40073, "&Estimate Model", "Estimate a layered model from the travel times"),
                        Command(40037, "Estimate Model using &Boreholes",
                                "Estimate a layered model using the boreholes"),
                        Command(40074, "Estimate Model &forcing fit to Boreholes",
                                "Estimate a layered model that fits the boreholes"),
                        Separator(),
                        Command(40076, "Estimate Layer Assignments",
                                "Assign the arrivals to layers by ray tracing"),
                        Command(40098, "Estimate Reciprocal Times",
                                "Estimate the reciprocal times of the shot pairs"),
                        Separator(),
                        Command(40077, "Forward (MRG) Calculation",
                                "Carry out forward calculation using current model and MRG algorithmn"),
                        Command(40082, "&Invert Model", "Invert the model to fit the travel times"),
                        Separator(),
                        Command(40078, "GRM Interpretation", "Start automatic GRM interpretation"),
                    }),
            SubMenu("&Survey Planning", 0, "Plan a survey on a synthetic model",
                    {
                        Command(40152, "Create &Survey", "Plan a new survey and its model"),
                        Command(40167, "&Edit Survey", "Change the planned survey"),
                        Command(40153, "Create &Model", "Create a new model for the planned survey"),
                    }),
            SubMenu("&Help", 40041, "Help Menu",
                    {
                        Command(40103, "&Contents", "Display Help Contents"),
                        Command(40042, "&About", "Show the program's version"),
                    }),
        });
}

// While arrivals are assigned by hand the main window carries only the displays the
// mode works with; Close leaves the mode.
MenuResource AssignArrivalsMenu()
{
    return Menu(
        30014,
        {
            SubMenu("&File", 40001, "File Menu",
                    {
                        Command(40111, "&Close", "Leave Assign Arrivals"),
                    }),
            SubMenu("&Edit", 40022, "Edit Menu",
                    {
                        SubMenu("Curve &Differences", 0, "Choose the time differences shown",
                                CurveDifferenceItems()),
                    }),
            SubMenu("&View", 40016, "View Menu",
                    {
                        Command(40017, "&Zoom", "Enable zoom select"),
                        Command(40018, "&Unzoom", "Autoscale graphs"),
                        Command(40048, "L&ast Zoom", "Return to previous graphic scaling"),
                        Separator(),
                        SubMenu("&Data", 0, "Choose the travel time display",
                                MainViewItems({40083, 40085, 40009, 40179, 40173})),
                        Separator(),
                        Command(40154, "Split &Window", "Split window so top graph is in daughter window"),
                    }),
            SubMenu("&Help", 40041, "Help Menu",
                    {
                        Command(40103, "&Contents", "Display Help Contents"),
                    }),
        });
}

} // namespace

std::vector<MenuResource> MainWindowMenus()
{
    return {MainMenu(), AssignArrivalsMenu(), Menu(30015, ImportItems()), Menu(30003, ExportItems())};
}

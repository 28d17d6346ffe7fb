// The main window's menus: the main menu, the Assign Arrivals menu and the Import and
// Export pop-ups of the main toolbar.
#include "resources/main_view_items.h"
#include "resources/menu_items.h"
#include "resources/menus.h"

namespace {

// Used by both the File > Import sub-menu and the kMenuImport pop-up. Each call builds a new
// vector, so both menus hold the same three items and any edit here changes both. Import
// Topography replaces the present stations, while Append Topography adds to them.
std::vector<MenuItemResource> ImportItems()
{
    // The order set here is the order in both the sub-menu and the pop-up, since both take this
    // vector exactly as returned.
    return {
        Command(kCmdImportTopography, "Import &Topography",
                "Import topography, replacing the present stations"),
        Command(kCmdAppendTopography, "&Append Topography", "Apend Topography to existing values"),
        Command(kCmdImportBoreholeData, "Import Borehole Data", "Import borehole depths from an ASCII file"),
    };
}

// Used in the same way by File > Export and the kMenuExport pop-up. Separators split the list into
// three groups: travel time curves (measured or synthetic, in GRM or flat ASCII form), results,
// and graphics files. The graphics trio repeats the ids of the GRM window's Export sub-menu but is
// written separately there, so labels changed here stay as they are in that window.
std::vector<MenuItemResource> ExportItems()
{
    // The middle group puts Trimmed Data for GRM, which its help says converts a tomography data
    // set to a GRM one, next to the two results exports.
    return {
        Command(kCmdDataAsGrmFile, "&Data as GRM File", "Export travel time curves to GRM file format"),
        Command(kCmdSyntheticsAsGrmFile, "&Synthetics as GRM File",
                "Export synthetic curves to GRM file format"),
        Command(kCmdDataAsFlatAsciiFile, "Data as &Flat ASCII File",
                "Export travel time curves to a flat ASCII file"),
        Command(kCmdSyntheticsAsFlatAsciiFile, "Syn&thetics as Flat ASCII File",
                "Export synthetic curves to a flat ASCII file"),
        Separator(),
        Command(kCmdResultsAsXyzFile, "&Results as XYZ File", "Export results as XYZ file"),
        Command(kCmdResultsAsAutoCadScrFile, "Results as &AutoCAD SCR File",
                "Export results as AutoCAD SCRfile"),
        Command(kCmdTrimmedDataForGrm, "&Trimmed Data for GRM",
                "Convert Tomography data set to GRM data set"),
        Separator(),
        Command(kCmdDxfGraphicsFile, "D&XF Graphics File", "Export graphics as DXF file"),
        Command(kCmdCgmGraphicsFile, "&CGM Graphics File", "Export graphics as CGM file"),
        Command(kCmdWmfGraphicsFile, "&WMF Graphics File", "Export graphics as WMF file"),
    };
}

// The four curve-difference choices, used in the Edit menu of both the main bar and the Assign
// Arrivals bar. In both places the sub-menu has id 0, which under the SubMenu rule means the
// program never greys it as a whole.
std::vector<MenuItemResource> CurveDifferenceItems()
{
    // Each item names one set of shots whose time differences are shown: like or opposing
    // forward/reverse curves, interior shots, or all shots. Every caller gets the same four ids in
    // this order.
    return {
        Command(kCmdLikeForwardReverseDifferences, "&Like Forward/Reverse Differences",
                "Show time differences of like forward and reverse curves"),
        Command(kCmdOpposingForwardReverseDifferences, "&Opposing Forward/Reverse Differences",
                "Show time differences of opposing forward and reverse curves"),
        Command(kCmdInteriorDifferences, "&Interior Differences", "Show time differences of interior shots"),
        Command(kCmdAllDifferences, "&All Differences", "Show all time differences"),
    };
}

// The full main bar, with seven top-level sub-menus. File, Edit, View, Calculate and Help carry
// shared ids. Tools, Survey Planning and the inner Curve Differences, Data and Model sub-menus
// have id 0 and are never greyed as a whole. Calculate groups, between separators, three model
// estimates, then the estimates of layer assignments and reciprocal times, then forward
// calculation and inversion, and last GRM Interpretation.
MenuResource MainMenu()
{
    // The display items come from the shared table. Data lists five travel time displays, a
    // separator from the 0, then the layer colouring and masked shots overlays. Model lists five
    // model displays, a separator, then seven drawing options. Colors and Properties are single
    // lookups. Any id given here without a table row would trip the assert in MainViewItem. Zoom
    // and pan are written out directly, with the same ids as in the GRM window's View. Clear
    // Topography sets every station to zero, according to its help text.
    return Menu(
        kMenuMain,
        {
            SubMenu(
                "&File", kCmdFileMenu, "File Menu",
                {
                    Command(kCmdCreateSpread, "&Create Spread",
                            "Create a new spread from trace files or first-break times"),
                    Command(kCmdAppendDataToCurrentSpread, "A&ppend Data to Current Spread",
                            "Add trace files or first-break times to the present spread"),
                    Separator(),
                    Command(kCmdOpen, "&Open", "Open a project file"),
                    Command(kCmdSave, "&Save", "Save the project"),
                    Command(kCmdSaveAs, "Save &As", "Save the project under a new name"),
                    Separator(),
                    SubMenu("&Import", kCmdImportMenu, "Import topography and boreholes", ImportItems()),
                    SubMenu("&Export", kCmdExportMenu, "Export data, results and graphics", ExportItems()),
                    Separator(),
                    Command(kCmdTransferSyntheticToData, "T&ransfer Synthetic to Data",
                            "Replace the measured times by the synthetic times plus noise"),
                    Command(kCmdFindShotRecords, "&Find Shot Records",
                            "Repair shot file path after shot record has been moved"),
                    Command(kCmdSubtractTwoShearWaveShots, "Subtract Two (Shear Wave) Shots",
                            "Subtract Two S-Wave Shots to cancel P-Wave"),
                    Separator(),
                    Command(kCmdPrint, "&Print", "Print report pages"),
                    Separator(),
                    Command(kCmdExit, "E&xit", "Save the settings and leave the program"),
                }),
            SubMenu(
                "&Edit", kCmdEditMenu, "Edit Menu",
                {
                    Command(kCmdLayerVelocities, "Layer &Velocities",
                            "Edit the velocities of the model layers"),
                    Command(kCmdTopography, "&Topography", "Edit the topography stations"),
                    Command(kCmdTopographyAndNorthingEasting, "Topography and &Northing, Easting",
                            "Edit the topography stations with northing and easting"),
                    Command(kCmdClearTopography, "&Clear Topography", "Set all topography values to zero"),
                    Separator(),
                    Command(kCmdAssignArrivals, "&Assign Arrivals",
                            "Assign arrivals to layers with the mouse"),
                    SubMenu("Curve &Differences", 0, "Choose the time differences shown",
                            CurveDifferenceItems()),
                    Separator(),
                    Command(kCmdDeleteLabels, "Delete &Labels", "Delete all labels"),
                    Separator(),
                    Command(kCmdPickBreaks, "&Pick Breaks", "Open the shot window to pick first breaks"),
                    Command(kCmdShotRecords, "Shot &Records", "Display the shot records in the shot window"),
                    Command(kCmdShotHeaders, "Shot &Headers", "Edit the headers of all shots in turn"),
                }),
            SubMenu(
                "&View", kCmdViewMenu, "View Menu",
                {
                    Command(kCmdZoom, "&Zoom", "Enable zoom select"),
                    Command(kCmdUnzoom, "&Unzoom", "Autoscale graphs"),
                    Command(kCmdLastZoom, "L&ast Zoom", "Return to previous graphic scaling"),
                    Command(kCmdPanLeft, "Pan &Left", "Move the graphs one screen to the left"),
                    Command(kCmdPanRight, "Pan &Right", "Move the graphs one screen to the right"),
                    Separator(),
                    SubMenu("&Data", 0, "Choose the travel time display",
                            MainViewItems({kCmdNoDataDisplay, kCmdMeasuredDataOnly, kCmdFitToForwardModeling,
                                           kCmdSlopeInterceptFits, kCmdVelocityInsteadOfData, 0,
                                           kCmdColorCodeLayers, kCmdMaskedShots})),
                    SubMenu(
                        "&Model", 0, "Choose the model display",
                        MainViewItems({kCmdNoModelDisplay, kCmdInvertedModel2D, kCmdGrmInterpretedTimeDepth,
                                       kCmdGrmInterpretedDepth, kCmdGrmInterpretedElevation, 0, kCmdDrawRays,
                                       kCmdDrawArcs, kCmdDrawBoreholes, kCmdShowStatistics,
                                       kCmdColorFillVelocity, kCmdErrorBars, kCmdLabels})),
                    Separator(),
                    Command(kCmdAutoscaleVelocityColors, "Auto&scale Velocity Colors",
                            "Autoscale Velocity Colors"),
                    Command(kCmdSplitWindow, "Split &Window",
                            "Split window so top graph is in daughter window"),
                    Separator(),
                    MainViewItem(kCmdColors),
                    MainViewItem(kCmdProperties),
                }),
            SubMenu("&Tools", 0, "Model editing tools",
                    {
                        Command(kCmdAddLayer, "&Add Layer", "Add a layer to the model"),
                        Command(kCmdDeleteALayer, "&Delete a Layer", "Delete Layer"),
                        Command(kCmdSplitLayer, "&Split Layer", "Split one of the Model Layers"),
                        Command(kCmdResampleLayers, "Resample Layers", "Change Sampling of Model Layers"),
                        Separator(),
                        Command(kCmdAutocalculate, "A&utocalculate",
                                "Recalculate automatically after model edits"),
                    }),
            SubMenu("&Calculate", kCmdCalculateMenu, "Calculation options",
                    {
                        Command(kCmdEstimateModel, "&Estimate Model",
                                "Estimate a layered model from the travel times"),
                        Command(kCmdEstimateModelUsingBoreholes, "Estimate Model using &Boreholes",
                                "Estimate a layered model using the boreholes"),
                        Command(kCmdEstimateModelForcingFitToBoreholes,
                                "Estimate Model &forcing fit to Boreholes",
                                "Estimate a layered model that fits the boreholes"),
                        Separator(),
                        Command(kCmdEstimateLayerAssignments, "Estimate Layer Assignments",
                                "Assign the arrivals to layers by ray tracing"),
                        Command(kCmdEstimateReciprocalTimes, "Estimate Reciprocal Times",
                                "Estimate the reciprocal times of the shot pairs"),
                        Separator(),
                        Command(kCmdForwardMrgCalculation, "Forward (MRG) Calculation",
                                "Carry out forward calculation using current model and MRG algorithmn"),
                        Command(kCmdInvertModel, "&Invert Model", "Invert the model to fit the travel times"),
                        Separator(),
                        Command(kCmdGrmInterpretation, "GRM Interpretation",
                                "Start automatic GRM interpretation"),
                    }),
            SubMenu(
                "&Survey Planning", 0, "Plan a survey on a synthetic model",
                {
                    Command(kCmdCreateSurvey, "Create &Survey", "Plan a new survey and its model"),
                    Command(kCmdEditSurvey, "&Edit Survey", "Change the planned survey"),
                    Command(kCmdCreateModel, "Create &Model", "Create a new model for the planned survey"),
                }),
            SubMenu("&Help", kCmdHelpMenu, "Help Menu",
                    {
                        Command(kCmdHelpContents, "&Contents", "Display Help Contents"),
                        Command(kCmdAbout, "&About", "Show the program's version"),
                    }),
        });
}

// While arrivals are assigned by hand the main window carries only the displays the
// mode works with; Close leaves the mode.
MenuResource AssignArrivalsMenu()
{
    // This bar keeps Zoom, Unzoom, Last Zoom and Split Window from the main View, along with the
    // Curve Differences sub-menu and Help. Its Data sub-menu lists the same five displays as the
    // main one, without the separator and the two overlays. Close is kCmdClose, and there are no
    // Tools, Calculate or Survey Planning menus.
    return Menu(kMenuAssignArrivals,
                {
                    SubMenu("&File", kCmdFileMenu, "File Menu",
                            {
                                Command(kCmdClose, "&Close", "Leave Assign Arrivals"),
                            }),
                    SubMenu("&Edit", kCmdEditMenu, "Edit Menu",
                            {
                                SubMenu("Curve &Differences", 0, "Choose the time differences shown",
                                        CurveDifferenceItems()),
                            }),
                    SubMenu("&View", kCmdViewMenu, "View Menu",
                            {
                                Command(kCmdZoom, "&Zoom", "Enable zoom select"),
                                Command(kCmdUnzoom, "&Unzoom", "Autoscale graphs"),
                                Command(kCmdLastZoom, "L&ast Zoom", "Return to previous graphic scaling"),
                                Separator(),
                                SubMenu("&Data", 0, "Choose the travel time display",
                                        MainViewItems({kCmdNoDataDisplay, kCmdMeasuredDataOnly,
                                                       kCmdFitToForwardModeling, kCmdSlopeInterceptFits,
                                                       kCmdVelocityInsteadOfData})),
                                Separator(),
                                Command(kCmdSplitWindow, "Split &Window",
                                        "Split window so top graph is in daughter window"),
                            }),
                    SubMenu("&Help", kCmdHelpMenu, "Help Menu",
                            {
                                Command(kCmdHelpContents, "&Contents", "Display Help Contents"),
                            }),
                });
}

} // namespace

// The main window's four menus in this order. The two pop-ups are built from the same item lists
// as the File sub-menus, so File > Import and the Import pop-up always offer the same commands,
// and the same holds for Export.
std::vector<MenuResource> MainWindowMenus()
{
    // The pop-ups are bare menus of items, without the sub-menu wrapper and its help text.
    return {MainMenu(), AssignArrivalsMenu(), Menu(kMenuImport, ImportItems()),
            Menu(kMenuExport, ExportItems())};
}

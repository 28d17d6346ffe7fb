// The main window's display commands with their labels and help texts.
#include "resources/main_view_items.h"

#include "resources/menu_items.h"

#include <cassert>

namespace {

// One table row: the command id that MainViewItem searches for, and the label and help text it
// passes to Command unchanged.
struct ViewCommand {
    int id;
    const char* label;
    const char* help;
};

// Each display command is held once here, so the main menu, the Assign Arrivals menu and the graph
// pop-ups show identical labels for it. Every id passed to MainViewItem must have a row. If an id
// appeared twice, only its first row would ever be used.
const ViewCommand kViewCommands[] = {
    {kCmdNoDataDisplay, "&No Data Display", "Show no travel time data"},
    {kCmdMeasuredDataOnly, "&Measured Data Only", "Show the measured travel times"},
    {kCmdFitToForwardModeling, "&Fit to Forward Modeling", "Show measured and synthetic travel times"},
    {kCmdSlopeInterceptFits, "Slope/Intercept Fits",
     "Fit straight lines to the travel time curves of every shot"},
    {kCmdVelocityInsteadOfData, "&Velocity instead of data",
     "Show the GRM velocity section in place of the data"},
    {kCmdColorCodeLayers, "Color Code La&yers", "Show arrival assignment to layers in different colors"},
    {kCmdMaskedShots, "Masked &Shots", "Show the masked shots"},
    {kCmdNoModelDisplay, "&No Model Display", "Show no model"},
    {kCmdInvertedModel2D, "&2-D Inverted Model (2)", "Show the 2-D layered model"},
    {kCmdGrmInterpretedTimeDepth, "GRM Interpreted &TimeDepth (T)", "Show the GRM time-depth section"},
    {kCmdGrmInterpretedDepth, "GRM Interpreted &Depth (D)", "Show the GRM depth section"},
    {kCmdGrmInterpretedElevation, "GRM Interpreted Elevation (E)", "Show the GRM elevation section"},
    {kCmdDrawRays, "Draw &Rays (R)", "Draw the ray paths through the model"},
    {kCmdDrawArcs, "Draw &Arcs (A)", "Draw Arcs"},
    {kCmdDrawBoreholes, "Draw Bore&holes (H)", "Draw the boreholes"},
    {kCmdShowStatistics, "Show Statistics", "Show the fit statistics of the forward calculation"},
    {kCmdColorFillVelocity, "Color Fill &Velocity (V)", "Show Layer Velocities in Color Fill"},
    {kCmdErrorBars, "Error &Bars (B)", "Show Error Bars"},
    {kCmdLabels, "&Labels", "Show the labels"},
    {kCmdNewLabel, "New &Label", "Place a text label here"},
    {kCmdColors, "Colors", "Edit the plot colors"},
    {kCmdProperties, "&Properties", "Edit the properties of the graphs"},
};

} // namespace

// Searches kViewCommands from the top and builds the item from the first row with a matching id.
// An unknown id fails the assert unless NDEBUG is defined; in that case it returns the empty
// MenuItemResource built by {}.
MenuItemResource MainViewItem(int id)
{
    for (const ViewCommand& command : kViewCommands)
        if (command.id == id)
            return Command(command.id, command.label, command.help);
    assert(!"display command missing from the table");
    return {};
}

// Keeps the order of the ids and checks for 0 before any lookup, so id 0 is never searched for.
// For example, {kCmdNoDataDisplay, 0, kCmdMaskedShots} gives a command, a separator and a command.
std::vector<MenuItemResource> MainViewItems(std::initializer_list<int> ids)
{
    std::vector<MenuItemResource> items;
    for (int id : ids)
        items.push_back(id == 0 ? Separator() : MainViewItem(id));
    return items;
}

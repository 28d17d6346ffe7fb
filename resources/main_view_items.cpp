// The main window's display commands with their labels and help texts.
#include "resources/main_view_items.h"

#include "resources/menu_items.h"

#include <cassert>

namespace {

struct ViewCommand {
    int id;
    const char* label;
    const char* help;
};

const ViewCommand kViewCommands[] = {
    {40083, "&No Data Display", "Show no travel time data"},
    {40085, "&Measured Data Only", "Show the measured travel times"},
    {40009, "&Fit to Forward Modeling", "Show measured and synthetic travel times"},
    {40179, "Slope/Intercept Fits", "Fit straight lines to the travel time curves of every shot"},
    {40173, "&Velocity instead of data", "Show the GRM velocity section in place of the data"},
    {40069, "Color Code La&yers", "Show arrival assignment to layers in different colors"},
    {40119, "Masked &Shots", "Show the masked shots"},
    {40084, "&No Model Display", "Show no model"},
    {40049, "&2-D Inverted Model (2)", "Show the 2-D layered model"},
    {40088, "GRM Interpreted &TimeDepth (T)", "Show the GRM time-depth section"},
    {40086, "GRM Interpreted &Depth (D)", "Show the GRM depth section"},
    {40087, "GRM Interpreted Elevation (E)", "Show the GRM elevation section"},
    {40068, "Draw &Rays (R)", "Draw the ray paths through the model"},
    {40047, "Draw &Arcs (A)", "Draw Arcs"},
    {40149, "Draw Bore&holes (H)", "Draw the boreholes"},
    {40168, "Show Statistics", "Show the fit statistics of the forward calculation"},
    {40051, "Color Fill &Velocity (V)", "Show Layer Velocities in Color Fill"},
    {40120, "Error &Bars (B)", "Show Error Bars"},
    {40137, "&Labels", "Show the labels"},
    {40139, "New &Label", "Place a text label here"},
    {40144, "Colors", "Edit the plot colors"},
    {40010, "&Properties", "Edit the properties of the graphs"},
};

} // namespace

MenuItemResource MainViewItem(int id)
{
    for (const ViewCommand& command : kViewCommands)
        if (command.id == id)
            return Command(command.id, command.label, command.help);
    assert(!"display command missing from the table");
    return {};
}

std::vector<MenuItemResource> MainViewItems(std::initializer_list<int> ids)
{
    std::vector<MenuItemResource> items;
    for (int id : ids)
        items.push_back(id == 0 ? Separator() : MainViewItem(id));
    return items;
}

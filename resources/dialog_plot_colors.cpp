// The colours of plotted items, chosen by name from the palette's sixteen.
#include "resources/dialogs.h"

namespace {

const std::vector<std::string>& ColorNames()
{
    static const std::vector<std::string> names = {
        "Black",     "Light Cyan", "Magenta",     "Light Magenta", "Light Blue", "Cyan",
        "Dark Blue", "Green",      "Light Green", "Yellow",        "Brown",      "Light Red",
        "Red",       "Gray",       "Light White", "White"};
    return names;
}

} // namespace

std::vector<DialogResource> PlotColorDialogs()
{
    GridColumnResource shots = Column(ColumnKind::DropDown, "Color", 16, "");
    shots.options = ColorNames();
    std::vector<FieldResource> fields;
    const std::pair<int, const char*> lists[] = {{1130, "Color for Axes:"},
                                                 {1321, "Color for Traces:"},
                                                 {1322, "Color for Breaks (XOR Mode):"},
                                                 {1365, "Color for Trace Background:"},
                                                 {1366, "Color for Rays:"},
                                                 {1323, "Color for Elevation:"},
                                                 {1324, "Color for Labels:"},
                                                 {1325, "Color for Spectrum:"},
                                                 {1336, "Color for Boreholes:"},
                                                 {1367, "Color for Arcs:"}};
    for (const auto& [id, label] : lists)
        fields.push_back(DropDownList(id, label, ColorNames()));
    fields.push_back(GridField(1326, {shots}, 10, 10).Box("Colors for Shots/Layers:"));
    fields.push_back(ButtonField(1, "OK").Default());
    fields.push_back(ButtonField(2, "Cancel"));
    return {{253, "Plot Colors", fields, 380}};
}

// The colours of plotted items, chosen by name from the palette's sixteen.
#include "resources/color_names.h"
#include "resources/dialogs.h"

using namespace PlotColorField;

// Built once, on the first call, as a function-local static; callers get a reference to the same
// sixteen names, whose order is the order of every colour list.
const std::vector<std::string>& ColorNames()
{
    static const std::vector<std::string> names = {
        "Black",     "Light Cyan", "Magenta",     "Light Magenta", "Light Blue", "Cyan",
        "Dark Blue", "Green",      "Light Green", "Yellow",        "Brown",      "Light Red",
        "Red",       "Gray",       "Light White", "White"};
    return names;
}

// Builds the single Plot Colors dialog: ten named lists, then a grid for shot and layer colours,
// then the buttons.
std::vector<DialogResource> PlotColorDialogs()
{
    // The grid's one column is a drop-down of width 16 offering the same sixteen names as the
    // lists.
    GridColumnResource shots = Column(ColumnKind::DropDown, "Color", 16, "");
    shots.options = ColorNames();
    std::vector<FieldResource> fields;
    // Each id/label pair becomes one drop-down list, added in table order.
    const std::pair<int, const char*> lists[] = {{kColorForAxes, "Color for Axes:"},
                                                 {kColorForTraces, "Color for Traces:"},
                                                 {kColorForBreaks, "Color for Breaks (XOR Mode):"},
                                                 {kColorForTraceBackground, "Color for Trace Background:"},
                                                 {kColorForRays, "Color for Rays:"},
                                                 {kColorForElevation, "Color for Elevation:"},
                                                 {kColorForLabels, "Color for Labels:"},
                                                 {kColorForSpectrum, "Color for Spectrum:"},
                                                 {kColorForBoreholes, "Color for Boreholes:"},
                                                 {kColorForArcs, "Color for Arcs:"}};
    for (const auto& [id, label] : lists)
        fields.push_back(DropDownList(id, label, ColorNames()));
    // The grid follows all ten lists in its own box.
    fields.push_back(GridField(kShotAndLayerColorGrid, {shots}, 10, 10).Box("Colors for Shots/Layers:"));
    fields.push_back(ButtonField(kButtonOk, "OK").Default());
    fields.push_back(ButtonField(kButtonCancel, "Cancel"));
    return {{kDlgPlotColors, "Plot Colors", fields, 380}};
}

// How the GRM window fills gaps when it builds a depth section, and the Time Depth grid
// it lets the user correct before the depths are computed.
#include "resources/dialogs.h"

std::vector<DialogResource> DepthSectionDialogs()
{
    std::vector<DialogResource> d;
    const std::string surface = "Fill gaps in Surface Velocity:";
    const std::string refractor = "Fill gaps in Refractor Velocity:";
    const std::string timeDepth = "Fill gaps in Time Depth:";
    const std::string slope = "Slope-Intercept Results:";
    d.push_back({160,
                 "Depth Section Generation Parameters",
                 {RadioButton(1224, "Use nearest surface velocity", 1).Box(surface),
                  RadioButton(1225, "Interpolate surface velocity").Box(surface),
                  RadioButton(1226, "Leave gaps unfilled").Box(surface),
                  RadioButton(1257, "Do not Use Surface Velocity").Box(surface),
                  RadioButton(1227, "Use nearest refractor velocity", 1).Box(refractor),
                  RadioButton(1228, "Interpolate refractor velocity").Box(refractor),
                  RadioButton(1230, "Leave gaps unfilled").Box(refractor),
                  RadioButton(1229, "Use Nearest Time-Depth").Box(timeDepth),
                  RadioButton(1231, "Interpolate time-depth", 1).Box(timeDepth),
                  RadioButton(1233, "Leave gaps unfilled").Box(timeDepth),
                  CheckBox(1258, "Use Velocity for Layers 2 through", 1).Box(slope),
                  SpinField(1255, " ", 2, 2147483647).Value(2).Initial("2").Box(slope),
                  CheckBox(1259, "Use T-Depth for Layers 2 through", 1).Box(slope),
                  SpinField(1256, " ", 2, 2147483647).Value(2).Initial("2").Box(slope),
                  CheckBox(1234, "Extrapolate Surface Velocity", 1),
                  CheckBox(1235, "Extrapolate Refractor Velocity", 1), ButtonField(1, "OK").Default(),
                  ButtonField(2, "Cancel")},
                 380});

    // The editor's grid: columns are made from these four, one pair of T-Depth and Vel per
    // refractor. It lives in a child window whose menu gives OK and Cancel.
    GridColumnResource number = Column(ColumnKind::Integer, "No", 5, "");
    number.readOnly = true;
    GridColumnResource position = Column(ColumnKind::Real, "Position", 10, "(F9.1)");
    position.readOnly = true;
    d.push_back({161,
                 "Time Depth Editor",
                 {GridField(1237,
                            {number, position, Column(ColumnKind::Real, "Vel", 10, "(F9.1)"),
                             Column(ColumnKind::Real, "T-Depth", 10, "(F9.1)")},
                            1024)},
                 300});
    return d;
}

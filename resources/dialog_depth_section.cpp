// How the GRM window fills gaps when it builds a depth section, and the Time Depth grid
// it lets the user correct before the depths are computed.
#include "resources/dialogs.h"

using namespace DepthSectionField;

std::vector<DialogResource> DepthSectionDialogs()
{
    std::vector<DialogResource> d;
    const std::string surface = "Fill gaps in Surface Velocity:";
    const std::string refractor = "Fill gaps in Refractor Velocity:";
    const std::string timeDepth = "Fill gaps in Time Depth:";
    const std::string slope = "Slope-Intercept Results:";
    d.push_back(
        {kDlgDepthSectionGeneration,
         "Depth Section Generation Parameters",
         {RadioButton(kUseNearestSurfaceVelocity, "Use nearest surface velocity", 1).Box(surface),
          RadioButton(kInterpolateSurfaceVelocity, "Interpolate surface velocity").Box(surface),
          RadioButton(kLeaveSurfaceVelocityGaps, "Leave gaps unfilled").Box(surface),
          RadioButton(kDoNotUseSurfaceVelocity, "Do not Use Surface Velocity").Box(surface),
          RadioButton(kUseNearestRefractorVelocity, "Use nearest refractor velocity", 1).Box(refractor),
          RadioButton(kInterpolateRefractorVelocity, "Interpolate refractor velocity").Box(refractor),
          RadioButton(kLeaveRefractorVelocityGaps, "Leave gaps unfilled").Box(refractor),
          RadioButton(kUseNearestTimeDepth, "Use Nearest Time-Depth").Box(timeDepth),
          RadioButton(kInterpolateTimeDepth, "Interpolate time-depth", 1).Box(timeDepth),
          RadioButton(kLeaveTimeDepthGaps, "Leave gaps unfilled").Box(timeDepth),
          CheckBox(kUseVelocityForLayers, "Use Velocity for Layers 2 through", 1).Box(slope),
          SpinField(kVelocityFromLayer, " ", 2, 2147483647).Value(2).Initial("2").Box(slope),
          CheckBox(kUseTimeDepthForLayers, "Use T-Depth for Layers 2 through", 1).Box(slope),
          SpinField(kTimeDepthFromLayer, " ", 2, 2147483647).Value(2).Initial("2").Box(slope),
          CheckBox(kExtrapolateSurfaceVelocity, "Extrapolate Surface Velocity", 1),
          CheckBox(kExtrapolateRefractorVelocity, "Extrapolate Refractor Velocity", 1),
          ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
         380});

    // The editor's grid: columns are made from these four, one pair of T-Depth and Vel per
    // refractor. It lives in a child window whose menu gives OK and Cancel.
    GridColumnResource number = Column(ColumnKind::Integer, "No", 5, "");
    number.readOnly = true;
    GridColumnResource position = Column(ColumnKind::Real, "Position", 10, "(F9.1)");
    position.readOnly = true;
    d.push_back({kDlgTimeDepthEditor,
                 "Time Depth Editor",
                 {GridField(kSectionGrid,
                            {number, position, Column(ColumnKind::Real, "Vel", 10, "(F9.1)"),
                             Column(ColumnKind::Real, "T-Depth", 10, "(F9.1)")},
                            50000)}, // rows as the section has stations
                 300});
    return d;
}

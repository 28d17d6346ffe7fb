// View Properties: the axes of a window's data panel (page 1, its y axis), section panel
// (page 2, its y axis) and the shared station axis (page 3), plus the main window's fill
// settings below the pages. Each axis page has the same layout; its ids differ by place.
#include "resources/dialogs.h"

using namespace ViewPropertyField;

namespace {

// Upper bound for the fill ranges and the arc angle.
constexpr double kLargestReal = 3.4028e38;

// The nine ids of one axis page, so AxisPage can lay out the same fields for any of the three id
// sets.
struct AxisPageIds {
    int caption, heightIn, heightCm, offsetIn, offsetCm, divisions, start, step, minor;
};

// Aggregate initialisation is positional: each entry must follow the member order of AxisPageIds,
// or a field would get another field's id.
constexpr AxisPageIds kPage1{kPage1AxisLabel,     kPage1LabelSizeIn,   kPage1LabelSizeCm,
                             kPage1LabelOffsetIn, kPage1LabelOffsetCm, kPage1MajorDivisions,
                             kPage1AxisStart,     kPage1AxisStep,      kPage1MinorDivisions};
constexpr AxisPageIds kPage2{kPage2AxisLabel,     kPage2LabelSizeIn,   kPage2LabelSizeCm,
                             kPage2LabelOffsetIn, kPage2LabelOffsetCm, kPage2MajorDivisions,
                             kPage2AxisStart,     kPage2AxisStep,      kPage2MinorDivisions};
constexpr AxisPageIds kPage3{kPage3AxisLabel,     kPage3LabelSizeIn,   kPage3LabelSizeCm,
                             kPage3LabelOffsetIn, kPage3LabelOffsetCm, kPage3MajorDivisions,
                             kPage3AxisStart,     kPage3AxisStep,      kPage3MinorDivisions};

// Builds one tab page whose caption is the tab title and whose field ids come from p. Divisions
// run 1 to 500 starting at 5, minor divisions run 0 to 500, and the cm size and offset fields are
// given State(0).
DialogResource AxisPage(int id, const std::string& tab, const std::string& captionLabel, const AxisPageIds& p)
{
    return {id,
            tab,
            {TextField(p.caption, captionLabel), RealField(p.heightIn, "Label Size (inches):", "(F7.3)"),
             RealField(p.heightCm, "Label Size (cm):", "(F7.3)").State(0),
             RealField(p.offsetIn, "Label Offset (inches):", "(F7.3)"),
             RealField(p.offsetCm, "Label Offset (cm):", "(F7.3)").State(0),
             SpinField(p.divisions, "Axis has", 1, 500).Value(5).Unit("Major Divisons"),
             RealField(p.start, "starting at", "(F11.1)"), RealField(p.step, "Incrementing in", "(F11.1)"),
             SpinField(p.minor, "Minor Divisons:", 0, 500)},
            0};
}

// Bit flags for the optional fields below the tabs. Each is a distinct power of two so they
// combine with |, e.g. Arc | Apply = 8 + 16 = 24.
enum Below { Range = 1, Reverse = 2, Thickness = 4, Arc = 8, Apply = 16 };

DialogResource ViewProperties(int id, std::string caption, int page1, int page2, int below)
{
    // The tabs are always the data page, the section page and the shared station page, in that
    // order, and the control's value is set to the station page id.
    FieldResource tabs = TabControl(kAxisTabs, {page1, page2, kDlgStationAxisPage});
    tabs.value = kDlgStationAxisPage;
    std::vector<FieldResource> f = {tabs};
    // Range adds a start and an end, both bounded from 0 up, starting at 0.0 and 20000.0.
    if (below & Range) {
        f.push_back(RealField(kVelocityColorFillRange, "Velocity Color Fill Range:", "(F7.1)")
                        .Range(0, kLargestReal)
                        .Initial("0.0"));
        f.push_back(
            RealField(kVelocityColorFillRangeEnd, "to", "(F7.1)").Range(0, kLargestReal).Initial("20000.0"));
    }
    if (below & Reverse)
        f.push_back(CheckBox(kReverseColorSequence, "Reverse Color Sequence"));
    if (below & Thickness)
        f.push_back(
            RealField(kFillThicknessPercent, "Fill Thickness (%):", "(F7.1)").Range(0, 100).Initial("0.0"));
    // The arc angle may not go below 5 degrees; it starts at 90.
    if (below & Arc)
        f.push_back(RealField(kArcAngleRange, "Arc Angle Range:", "(F7.1)")
                        .Range(5, kLargestReal)
                        .Initial("90.0")
                        .Unit("Degrees"));
    f.push_back(SpinField(kLineWidth, "Line Width:", 1, 10).Value(1)); // inert: nothing reads it
    // Units radios in one box; cm is the one given 1.
    f.push_back(RadioButton(kInches, "Inches").Box("Units:"));
    f.push_back(RadioButton(kCentimetres, "cm", 1).Box("Units:"));
    f.push_back(ButtonField(kButtonOk, "OK").Default());
    f.push_back(ButtonField(kButtonCancel, "Cancel"));
    // Apply, when asked for, comes after Cancel.
    if (below & Apply)
        f.push_back(ButtonField(kApply, "Apply"));
    return {id, std::move(caption), f, 480};
}

} // namespace

std::vector<DialogResource> ViewPropertyDialogs()
{
    std::vector<DialogResource> d;
    // Pages that share an id set never meet in one sheet. Each sheet takes one kPage1 page (Travel
    // Time or Velocity), one kPage2 page (Depth, Elevation or Time Depth) and the kPage3 station
    // page.
    d.push_back(AxisPage(kDlgTimeDepthAxisPage, "Time Depth", "Time Depth Axis Label (40 chars):", kPage2));
    d.push_back(AxisPage(kDlgStationAxisPage, "Station", "Station Axis Label (40 chars):", kPage3));
    d.push_back(
        AxisPage(kDlgTravelTimeAxisPage, "Travel Time", "Travel Time Axis Label (40 chars):", kPage1));
    d.push_back(AxisPage(kDlgDepthAxisPage, "Depth", "Depth Axis Label (40 chars):", kPage2));
    d.push_back(AxisPage(kDlgElevationAxisPage, "Elevation", "Elevation Axis Label (40 chars):", kPage2));
    d.push_back(AxisPage(kDlgVelocityAxisPage, "Velocity", "Velocity Label (40 chars):", kPage1));

    // 1 | 2 | 4 | 8 | 16 = 31: every optional field plus Apply.
    const int all = Range | Reverse | Thickness | Arc | Apply;
    d.push_back(ViewProperties(kDlgViewTravelTimeDepth, "View Properties - Traveltime/Depth",
                               kDlgTravelTimeAxisPage, kDlgDepthAxisPage, all));
    d.push_back(ViewProperties(kDlgViewTravelTimeElevation, "View Properties - Traveltime/Elevation",
                               kDlgTravelTimeAxisPage, kDlgElevationAxisPage, all));
    d.push_back(ViewProperties(kDlgViewTravelTimeTimeDepth, "View Properties - Traveltime/Time Depth",
                               kDlgTravelTimeAxisPage, kDlgTimeDepthAxisPage, all));
    // Arc | Apply = 24: only the arc angle and Apply below the pages.
    d.push_back(ViewProperties(kDlgViewVelocityElevation, "View Properties - Velocity/Elevation",
                               kDlgVelocityAxisPage, kDlgElevationAxisPage, Arc | Apply));
    // Range | Thickness | Arc | Apply = 1 + 4 + 8 + 16 = 29: all but Reverse.
    d.push_back(ViewProperties(kDlgViewVelocityTimeDepth, "View Properties - Velocity/Time Depth",
                               kDlgVelocityAxisPage, kDlgTimeDepthAxisPage, Range | Thickness | Arc | Apply));
    d.push_back(ViewProperties(kDlgViewVelocityDepth, "View Properties - Velocity/Depth",
                               kDlgVelocityAxisPage, kDlgDepthAxisPage, Arc | Apply));
    // below = 0 leaves only line width, units and OK/Cancel under the pages, with no Apply. The
    // pages and caption are those of the Traveltime/Time Depth sheet.
    d.push_back(ViewProperties(kDlgGrmViewProperties, "View Properties - Traveltime/Time Depth",
                               kDlgTravelTimeAxisPage, kDlgTimeDepthAxisPage, 0));
    return d;
}

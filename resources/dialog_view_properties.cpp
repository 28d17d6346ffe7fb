// View Properties: the axes of a window's data panel (page 1, its y axis), section panel
// (page 2, its y axis) and the shared station axis (page 3), plus the main window's fill
// settings below the pages. Each axis page has the same layout; its ids differ by place.
#include "resources/dialogs.h"

namespace {

constexpr double kLargestReal = 3.4028e38;

struct AxisPageIds {
    int caption, heightIn, heightCm, offsetIn, offsetCm, divisions, start, step, minor;
};

constexpr AxisPageIds kPage1{1270, 1091, 1092, 1093, 1099, 1081, 1140, 1141, 1082};
constexpr AxisPageIds kPage2{1275, 1276, 1277, 1278, 1279, 1272, 1273, 1274, 1271};
constexpr AxisPageIds kPage3{1269, 1100, 1101, 1102, 1103, 1112, 1260, 1261, 1113};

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

enum Below { Range = 1, Reverse = 2, Thickness = 4, Arc = 8, Apply = 16 };

DialogResource ViewProperties(int id, std::string caption, int page1, int page2, int below)
{
    FieldResource tabs = TabControl(1089, {page1, page2, 171});
    tabs.value = 171;
    std::vector<FieldResource> f = {tabs};
    if (below & Range) {
        f.push_back(
            RealField(1267, "Velocity Color Fill Range:", "(F7.1)").Range(0, kLargestReal).Initial("0.0"));
        f.push_back(RealField(1268, "to", "(F7.1)").Range(0, kLargestReal).Initial("20000.0"));
    }
    if (below & Reverse)
        f.push_back(CheckBox(1286, "Reverse Color Sequence"));
    if (below & Thickness)
        f.push_back(RealField(1241, "Fill Thickness (%):", "(F7.1)").Range(0, 100).Initial("0.0"));
    if (below & Arc)
        f.push_back(RealField(1262, "Arc Angle Range:", "(F7.1)")
                        .Range(5, kLargestReal)
                        .Initial("90.0")
                        .Unit("Degrees"));
    f.push_back(SpinField(1256, "Line Width:", 1, 10).Value(1)); // inert: nothing reads it
    f.push_back(RadioButton(1116, "Inches").Box("Units:"));
    f.push_back(RadioButton(1118, "cm", 1).Box("Units:"));
    f.push_back(ButtonField(1, "OK").Default());
    f.push_back(ButtonField(2, "Cancel"));
    if (below & Apply)
        f.push_back(ButtonField(1090, "Apply"));
    return {id, std::move(caption), f, 480};
}

} // namespace

std::vector<DialogResource> ViewPropertyDialogs()
{
    std::vector<DialogResource> d;
    d.push_back(AxisPage(170, "Time Depth", "Time Depth Axis Label (40 chars):", kPage2));
    d.push_back(AxisPage(171, "Station", "Station Axis Label (40 chars):", kPage3));
    d.push_back(AxisPage(172, "Travel Time", "Travel Time Axis Label (40 chars):", kPage1));
    d.push_back(AxisPage(173, "Depth", "Depth Axis Label (40 chars):", kPage2));
    d.push_back(AxisPage(174, "Elevation", "Elevation Axis Label (40 chars):", kPage2));
    d.push_back(AxisPage(184, "Velocity", "Velocity Label (40 chars):", kPage1));

    const int all = Range | Reverse | Thickness | Arc | Apply;
    d.push_back(ViewProperties(175, "View Properties - Traveltime/Depth", 172, 173, all));
    d.push_back(ViewProperties(176, "View Properties - Traveltime/Elevation", 172, 174, all));
    d.push_back(ViewProperties(179, "View Properties - Traveltime/Time Depth", 172, 170, all));
    d.push_back(ViewProperties(180, "View Properties - Velocity/Elevation", 184, 174, Arc | Apply));
    d.push_back(ViewProperties(183, "View Properties - Velocity/Time Depth", 184, 170,
                               Range | Thickness | Arc | Apply));
    d.push_back(ViewProperties(185, "View Properties - Velocity/Depth", 184, 173, Arc | Apply));
    d.push_back(ViewProperties(195, "View Properties - Traveltime/Time Depth", 172, 170, 0));
    return d;
}

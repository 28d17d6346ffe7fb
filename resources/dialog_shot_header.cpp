// The Shot Header Editor: 116 for the shot in the shot window, 198 with Next and
// Previous Shot for stepping through the survey.
#include "resources/dialogs.h"

namespace {

constexpr double kLargestReal = 3.4028e38;
constexpr double kMaxInt = 2147483647.0;

DialogResource ShotHeaderEditor(int id, bool stepping)
{
    std::vector<FieldResource> f = {
        IntegerField(1105, " ").Range(0, kMaxInt).State(2).Unit("Traces with"),
        IntegerField(1106, " ").Range(0, kMaxInt).State(2).Unit("Samples per trace"),
        IntegerField(1227, " ").Range(0, kMaxInt).State(2).Unit("Aux Traces"),
        RealField(1099, "Sample Interval (ms):", "(F9.3)").Range(1e-9, kLargestReal).Initial("0.000"),
        RealField(1100, "Delay Time (ms):", "(F9.3)").Initial("0.000"),
        RealField(1101, "Uphole Time (ms):", "(F9.3)").Range(0, kLargestReal).Initial("0.000"),
        IntegerField(1102, "Shot Number:").Range(0, kMaxInt).Initial("0"),
        RealField(1103, "Shot Position Inline:", "(F9.1)").Initial("0.0"),
        RealField(1208, "Shot Position Offline:", "(F9.1)").Initial("0.0"),
        RealField(1104, "Shot Elevation:", "(F9.1)").Initial("0.0"),
        RealField(1111, "Shot Depth:", "(F9.1)").Initial("0.0"),
        GridField(1107,
                  {Column(ColumnKind::Integer, "Number", 7, ""),
                   Column(ColumnKind::Real, "Inline", 10, "(F9.1)"),
                   Column(ColumnKind::Real, "Offline", 10, "(F9.1)"),
                   Column(ColumnKind::Real, "Elevation", 10, "(F9.1)")},
                  10000),
        ButtonField(1209, "Create Geometry").Box("Geometry:"),
        ButtonField(1292, "Clear Offlline").Box("Geometry:"),
        ButtonField(1112, "Open Geometry").Box("Geometry:"),
        ButtonField(1113, "Save Geometry").Box("Geometry:"),
        ButtonField(1114, "Save Geometry As").Box("Geometry:"),
        ButtonField(1359, "Flip Geometry").Box("Geometry:"),
        ButtonField(1115, "Add To").Box("Geometry:"),
        ButtonField(1116, "Multiply By").Box("Geometry:"),
    };
    f[11].columns[0].readOnly = true; // trace numbers are the editor's own
    if (stepping) {
        f.push_back(ButtonField(40059, "&Previous Shot"));
        f.push_back(ButtonField(40058, "&Next Shot"));
    }
    f.push_back(ButtonField(1, "OK").Default());
    f.push_back(ButtonField(2, "Cancel"));
    return {id, "Shot Header Editor", f, 560};
}

// The header of a trace file that carries none the reader may use, asked field by field.
DialogResource RawShotHeader()
{
    const std::string format = "Trace Format:";
    return {126,
            "Shot Header Editor",
            {SpinField(1181, "Stert Reading with Trace:", 1, kMaxInt).Value(1),
             SpinField(1106, "Samples per trace:", 2, kMaxInt).Value(2),
             SpinField(1105, "Number of traces:", 1, kMaxInt).Value(1),
             IntegerField(1102, "Shot Number:").Range(0, kMaxInt),
             RealField(1099, "Sample Interval (ms):").Range(1e-9, kLargestReal),
             RealField(1101, "Uphole Time (ms):").Range(0, kLargestReal), RealField(1100, "Delay Time (ms):"),
             RealField(1103, "Shot Position Inline:"), RealField(1208, "Shot Position Ofline:"),
             RealField(1104, "Shot Elevation:"), RealField(1111, "Shot Depth:"),
             RadioButton(1169, "32-bit Floating Point").Box(format),
             RadioButton(1170, "32-bit Integer").Box(format), RadioButton(1171, "16-bit Integer").Box(format),
             ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
            400};
}

} // namespace

std::vector<DialogResource> ShotHeaderDialogs()
{
    return {ShotHeaderEditor(116, false), ShotHeaderEditor(198, true), RawShotHeader()};
}

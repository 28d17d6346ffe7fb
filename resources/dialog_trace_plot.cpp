// The trace display settings of a shot, filter or GRM trace window, and its NMO overlay.
#include "resources/dialogs.h"

namespace {

constexpr double kLargestReal = 3.4028e38;

} // namespace

std::vector<DialogResource> TracePlotDialogs()
{
    // Every check and radio starts clear: the program puts the record's values.
    return {{101,
             "Trace Plotting Parameters",
             {CheckBox(1001, "Plot Vertical"),
              CheckBox(1002, "Variable Area Fill"),
              CheckBox(1003, "Plot First Breaks"),
              RealField(1015, "Trace width:", "(F4.1)").Range(0.01, 100).Unit("Traces"),
              RealField(1016, "Trace Clip:", "(F4.1)").Range(0.01, 100).Unit("Traces"),
              RadioButton(1004, "Global Max").Box("Trace Gain Method:"),
              RadioButton(1005, "Trace Max").Box("Trace Gain Method:"),
              RadioButton(1006, "AGC each Trace").Box("Trace Gain Method:"),
              RadioButton(1009, "No Timing Lines").Box("Timing Lines:"),
              RadioButton(1010, "At Major Divisions").Box("Timing Lines:"),
              RadioButton(1011, "At Minor Divisions").Box("Timing Lines:"),
              RadioButton(1023, "By Trace Number").Box("Trace Position:"),
              RadioButton(1024, "At Geophone Position").Box("Trace Position:"),
              CheckBox(1225, "Use Global Max of:"),
              RealField(1226, " ", "(1PG11.4)").Range(1e-9, kLargestReal),
              RealField(1017, "AGC Window Length:", "(F6.0)").Range(1, 100).Unit("% of Trace Length"),
              RadioButton(1221, "All Traces").Box("Plot Traces:"),
              RadioButton(1222, "Traces").Box("Plot Traces:"),
              SpinField(1223, " ").Box("Plot Traces:"),
              SpinField(1224, "to").Box("Plot Traces:"),
              RealField(1161, "Scale factor for fill pixel:", "(F)").Range(0.001, 1.0),
              ButtonField(1, "OK").Default(),
              ButtonField(2, "Cancel")},
             380},
            // A reflection-time overlay of the trace display.
            {138,
             "NMO Correction",
             {RealField(1204, "T-0:", "(F)").Range(0, kLargestReal),
              RealField(1205, "V:", "(F)").Range(1e-6, kLargestReal), RealField(1206, "Depth:", "(F)"),
              ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
             300}};
}

// The trace display settings of a shot, filter or GRM trace window, and its NMO overlay.
#include "resources/dialogs.h"

using namespace TracePlotField;

namespace {

// Upper bound for real fields that are limited only from below, just under the largest
// single-precision float.
constexpr double kLargestReal = 3.4028e38;

} // namespace

// Ranges set here: trace width and clip 0.01 to 100 traces, AGC window 1 to 100 percent of trace
// length, fill pixel scale 0.001 to 1, and a global max from 1e-9 up, so 0 is not accepted. The
// two plotted-trace spin fields get no bounds. The gain, timing-line, trace-position and
// plot-traces choices each sit in their own labelled box. In the NMO overlay T-0 may be 0, but
// velocity starts at 1e-6, and depth has no range.
std::vector<DialogResource> TracePlotDialogs()
{
    // Every check and radio starts clear: the program puts the record's values.
    return {
        {kDlgTracePlotting,
         "Trace Plotting Parameters",
         {CheckBox(kPlotVertical, "Plot Vertical"),
          CheckBox(kVariableAreaFill, "Variable Area Fill"),
          CheckBox(kPlotFirstBreaks, "Plot First Breaks"),
          RealField(kTraceWidth, "Trace width:", "(F4.1)").Range(0.01, 100).Unit("Traces"),
          RealField(kTraceClip, "Trace Clip:", "(F4.1)").Range(0.01, 100).Unit("Traces"),
          RadioButton(kGlobalMax, "Global Max").Box("Trace Gain Method:"),
          RadioButton(kTraceMax, "Trace Max").Box("Trace Gain Method:"),
          RadioButton(kAgcEachTrace, "AGC each Trace").Box("Trace Gain Method:"),
          RadioButton(kNoTimingLines, "No Timing Lines").Box("Timing Lines:"),
          RadioButton(kAtMajorDivisions, "At Major Divisions").Box("Timing Lines:"),
          RadioButton(kAtMinorDivisions, "At Minor Divisions").Box("Timing Lines:"),
          RadioButton(kByTraceNumber, "By Trace Number").Box("Trace Position:"),
          RadioButton(kAtGeophonePosition, "At Geophone Position").Box("Trace Position:"),
          CheckBox(kUseGlobalMaxOf, "Use Global Max of:"),
          RealField(kGlobalMaxValue, " ", "(1PG11.4)").Range(1e-9, kLargestReal),
          RealField(kAgcWindowLength, "AGC Window Length:", "(F6.0)").Range(1, 100).Unit("% of Trace Length"),
          RadioButton(kAllTraces, "All Traces").Box("Plot Traces:"),
          RadioButton(kTraces, "Traces").Box("Plot Traces:"),
          SpinField(kFirstPlottedTrace, " ").Box("Plot Traces:"),
          SpinField(kLastPlottedTrace, "to").Box("Plot Traces:"),
          RealField(kScaleFactorForFillPixel, "Scale factor for fill pixel:", "(F)").Range(0.001, 1.0),
          ButtonField(kButtonOk, "OK").Default(),
          ButtonField(kButtonCancel, "Cancel")},
         380},
        // A reflection-time overlay of the trace display.
        {kDlgNmoCorrection,
         "NMO Correction",
         {RealField(kZeroTime, "T-0:", "(F)").Range(0, kLargestReal),
          RealField(kVelocity, "V:", "(F)").Range(1e-6, kLargestReal), RealField(kDepth, "Depth:", "(F)"),
          ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
         300}};
}

// The modeless dialog of the GRM X-Y Analysis window: X-Y value, display range and curve
// separation, each as a track bar (tenths of a station spacing, 0 to 10 spacings), a
// distance ("Value") and station spacings ("Normalized").
#include "resources/dialogs.h"

using namespace XYAnalysisField;

namespace {

FieldResource Tenths(int id)
{
    return TrackBar(id, "0", "10", 0, 100, 10, 1, 10);
}

FieldResource Shown(int id, std::string label)
{
    return RealField(id, std::move(label), "(F7.1)");
}

} // namespace

std::vector<DialogResource> XYAnalysisDialogs()
{
    // The rows are boxed under their captions; the statics 1295-1300 of the row and column
    // captions are never addressed by the program, so they carry no id here.
    const std::string value = "X-Y Value", range = "X-Y Range", separation = "Separation";
    return {
        {kDlgXYAnalysis,
         "X-Y Analysis",
         {StaticText("X-Y Value is value used. Range is +/- Display Range. Display Separation is separation "
                     "in time of generated curves. Curves are displayed with X-Y at Geophone Spacing "
                     "intervals."),
          Tenths(kXYValue).Box(value), Shown(kValueXYValue, "Value").Box(value),
          Shown(kNormalizedXYValue, "Normalized").Box(value), Tenths(kXYRange).Box(range),
          Shown(kValueXYRange, "Value").Box(range), Shown(kNormalizedXYRange, "Normalized").Box(range),
          Tenths(kSeparation).Box(separation), Shown(kNormalizedSeparation, "Normalized").Box(separation),
          ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
         380}};
}

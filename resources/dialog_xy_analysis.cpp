// The modeless dialog of the GRM X-Y Analysis window: X-Y value, display range and curve
// separation, each as a track bar (tenths of a station spacing, 0 to 10 spacings), a
// distance ("Value") and station spacings ("Normalized").
#include "resources/dialogs.h"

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
        {192,
         "X-Y Analysis",
         {StaticText("X-Y Value is value used. Range is +/- Display Range. Display Separation is separation "
                     "in time of generated curves. Curves are displayed with X-Y at Geophone Spacing "
                     "intervals."),
          Tenths(1216).Box(value), Shown(1302, "Value").Box(value), Shown(1301, "Normalized").Box(value),
          Tenths(1293).Box(range), Shown(1303, "Value").Box(range), Shown(1304, "Normalized").Box(range),
          Tenths(1294).Box(separation), Shown(1305, "Normalized").Box(separation),
          ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
         380}};
}

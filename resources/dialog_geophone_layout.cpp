// Regenerates a line of geophone positions from a constant or a tapered spacing.
#include "resources/dialogs.h"

std::vector<DialogResource> GeophoneLayoutDialogs()
{
    FieldResource notice = StaticText("Last Spacing Repeated as Needed", 1217);
    notice.State(2);
    return {{163,
             "Create Geophone Layout Geometry",
             {RadioButton(1210, "Constant Spacing", 1), RadioButton(1211, "Symmetric Tapered Spread"),
              RadioButton(1212, "Asymmetric Tapered Spread"), StaticText("Constant Geophone Spacing:", 1220),
              RealField(1213, " ", "(F9.1)"), StaticText("Beginning of Spread:", 1215).State(2),
              GridField(1214,
                        {Column(ColumnKind::Integer, "No. Spacings", 12, ""),
                         Column(ColumnKind::Real, "Spacing", 12, "(f10.1)")},
                        60, 60)
                  .State(2),
              StaticText("End of Spread^", 1216).State(2), notice, StaticText("Azimuth:", 1218),
              RealField(1219, " ", "(F7.1)"), ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
             380}};
}

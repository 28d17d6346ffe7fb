// Regenerates a line of geophone positions from a constant or a tapered spacing.
#include "resources/dialogs.h"

using namespace GeophoneLayoutField;

std::vector<DialogResource> GeophoneLayoutDialogs()
{
    // Unlike the inline StaticText entries, the notice is built here with its id and set to
    // State(2). It is then placed between the end-of-spread text and the azimuth caption.
    FieldResource notice = StaticText("Last Spacing Repeated as Needed", kLastSpacingRepeatedAsNeeded);
    notice.State(2);
    // Constant Spacing is the only radio button with the trailing 1. The constant-spacing caption
    // and field have no state set. The tapered-spread texts and the spacing grid are State(2); the
    // grid pairs a count of spacings with a spacing value and gets 60 for both of its numeric
    // arguments.
    return {{kDlgGeophoneLayout,
             "Create Geophone Layout Geometry",
             {RadioButton(kConstantSpacingLayout, "Constant Spacing", 1),
              RadioButton(kSymmetricTaperedSpread, "Symmetric Tapered Spread"),
              RadioButton(kAsymmetricTaperedSpread, "Asymmetric Tapered Spread"),
              StaticText("Constant Geophone Spacing:", kConstantSpacingCaption),
              RealField(kConstantSpacing, " ", "(F9.1)"),
              StaticText("Beginning of Spread:", kBeginningOfSpread).State(2),
              GridField(kSpacingGrid,
                        {Column(ColumnKind::Integer, "No. Spacings", 12, ""),
                         Column(ColumnKind::Real, "Spacing", 12, "(f10.1)")},
                        60, 60)
                  .State(2),
              StaticText("End of Spread^", kEndOfSpread).State(2), notice,
              StaticText("Azimuth:", kAzimuthCaption), RealField(kAzimuth, " ", "(F7.1)"),
              ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
             380}};
}

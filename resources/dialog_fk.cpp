// The f-k transform's progress and its velocity-filter settings.
#include "resources/dialogs.h"

using namespace FkField;

namespace {

// Upper end of the filter ranges, so in practice only each range's lower bound limits an entry.
constexpr double kLargestReal = 3.4028e38;

} // namespace

std::vector<DialogResource> FkDialogs()
{
    std::vector<DialogResource> d;
    // The stage text has an empty label, with the caption "Transforming:" before it, and Cancel is
    // the only button beside the bar.
    d.push_back({kDlgFourierTransformProgress,
                 "2-D Fourier Transform Progress",
                 {StaticText("Transforming:"), TextField(kStage, "").State(2),
                  ProgressBar(kTransformProgress), ButtonField(kButtonCancel, "Cancel")},
                 360});
    // The ranges keep velocity and width above zero and each factor within 0 to 100. The upsloping
    // velocity's floor is 1e-10 and the other three floors are 1e-9. Smoothing has no range, and
    // Filter Traces stands beside OK and Cancel.
    d.push_back(
        {kDlgFkFilter,
         "FK Filter Parameters",
         {RealField(kVelocityUpsloping, "Velocity:", "(F)").Range(1e-10, kLargestReal).Box("Upsloping:"),
          RealField(kWidthUpsloping, "Width:", "(F)").Range(1e-9, kLargestReal).Box("Upsloping:"),
          RealField(kFactorUpsloping, "Factor:", "(F)").Range(0, 100).Box("Upsloping:"),
          RealField(kVelocityDownsloping, "Velocity:", "(F)").Range(1e-9, kLargestReal).Box("Downsloping:"),
          RealField(kWidthDownsloping, "Width:", "(F)").Range(1e-9, kLargestReal).Box("Downsloping:"),
          RealField(kFactorDownsloping, "Factor:", "(F)").Range(0, 100).Box("Downsloping:"),
          RealField(kSmoothing, "Smoothng:", "(F)"), ButtonField(kCmdFilterTraces, "Filter Traces"),
          ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
         340});
    return d;
}

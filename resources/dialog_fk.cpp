// The f-k transform's progress and its velocity-filter settings.
#include "resources/dialogs.h"

namespace {

constexpr double kLargestReal = 3.4028e38;

} // namespace

std::vector<DialogResource> FkDialogs()
{
    std::vector<DialogResource> d;
    d.push_back({131,
                 "2-D Fourier Transform Progress",
                 {StaticText("Transforming:"), TextField(1146, "").State(2), ProgressBar(1147),
                  ButtonField(2, "Cancel")},
                 360});
    d.push_back({133,
                 "FK Filter Parameters",
                 {RealField(1140, "Velocity:", "(F)").Range(1e-10, kLargestReal).Box("Upsloping:"),
                  RealField(1141, "Width:", "(F)").Range(1e-9, kLargestReal).Box("Upsloping:"),
                  RealField(1142, "Factor:", "(F)").Range(0, 100).Box("Upsloping:"),
                  RealField(1143, "Velocity:", "(F)").Range(1e-9, kLargestReal).Box("Downsloping:"),
                  RealField(1144, "Width:", "(F)").Range(1e-9, kLargestReal).Box("Downsloping:"),
                  RealField(1145, "Factor:", "(F)").Range(0, 100).Box("Downsloping:"),
                  RealField(1139, "Smoothng:", "(F)"), ButtonField(40128, "Filter Traces"),
                  ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
                 340});
    return d;
}

// The method and time window of guided picking in the shot window.
#include "resources/dialogs.h"

using namespace GuidedPickField;

std::vector<DialogResource> GuidedPickDialogs()
{
    const std::string method = "Guided Pick Method";
    // The four method buttons share one box and none has the trailing 1. From and To take ms
    // before and after, as their units say, and have no range set. Clear Breaks is a check box
    // with no initial flag.
    return {{kDlgGuidedPick,
             "Guided Pick Parameters",
             {RadioButton(kSimplePick, "Simple Pick").Box(method),
              RadioButton(kHatherlyPick, "Hatherly Pick").Box(method),
              RadioButton(kBoxPick, "Box Pick").Box(method),
              RadioButton(kWaveletPick, "Wavelet Pick").Box(method),
              RealField(kFrom, "From", "(F)").Unit("ms Before"), RealField(kTo, "To", "(F)").Unit("ms After"),
              CheckBox(kClearBreaksBeforePicking, "Clear Breaks before Picking"),
              ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
             340}};
}

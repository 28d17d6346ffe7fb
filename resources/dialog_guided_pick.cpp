// The method and time window of guided picking in the shot window.
#include "resources/dialogs.h"

std::vector<DialogResource> GuidedPickDialogs()
{
    const std::string method = "Guided Pick Method";
    return {{205,
             "Guided Pick Parameters",
             {RadioButton(1327, "Simple Pick").Box(method), RadioButton(1328, "Hatherly Pick").Box(method),
              RadioButton(1329, "Box Pick").Box(method), RadioButton(1330, "Wavelet Pick").Box(method),
              RealField(1331, "From", "(F)").Unit("ms Before"), RealField(1332, "To", "(F)").Unit("ms After"),
              CheckBox(1333, "Clear Breaks before Picking"), ButtonField(1, "OK").Default(),
              ButtonField(2, "Cancel")},
             340}};
}

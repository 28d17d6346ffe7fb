// Corner frequencies of the band-pass filter window, in Hz; the second band shows only in
// two-band mode.
#include "resources/dialogs.h"

using namespace BandpassField;

// Returns one dialog whose field list has band 1's four corners, then band 2's, then three
// buttons; every corner is a RealField with the "(F)" format.
std::vector<DialogResource> BandpassDialogs()
{
    // Only the band-2 fields carry State(3), which sets them apart from band 1. Each group is
    // boxed under its band label, and OK is the default button.
    return {{kDlgBandpassFrequencies,
             "Bandpass filter frequencies",
             {RealField(kLowCutFromBand1, "Low Cut From", "(F)").Box("Band 1:"),
              RealField(kLowCutToBand1, "Low Cut To", "(F)").Box("Band 1:"),
              RealField(kHighCutFromBand1, "High Cut From", "(F)").Box("Band 1:"),
              RealField(kHighCutToBand1, "High Cut To", "(F)").Box("Band 1:"),
              RealField(kLowCutFromBand2, "Low Cut From", "(F)").State(3).Box("Band 2:"),
              RealField(kLowCutToBand2, "Low Cut To", "(F)").State(3).Box("Band 2:"),
              RealField(kHighCutFromBand2, "High Cut From", "(F)").State(3).Box("Band 2:"),
              RealField(kHighCutToBand2, "High Cut To", "(F)").State(3).Box("Band 2:"),
              ButtonField(kCmdFilterTraces, "Filter Traces"), ButtonField(kButtonOk, "OK").Default(),
              ButtonField(kButtonCancel, "Cancel")},
             320}};
}

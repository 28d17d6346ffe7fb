// Corner frequencies of the band-pass filter window, in Hz; the second band shows only in
// two-band mode.
#include "resources/dialogs.h"

std::vector<DialogResource> BandpassDialogs()
{
    return {{132,
             "Bandpass filter frequencies",
             {RealField(1025, "Low Cut From", "(F)").Box("Band 1:"),
              RealField(1026, "Low Cut To", "(F)").Box("Band 1:"),
              RealField(1027, "High Cut From", "(F)").Box("Band 1:"),
              RealField(1028, "High Cut To", "(F)").Box("Band 1:"),
              RealField(1029, "Low Cut From", "(F)").State(3).Box("Band 2:"),
              RealField(1030, "Low Cut To", "(F)").State(3).Box("Band 2:"),
              RealField(1031, "High Cut From", "(F)").State(3).Box("Band 2:"),
              RealField(1032, "High Cut To", "(F)").State(3).Box("Band 2:"),
              ButtonField(40128, "Filter Traces"), ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
             320}};
}

// Choices asked before travel times are written: the time unit of a flat ASCII file and
// the distance window of a trimmed GRM file.
#include "resources/dialogs.h"

std::vector<DialogResource> TravelTimeExportDialogs()
{
    std::vector<DialogResource> d;
    d.push_back({196,
                 "ASCII File Parameters",
                 {RadioButton(1314, "Millisec", 1).Box("Time Values:"),
                  RadioButton(1315, "Seconds").Box("Time Values:"), ButtonField(1, "OK").Default(),
                  ButtonField(2, "Cancel")},
                 300});
    // The program never fills these fields: each showing starts from 0.0000.
    d.push_back({223,
                 "Trim Parameters",
                 {RealField(1378, "Trim Geophones before distance:", "(F12.4)").Initial("0.0000"),
                  RealField(1377, "and after distance:", "(F12.4)").Initial("0.0000"),
                  ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")},
                 380});
    return d;
}

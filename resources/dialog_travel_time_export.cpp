// Choices asked before travel times are written: the time unit of a flat ASCII file and
// the distance window of a trimmed GRM file.
#include "resources/dialogs.h"

using namespace TravelTimeExportField;

std::vector<DialogResource> TravelTimeExportDialogs()
{
    std::vector<DialogResource> d;
    d.push_back({kDlgAsciiFileParameters,
                 "ASCII File Parameters",
                 {RadioButton(kMillisec, "Millisec", 1).Box("Time Values:"),
                  RadioButton(kSeconds, "Seconds").Box("Time Values:"),
                  ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
                 300});
    // The program never fills these fields: each showing starts from 0.0000.
    d.push_back({kDlgTrimParameters,
                 "Trim Parameters",
                 {RealField(kTrimGeophonesBeforeDistance, "Trim Geophones before distance:", "(F12.4)")
                      .Initial("0.0000"),
                  RealField(kAndAfterDistance, "and after distance:", "(F12.4)").Initial("0.0000"),
                  ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
                 380});
    return d;
}

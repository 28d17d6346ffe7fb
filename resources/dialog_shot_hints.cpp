// Hints shown beside a shot window: the keys it answers to, and the P-wave cancellation
// of a shear-wave shot pair.
#include "resources/dialogs.h"

using namespace ShotHintField;

std::vector<DialogResource> ShotHintDialogs()
{
    std::vector<DialogResource> d;
    std::vector<FieldResource> keys;
    for (const char* line :
         {"N opens next file/shot in sequence", "P opens previous file/shot in sequence",
          "U Increases trace gain (overlap) by sqrt(2)", "D Decreases trace gain (overlap) by sqrt(2)",
          "G Switches gain method to Global Max", "T Switches gain method to Trace Max",
          "A Switches gain method to AGC", "Space Bar picks first break", "C Contracts Window",
          "E Expands Window", "+ Increases Window Gain", "- Decreases Window Gain",
          "Page and Arrow Keys move cursor"})
        keys.push_back(StaticText(line));
    // The hint has no caption; Close does what its close box does (Cancel).
    keys.push_back(ButtonField(kButtonCancel, "Close"));
    d.push_back({kDlgShotKeyHint, "", keys, 300});

    d.push_back({kDlgPWaveCancellation,
                 "P-Wave Cancellation",
                 {TrackBar(kFactorSlider, "", "", 0, 100, 10, 1, 10).Value(50),
                  RealField(kFactor, "Factor", "(F7.2)").Range(0, 2),
                  RealField(kFactorValue, " ", "(F7.2)").Range(0, 2),
                  StaticText("Factor is factor multiplied times right shot before subtract", kFactorNote),
                  ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
                 380});
    return d;
}

// Modeless hints shown once per run; the program closes them at the user's next key,
// click or command.
#include "resources/dialogs.h"

std::vector<DialogResource> HintDialogs()
{
    std::vector<DialogResource> d;
    // Loaded under kDlgKeyHintShown; it has no caption of its own. Close (Cancel) is ours, so
    // the hint can be put away at once: it sends what the close box sends.
    d.push_back({kDlgKeyHint,
                 "",
                 {StaticText("N selects Next segment in sequence"),
                  StaticText("P selects Previous segment in sequence"),
                  StaticText("2 Selects 2-D inverted model display"),
                  StaticText("T Selects GRM composite time-depth model display"),
                  StaticText("D Selects GRM composite depth model display"),
                  StaticText("E Selects GRM composite elevation section model display"),
                  ButtonField(kButtonCancel, "Close")},
                 360});
    // Caption and Close (Cancel) are ours.
    d.push_back(
        {kDlgModelVerticesHint,
         "Model Vertices",
         {StaticText("Depress Left mouse button to drag Vertex"),
          StaticText("Depress Right mouse button to drag Layer"), ButtonField(kButtonCancel, "Close")},
         320});
    return d;
}

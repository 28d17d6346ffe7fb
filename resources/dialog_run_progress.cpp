// Progress of long runs over the whole survey: a text import, the layer assignment and the
// inversion. Shown semi-modeless; Cancel reaches the running loop through the interrupt poll.
#include "resources/dialogs.h"

std::vector<DialogResource> RunProgressDialogs()
{
    std::vector<DialogResource> d;
    d.push_back({135, "ASCII File Import Progress", {ProgressBar(1201), ButtonField(2, "Cancel")}, 360});
    d.push_back({150, "Estimating Layer Assignments", {ProgressBar(1051), ButtonField(2, "CANCEL")}, 360});
    // The read-outs are written by the inversion step only; the format is ours.
    d.push_back({152,
                 "Inversion Progress....",
                 {TextField(1017, "").State(2), TextField(1020, "").State(2), ProgressBar(1018),
                  RealField(1019, "RMS Error (ms):", "(F10.3)").State(2),
                  RealField(1026, "Average Error:", "(F10.3)").State(2).Unit("ms"),
                  RealField(1027, "Best so far:", "(F10.3)").State(2).Unit("ms"), ButtonField(2, "CANCEL")},
                 400});
    return d;
}

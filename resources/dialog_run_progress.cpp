// Progress of long runs over the whole survey: a text import, the layer assignment and the
// inversion. Shown semi-modeless; Cancel reaches the running loop through the interrupt poll.
#include "resources/dialogs.h"

using namespace RunProgressField;

std::vector<DialogResource> RunProgressDialogs()
{
    std::vector<DialogResource> d;
    d.push_back({kDlgAsciiImportProgress,
                 "ASCII File Import Progress",
                 {ProgressBar(kImportProgress), ButtonField(kButtonCancel, "Cancel")},
                 360});
    d.push_back({kDlgEstimatingLayerAssignments,
                 "Estimating Layer Assignments",
                 {ProgressBar(kAssignmentProgress), ButtonField(kButtonCancel, "CANCEL")},
                 360});
    // The read-outs are written by the inversion step only; the format is ours.
    d.push_back(
        {kDlgInversionProgress,
         "Inversion Progress....",
         {TextField(kStatusLine, "").State(2), TextField(kIteration, "").State(2), ProgressBar(kInversionProgress),
          RealField(kRmsErrorMs, "RMS Error (ms):", "(F10.3)").State(2),
          RealField(kAverageError, "Average Error:", "(F10.3)").State(2).Unit("ms"),
          RealField(kBestSoFar, "Best so far:", "(F10.3)").State(2).Unit("ms"),
          ButtonField(kButtonCancel, "CANCEL")},
         400});
    return d;
}

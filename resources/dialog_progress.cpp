// Progress dialogs shown semi-modeless while a long read, write or import runs; their
// Cancel reaches the running loop through the interrupt poll.
#include "resources/dialogs.h"

using namespace ProgressField;

std::vector<DialogResource> ProgressDialogs()
{
    std::vector<DialogResource> d;
    d.push_back({kDlgTraceFileProgress,
                 "Trace File Input/Output progress",
                 {StaticText("Reading/Writing File:"), TextField(kFileName, "").State(2),
                  ProgressBar(kFileProgress), ButtonField(kButtonCancel, "Cancel")},
                 420});
    d.push_back({kDlgFileImportProgress,
                 "File Import Progress",
                 {StaticText("Importing Files:", kImportingFiles), ProgressBar(kImportProgress),
                  ButtonField(kButtonCancel, "Cancel")},
                 420});
    return d;
}

// Progress dialogs shown semi-modeless while a long read, write or import runs; their
// Cancel reaches the running loop through the interrupt poll.
#include "resources/dialogs.h"

std::vector<DialogResource> ProgressDialogs()
{
    std::vector<DialogResource> d;
    d.push_back({127,
                 "Trace File Input/Output progress",
                 {StaticText("Reading/Writing File:"), TextField(1020, "").State(2), ProgressBar(1021),
                  ButtonField(2, "Cancel")},
                 420});
    d.push_back({137,
                 "File Import Progress",
                 {StaticText("Importing Files:", 1213), ProgressBar(1203), ButtonField(2, "Cancel")},
                 420});
    return d;
}

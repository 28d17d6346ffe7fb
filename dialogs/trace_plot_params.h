// The dialog that edits how the traces of a shot display are plotted.
#pragma once
#include "views/trparms.h"

// Dialog "Trace Plotting Parameters" on params. defaultMax is shown as the global
// maximum while params has no fixed maximum; OK stores what the field then holds. The
// caller rescales and redraws its display after OK. status 0 after OK, -1 after Cancel
// (params left).
void EditTracePlotParams(TRPARMS& params, int& status, float defaultMax);

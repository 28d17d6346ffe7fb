// The header and receiver geometry of one shot record, edited in a dialog.
#pragma once

#include "tracefiles/trace_record.h"

// Shows the record's header (sample interval, delay, uphole time and, when the traces
// share one shot position, the shot's number, position, elevation and depth) and a row per
// trace with its receiver's inline, offline and elevation. OK writes them back, derives
// the trace spacing and every trace's offset, updates the record's kept SEG-Y headers and
// marks the record unsaved; what the user left untouched comes back exactly as stored.
//
// intervalEditable: the sample interval may be changed. mode on entry: 0 or less the
// editor alone, 1 or more the stepping dialog with Next and Previous Shot, whose states
// follow position (1 at the last shot, -1 at the first, 0 between). On exit mode is 0
// after OK, 1 after Next Shot, -1 after Previous Shot, unchanged after Cancel; status is
// 0 after any of the three, -1 after Cancel (the record then keeps its header and
// geometry; Flip Geometry, Add To and Multiply By have marked it unsaved).
void ShotHeaderEditor(TraceRecord& record, bool intervalEditable, int& mode, int position, int& status);

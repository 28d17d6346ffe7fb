// The keys of a shot window that move its pick cursor or change its pick window: one
// sample or trace at a time, a pick window's height at a time, the pick window's gain
// and size. Shared by the main program's shot window and the GRM's.
#pragma once
#include "shots/pick_window.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"
#include "views/trparms.h"

enum class PickCursorKey { Up, Down, Left, Right, PageUp, PageDown };

// The cursor move a key code stands for (the arrow keys, Page Up and Page Down); false
// for any other key.
bool PickCursorKeyOf(int keyCode, PickCursorKey& key);

// Moves the cursor (trace, sample) and its world words (trace coordinate, time) by one
// key in the display's orientation: a step onto another trace snaps to that trace's pick
// when it has one within halfWidth samples. False, with nothing changed, when the
// move would leave the record.
bool MovePickCursor(PickCursorKey key, const TraceRecord& record, const TRPARMS& params, int halfWidth,
                    PickCursor& cursor, CursorWords& words);

// Where the pointer goes to stand on the cursor: window units of the shot window.
void PickCursorWindowPoint(const CursorWords& words, const GraphFrame& frame, const TRPARMS& params, int& x,
                           int& y);

// The pick window made smaller (Contract) or larger (Enlarge) by a tenth of its half
// height, within the sizes it can show; false when it stays as it is.
bool ContractPickWindow(int& halfWidth);
bool EnlargePickWindow(int& halfWidth, int sampleCount);

// The trace's pick set to sample (0 clears it) and drawn in place of the old one, in the
// current window; the record's picks count as changed. False for a trace the record
// does not have.
bool SetTracePick(TraceRecord& record, GraphFrame& frame, TRPARMS& params, int pickColour, int trace,
                  int sample);

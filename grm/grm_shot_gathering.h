// What the Shot Pair window shows for a time/intercept segment (the travel-time curve of
// the segment's shot on the segment's side) and the shots the Reassignment window works
// on (working copies of the shots at a shot position and at its two neighbours).
#pragma once
#include "model/curve_gathering.h"
#include "support/graph_frame.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// Gathers into pair the picks of the visible shots within a quarter spacing of the shot
// position of flat-layer row S, column L: entry 1 (those at or beyond each shot) when the
// segment lies beyond its shot, else entry 2 (those at or before it); the other entry
// stays empty. The entry's shot position is that of the last shot taken. The frame is
// fitted to the gathered points as one large panel, then points at one position merge
// (the rest of the curve moves to join the second point). A row or column outside the
// results, or no shot with picks there, leaves both entries empty and the frame as it was.
void CollectSegmentShotCurve(const Spread& survey, const TimeInterceptResults& results, CurvePair& pair,
                             int S, int L, GraphFrame& frame);

// Makes portion afresh from copies of the visible shots with picks that stand at X, at
// the nearest shot position left of X and at the nearest right of it, keeping a shot only
// when its picks reach that position from the clicked curve's side (forward: its largest
// pick at or beyond it; else its smallest at or before it). Each copy has room for its
// own picks and the survey's curve capacity, knows its shot's index in the survey and is
// marked unchanged; the record is marked saved. The frame is fitted to the copies as one
// large panel, also when none was made.
void CollectPortionShots(const Spread& survey, Spread& portion, float X, bool forward, GraphFrame& frame);

// The edits the GRM window's drags make: each changes the records through one function
// and says what it changed; the gesture handlers only erase their feedback, call it,
// apply the effects and redraw.
#pragma once
#include "grm/apparent_velocity.h"
#include "grm/grm_edits.h"
#include "grm/grm_window_state.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// Moves every time-depth of segment k by shift ms (never below -1e20): a step of the
// segment drag. Nothing for a segment the results do not hold.
void ShiftSegmentTimeDepths(TimeInterceptResults& results, int k, float shift);

// The end of a segment drag: the pointer moved the curve by total ms since the press,
// of which lastStep is still to apply. Raising a time-depth curve by d lowers the pair's
// reciprocal time by 2d, because tG = (tAY + tBY - tAB) / 2; the new reciprocal time is
// set as a typed one is (SetSegmentReciprocalTime). Nothing changes when the segment or
// its reciprocal time is not held.
GrmEditEffects FinishSegmentShift(Spread& spread, TimeInterceptResults& results, int k, float lastStep,
                                  float total, const SurfaceVelocityTable& surface);

// A composite depth point dragged: DDDPTH(station, layer) := depth and nothing else of
// the section. Nothing when the point is not held.
GrmEditEffects SetCompositeDepth(CompositeSection& section, int station, int layer, float depth);

// An end of a time/intercept row's velocity line dragged: FLATT1(row, column) (end 1) or
// FLATT2 takes the line's time of that end, VELFLAT the line's velocity (the blank 1e20
// when the end times are equal). Nothing when the row is not held.
GrmEditEffects SetVelocityLineEnd(TimeInterceptResults& results, int row, int column, int end,
                                  const ApparentVelocityLine& line);

// A fault dragged to distance x: FAULTPOS(fault) := x, then the faults are sorted by
// position so that their numbers follow the positions again. Nothing when the fault is
// not held.
GrmEditEffects MoveFault(LayeredModel& model, int fault, float x);

// A zoom box in the GRM window with corners (x1, y1), (x2, y2) (window units) whose
// centre is at page (centreX, centreY): a centre in the velocity panel zooms it, else the
// section panel of the display mode is zoomed; the other panels take its distance axis
// (the time-depth frame only when the velocity panel or a time-depth mode was zoomed).
// The frames replaced are saved in last first (both time-depth frames with the one
// zoomed). False, nothing zoomed or saved, for a mode outside 1 to 6 outside the
// velocity panel.
bool ZoomGrmSections(int mode, int x1, int y1, int x2, int y2, float centreX, float centreY,
                     const GrmWindowFrames& frames, GrmLastZoomFrames& last);
// A zoom box in the shot pair window: when the centre lies in its travel-time frame, that
// frame is zoomed and the section frames (time-depth, depth, elevation) take its distance
// axis; the GRM window follows at its next redraw. False when the centre lies elsewhere.
bool ZoomShotPairFrame(int x1, int y1, int x2, int y2, float centreX, float centreY, GraphFrame& pairTime,
                       const GrmWindowFrames& frames);

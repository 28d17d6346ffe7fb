// The edits the GRM window's drags make: each changes the records through one function,
// and the gesture handlers only erase their feedback, call it and redraw.
#pragma once
#include "grm/apparent_velocity.h"
#include "grm/grm_section_view.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// The stations along the line and their surface velocities, from which a segment's
// depths follow its time-depths.
struct GrmStations {
    const float* positions = nullptr;
    const float* velocities = nullptr;
    int count = 0;
};

// Moves every time-depth of segment k by shift ms (never below -1e20): a step of the
// segment drag. Nothing for a segment the results do not hold.
void ShiftSegmentTimeDepths(TimeInterceptResults& results, int k, float shift);

// The reciprocal time of segment k's pair and layer, RECIP(forward, reverse, layer) of
// the survey; 0 when the segment or the cube does not hold it.
float PairReciprocalTime(const Spread& spread, const TimeInterceptResults& results, int k);

// A user's edit of segment k's reciprocal time: its time-depths move by shift ms, the
// pair's RECIP(forward, reverse, layer) becomes recip (the swapped entry is not read by
// the pass and stays), the segment's RecipTime recip and its status 8 (edited), its
// depths follow the time-depths, and the survey is marked changed. False, and nothing
// changed, when the segment or its RECIP entry is not held.
bool EditSegmentReciprocalTime(Spread& spread, TimeInterceptResults& results, int k, float shift, float recip,
                               const GrmStations& stations);

// The end of a segment drag: the pointer moved the curve by total ms since the press,
// of which lastStep is still to apply. Raising a time-depth curve by d lowers the pair's
// reciprocal time by 2d, because tG = (tAY + tBY - tAB) / 2.
bool FinishSegmentShift(Spread& spread, TimeInterceptResults& results, int k, float lastStep, float total,
                        const GrmStations& stations);

// A composite depth point dragged: DDDPTH(station, layer) := depth and nothing else of
// the section; the survey is marked changed. False when the point is not held.
bool SetCompositeDepth(CompositeSection& section, Spread& spread, int station, int layer, float depth);

// An end of a time/intercept row's velocity line dragged: FLATT1(row, column) (end 1) or
// FLATT2 takes the line's time of that end, VELFLAT the line's velocity (the blank 1e20
// when the end times are equal); the survey is marked changed. False when the row is
// not held.
bool SetVelocityLineEnd(TimeInterceptResults& results, Spread& spread, int row, int column, int end,
                        const ApparentVelocityLine& line);

// A fault dragged to distance x: FAULTPOS(fault) := x, then the faults are sorted by
// position so that their numbers follow the positions again; the survey is marked
// changed. False when the fault is not held.
bool MoveFault(LayeredModel& model, Spread& spread, int fault, float x);

// The frames Last Zoom restores after a zoom of the GRM window.
struct GrmZoomCopies {
    GraphFrame velocity;
    GraphFrame timeDepth;
    GraphFrame depth;
    GraphFrame elevation;
};

// A zoom box in the GRM window with corners (x1, y1), (x2, y2) (window units) whose
// centre is at page (centreX, centreY): a centre in the velocity panel zooms it, else the
// section panel of the display mode is zoomed; the other panels take its distance axis
// (the time-depth frame only when the velocity panel or a time-depth mode was zoomed).
// The frames replaced are saved in last first. False, nothing zoomed or saved, for a
// mode outside 1 to 6 outside the velocity panel.
bool ZoomGrmSections(int mode, int x1, int y1, int x2, int y2, float centreX, float centreY,
                     const GrmSectionFrames& frames, GrmZoomCopies& last);
// A zoom box in the shot pair window: when the centre lies in its travel-time frame, that
// frame is zoomed and the section frames (time-depth, depth, elevation) take its distance
// axis; the GRM window follows at its next redraw. False when the centre lies elsewhere.
bool ZoomShotPairFrame(int x1, int y1, int x2, int y2, float centreX, float centreY, GraphFrame& pairTime,
                       const GrmSectionFrames& frames);

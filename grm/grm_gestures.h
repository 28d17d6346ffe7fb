// The GRM windows' pointer gestures as one state machine over the window's record: what
// the last pointer move found (the hover state), the press and the drag it arms, the
// menu targets a right click sets, and what a release does. The decisions here are
// computations over the record; the mouse handlers run the read-outs, draw the
// feedback and carry the decisions out.
#pragma once
#include <cstdint>

#include "grm/grm_window_drawing.h"

// A release within this many window units of its press in x and in y is a click.
inline constexpr int kClickTolerance = 5;
// A left drag shows feedback only for moves later than this after the press.
inline constexpr int kDragDelayMs = 300;
// A zoom box narrower or lower than this zooms nothing.
inline constexpr int kSmallestZoomBox = 20;

bool IsClick(const GrmWindowState& state);

// Window units of a world point of a frame.
int FrameWindowX(float x, const GraphFrame& frame);
int FrameWindowY(float y, const GraphFrame& frame);
// World time-depth of a window y in the time-depth frame; only differences are used.
float TimeDepthAt(int y, const GraphFrame& timeDepth);

// The press (event in the record): records it and arms the drag it starts. A press on
// a composite point in display mode 5 (any button) arms the depth drag, its band running
// through the stations either side (the point itself at the first and last station);
// else a left press on a fault starts the fault drag at once (true: the caller draws the
// line, the full height of the fault's frame); else a left press on a velocity-line end
// starts that drag.
bool GesturePress(GrmWindowState& state);

// What a move with the left button held does after the read-outs.
enum class GrmDragStep { None, SegmentShift, FaultCursor, LineEnd, ZoomBox };
GrmDragStep DragStepFor(const GrmWindowState& state, std::int64_t moveTime, bool zoomOn);

// What a release does, decided on what the last move found and on the press.
enum class GrmReleaseKind {
    None,            // the common end only
    FinishDepth,     // composite depth point (station, layer)
    FinishLineEnd,   // velocity-line end (which end)
    FinishFault,     // fault move (the fault)
    FinishZoom,      // zoom box; zoom when big enough and in a window that zooms
    FinishSegment,   // segment shift (the segment)
    OpenSegment,     // GRM segment into the shot pair window
    OpenFlatSegment, // time/intercept row of a column into the shot pair window
    Popup,           // a pop-up menu, its target set
    AssignArrivals,  // portion window: raise (left released) or lower the layer at the pick
    OpenShot,        // portion window: the traces of the shot under the pointer
    EditTravelTimes, // portion window: a shot without trace file
    SetPick,         // shot window
    OpenPortion,     // shot pair window: the shots at the position of the curve
};
struct GrmReleaseAction {
    GrmReleaseKind kind = GrmReleaseKind::None;
    bool zoom = false;
    int menu = 0;
    int index = 0; // segment, row, station, fault, line end or curve
    int layer = 0; // column of a row, layer of a station
    bool hasNext = false;
    bool hasPrevious = false;
    bool raise = false;
    bool commonEnd = true; // false: the press state stays for the menu's command
};

// What a release needs from the sub-windows.
struct GrmReleaseContext {
    bool portionAssignMode = false;
    bool shotHasTraceFile = false;         // the portion window's shot under the pointer
    int pickTrace = 0;                     // the shot window's pick cursor trace
    const GraphFrame* pairTime = nullptr;  // the shot pair window's travel-time pane
    const GraphFrame* pairLower = nullptr; // its lower pane
    const GraphFrame* xy = nullptr;        // the X-Y window's upper pane
    float pairPickX = 0;                   // distance of the lower-pane pick under the pointer
};

// The release (event in the record): records the position and decides. Pop-ups set
// their own menu's target and forget the others'. Each press enables one release; a
// release without one does nothing. Call GestureCommonEnd after carrying out an action
// whose commonEnd is true.
GrmReleaseAction GestureRelease(GrmWindowState& state, const GrmReleaseContext& context);
void GestureCommonEnd(GrmWindowState& state);

// A move over a window that shows no segments.
void ClearSegmentHover(GrmWindowState& state);

// The frame of a display mode's lower panel (time-depth for 1 and 4, depth for 2 and 5,
// elevation for 3 and 6); null for other modes.
const GraphFrame* ModeSectionFrame(const GrmWindowState& state);

// GrmWindowState: the one record every handler of the GRM window receives. It lives for
// one GRM interpretation call (created after the work state, destroyed with it), so the
// words that outlast a recalculation (the shown layer, UpToDate) keep their values
// across the passes of the call; the window set-up clears what each new window starts
// without.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "dialogs/grm_parameters.h"
#include "grm/apparent_velocity.h"
#include "grm/grm_edits.h"
#include "grm/grm_host.h"
#include "grm/grm_pair_views.h"
#include "grm/grm_shot_display.h"
#include "kit/kit_events.h"
#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

class GrmCallContext;
class GrmDispatchTable;

// Numbers of the GRM window's child windows; 0 or less is "not open" (the split window's
// closed value is 0, the others' -1).
struct GrmSubWindows {
    int split = 0;
    int shotPair = -1;
    int xy = -1;
    int portion = -1;
    int shot = -1; // the GRM shot window
    int pick = -1; // its pick window
};

// The frames Last Zoom goes back to, copied at each window set-up.
struct GrmLastZoomFrames {
    GraphFrame depth;
    GraphFrame elevation;
    GraphFrame velocity;
    GraphFrame timeDepth;
    GraphFrame secondTimeDepth;
    GraphFrame travelTime;
};

// What the pointer gestures keep beside the window's own words: what the last move found, the
// last press and the drags it armed.
struct GrmGesture {
    int CursorX = 0; // last pointer position, window units
    int CursorY = 0;
    int HitPoint = 0;          // point of HitSegment under the pointer
    int HitSubFit = 0;         // velocity piece of HitSegment (split window)
    int HitFlatLayer = 0;      // column of HitFlatSegment
    int HitStation = 0;        // composite station (display mode 5)
    int HitCompositeLayer = 0; // layer the composite read-outs found: never a column
    int NearFault = 0;         // fault under the pointer, and the frame it was found in
    GraphFrame FaultFrame;
    int HitLineEnd = 0; // end of the shot pair window's velocity line: 1, 2
    int HitPairCurve = 0;
    int HitPick = 0;
    bool HitInTimePane = false; // HitPairCurve and HitPick lie in the travel-time pane
    bool HitInPairPane = false; // ... or in the lower pane
    int HitShot = 0;            // portion window shot (HitPick its pick)
    int HitXYCurve = 0;
    int HitXYPoint = 0;
    int HitTrace = 0; // trace of the GRM shot window under the pointer

    int PressX = 0;
    int PressY = 0;
    std::int64_t PressTime = 0; // ms
    int PressWindow = 0;
    bool ReleasePending = false; // each press enables one release
    int ReleasedButton = 0;
    float DragStartY = 0; // world time-depth at the press
    float DragLastY = 0;  // down to which the pressed segment has moved
    int BoxX = 0;         // the zoom box's moving corner
    int BoxY = 0;
    bool DepthDragArmed = false;
    bool DepthDragged = false;
    int DragStation = 0;
    int DragLayer = 0;
    int DepthBand[4] = {0, 0, 0, 0}; // window points either side of the depth point
    int ChosenFault = 0;             // the fault being dragged
    int FaultLineTop = 0;
    int FaultLineBottom = 0;
};

struct GrmWindowState {
    GrmWindowState(Spread& survey, LayeredModel& layers, TimeInterceptResults& grmResults,
                   CompositeSection& section, CompositeSection& averagedSection, GRMParameters& parameters,
                   GrmCallContext& call, GrmHost& program)
        : spread(survey), model(layers), results(grmResults), composite(section), averaged(averagedSection),
          params(parameters), context(call), host(program), frames(program.WindowFrames())
    {
    }

    Spread& spread;
    LayeredModel& model;
    TimeInterceptResults& results;
    CompositeSection& composite;
    CompositeSection& averaged;
    GRMParameters& params;
    GrmCallContext& context;
    GrmHost& host;
    GrmWindowFrames frames;
    GrmLastZoomFrames lastZoom;

    // The event being handled: its type, record and window (EventWindow).
    int eventType = 0;
    EventRecord event;
    int EventWindow = 0;

    int GrmDisplayMode = 1; // 1-3 segments, 4-6 composite section
    bool LSplitWindow = false;
    GrmSubWindows windows;

    int ShownSegment = 0;      // the GRM segment the commands act on, 1-based, 0 none
    int VelocityLineLayer = 0; // the flat layer shown in the shot-pair window, 0 none
    int HighlightedSegment = 0;
    int HitSegment = 0;     // segment last found under the pointer
    int HitFlatSegment = 0; // flat-layer row last found under the pointer
    int PressedSegment = 0;
    int PressedPoint = 0;
    int PressedButton = 0;
    bool SegmentDragged = false;
    bool ZoomBoxDrawn = false;
    bool FaultDragged = false; // the two pointer-drag modes the loop itself clears
    bool LineEndDragged = false;
    // Nothing pressed and no drag under way: what a command leaves, wherever it came from.
    void EndPress()
    {
        PressedButton = 0;
        ZoomBoxDrawn = false;
        FaultDragged = false;
        LineEndDragged = false;
    }

    // The X-Y window's value in station spacings.
    float XYStations = 0.0f;

    // The time/intercept row shown in the shot-pair window, in column VelocityLineLayer;
    // 0 while a GRM segment (or nothing) is shown there.
    int ShownFlatSegment = 0;
    // What the floating menus were shown for.
    GrmMenuTargets menu;
    // The shot the GRM shot window shows.
    GrmShotDisplay shotDisplay;
    // What the Shot Pair and X-Y Analysis windows show.
    GrmPairViews pairViews;
    GrmGesture gesture;

    bool UpToDate = false; // no data edit since the last pass
    // The table the window's loop dispatches with; null until the first set-up.
    const GrmDispatchTable* table = nullptr;
    // Set by a handler that ends the window: the loop returns it after the handler.
    std::optional<GrmWindowExit> leave;

    // The Reassignment window's shots (working copies of the survey's) and their frame;
    // what a click on a pick there does: true Assign Arrivals, false Display Traces.
    Spread PortionShots;
    GraphFrame PortionFrame;
    bool PortionAssignMode = false;

    // The time/intercept segment's line in the shot-pair window while VelocityLineLayer
    // is positive: its ends and last velocity, the frame it lies in (the pair's travel
    // times) and the velocity panel's frame its velocity is drawn against.
    ApparentVelocityLine VelocityLine;
    GraphFrame CursorFrame;
    GraphFrame VelocityCursorFrame;
};

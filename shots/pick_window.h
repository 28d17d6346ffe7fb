// The pick window: a magnified view of the trace under the cursor in a small child of
// the shot window, the exclusive-or box on the shot window that outlines what it shows,
// the cross-hair at the cursor and the cursor read-outs on the shot window's status bar.
#pragma once
#include "views/plot_colors.h"
#include "views/trparms.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"

// The cursor in the record shown, 1-based.
struct PickCursor {
    int Sample = 1;
    int Trace = 1;
};

// Where the pick window sits, in 0-9999 units of the shot window's client area.
struct PickWindowPlacement {
    int x = 2150;
    int y = 1240;
    int width = 7200;
    int height = 2400;
};

struct PickWindow {
    int handle = -1; // child-window number; 0 or less = closed
    PickWindowPlacement placement;
    bool BoxShown = false;   // the box is on the shot window
    bool CrossShown = false; // the cross-hair is on the pick window
    int DrawnTrace = 0;      // 0 forces a full redraw
    int DrawnCentre = 0;
    int DrawnHalfWidth = 0;
    float CrossTraceCoord = 0;
    float CrossTime = 0;
    float BoxCentreX = 0;
    float BoxCentreY = 0;
    float BoxHalfWidth = 0;
    float BoxHalfHeight = 0;
    GraphFrame PickFrame;
    TRPARMS PickPlotParams;
    int LastReportedTrace = 0;
    int LastReportedPick = 0;
};

// The cursor words of the main program.
struct CursorWords {
    float traceCoord = 0;       // world coordinate across the traces (number or position)
    float time = 0;             // ms
    float distance = 0;         // from the cursor to the chosen trace; 1e30 none
    bool fromMouse = true;      // false while the main program places the cursor itself
};

// What the pick-window routines need of the main program besides the record.
struct PickWindowLinks {
    int shotWindow = -1;
    bool wanted = false;  // Pick Window is ticked
    bool boxDragged = false; // a rubber band is shown
    int* halfWidth = nullptr; // NWindowBy2
    float gain = 1.0f;        // Window Gain
    PlotColors colours;
};

// The mouse position (window units of the shot window) to trace and sample, with the
// status-bar read-outs; draws or takes down the pick window. trace, sample are results.
void TrackPickCursor(int ix, int iy, CursorWords& cursor, const TraceRecord& record, GraphFrame& frame,
                     const TRPARMS& params, int& trace, int& sample, PickCursor& pickCursor, PickWindow& window,
                     const PickWindowLinks& links);

// Shows the pick window for a trace and sample with the cross-hair at (traceCoord, time).
void DrawPickWindow(const TraceRecord& record, const TRPARMS& params, GraphFrame& frame, int trace, int sample,
                    float traceCoord, float time, PickCursor& pickCursor, PickWindow& window,
                    const PickWindowLinks& links);

// Takes the box off the shot window when it is shown.
void ErasePickBox(PickWindow& window, int shotWindow, GraphFrame& frame);

// Takes the box down and closes the pick window.
void ClosePickWindow(PickWindow& window, int shotWindow, GraphFrame& frame);

// The amplitude read-out of the status bar, with its unit.
std::string AmplitudeText(float v);

// GrmShotDisplay: what the GRM shot window shows: the traces of one shot of the
// shot-portion window, read for checking and repicking from inside the GRM window, with
// the pick cursor and the pick window. Its picks reach the portion's shot only when
// they are stored (OK or the close box).
#pragma once
#include <optional>

#include "shots/pick_window.h"
#include "shots/shot_window.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"

struct GrmShotDisplay {
    TraceRecord traces;  // the shot shown
    bool loaded = false; // traces read and drawn
    int portionShot = 0; // the shot of the portion shown; 0 none
    int sourceShot = 0;  // the survey shot it was copied from (its trace file)
    GraphFrame frame;    // the trace display
    PickCursor cursor;   // trace 0 while the cursor is hidden
    CursorWords words;
    PickWindow pickWindow;
    ShownShape shape;    // of the record last shown, for the rescale test
    // The display frame as it was before the last Unzoom or Zoom to Breaks of the shot
    // shown, which Last Zoom brings back; none before either.
    std::optional<GraphFrame> GrmShotLastZoomFrame;
};

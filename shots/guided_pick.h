// GuidedPick: picks the traces a line dragged along the first breaks spans, each in a
// time window around the line.
#pragma once

#include "dialogs/guided_pick_settings.h"
#include "dialogs/pick_params.h"
#include "shots/selected_wavelet.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"

// The line's end points in window units (0 .. 9999, y from the top).
struct GuideLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// How the shot display lies in its frame.
struct ShotDisplayAxes {
    bool vertical = true;    // traces run down the page: x is the trace axis, y time
    bool byPosition = false; // the trace axis holds receiver positions, else trace numbers
};

// The pickers' settings a guided pick may use.
struct AutoPickSettings {
    SimplePickParams simple;
    HatherlyPickParams hatherly;
    BoxPickParams box;
    WaveletPickParams wavelet;
};

// Picks every trace from the one under the line's first end to the one under its second
// with the method of settings.IGuidePick, in a window of TBefore and TAfter times the
// record length around the line's time at that trace (windows stay inside the trace),
// after a 60 Hz low-pass (the wavelet method correlates the unfiltered samples). A trace
// where nothing is found keeps its pick, or none with LClearBreaks. Marks the record
// picked and its picks unsaved. Status 0, or -1 when the wavelet method has no wavelet
// ("No wavelet selected for wavelet pick. Please select wavelet.", nothing changed).
int GuidedPick(TraceRecord& rec, const GraphFrame& frame, ShotDisplayAxes axes, const GuideLine& line,
               const GuidedPickSettings& settings, const AutoPickSettings& params,
               const SelectedWavelet& wavelet);

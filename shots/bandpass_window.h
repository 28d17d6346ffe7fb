// The band-pass filter window: the shot's traces as read, their stacked spectrum with the
// filter's response over it, the filtered traces and the filter's impulse response, while
// the user designs the filter in dialog "Bandpass filter frequencies".
#pragma once
#include "shots/filter_settings.h"
#include "support/graph_frame.h"
#include "support/window_placement.h"
#include "tracefiles/trace_record.h"
#include "views/plot_colors.h"
#include "views/trparms.h"

// The program's settings the window reads and keeps.
struct BandpassWindowLinks {
    BandpassFreqs* freqs = nullptr; // the design, kept in fractions of the Nyquist frequency
    bool* zoom = nullptr;           // a drag zooms (the Zoom check)
    PlotColors colours;
    WindowPlacement* input = nullptr; // the shot window while the filter runs
    WindowPlacement* spectrum = nullptr;
    WindowPlacement* output = nullptr;
    WindowPlacement* impulse = nullptr;
    DialogPosition* dialog = nullptr;
};

// Runs the window on the shot in traces, shown in the current window shotWindow with the
// trace frame frame and the plotting parameters params (Properties may change them;
// the vertical display is on while the window runs and back as it was afterwards).
// twoBand offers the second pass band. OK gives traces the filtered samples, their
// maxima and range; Cancel leaves them. status 0 after OK, -1 after Cancel or when the
// window's arrays cannot be had ("CANNOT ALLOCATE TEMP ARRAYS IN FILTER").
void BandpassFilterWindow(TraceRecord& traces, TRPARMS& params, GraphFrame& frame, bool twoBand, int& status,
                          int shotWindow, BandpassWindowLinks& links);

// The header of source for the filtered record destination, with its geometry, dead
// flags and picks; its samples and maxima are its own (allocated, zero).
bool CopyFilterHeader(const TraceRecord& source, TraceRecord& destination);

// The spectrum viewer: the stacked spectrum of the traces and samples visible in a shot
// display, in a window of its own with the band-pass response drawn over it.
#pragma once
#include <vector>

#include "shots/filter_settings.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"
#include "views/plot_colors.h"
#include "views/trparms.h"

// The sum of the traces visible in frame over the samples visible in it (with the
// vertical display the time runs along y). Empty when nothing is visible.
std::vector<float> StackVisibleTraces(const TraceRecord& traces, const TRPARMS& params,
                                      const GraphFrame& frame);

// Shows the viewer until its window is closed; sets freqs.nyquist for the record. A
// right click offers Print, Unzoom, Last Zoom and Export to ASCII (the spectrum as
// lines of frequency and value, in a file the user names); with zoom on, a drag zooms. status -1
// when its arrays cannot be had ("CANNOT ALLOCATE TEMP ARRAYS IN FILTER") or nothing is
// visible, else 0.
void FILTER(const TraceRecord& traces, const TRPARMS& params, const GraphFrame& frame, BandpassFreqs& freqs,
            const PlotColors& colours, bool zoom, int& status);

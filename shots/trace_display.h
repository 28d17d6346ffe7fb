// The trace display: one shot's seismogram drawn into a frame as wiggle traces with
// optional variable-area fill, with its axes, captions, time lines and pick symbols.
// The frame is scaled beforehand (ScaleTraceDisplay); nothing here changes the samples.
#pragma once
#include <string>

#include "views/plot_colors.h"
#include "views/trparms.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"

// Page coordinates, relative to the frame origin, of the trace being drawn.
struct TracePlotWork {
    float TimeStart = 0; // along the time direction: first sample drawn
    float ClipLow = 0;   // across the time direction: deflection limits
    float TimeEnd = 0;   // last sample drawn
    float ClipHigh = 0;
    float TraceBaseline = 0; // the trace's zero line
    float AmpScale = 0;      // page units of deflection per sample unit
    float PlotStep = 0;      // drawing step along the time direction; half a pick symbol's thickness
};

// The one work record the display routines share (the pick window restores PlotStep).
TracePlotWork& TheTracePlotWork();

// Draws the whole display. The caller makes the window current and initialises the
// plotting layer first (or calls RefreshShotPlot). params' last trace may be cut to the
// trace count (by DrawPicks).
void PlotShotTraces(const TraceRecord& record, GraphFrame& frame, TRPARMS& params, const PlotColors& colours);

// Initialises the plotting layer on the current window, then PlotShotTraces. mode 0 or 1
// greys or enables Pan Left and Pan Right of the current window; other values leave them.
void RefreshShotPlot(const TraceRecord& record, GraphFrame& frame, TRPARMS& params, const PlotColors& colours,
                     int mode);

// One trace from samples[0..count-1] with the work record's geometry.
void PlotTrace(const float* samples, int count, GraphFrame& frame, const TRPARMS& params);

// Automatic gain: each sample times 2048 / (rms of its window of `window` samples);
// min and max of the result.
void TraceAGC(float* samples, int count, float& min, float& max, int window);

// The pick symbols of the trace range in exclusive-or: drawing them twice removes them.
void DrawPicks(const TraceRecord& record, GraphFrame& frame, TRPARMS& params, int pickColour);

// The one-line gain caption for a gain method and the number of traces skipped.
std::string GainCaption(const TraceRecord& record, const TRPARMS& params, int skipped);

// Traces recorded with different DESCALING_FACTORs, written on one common scale by the
// exports whose formats have no factor of their own for a trace (SEG-Y, text tables).
#pragma once
#include <vector>

#include "tracefiles/trace_record.h"

// Trace i's DESCALING_FACTOR as a multiplier; none given (0 or less) is 1.
double DescalingFactorOf(const TraceRecord& rec, int i);

// Each trace's multiplier onto one common scale, traces 1..ntraces: its samples x its
// factor / the common factor, so the amplitude ratios between the traces stay as
// recorded. Empty when the traces with a non-zero sample share one factor (or none):
// their samples are then written as stored.
// formatPeak 0 (floats, text): the record's largest written sample is its largest stored
// one. formatPeak the largest magnitude an integer format holds: the finest scale that
// format holds, the smallest factor of a trace with a non-zero sample, so that every
// trace is written at least as finely as it is stored; when the strongest trace would
// then pass formatPeak, the scale that writes it at formatPeak.
std::vector<double> CommonScaleGains(const TraceRecord& rec, int ntraces, double formatPeak = 0.0);

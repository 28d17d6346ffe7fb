// Traces recorded with different DESCALING_FACTORs, written on one common scale by the
// exports whose formats have no factor of their own for a trace (SEG-Y, text tables).
#pragma once
#include <vector>

#include "tracefiles/trace_record.h"

// Trace i's DESCALING_FACTOR as a multiplier, sign included (a trace's recorded values are
// its samples x its factor); none given (0, or not a number) is 1.
double DescalingFactorOf(const TraceRecord& rec, int i);

// Each trace's multiplier onto one common scale, traces 1..ntraces: its samples x its
// factor / the common factor, so the amplitude ratios and signs between the traces stay
// as recorded. Empty when the traces with a non-zero sample share one positive factor (or
// none): their samples are then written as stored.
// The common factor is positive and chosen from the factors' magnitudes alone, so a sign
// changes no trace's scale: traces whose factors differ only in sign are written as
// stored, their signs folded in.
// formatPeak 0 (floats, text): the record's largest written sample is its largest stored
// one. formatPeak the largest magnitude an integer format holds: the finest scale that
// format holds, the smallest factor of a trace with a non-zero sample, so that every
// trace is written at least as finely as it is stored; when the strongest trace would
// then pass formatPeak, the scale that writes it at formatPeak.
std::vector<double> CommonScaleGains(const TraceRecord& rec, int ntraces, double formatPeak = 0.0);

// A stored sample x its gain, a zero kept as the zero stored (a negative gain would make
// +0 a -0, which a text table shows as "-0.00000E+00").
inline double ScaledSample(double x, double gain)
{
    return x == 0.0 ? x : x * gain;
}

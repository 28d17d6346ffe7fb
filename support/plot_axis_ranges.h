// Tidy axis ranges: linear axes with round steps, log axes in whole decades, and the
// data ranges they are made from.
#pragma once
#include "support/graph_frame.h"

// Start, step and interval count of a round linear axis covering lo..hi (at most 5
// intervals); minor is 5. An empty or reversed range gives the axis 0..1.
void NiceAxisRange(float lo, float hi, float& start, float& step, int& count, int& minor);
// A round axis over lo..hi for a given number of intervals (nint below 1 becomes 2).
void NiceAxisSteps(float lo, float hi, float& start, float& step, int& minor, int& nint);
// Whole decades: 10^first .. 10^last covers a..b, at least one decade.
void LogDecades(float a, float b, int& first, int& last);
// The same in powers of 2.
void OctaveRange(float a, float b, int& lo, int& hi);
// Sets one axis of the frame to cover lo..hi (coefficients are not recomputed).
void AutoscaleX(float lo, float hi, GraphFrame& frame);
void AutoscaleY(float lo, float hi, GraphFrame& frame);
// Widens the caller's lo..hi to the magnitudes of v(1..n) within 1e-15..1e15.
void AbsRange(const float* v, int n, float& lo, float& hi);
// Widens the caller's lo..hi to iv(1..n).
void IntRange(const int* iv, int n, int& lo, int& hi);

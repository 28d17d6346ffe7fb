// Ticks and numeric tick labels along one axis, in frame units at the plotting origin.
// tick > 0 puts ticks and labels below an x axis or left of a y axis, tick < 0 above or
// to the right; size is the label size h (numbers are 1.5h high on linear axes, 1.3h
// plain and h exponents on log axes). The label extents of the plot state are widened.
#pragma once
#include "support/graph_frame.h"

// Decimals for a label value: -1 (no point) for whole numbers, else 0 from 100, 1 from 10,
// 2 from 1, 3 below.
int LabelDecimals(float v);

// count + 1 positions from x0 by length; minor <= 0 labels start * step^(i-1) instead of
// start + (i-1) * step. Labels wider than an interval are thinned to every s-th one.
void LinearXLabels(float x0, float y, float tick, float start, float step, float length, float size,
                   int minor, int count, GraphFrame& frame);
// Decades 10^first .. 10^(first + count); exponents beyond -3..3 as "10" with the exponent.
void LogXLabels(float y, float x0, float tick, float length, float size, int first, int count);
void LinearYLabels(float x, float y0, float tick, float start, float step, float length, float size,
                   int minor, int count, GraphFrame& frame);
void LogYLabels(float x, float y0, float tick, float length, float size, int first, int count,
                GraphFrame& frame);

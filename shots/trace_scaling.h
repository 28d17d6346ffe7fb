// Scaling of the trace display: the axes of an 8 x 6 frame that fit a record, and of
// the plot of one trace's samples.
#pragma once
#include "views/trparms.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"

// Time on one axis (y when vertical), traces on the other, by position or by number; the
// y axis runs downwards. fitToPicks fits the time axis to the picks when the record has
// any. Resets the trace range of params; switches positions off when they are unusable.
// A record without traces or samples gets a message and leaves the frame untouched.
void ScaleTraceDisplay(const TraceRecord& record, GraphFrame& frame, TRPARMS& params, bool fitToPicks);

// x from 0 to (count - 1) dt, y over the samples.
void ScaleWaveletFrame(const float* samples, float dt, int count, GraphFrame& frame);

// An axis of step NINT(range / 10) around a value, which nothing uses yet; when the step
// would be 1 or less the count is 1 and start, step and minor are left as they were.
void RoundedAxisSteps(float value, float range, float& start, float& step, int& count, int& minor);

// The trace-number axis fitted to the trace range of params alone.
void ScaleTraceRangeAxis(const TRPARMS& params, float& start, float& step, int& count, int& minor);

// The NMO overlay of the trace display: the reflection-time curve of a layer over the
// traces, in exclusive-or, with its T-0 and velocity taken from clicks or the "NMO
// Correction" dialog. Nothing in the program reaches it yet.
#pragma once
#include "dialogs/nmo_correction.h"
#include "views/trparms.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"

// sqrt(t0^2 + (1000 (x - xs) / V)^2), ms, for a receiver at x and the shot at xs.
float NmoTime(float x, float shotX, const NmoParams& nmo);

// The curve through every trace of the record, in exclusive-or (drawn twice it is gone).
void DrawNmoCurve(const TraceRecord& record, GraphFrame& frame, const TRPARMS& params, const NmoParams& nmo,
                  int colour);

// Whether a page point of the frame lies within 0.1 page units of the curve along the
// time axis, at the trace under it (by number or position).
bool NmoCurveHit(const TraceRecord& record, const GraphFrame& frame, const TRPARMS& params, const NmoParams& nmo,
                 float traceCoord, float time);

// T-0 from a clicked time; the velocity that puts the curve through a clicked time at a
// receiver position (left alone where the click is at or before T-0 or at the shot).
void NmoZeroTimeFromClick(NmoParams& nmo, float time);
void NmoVelocityFromClick(NmoParams& nmo, float x, float shotX, float time);

// The GRM windows' read-outs through the program's status-bar read-outs.
#include "shell/grm_status_readouts.h"

#include "shell/status_readouts.h"

// segmentShown_ is handed over by reference, so the segment read-out remembers between calls
// whether it is showing.
void GrmStatusReadouts::Segment(int ix, int iy, const TimeInterceptResults& results, const GraphFrame& upper,
                                const GraphFrame& lower, int kind, bool splitWindow, int& flatSegment,
                                int& segment, int& layer, int& point, int& piece)
{
    ShowSegmentReadout(ix, iy, results, upper, lower, flatSegment, segment, layer, point, piece, kind,
                       splitWindow, segmentShown_);
}

void GrmStatusReadouts::Section(int ix, int iy, const GraphFrame& upper, const GraphFrame& lower, int kind)
{
    // The fourth argument is fixed at true for every section read-out made through this class.
    ShowSectionReadout(ix, iy, true, upper, lower, kind);
}

void GrmStatusReadouts::DepthModel(int ix, int iy, const CompositeSection& section, const GraphFrame& frame,
                                   int& layer, int& station)
{
    // depthShown_ plays the same part for the depth-model read-out that segmentShown_ plays for
    // segments.
    ShowDepthModelReadout(ix, iy, section, frame, layer, station, depthShown_);
}

void GrmStatusReadouts::Composite(int ix, int iy, const LayeredModel& model, const CompositeSection& section,
                                  const GraphFrame& frame, int kind, int& layer)
{
    // The velocity that the read-out fills is dropped here; only layer goes back to the caller.
    float velocity = 0;
    ShowCompositeReadout(ix, iy, model, section, frame, layer, velocity, kind);
}

void GrmStatusReadouts::Fault(int ix, int iy, const LayeredModel& model, const GraphFrame& frame,
                              float& tolerance, int& fault, int keepShape)
{
    // Tolerance and fault are updated in place for the caller.
    ShowFaultCursor(ix, iy, model, frame, tolerance, fault, keepShape);
}

void GrmStatusReadouts::RecipTime(int ix, int iy, const GraphFrame& frame, float recip)
{
    ShowRecipTimeReadout(ix, iy, frame, recip);
}

void GrmStatusReadouts::LineEnd(int ix, int iy, float& distance, GraphFrame& frame, float x1, float x2,
                                float t1, float t2, int& which)
{
    // The line-end read-out is the velocity-analysis read-out, fed the line's end points x1, t1
    // and x2, t2.
    ShowVelAnalReadout(ix, iy, distance, frame, x1, x2, t1, t2, which);
}

void GrmStatusReadouts::TravelTime(int ix, int iy, float& distance, const Spread& curves,
                                   const GraphFrame& frame, int& shot, int& pick)
{
    // This read-out, ShotPair and Curve each read viewMasked_ at call time through its reference,
    // so they follow the current view mask.
    ShowTravelTimeReadout(ix, iy, distance, curves, frame, shot, pick, viewMasked_);
}

void GrmStatusReadouts::ShotPair(int ix, int iy, float& distance, const Spread& pair, const GraphFrame& upper,
                                 const GraphFrame& lower, int& curve, int& point)
{
    ShowShotPairReadout(ix, iy, distance, pair, upper, lower, curve, point, viewMasked_);
}

void GrmStatusReadouts::Curve(int ix, int iy, float& distance, const Spread& curves, const GraphFrame& frame,
                              int& curve, int& point)
{
    ShowCurveReadout(ix, iy, distance, curves, frame, curve, point, viewMasked_);
}

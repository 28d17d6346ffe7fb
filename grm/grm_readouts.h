// The status-bar read-outs the GRM windows use, provided by the program around them: each
// writes the current window's status bar and pointer shape and returns what it found
// under the pointer (window units ix, iy). The defaults find nothing and write nothing.
#pragma once
#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

class GrmReadouts {
  public:
    virtual ~GrmReadouts() = default;

    // The GRM segments and time/intercept rows of the section panels: in the GRM window
    // a segment point of the lower panel, in the split window a velocity piece or a row.
    // kind 1 time-depth, 2 depth, 3 elevation. layer keeps its value unless a row is found.
    virtual void Segment(int /*ix*/, int /*iy*/, const TimeInterceptResults& /*results*/,
                         const GraphFrame& /*upper*/, const GraphFrame& /*lower*/, int /*kind*/,
                         bool /*splitWindow*/, int& flatSegment, int& segment, int& /*layer*/, int& point,
                         int& piece)
    {
        flatSegment = segment = point = piece = 0;
    }
    // The pointer's position in the velocity panel or the section panel below it.
    virtual void Section(int /*ix*/, int /*iy*/, const GraphFrame& /*upper*/, const GraphFrame& /*lower*/,
                         int /*kind*/)
    {
    }
    // The composite depth section's point under the pointer.
    virtual void DepthModel(int /*ix*/, int /*iy*/, const CompositeSection& /*section*/,
                            const GraphFrame& /*frame*/, int& layer, int& station)
    {
        layer = station = 0;
    }
    // The composite section's layer under the pointer (-1 none).
    virtual void Composite(int /*ix*/, int /*iy*/, const LayeredModel& /*model*/,
                           const CompositeSection& /*section*/, const GraphFrame& /*frame*/, int /*kind*/,
                           int& layer)
    {
        layer = -1;
    }
    // The fault under the pointer within tolerance (which becomes its distance);
    // keepShape >= 1 leaves the pointer shape alone when none is found.
    virtual void Fault(int /*ix*/, int /*iy*/, const LayeredModel& /*model*/, const GraphFrame& /*frame*/,
                       float& /*tolerance*/, int& fault, int /*keepShape*/)
    {
        fault = 0;
    }
    // The reciprocal time a dragged segment's pair will get.
    virtual void RecipTime(int /*ix*/, int /*iy*/, const GraphFrame& /*frame*/, float /*recip*/) {}
    // The two ends of a line in a graph: which of them (1 or 2) is under the pointer.
    virtual void LineEnd(int /*ix*/, int /*iy*/, float& /*distance*/, GraphFrame& /*frame*/, float /*x1*/,
                         float /*x2*/, float /*t1*/, float /*t2*/, int& which)
    {
        which = 0;
    }
    // Curve sets laid out as Spreads: a travel-time plot, the shot pair's two curves (one
    // per frame) and the X-Y curves.
    virtual void TravelTime(int /*ix*/, int /*iy*/, float& /*distance*/, const Spread& /*curves*/,
                            const GraphFrame& /*frame*/, int& shot, int& pick)
    {
        shot = pick = 0;
    }
    virtual void ShotPair(int /*ix*/, int /*iy*/, float& /*distance*/, const Spread& /*pair*/,
                          const GraphFrame& /*upper*/, const GraphFrame& /*lower*/, int& curve, int& point)
    {
        curve = point = 0;
    }
    virtual void Curve(int /*ix*/, int /*iy*/, float& /*distance*/, const Spread& /*curves*/,
                       const GraphFrame& /*frame*/, int& curve, int& point)
    {
        curve = point = 0;
    }
};

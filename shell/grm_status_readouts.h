// The GRM windows' status-bar read-outs: the program's read-outs handed to the GRM
// window, with the view-mask switch they need and the shown flags they keep between
// moves.
#pragma once
#include "grm/grm_readouts.h"

class GrmStatusReadouts : public GrmReadouts {
  public:
    // viewMasked: hidden curves are searched too while it is on.
    explicit GrmStatusReadouts(const bool& viewMasked) : viewMasked_(viewMasked) {}

    void Segment(int ix, int iy, const TimeInterceptResults& results, const GraphFrame& upper,
                 const GraphFrame& lower, int kind, bool splitWindow, int& flatSegment, int& segment,
                 int& layer, int& point, int& piece) override;
    void Section(int ix, int iy, const GraphFrame& upper, const GraphFrame& lower, int kind) override;
    void DepthModel(int ix, int iy, const CompositeSection& section, const GraphFrame& frame, int& layer,
                    int& station) override;
    void Composite(int ix, int iy, const LayeredModel& model, const CompositeSection& section,
                   const GraphFrame& frame, int kind, int& layer) override;
    void Fault(int ix, int iy, const LayeredModel& model, const GraphFrame& frame, float& tolerance,
               int& fault, int keepShape) override;
    void RecipTime(int ix, int iy, const GraphFrame& frame, float recip) override;
    void LineEnd(int ix, int iy, float& distance, GraphFrame& frame, float x1, float x2, float t1, float t2,
                 int& which) override;
    void TravelTime(int ix, int iy, float& distance, const Spread& curves, const GraphFrame& frame, int& shot,
                    int& pick) override;
    void ShotPair(int ix, int iy, float& distance, const Spread& pair, const GraphFrame& upper,
                  const GraphFrame& lower, int& curve, int& point) override;
    void Curve(int ix, int iy, float& distance, const Spread& curves, const GraphFrame& frame, int& curve,
               int& point) override;

  private:
    const bool& viewMasked_;
    bool segmentShown_ = false;
    bool depthShown_ = false;
};

// The set-up of the automatic GRM interpretation: the velocity-analysis method with its
// per-layer X-Y values, then the segment selection and display parameters.
#pragma once
#include <string>

#include "dialogs/grm_parameters.h"

// A range of segment lengths (points) found by the last automatic pass; empty unless
// high > low.
struct SegmentLengthRange {
    int low = 10000;
    int high = 0;
    bool Empty() const { return high <= low; }
};

struct SegmentLengthRanges {
    SegmentLengthRange directArrival;
    SegmentLengthRange timeIntercept;
    SegmentLengthRange velocityAnalysis;
};

// Dialog "Velocity Analysis Options": the method (1 full GRM, 2 constant X-Y, 3 optimum
// X-Y, 4 time-delay) and the X-Y value per layer, editable only while the constant X-Y
// method is chosen. OK stores both (status 0); Cancel leaves the record (status -1).
void EditVelAnalysisOptions(GRMParameters& params, int& status);

// The velocity-analysis options first (Cancel there ends with status -1), then the
// segment parameters, opened with every out-of-range value replaced by its default. The
// parameters dialog shows the lengths available when all three ranges are non-empty.
// The record changes only when both dialogs end with OK (status 0). The parameters
// dialog stays loaded, hidden.
void EditGRMParameters(GRMParameters& params, const SegmentLengthRanges& available,
                       const std::string& unitCaption, int& status);

// The report on the segments an automatic GRM pass fitted, from which the user may go
// back and revise the parameters.
#pragma once
#include <string>

#include "dialogs/grm_parameters.h"

// One kind of segment: fitting errors in ms, then lengths in points and counts.
struct SegmentFitColumn {
    float minError = 0;
    float maxError = 0;
    float avgError = 0;
    float rmsError = 0;
    int minLength = 0;
    int maxLength = 0;
    int used = 0;
    int discarded = 0;
};

struct SegmentFitStatistics {
    SegmentFitColumn directArrival;
    SegmentFitColumn timeIntercept;
    SegmentFitColumn refracted; // the velocity-analysis segments
    int discardedHighVelocity = 0;
};

// Dialog "Velocity Segment Fitting Errors": OK gives status 0, Cancel -1; "Revise
// Parameters" runs EditGRMParameters with the length ranges of the table, its status
// becoming this one's, and sets revise (left false otherwise).
void ShowSegmentFitErrors(GRMParameters& params, const SegmentFitStatistics& statistics,
                          const std::string& unitCaption, int& status, bool& revise);

// Next Segment, Previous Segment and X-Y Analysis: which segment the shot-pair window is
// to show next, decided against the counts the results hold now (the shown indices
// outlive a recalculation, which may leave fewer segments).
#pragma once
#include <string>

#include "survey/time_intercept_results.h"

// What the shot-pair window shows: a GRM segment, or a time/intercept row of the
// flat-layer column whose line it draws; 0 = none.
struct GrmShownSegment {
    int segment = 0;
    int flatSegment = 0;
    int flatColumn = 0;
};

struct GrmSegmentStep {
    enum class Kind {
        None,      // nothing to do
        Message,   // say message, change nothing
        OpenGrm,   // show GRM segment index
        OpenFlat,  // show time/intercept row index of column
        RefreshXY, // redraw the X-Y window for the GRM segment shown
    };
    Kind kind = Kind::None;
    std::string message;
    int index = 0;
    int column = 0;
    bool hasNext = false;
    bool hasPrevious = false;
};

// Next (direction +1) or Previous (-1) from what the window shows.
GrmSegmentStep StepShownSegment(const TimeInterceptResults& results, const GrmShownSegment& shown,
                                int direction);

// X-Y Analysis: from the GRM window it starts at GRM segment 1, from the shot-pair
// window it analyses the GRM segment shown there.
GrmSegmentStep XYAnalysisStep(const TimeInterceptResults& results, const GrmShownSegment& shown,
                              bool fromShotPairWindow);

inline constexpr char kNoSegmentsForXY[] = "No GRM segments to analyse";

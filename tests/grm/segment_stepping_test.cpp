/*
 * Checks how stepping to the next or previous segment picks what to open from the time/intercept
 * results and what is shown now, and when the X-Y analysis may start. Each case passes a shown
 * segment as a GRM index, a flat row and that row's column. It expects a step kind, a target
 * index, next/previous availability and any message. Every case runs against the same fixture
 * results.
 */
#include "grm/segment_stepping.h"

#include <gtest/gtest.h>

namespace {

using Kind = GrmSegmentStep::Kind;

// Three GRM segments; column 2 holds two time/intercept rows, column 3 one.
TimeInterceptResults ThreeSegments()
{
    // Only counts and sizes matter here: SegmentCount 3 bounds the GRM indices, and NVFLAT gives
    // column 2 two rows and column 3 one, which sets where flat stepping stops.
    TimeInterceptResults r;
    r.SegmentCount = 3;
    r.Segments.Allocate(3);
    r.LayerCount = 2;
    r.NVFLAT.Allocate(3);
    r.NVFLAT(2) = 2;
    r.NVFLAT(3) = 1;
    for (FArray<float, 2>* t : {&r.POSFIRST, &r.POSLAST, &r.FLATT1, &r.FLATT2})
        t->Allocate(4, 3);
    r.FlatRowMask.Allocate(4, 3);
    return r;
}

TEST(SegmentStepping, NextAndPreviousStayWithinWhatTheResultsHoldNow)
{
    struct Case {
        const char* what;
        GrmShownSegment shown;
        int direction;
        Kind kind;
        int index;
        bool hasNext, hasPrevious;
        const char* message;
    };
    // Worked edges: {7,0,0} stepped back lands on 3, the last segment, so hasNext is false.
    // {0,5,3} stepped back lands on row 1 because column 3 has a single row, which leaves neither
    // neighbour. The layer messages carry the column number padded with spaces.
    const Case cases[] = {
        {"next GRM", {1, 0, 0}, 1, Kind::OpenGrm, 2, true, true, ""},
        {"next to the last", {2, 0, 0}, 1, Kind::OpenGrm, 3, false, true, ""},
        {"next on the last", {3, 0, 0}, 1, Kind::Message, 0, false, false, "Last Segment already displayed"},
        {"previous to the first", {2, 0, 0}, -1, Kind::OpenGrm, 1, true, false, ""},
        {"previous on the first",
         {1, 0, 0},
         -1,
         Kind::Message,
         0,
         false,
         false,
         "First Segment already displayed"},
        {"nothing shown", {0, 0, 0}, 1, Kind::None, 0, false, false, ""},
        {"nothing shown, previous", {0, 0, 0}, -1, Kind::None, 0, false, false, ""},
        // Indices left from before a recalculation that found fewer segments.
        {"next beyond the count",
         {7, 0, 0},
         1,
         Kind::Message,
         0,
         false,
         false,
         "Last Segment already displayed"},
        {"previous beyond the count", {7, 0, 0}, -1, Kind::OpenGrm, 3, false, true, ""},
        {"next row", {0, 1, 2}, 1, Kind::OpenFlat, 2, false, true, ""},
        {"next on the last row",
         {0, 2, 2},
         1,
         Kind::Message,
         0,
         false,
         false,
         "Last Segment already displayed for layer     2"},
        {"previous on the first row",
         {0, 1, 3},
         -1,
         Kind::Message,
         0,
         false,
         false,
         "First Segment already displayed for layer     3"},
        {"previous row", {0, 2, 2}, -1, Kind::OpenFlat, 1, true, false, ""},
        {"previous row beyond the count", {0, 5, 3}, -1, Kind::OpenFlat, 1, false, false, ""},
        // A shown row with a column the results do not have (-1 of a read-out, or none).
        {"no column", {0, 1, 0}, 1, Kind::None, 0, false, false, ""},
        {"column beyond the layers", {0, 1, 4}, -1, Kind::None, 0, false, false, ""},
    };
    const TimeInterceptResults results = ThreeSegments();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GrmSegmentStep step = StepShownSegment(results, c.shown, c.direction);
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.message, c.message);
        // Index and neighbour flags are compared only for steps that open something; Message and
        // None steps are checked by kind and text alone.
        if (c.kind == Kind::OpenGrm || c.kind == Kind::OpenFlat) {
            EXPECT_EQ(step.index, c.index);
            EXPECT_EQ(step.hasNext, c.hasNext);
            EXPECT_EQ(step.hasPrevious, c.hasPrevious);
        }
        // A flat-row step must stay in the column that was shown.
        if (c.kind == Kind::OpenFlat) {
            EXPECT_EQ(step.column, c.shown.flatColumn);
        }
    }
}

TEST(SegmentStepping, XYAnalysisNeedsAGrmSegment)
{
    TimeInterceptResults results = ThreeSegments();
    // With the last argument false the step opens GRM segment 1, not the shown segment 2, with no
    // previous one; with it true it refreshes the X-Y analysis at the shown segment.
    GrmSegmentStep step = XYAnalysisStep(results, {2, 0, 0}, false);
    EXPECT_EQ(step.kind, Kind::OpenGrm);
    EXPECT_EQ(step.index, 1);
    EXPECT_FALSE(step.hasPrevious);
    step = XYAnalysisStep(results, {2, 0, 0}, true);
    EXPECT_EQ(step.kind, Kind::RefreshXY);
    EXPECT_EQ(step.index, 2);
    // A flat row, or a GRM index past the count of 3, gives no step at all.
    EXPECT_EQ(XYAnalysisStep(results, {0, 1, 2}, true).kind, Kind::None);
    EXPECT_EQ(XYAnalysisStep(results, {4, 0, 0}, true).kind, Kind::None);

    // With no segments the step is the fixed message instead of an open.
    results.SegmentCount = 0;
    step = XYAnalysisStep(results, {0, 0, 0}, false);
    EXPECT_EQ(step.kind, Kind::Message);
    EXPECT_EQ(step.message, kNoSegmentsForXY);
}

} // namespace

// Stepping through the segments of the shot-pair window.
#include "grm/segment_stepping.h"

#include <algorithm>
#include <cstdio>

#include "grm/grm_segment_access.h"

namespace {

using Kind = GrmSegmentStep::Kind;

// A step that only carries text; its index and column stay 0 and both flags stay false.
GrmSegmentStep Message(std::string text)
{
    GrmSegmentStep step;
    step.kind = Kind::Message;
    step.message = std::move(text);
    return step;
}

// The column number right-aligned in five places, as the messages end.
std::string ForLayer(const char* text, int column)
{
    // For example, column 3 becomes "    3", so the message ends "for layer     3".
    char number[16];
    std::snprintf(number, sizeof number, "%5d", column);
    return std::string(text) + number;
}

// The two flags tell the window which buttons apply. With count 5, index 5 has no next and index 1
// has no previous.
GrmSegmentStep Open(Kind kind, int index, int count, int column = 0)
{
    GrmSegmentStep step;
    step.kind = kind;
    step.index = index;
    step.column = column;
    step.hasNext = index < count;
    step.hasPrevious = index > 1;
    return step;
}

// Rows of a flat-layer column that the tables the window reads all hold; -1 for no column.
int FlatRowCount(const TimeInterceptResults& results, int column)
{
    // The result is -1 when the column is outside the flat columns or NVFLAT does not hold it.
    if (column < 1 || column > FlatColumns(results) || !results.NVFLAT.Contains(column))
        return -1;
    // The row count starts from the mask's first extent when the mask holds the column, otherwise
    // 0. It is then cut to the rows of each of the four tables, so it ends as the smallest of
    // them.
    int rows = results.FlatRowMask.Contains(1, column) ? results.FlatRowMask.Extent(1) : 0;
    for (const FArray<float, 2>* t : {&results.POSFIRST, &results.POSLAST, &results.FLATT1, &results.FLATT2})
        rows = std::min(rows, FlatRows(results, *t, column));
    // NVFLAT's count is kept within 0..rows, so a stored count larger than the tables cannot open
    // a row they lack.
    return std::clamp(results.NVFLAT(column), 0, rows);
}

GrmSegmentStep StepFlat(const TimeInterceptResults& results, const GrmShownSegment& shown, int direction)
{
    const int count = FlatRowCount(results, shown.flatColumn);
    if (count < 0)
        return {};
    const int s = shown.flatSegment;
    if (direction > 0) {
        if (s >= count)
            return Message(ForLayer("Last Segment already displayed for layer ", shown.flatColumn));
        return Open(Kind::OpenFlat, s + 1, count, shown.flatColumn);
    }
    if (s <= 1)
        return Message(ForLayer("First Segment already displayed for layer ", shown.flatColumn));
    // If the column now has no rows there is nothing to go back to, so no step is taken.
    if (count < 1)
        return {};
    // The shown index can be past a count that a recalculation reduced. For example, s 7 with
    // count 4 opens row 4.
    return Open(Kind::OpenFlat, std::min(s - 1, count), count, shown.flatColumn);
}

} // namespace

GrmSegmentStep StepShownSegment(const TimeInterceptResults& results, const GrmShownSegment& shown,
                                int direction)
{
    // A shown flat-layer row takes precedence over any GRM segment index.
    if (shown.flatSegment > 0)
        return StepFlat(results, shown, direction);
    const int s = shown.segment;
    if (s <= 0)
        return {};
    const int count = HeldSegments(results);
    if (direction > 0) {
        // The test s >= count also catches a shown index beyond a count that has since shrunk.
        if (s >= count)
            return Message("Last Segment already displayed");
        return Open(Kind::OpenGrm, s + 1, count);
    }
    if (s <= 1)
        return Message("First Segment already displayed");
    if (count < 1)
        return {};
    return Open(Kind::OpenGrm, std::min(s - 1, count), count);
}

GrmSegmentStep XYAnalysisStep(const TimeInterceptResults& results, const GrmShownSegment& shown,
                              bool fromShotPairWindow)
{
    const int count = HeldSegments(results);
    if (!fromShotPairWindow) {
        if (count < 1)
            return Message(kNoSegmentsForXY);
        return Open(Kind::OpenGrm, 1, count);
    }
    // A shown segment outside the held ones gives no step.
    if (shown.segment < 1 || shown.segment > count)
        return {};
    GrmSegmentStep step;
    // A RefreshXY step leaves both flags false; only the index matters.
    step.kind = Kind::RefreshXY;
    step.index = shown.segment;
    return step;
}

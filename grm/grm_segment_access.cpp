// Counts of TimeInterceptResults cut to the arrays that hold them.
#include "grm/grm_segment_access.h"

#include <algorithm>

namespace {

int Held(const auto& array)
{
    return static_cast<int>(array.size());
}

} // namespace

int HeldSegments(const TimeInterceptResults& results)
{
    // A negative SegmentCount gives 0; 12 with 10 segments held gives 10.
    return std::clamp(results.SegmentCount, 0, Held(results.Segments));
}

int HeldPoints(const GrmSegment& segment)
{
    // The smallest of the three arrays limits the points.
    const int held = std::min({Held(segment.Positions), Held(segment.TimeDepths), Held(segment.Depths)});
    return std::clamp(segment.PointCount, 0, held);
}

int HeldPieces(const GrmSegment& segment)
{
    const int held =
        std::min({Held(segment.PieceVelocities), Held(segment.PieceFirst), Held(segment.PieceLast)});
    return std::clamp(segment.PieceCount, 0, held);
}

int FlatColumns(const TimeInterceptResults& results)
{
    // LayerCount 3 gives columns 1..4, and a negative count gives 1.
    return std::max(results.LayerCount, 0) + 1;
}

int FlatRows(const TimeInterceptResults& results, const FArray<float, 2>& table, int d)
{
    // A column missing from NVFLAT or the table has 0 rows.
    if (!results.NVFLAT.Contains(d) || !table.Contains(1, d))
        return 0;
    return std::clamp(results.NVFLAT(d), 0, table.Extent(1));
}

bool FlatRowMasked(const TimeInterceptResults& results, int e, int d)
{
    // A cell outside the mask counts as unmasked.
    return results.FlatRowMask.Contains(e, d) && results.FlatRowMask(e, d) != 0;
}

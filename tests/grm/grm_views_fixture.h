// A small TimeInterceptResults for the GRM section view tests: two segments (the second
// masked, with a blank depth) and one flat-layer row in each of five columns (the second
// masked), all within distance 0..100.
#pragma once
#include <vector>

#include "support/plot_frames.h"
#include "survey/time_intercept_results.h"

inline GrmSegment MakeGrmSegment(std::vector<float> x, std::vector<float> td, std::vector<float> depth,
                                 float velocity, int status, bool masked)
{
    GrmSegment s;
    const int n = static_cast<int>(x.size());
    s.PointCount = n;
    s.PieceCount = 1;
    s.RecipStatus = status;
    s.Masked = masked;
    s.Positions.Allocate(n);
    s.TimeDepths.Allocate(n);
    s.Depths.Allocate(n);
    for (int i = 1; i <= n; ++i) {
        s.Positions(i) = x[i - 1];
        s.TimeDepths(i) = td[i - 1];
        s.Depths(i) = depth[i - 1];
    }
    s.PieceVelocities.Allocate(1);
    s.PieceFirst.Allocate(1);
    s.PieceLast.Allocate(1);
    s.PieceVelocities(1) = velocity;
    s.PieceFirst(1) = 1;
    s.PieceLast(1) = n;
    return s;
}

constexpr int kFlatColumns = 5;

// Flat-layer row 1 of column d: velocity 400 d over 0..100, time-depth 4 d at 50.
inline TimeInterceptResults MakeGrmResults()
{
    TimeInterceptResults r;
    r.StationSpacing = 5;
    r.SegmentCount = 2;
    r.Segments.Allocate(2);
    r.Segments(1) = MakeGrmSegment({10, 20, 30}, {5, 6, 7}, {10, 12, 14}, 2100, 3, false);
    r.Segments(2) = MakeGrmSegment({60, 70}, {8, 9}, {16, 1e20f}, 2500, 4, true);
    r.LayerCount = kFlatColumns - 1;
    r.RowCount = 1;
    r.NVFLAT.Allocate(kFlatColumns);
    for (FArray<float, 2>* t : {&r.VELFLAT, &r.POSFIRST, &r.POSLAST, &r.POSC, &r.TDEPTH})
        t->Allocate(1, kFlatColumns);
    r.FlatRowMask.Allocate(1, kFlatColumns);
    for (int d = 1; d <= kFlatColumns; ++d) {
        r.NVFLAT(d) = 1;
        r.VELFLAT(1, d) = 400.0f * static_cast<float>(d);
        r.POSFIRST(1, d) = 0;
        r.POSLAST(1, d) = 100;
        r.POSC(1, d) = 50;
        r.TDEPTH(1, d) = 4.0f * static_cast<float>(d);
    }
    r.FlatRowMask(1, 2) = -1;
    return r;
}

// A panel over distances 0..100 across the page's 10 units, its y over four page units
// from originY with ystep world units per page unit.
inline GraphFrame DistancePanel(float originY, float ystep)
{
    GraphFrame f;
    f.YORIG = originY;
    f.XLEN = f.YLEN = 1;
    f.XSTEP = 10;
    f.YSTEP = ystep;
    f.NXINT = 10;
    f.NYINT = 4;
    FrameCoefficients(f);
    return f;
}

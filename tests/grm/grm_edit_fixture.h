// Small GRM results for the edits: two segments with velocity pieces, a column of
// time/intercept rows, and the survey's reciprocal-time entries of segment 2's pair.
#pragma once
#include <vector>

#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// Two GRM segments of five points at positions 10, 20 .. 50 (time-depths 1..5 ms, depths
// 101..105) with pieces [1,2] and [3,5]; segment 2 is the pair (3, 1) of layer 1. Two
// time/intercept rows in column 2.
struct TwoSegments {
    TwoSegments()
    {
        results.SegmentCount = 2;
        results.Segments.Allocate(2);
        for (int k = 1; k <= 2; ++k) {
            GrmSegment& s = results.Segments(k);
            s.PointCount = 5;
            s.Layer = 1;
            s.Positions.Allocate(5);
            s.TimeDepths.Allocate(5);
            s.Depths.Allocate(5);
            for (int i = 1; i <= 5; ++i) {
                s.Positions(i) = 10.0f * static_cast<float>(i);
                s.TimeDepths(i) = static_cast<float>(i);
                s.Depths(i) = 100.0f + static_cast<float>(i);
            }
            s.PieceCount = 2;
            s.PieceVelocities.Allocate(2);
            s.PieceFirst.Allocate(2);
            s.PieceLast.Allocate(2);
            s.PieceVelocities(1) = 2000;
            s.PieceVelocities(2) = 2500;
            s.PieceFirst(1) = 1;
            s.PieceLast(1) = 2;
            s.PieceFirst(2) = 3;
            s.PieceLast(2) = 5;
        }
        results.Segments(2).ForwardIndex = 3;
        results.Segments(2).ReverseIndex = 1;
        results.Segments(2).RecipTime = 50;
        results.LayerCount = 1;
        results.NVFLAT.Allocate(2);
        results.NVFLAT(2) = 2;
        results.FlatRowMask.Allocate(4, 2);

        spread.RECIP.Allocate(3, 3, 1);
        spread.RECIP(3, 1, 1) = 50;
        spread.RECIP(1, 3, 1) = 48;
    }

    const GrmSegment& Segment(int k) const { return results.Segments(k); }

    std::vector<float> Positions(int k) const
    {
        const GrmSegment& s = Segment(k);
        return {s.Positions.data(), s.Positions.data() + s.PointCount};
    }

    std::vector<int> Pieces(int k) const
    {
        std::vector<int> out;
        const GrmSegment& s = Segment(k);
        for (int p = 1; p <= s.PieceCount; ++p) {
            out.push_back(s.PieceFirst(p));
            out.push_back(s.PieceLast(p));
        }
        return out;
    }

    TimeInterceptResults results;
    Spread spread;
};

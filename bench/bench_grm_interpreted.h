// The generated survey of the GRM benchmarks interpreted once: the pass's results, the
// composite section made from them, the section frames scaled to them and the shot pair of
// the longest segment.
#pragma once
#include "bench/bench_grm_survey.h"
#include "grm/composite_builder.h"
#include "grm/grm_section_scaling.h"
#include "model/curve_gathering.h"
#include "survey/grm_section_grid.h"
#include "survey/label_table.h"
#include "views/frame_layout.h"
#include "views/vel_color_range.h"

// The segment with the most points.
inline int LongestSegment(const TimeInterceptResults& results)
{
    int longest = 1;
    for (int k = 1; k <= results.SegmentCount; ++k)
        if (results.Segments(k).PointCount > results.Segments(longest).PointCount)
            longest = k;
    return longest;
}

struct Interpreted : BenchGrmSurvey {
    TimeInterceptResults results;
    CompositeSection section, averaged;
    GrmSectionGrid grid;
    LabelTable labels;
    VelColorRange range;
    GraphFrame velocity, timeDepth, depth, elevation;
    CurvePair pair;
};

inline Interpreted& Survey()
{
    static Interpreted s = [] {
        Interpreted g;
        static_cast<BenchGrmSurvey&>(g) = MakeBenchGrmSurvey();
        DepthSectionParams params;
        GrmPass pass(g.spread, g.model, g.params, g.results, BenchReviewOk());
        pass.Run(g.section, g.averaged, params);
        g.section.DDSTEP = g.spread.stationSpacing;
        g.section.DDXFIRST = g.spread.lineStart;
        g.section.DDXLAST = g.spread.lineEnd;
        FArray<float> optimum;
        MakeCompositeSection(g.results, 2, g.section, g.averaged, params, {}, optimum);

        GraphFrame travelTime;
        travelTime.NXINT = 5;
        travelTime.XSTEP = 100;
        ResetMainFrames(travelTime, g.velocity);
        for (GraphFrame* f : {&g.timeDepth, &g.depth, &g.elevation}) {
            *f = g.velocity;
            f->YORIG = 1.25f;
        }
        ScaleGRMVelocityAxis(g.velocity, g.results);
        ScaleGRMTimeDepthAxis(g.timeDepth, g.results);
        ScaleGRMDepthAxis(g.depth, g.results);
        ScaleGRMElevationAxis(g.elevation, g.results, g.model, g.grid);

        // The pair of the longest segment, for the X-Y analysis.
        const GrmSegment& k = g.results.Segments(LongestSegment(g.results));
        AllocCurvePair(g.pair, g.spread, g.spread.gatherCapacity);
        GraphFrame frame;
        int largest = 0;
        CollectPicksAtPosition(g.spread, g.pair, k.ForwardPosition, k.ReversePosition, k.ForwardDepth,
                               k.ReverseDepth, k.ForwardUphole, k.ReverseUphole, largest, frame, true);
        return g;
    }();
    return s;
}

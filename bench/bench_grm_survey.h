// The generated survey the GRM benchmarks share: 200 shots over 96 receivers, two
// refractors and two faults, reciprocal times from the closed form.
#pragma once
#include "grm/grm_pass.h"
#include "tests/grm/synthetic_survey.h"

struct BenchGrmSurvey {
    Spread spread;
    LayeredModel model;
    GRMParameters params;
};

inline BenchGrmSurvey MakeBenchGrmSurvey()
{
    BenchGrmSurvey g;
    SyntheticEarth earth;
    earth.v3 = 3000;
    earth.thickness2 = 20;
    SyntheticLine line{0, 475, 5, {}};
    for (int k = 0; k < 200; ++k)
        line.shots.push_back({-10.0f + 2.5f * static_cast<float>(k)});
    g.spread = MakeSyntheticSurvey(earth, line);
    g.model.NFAULTS = 2;
    g.model.FAULTPOS.Allocate(2);
    g.model.FAULTPOS(1) = 160;
    g.model.FAULTPOS(2) = 320;
    g.params = ExactSurveyParameters(4);
    return g;
}

// The pass's review answered OK.
inline GrmPassHooks BenchReviewOk()
{
    GrmPassHooks hooks;
    hooks.review = [](const SegmentFitStatistics&, GRMParameters&) { return GrmReviewAnswer::Ok; };
    return hooks;
}

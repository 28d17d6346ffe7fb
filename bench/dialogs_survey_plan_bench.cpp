// Survey planning at a large plan: 1000 geophones with 200 interior shots (206 shots with
// the end and far shots), built and taken over as the survey. It should feel instant.
#include "bench/bench_headless.h"
#include "dialogs/survey_planning.h"
#include "survey/station_closure.h"

namespace {

void PlanThousandGeophones(benchmark::State& state)
{
    SurveyPlan plan;
    plan.GeophoneCount = 1000;
    plan.GeophoneSpacing = 2.5f;
    plan.InteriorShotCount = 200;
    // A flat line of two stations, as a plan without imported topography has.
    LayeredModel stations;
    stations.NTOPO = 2;
    stations.XTOPO.Allocate(6);
    stations.ZTOPO.Allocate(6);
    stations.XTOPO(1) = 2.5f;
    stations.XTOPO(2) = 2500.0f;
    WriteStationClosure(stations);
    Spread survey;
    for (auto _ : state) {
        Spread planned;
        if (BuildPlannedSurvey(plan, PlanVariant::Create, stations, survey, planned) != 0)
            state.SkipWithError("the plan was refused");
        TakePlannedSurvey(survey, planned);
        benchmark::DoNotOptimize(survey.shots.data());
    }
}
BENCHMARK(PlanThousandGeophones)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv);
}

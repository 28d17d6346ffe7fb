// The automatic pickers against published first-break picks of real records: how far
// each picker lands from the picks an interpreter made, and how long a whole shot takes.
// A report, not a test: no accuracy figure is asserted. Run with
//   shots_pickers_bench --benchmark_out=pickers.json
// to keep the counters, so that a later picker change shows its effect. bench/README.md
// says which data, time reference and wavelet the rows use.
#include "bench/bench_headless.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "resources/resources.h"
#include "shots/auto_pick_shot.h"
#include "shots/guided_pick.h"
#include "shots/pick_shot.h"
#include "shots/pick_training.h"
#include "tracefiles/seg2_reader.h"

#ifndef KESTRAIL_TESTDATA
#error "KESTRAIL_TESTDATA names the tests' data folder"
#endif
#ifndef KESTRAIL_BENCHDATA
#error "KESTRAIL_BENCHDATA names the benchmarks' data folder"
#endif

namespace {

// One record with the published pick (ms after the shot) of each trace, 0-based by trace;
// NaN where there is none.
struct DataSet {
    DataSet(const char* l, std::string p, float zero, int trace)
        : label(l), path(std::move(p)), zeroMs(zero), waveletTrace(trace)
    {
    }
    const char* label;
    std::string path;
    float zeroMs = 0.0f; // program time (IBPICK x dt) of the shot
    int waveletTrace = 0;
    TraceRecord rec;
    std::vector<float> published;
};

std::vector<DataSet> sets = {
    {"pyrefra Rec_00001", KESTRAIL_TESTDATA "/pyrefra/Rec_00001.seg2", 200.0f, 6},
    {"pyrefra Rec_00034", KESTRAIL_TESTDATA "/pyrefra/Rec_00034.seg2", 200.0f, 55},
    {"refrapy 1.dat", KESTRAIL_TESTDATA "/refrapy/field_example_02/1.dat", 0.0f, 4},
    {"refrapy 10.dat", KESTRAIL_TESTDATA "/refrapy/field_example_02/10.dat", 0.0f, 20},
};

// pyrefra: shot point = the record's source station, receiver = trace number, time in s.
void PyrefraPicks(DataSet& d)
{
    std::ifstream in(KESTRAIL_BENCHDATA "/pyrefra_picks_1_31.dat");
    int shot = 0, receiver = 0;
    double t = 0;
    while (in >> shot >> receiver >> t)
        if (shot == d.rec.ISRCSTN(1) && receiver >= 1 && receiver <= d.rec.NTRACE)
            d.published[receiver - 1] = static_cast<float>(t * 1000.0);
}

// refrapy: the .sgt file's points by position; source and receivers matched by location.
void RefrapyPicks(DataSet& d)
{
    std::ifstream in(KESTRAIL_TESTDATA "/refrapy/field_example_02/field_example_02.sgt");
    std::string line;
    int points = 0;
    std::getline(in, line);
    std::istringstream(line) >> points;
    std::getline(in, line);
    std::vector<float> x(points);
    for (int i = 0; i < points; ++i) {
        std::getline(in, line);
        std::istringstream(line) >> x[i];
    }
    std::getline(in, line);
    std::getline(in, line);
    int s = 0, g = 0;
    double t = 0;
    while (in >> s >> g >> t) {
        if (s < 1 || s > points || g < 1 || g > points || x[s - 1] != d.rec.SHOTX)
            continue;
        for (int k = 1; k <= d.rec.NTRACE; ++k)
            if (d.rec.GEOLOC(k) == x[g - 1])
                d.published[k - 1] = static_cast<float>(t * 1000.0);
    }
}

void Load()
{
    for (DataSet& d : sets) {
        std::int32_t status = 1;
        SEG2IN(d.rec, d.path, status, false);
        d.published.assign(std::max(d.rec.NTRACE, 0), std::nanf(""));
        if (status != 0)
            continue;
        if (d.zeroMs > 0.0f)
            PyrefraPicks(d);
        else
            RefrapyPicks(d);
    }
}

// The wavelet: the trace's samples from 1 ms before to 9 ms after its published pick.
SelectedWavelet WaveletOf(const DataSet& d)
{
    SelectedWavelet w;
    const TraceRecord& r = d.rec;
    const int t = d.waveletTrace;
    if (t < 1 || t > r.NTRACE || std::isnan(d.published[t - 1]))
        return w;
    const int first = static_cast<int>(std::lround((d.published[t - 1] + d.zeroMs - 1.0f) / r.SAMPINT));
    const int last = static_cast<int>(std::lround((d.published[t - 1] + d.zeroMs + 9.0f) / r.SAMPINT));
    for (int i = std::max(first, 1); i <= std::min(last, r.NSAMP); ++i)
        w.samples.push_back(r.TRACES(i, t));
    w.dt = r.SAMPINT;
    w.selected = !w.samples.empty();
    return w;
}

// Median |dt|, signed median and 90th percentile |dt| (ms) of the picks against the
// published ones, and how many of the published traces got a pick.
void Report(benchmark::State& state, const DataSet& d, const TraceRecord& picked)
{
    std::vector<double> signedDiff, absDiff;
    int withPublished = 0;
    for (int k = 1; k <= picked.NTRACE; ++k) {
        if (std::isnan(d.published[k - 1]))
            continue;
        ++withPublished;
        if (picked.IBPICK(k) <= 0)
            continue;
        const double diff = picked.IBPICK(k) * picked.SAMPINT - d.zeroMs - d.published[k - 1];
        signedDiff.push_back(diff);
        absDiff.push_back(std::fabs(diff));
    }
    auto quantile = [](std::vector<double> v, double q) {
        if (v.empty())
            return std::nan("");
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(std::lround(q * (v.size() - 1)))];
    };
    state.counters["median_abs_ms"] = quantile(absDiff, 0.5);
    state.counters["signed_median_ms"] = quantile(signedDiff, 0.5);
    state.counters["p90_abs_ms"] = quantile(absDiff, 0.9);
    state.counters["picked"] = static_cast<double>(absDiff.size());
    state.counters["published"] = withPublished;
}

TraceRecord Unpicked(const DataSet& d)
{
    TraceRecord r = d.rec;
    for (int k = 1; k <= r.NTRACE; ++k)
        r.IBPICK(k) = 0;
    r.LPICKS = kFalse32;
    return r;
}

void Command(benchmark::State& state, int set, PickMethod method)
{
    const DataSet& d = sets[set];
    const SelectedWavelet wavelet = WaveletOf(d);
    TraceRecord r = Unpicked(d);
    for (auto _ : state)
        PickShot(r, method, AutoPickSettings{}, wavelet);
    Report(state, d, r);
}

void SimpleRefined(benchmark::State& state, int set)
{
    const DataSet& d = sets[set];
    TraceRecord r;
    for (auto _ : state) {
        r = Unpicked(d);
        AutoPickShot(r, SimplePickParams{}, true);
    }
    Report(state, d, r);
}

// A frame in which window x is 100 x the trace number and window y 10 x the time in ms.
GraphFrame GuideFrame()
{
    GraphFrame f;
    f.XFACT = 0.1f;
    f.YOFF = 8.0f;
    f.YFACT = -0.008f;
    f.XLEN = f.YLEN = 1.0f;
    return f;
}

// The line through the published picks of the first and last trace that have one.
void Guided(benchmark::State& state, int set, int method)
{
    const DataSet& d = sets[set];
    int a = 0, b = 0;
    for (int k = 1; k <= d.rec.NTRACE; ++k)
        if (!std::isnan(d.published[k - 1])) {
            a = a == 0 ? k : a;
            b = k;
        }
    auto windowTime = [&](int k) {
        return static_cast<int>(std::lround(10.0f * (d.published[k - 1] + d.zeroMs + d.rec.DELAY)));
    };
    const GuideLine line{100 * a, windowTime(a), 100 * b, windowTime(b)};
    const GuidedPickSettings settings{method, 0.1f, 0.1f, true};
    const SelectedWavelet wavelet = WaveletOf(d);
    TraceRecord r = Unpicked(d);
    for (auto _ : state)
        GuidedPick(r, GuideFrame(), ShotDisplayAxes{true, false}, line, settings, AutoPickSettings{},
                   wavelet);
    Report(state, d, r);
}

// Simple picks with the parameters training finds on the first record's published picks,
// on the second record of the same line.
void Trained(benchmark::State& state, int trainSet, int set)
{
    TraceRecord teacher = Unpicked(sets[trainSet]);
    for (int k = 1; k <= teacher.NTRACE; ++k)
        if (!std::isnan(sets[trainSet].published[k - 1]))
            teacher.IBPICK(k) = static_cast<int>(
                std::lround((sets[trainSet].published[k - 1] + sets[trainSet].zeroMs) / teacher.SAMPINT));
    SimplePickParams params;
    bool cancelled = false;
    int status = 0;
    TrainSimplePick(teacher, PickTrainingParams{}, params, cancelled, status);
    const DataSet& d = sets[set];
    AutoPickSettings settings;
    settings.simple = params;
    TraceRecord r = Unpicked(d);
    for (auto _ : state)
        PickShot(r, PickMethod::kSimple, settings, SelectedWavelet{});
    Report(state, d, r);
    state.counters["trained_increase"] = params.minimumIncrease;
    state.counters["trained_spike"] = params.spikeThreshold;
    state.counters["trained_width_ms"] = params.pulseWidth;
}

// Training speed: one parameter set over a whole record.
void TrainingSet(benchmark::State& state, int set)
{
    TraceRecord r = Unpicked(sets[set]);
    for (int k = 1; k <= r.NTRACE; ++k)
        r.IBPICK(k) = r.NSAMP / 4;
    for (auto _ : state)
        benchmark::DoNotOptimize(SimplePickError(r, 0.043f, 0.033f, 3.0f));
    state.SetItemsProcessed(state.iterations());
}

void RegisterAll()
{
    const std::pair<const char*, PickMethod> commands[] = {{"Simple", PickMethod::kSimple},
                                                           {"Hatherly", PickMethod::kHatherly},
                                                           {"Box", PickMethod::kBox},
                                                           {"Wavelet", PickMethod::kWavelet}};
    for (int s = 0; s < static_cast<int>(sets.size()); ++s) {
        const std::string label = sets[s].label;
        for (const auto& [name, method] : commands)
            benchmark::RegisterBenchmark((std::string(name) + "/" + label).c_str(),
                                         [s, m = method](benchmark::State& st) { Command(st, s, m); })
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Simple+Refine/" + label).c_str(), [s](benchmark::State& st) {
            SimpleRefined(st, s);
        })->Unit(benchmark::kMillisecond);
        for (int method = 1; method <= 4; ++method)
            benchmark::RegisterBenchmark(
                ("Guided" + std::string(commands[method - 1].first) + "/" + label).c_str(),
                [s, method](benchmark::State& st) { Guided(st, s, method); })
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("SimpleTrained/Rec_00001->Rec_00034",
                                 [](benchmark::State& st) { Trained(st, 0, 1); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("TrainingSet/pyrefra Rec_00001", [](benchmark::State& st) {
        TrainingSet(st, 0);
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv, [] {
        RegisterProgramResources();
        Load();
        RegisterAll();
    });
}

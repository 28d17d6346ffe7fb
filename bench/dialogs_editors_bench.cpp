// The table editors on long tables: opening and OK of the Shot Header Editor on 10000
// traces with kept SEG-Y headers and of the Travel Time Editor on 10000 picks, the
// topography write-back of 5000 stations out of order with duplicates, and a geometry file
// of 10000 geophones written and read. Each editor should open and close within half a
// second.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_headless.h"
#include "dialogs/geometry_file.h"
#include "dialogs/shot_header_editor.h"
#include "dialogs/topography_editor.h"
#include "dialogs/travel_time_editor.h"
#include "kit/kit_testing.h"
#include "resources/resources.h"
#include "tracefiles/segy_headers.h"

namespace {

constexpr int kLong = 10000;

TraceRecord LongRecord()
{
    TraceRecord rec;
    rec.NSAMP = 4;
    rec.NTRACE = kLong;
    std::int32_t st = 0;
    AllocTraceRecord(rec, st);
    rec.SAMPINT = 0.125f;
    rec.KEEPSEGY = 1;
    for (int i = 1; i <= kLong; ++i) {
        rec.GEOLOC(i) = 0.5f * static_cast<float>(i);
        rec.GEOELE(i) = 100 + 0.001f * static_cast<float>(i);
        SegyPut16(rec.SEGYTRHD(i).data(), kSegyTrCoordinateScalar, -100);
        SegyPut16(rec.SEGYTRHD(i).data(), kSegyTrElevationScalar, -100);
    }
    return rec;
}

void ShotHeaderEditorOpenAndOk(benchmark::State& state)
{
    TraceRecord rec = LongRecord();
    for (auto _ : state) {
        int mode = 0;
        int status = 0;
        KitScriptQueue({"button 1"});
        ShotHeaderEditor(rec, true, mode, 0, status);
        KitTranscriptClear();
    }
}
BENCHMARK(ShotHeaderEditorOpenAndOk)->Unit(benchmark::kMillisecond);

void TravelTimeEditorOpenAndOk(benchmark::State& state)
{
    SpreadShot shot;
    shot.pickCount = kLong;
    ForEachPickArray(shot, [](auto& a) { a.Allocate(kLong); });
    for (int i = 1; i <= kLong; ++i) {
        shot.OFFSETS(i) = 0.5f * static_cast<float>(i);
        shot.TRTIMES(i) = 0.03125f * static_cast<float>(i);
    }
    for (auto _ : state) {
        int status = 0;
        KitScriptQueue({"button 1"});
        TravelTimeEditor(shot, status);
        KitTranscriptClear();
    }
}
BENCHMARK(TravelTimeEditorOpenAndOk)->Unit(benchmark::kMillisecond);

// 5000 stations typed in falling order, every tenth one twice, then sorted and cleared of
// the duplicates.
void TopographyWriteBack(benchmark::State& state)
{
    constexpr int n = 5000;
    for (auto _ : state) {
        state.PauseTiming();
        LayeredModel model;
        model.NTOPO = n;
        for (FArray<float>* a : {&model.XTOPO, &model.ZTOPO, &model.XEAST, &model.YNORTH})
            a->Allocate(n + 4);
        for (int i = 1; i <= n; ++i) {
            model.XTOPO(i) = static_cast<float>((n - i) * 9 / 10);
            model.ZTOPO(i) = 100 + 0.01f * static_cast<float>(i);
        }
        state.ResumeTiming();
        int status = 0;
        KitScriptQueue({"button 1", "button 1"});
        TopographyEditor(model, true, status);
        KitTranscriptClear();
    }
}
BENCHMARK(TopographyWriteBack)->Unit(benchmark::kMillisecond);

void GeometryFileWriteAndRead(benchmark::State& state)
{
    const std::string path = (std::filesystem::temp_directory_path() / "kestrail_bench.GEO").string();
    std::vector<float> x(kLong), y(kLong), z(kLong);
    for (int i = 0; i < kLong; ++i) {
        x[static_cast<std::size_t>(i)] = 0.5f * static_cast<float>(i);
        z[static_cast<std::size_t>(i)] = 100.25f;
    }
    std::string error;
    for (auto _ : state) {
        WriteGeometryFile(path, GeometryLayout::Receivers, kLong, x.data(), y.data(), z.data(), error);
        ReadGeometryFile(path, GeometryLayout::Receivers, kLong, x.data(), y.data(), z.data(), error);
    }
    std::remove(path.c_str());
}
BENCHMARK(GeometryFileWriteAndRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksHeadless(argc, argv, [] {
        RegisterProgramResources();
        OpenBenchWindow("Editors");
    });
}

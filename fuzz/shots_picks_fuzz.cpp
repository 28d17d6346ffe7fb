// Fuzz target of the pick exchange between a shot of the survey and its trace record: a
// survey edited or imported for another trace file brings any pick count, trace map and
// times. The first bytes give the record's shape (traces, samples, dt, delay), the station
// spacing and the pick count; the rest the picks (trace map entry, time, position). The
// three pick rules and the store back run on them: no input may read or write outside an
// array or convert a time to an integer out of range.
//
// Run e.g.  fuzz_shots_picks -max_total_time=300 corpus/picks
#include <cstdint>
#include <cstring>

#include "fuzz_bytes.h"
#include "fuzz_scratch.h"

#include "exchange/store_shot_picks.h"
#include "kit/kit_testing.h"
#include "shots/shot_loading.h"
#include "survey/spread_storage.h"

namespace {

int Exchange(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes b(data, size);
    TraceRecord record;
    record.NTRACE = b.Next<std::uint8_t>() % 64;
    record.NSAMP = b.Next<std::uint8_t>() % 64;
    record.SAMPINT = b.Next<float>();
    record.DELAY = b.Next<float>();
    std::int32_t allocated = 0;
    AllocTraceRecord(record, allocated);
    if (allocated != 0)
        return 0;
    for (int t = 1; t <= record.NTRACE; ++t)
        record.GEOLOC(t) = b.Next<float>();

    Spread spread;
    int status = 0;
    AllocSpread(spread, 1, status);
    spread.shotCount = 1;
    spread.stationSpacing = b.Next<float>();
    const int capacity = b.Next<std::uint8_t>() % 80;
    spread.pickCapacity = capacity;
    SpreadShot& shot = spread.shots(1);
    AllocShotArrays(shot, capacity, status);
    shot.pickCount = b.Next<std::int16_t>(); // may exceed the arrays or be negative
    shot.delay = b.Next<float>();
    for (int j = 1; j <= capacity && b.Left(); ++j) {
        shot.MapLoc(j) = b.Next<std::int32_t>();
        shot.TRTIMES(j) = b.Next<float>();
        shot.OFFSETS(j) = b.Next<float>();
        shot.GEOLOC(j) = shot.OFFSETS(j);
        shot.GEOLOCY(j) = b.Next<float>();
    }
    LayeredModel flat;
    for (PickRule rule : {PickRule::kShotWindow, PickRule::kHeaders, PickRule::kStepping}) {
        TraceRecord copy = record;
        PicksIntoRecord(shot, spread.stationSpacing, flat, rule, copy);
        StoreShotPicks(copy, spread, 1, status);
    }
    KitTranscriptClear();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunFuzzerInKit(argc, argv, Exchange, FuzzScratchName("picks", ".bin"));
}

// Small records and shots for the shot-window tests.
#pragma once
#include "survey/spread_storage.h"
#include "tracefiles/trace_record.h"

// ntr traces of ns samples at dt ms after delay, traces at 10, 20, 30, ... m, every
// sample of trace t equal to t.
inline TraceRecord SmallRecord(int ntr, int ns, float dt = 0.5f, float delay = 0.0f)
{
    TraceRecord r;
    r.NTRACE = ntr;
    r.NSAMP = ns;
    r.SAMPINT = dt;
    r.DELAY = delay;
    std::int32_t status = 0;
    AllocTraceRecord(r, status);
    for (int t = 1; t <= ntr; ++t) {
        r.GEOLOC(t) = 10.0f * static_cast<float>(t);
        for (int j = 1; j <= ns; ++j)
            r.TRACES(j, t) = static_cast<float>(t);
    }
    SetFixedText(r.TRNAME, "SHOT1");
    return r;
}

// A shot with room for capacity picks and the given (position, time, trace) picks.
struct Pick {
    float position;
    float time;
    int trace; // 0: no trace map
};

inline SpreadShot ShotWithPicks(int capacity, std::initializer_list<Pick> picks)
{
    SpreadShot shot;
    int status = 0;
    AllocShotArrays(shot, capacity, status);
    int k = 0;
    for (const Pick& p : picks) {
        ++k;
        shot.OFFSETS(k) = p.position;
        shot.GEOLOC(k) = p.position;
        shot.GEOLOCY(k) = 1.0f;
        shot.TRTIMES(k) = p.time;
        shot.MapLoc(k) = p.trace;
    }
    shot.pickCount = k;
    shot.delay = 1e20f;
    return shot;
}

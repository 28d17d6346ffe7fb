#include "exchange/store_shot_picks.h"

#include "support/array_stats.h"
#include "survey/spread_storage.h"

#include <algorithm>

void StoreShotPicks(const TraceRecord& record, SpreadShot& shot)
{
    // Never write past the shot's arrays, whatever the record holds.
    const int capacity = std::min({shot.OFFSETS.Extent(), shot.MapLoc.Extent(), shot.TRTIMES.Extent(),
                                   shot.GEOLOCE.Extent(), shot.GEOLOCN.Extent(), shot.GEOLOCZ.Extent(),
                                   shot.OFFLINES.Extent(), shot.GEOLOC.Extent(), shot.GEOLOCY.Extent()});
    const int traces = std::min(record.NTRACE, record.IBPICK.Extent());

    int picks = 0;
    for (int i = 1; i <= traces && picks < capacity; ++i) {
        if (record.IBPICK(i) >= 1) {
            ++picks;
            shot.OFFSETS(picks) = record.GEOLOC(i);
            shot.MapLoc(picks) = i;
        }
    }
    for (int k = 1; k <= picks; ++k) {
        const int i = shot.MapLoc(k);
        shot.TRTIMES(k) = static_cast<float>(record.IBPICK(i)) * record.SAMPINT + record.DELAY;
        shot.GEOLOCE(k) = record.GEOLOC(i);
        shot.GEOLOCN(k) = record.GEOLOCY(i);
        shot.GEOLOCZ(k) = record.GEOELE(i);
        shot.OFFLINES(k) = 0.0f;
        shot.GEOLOC(k) = record.GEOLOC(i);
        shot.GEOLOCY(k) = record.GEOLOCY(i);
    }

    shot.smallestPick = 1e20f;
    shot.largestPick = -1e20f;
    shot.pickCount = picks;
    if (picks > 0)
        WidenMinMax(shot.OFFSETS.data(), picks, shot.smallestPick, shot.largestPick);

    shot.shotNumber = record.SHOTNUM;
    shot.shotElevation = record.SHOTELEV;
    shot.shotDepth = record.SHOTDEPTH;
    shot.upholeTime = record.UPHOLE;
    shot.delay = record.DELAY;
    shot.shotOffline = record.SHOTY;
    shot.fileShotOffline = record.SHOTY;
    shot.shotInline = record.SHOTX;
    shot.fileShotInline = record.SHOTX;

    // The receiver range is that of the first and last stored picks: reading OFFSETS at
    // the trace count would pick up stale or missing elements whenever a trace has no pick.
    // Without picks it is the record's own first and last trace.
    if (picks > 0) {
        shot.firstReceiverInline = shot.OFFSETS(1);
        shot.lastReceiverInline = shot.OFFSETS(picks);
    } else if (traces > 0 && record.GEOLOC.Extent() >= traces) {
        shot.firstReceiverInline = record.GEOLOC(1);
        shot.lastReceiverInline = record.GEOLOC(traces);
    }
    shot.firstReceiverOffline = 0.0f;
    shot.lastReceiverOffline = 0.0f;
}

void StoreShotPicks(const TraceRecord& record, Spread& spread, int shotIndex, int& status)
{
    status = -1;
    if (shotIndex < 1 || shotIndex > std::min(spread.shotCount, spread.shots.Extent()))
        return;
    GrowPickCapacity(spread, std::max(record.NTRACE, 0), status);
    if (status != 0)
        return;
    StoreShotPicks(record, spread.shots(shotIndex));
    spread.saved = false;
}

// Turning first-break times into sample picks.
#include "tracefiles/pending_picks.h"

#include "tracefiles/real_to_int.h"

void SetPickFromTime(TraceRecord& rec, int i, float ms, PendingPicks* pending)
{
    // At 25 ms with DELAY 5 and SAMPINT 0.5, the pick is sample 40.
    const float after = ms - rec.DELAY;
    if (rec.SAMPINT > 0.0f)
        rec.IBPICK(i) = NintToInt32(after / rec.SAMPINT);
    else if (pending)
        pending->push_back({i, after});
}

void ApplyPendingPicks(TraceRecord& rec, const PendingPicks& pending)
{
    if (rec.SAMPINT <= 0.0f)
        return;
    for (const PendingPick& p : pending)
        if (rec.IBPICK.Contains(p.trace))
            rec.IBPICK(p.trace) = NintToInt32(p.msAfterDelay / rec.SAMPINT);
}

// Simple picks of a whole record.
#include "shots/auto_pick_shot.h"

#include <span>

#include "shots/refine_pick.h"
#include "shots/simple_pick.h"
#include "tracefiles/trace_extremes.h"

void AutoPickShot(TraceRecord& rec, const SimplePickParams& params, bool refine)
{
    // A record already marked picked keeps its picks, and TRACEMAX and the sample range are left
    // alone.
    if (IsTrue32(rec.LPICKS))
        return;
    const int w = SimplePulseSamples(params.pulseWidth, rec.SAMPINT);
    ResetSampleRange(rec);
    // A non-positive sample count gives an empty span over a null pointer, so no sample is read.
    const std::size_t ns = rec.NSAMP > 0 ? static_cast<std::size_t>(rec.NSAMP) : 0;
    for (int t = 1; t <= rec.NTRACE; ++t) {
        // Traces with a positive pick keep it; zero or negative picks are picked again.
        if (rec.IBPICK(t) > 0)
            continue;
        SetTraceExtremes(rec, t);
        const std::span<const float> x(ns > 0 ? rec.TRACES.At(1, t) : nullptr, ns);
        int pick = SimplePick(x, rec.TRACEMAX(t), params.minimumIncrease, params.spikeThreshold, w);
        if (refine && pick > 0)
            RefinePick(x, pick);
        // SimplePick's result is stored even when it is not positive.
        rec.IBPICK(t) = pick;
    }
    rec.LPICKS = kTrue32;
}

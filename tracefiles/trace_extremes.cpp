// Per-trace peaks and the record's sample range.
#include "tracefiles/trace_extremes.h"

#include <algorithm>
#include <cmath>

#include "support/array_stats.h"

// The 1e30 and -1e30 starting values lose to any real sample, so the first trace's smallest and
// largest sample replace them.
void ResetSampleRange(TraceRecord& rec)
{
    rec.SAMPMIN = 1e30f;
    rec.SAMPMAX = -1e30f;
}

void SetTraceExtremes(TraceRecord& rec, int i)
{
    float mn = 1e30f;
    float mx = -1e30f;
    // With NSAMP 0 or less, mn and mx stay at 1e30 and -1e30, so TRACEMAX(i) becomes 1e30 and
    // SAMPMIN and SAMPMAX keep their values.
    if (rec.NSAMP > 0)
        WidenMinMax(rec.TRACES.At(1, i), rec.NSAMP, mn, mx);
    TakeTraceExtremes(rec, i, mn, mx);
}

void TakeTraceExtremes(TraceRecord& rec, int i, float mn, float mx)
{
    // The larger magnitude of the two ends, e.g. mn -3 and mx 2 give 3.
    rec.TRACEMAX(i) = std::max(std::fabs(mn), std::fabs(mx));
    rec.SAMPMIN = std::min(rec.SAMPMIN, mn);
    rec.SAMPMAX = std::max(rec.SAMPMAX, mx);
}

double TracePeak(const TraceRecord& rec, int i)
{
    // Starting at 0 and skipping non-finite samples means a trace of zeros, NaNs or infinities
    // gives a peak of 0.
    float peak = 0.0f;
    const float* x = &rec.TRACES(1, i);
    for (int k = 0; k < rec.NSAMP; ++k)
        if (std::isfinite(x[k]))
            peak = std::max(peak, std::fabs(x[k]));
    return peak;
}

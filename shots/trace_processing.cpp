// Arithmetic on a shot record's samples.
#include "shots/trace_processing.h"

#include "support/array_shifts.h"
#include "support/line_fit.h"

#include <algorithm>
#include <vector>

namespace {

// Clamps the counts to the extents of TRACES so that no loop leaves the array.
int Traces(const TraceRecord& r)
{
    return std::clamp(r.NTRACE, 0, r.TRACES.Extent(2));
}

int Samples(const TraceRecord& r)
{
    return std::clamp(r.NSAMP, 0, r.TRACES.Extent(1));
}

// f gets a pointer to sample 1 of trace t's column, the sample count and the 1-based trace number;
// it is not called when there are no samples.
template <typename F> void EachTrace(TraceRecord& r, F&& f)
{
    const int ns = Samples(r);
    if (ns < 1)
        return;
    for (int t = 1; t <= Traces(r); ++t)
        f(&r.TRACES(1, t), ns, t);
}

} // namespace

void RemoveDcLevel(TraceRecord& r)
{
    EachTrace(r, [](float* x, int ns, int) {
        double sum = 0;
        for (int i = 0; i < ns; ++i)
            sum += x[i];
        // The sum is kept in double so long traces keep their precision.
        const float mean = static_cast<float>(sum / ns);
        for (int i = 0; i < ns; ++i)
            x[i] -= mean;
    });
}

void DetrendTraces(TraceRecord& r)
{
    const int ns = Samples(r);
    // The times start at dt, not at 0 or DELAY; subtracting the line gives the same residual
    // either way.
    std::vector<float> times(static_cast<std::size_t>(ns));
    for (int i = 0; i < ns; ++i)
        times[static_cast<std::size_t>(i)] = static_cast<float>(i + 1) * r.SAMPINT;
    EachTrace(r, [&](float* x, int n, int) {
        float a = 0;
        float b = 0;
        float rms = 0;
        FitLine(times.data(), x, n, a, b, rms);
        for (int i = 0; i < n; ++i)
            x[i] -= a + b * times[static_cast<std::size_t>(i)];
    });
}

void IntegrateTraces(TraceRecord& r)
{
    const float dt = r.SAMPINT;
    EachTrace(r, [dt](float* x, int ns, int) {
        // For x = 1, 2, 3 and dt = 0.5 the result is 1, 1.5, 3: x[0] is summed but keeps its
        // value.
        double s = x[0];
        for (int i = 1; i < ns; ++i) {
            s += x[i];
            x[i] = static_cast<float>(dt * s);
        }
    });
}

bool DifferentiateTraces(TraceRecord& r)
{
    const float dt = r.SAMPINT;
    if (!(dt > 0))
        return false;
    EachTrace(r, [dt](float* x, int ns, int) {
        // Runs backwards so x[i - 1] still holds its input value when x[i] is computed.
        for (int i = ns - 1; i >= 1; --i)
            x[i] = (x[i] - x[i - 1]) / dt;
        x[0] = 0.0f;
    });
    return true;
}

void NegateTraces(TraceRecord& r, int trace)
{
    EachTrace(r, [trace](float* x, int ns, int t) {
        // With a trace number outside 1 to the count, nothing is negated.
        if (trace == 0 || t == trace)
            for (int i = 0; i < ns; ++i)
                x[i] = -x[i];
    });
}

void ShiftToPicks(TraceRecord& r)
{
    const int ntr = std::min(Traces(r), r.IBPICK.Extent());
    const int ns = Samples(r);
    for (int t = 1; t <= ntr; ++t) {
        const int pick = r.IBPICK(t);
        // A pick of 0 or less counts as unpicked and keeps both its samples and its pick.
        if (pick <= 0)
            continue;
        if (ns > 0)
            ShiftReals(&r.TRACES(1, t), ns, -pick);
        r.IBPICK(t) = 0;
    }
}

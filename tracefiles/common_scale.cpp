// One common scale for traces of different descaling factors.
#include "tracefiles/common_scale.h"

#include <algorithm>
#include <cmath>

#include "tracefiles/trace_extremes.h"

double DescalingFactorOf(const TraceRecord& rec, int i)
{
    const float f = rec.DESCALE(i);
    return f != 0.0f && std::isfinite(f) ? static_cast<double>(f) : 1.0;
}

std::vector<double> CommonScaleGains(const TraceRecord& rec, int ntraces, double formatPeak)
{
    double first = 0.0; // the first magnitude
    bool differ = false;
    bool negative = false;
    double finest = 0.0;    // the smallest magnitude
    double strongest = 0.0; // the largest peak x magnitude
    double largest = 0.0;   // the largest stored peak
    for (int e = 1; e <= ntraces; ++e) {
        const double peak = TracePeak(rec, e);
        if (peak <= 0.0)
            continue; // zeros stay zeros on any scale
        const double factor = DescalingFactorOf(rec, e);
        const double magnitude = std::fabs(factor);
        negative = negative || factor < 0.0;
        if (first == 0.0)
            first = finest = magnitude;
        differ = differ || magnitude != first;
        finest = std::min(finest, magnitude);
        strongest = std::max(strongest, peak * magnitude);
        largest = std::max(largest, peak);
    }
    if (!differ && !negative)
        return {};
    double common = first;
    if (differ)
        common = formatPeak > 0.0 ? std::max(finest, strongest / formatPeak) : strongest / largest;
    std::vector<double> gains(static_cast<std::size_t>(ntraces));
    for (int e = 1; e <= ntraces; ++e)
        gains[static_cast<std::size_t>(e - 1)] = DescalingFactorOf(rec, e) / common;
    return gains;
}

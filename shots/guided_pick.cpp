// Guided picking along a dragged line.
#include "shots/guided_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "shots/hatherly_pick.h"
#include "shots/pick_bx.h"
#include "shots/recursive_filter.h"
#include "shots/simple_pick.h"
#include "shots/wavelet_pick.h"
#include "support/array_stats.h"
#include "support/message_boxes.h"
#include "support/plot_frames.h"

namespace {

enum class Method { kSimple, kHatherly, kBox, kWavelet };

Method MethodOf(int code)
{
    if (code <= 1)
        return Method::kSimple;
    if (code == 2)
        return Method::kHatherly;
    if (code == 3)
        return Method::kBox;
    return Method::kWavelet;
}

// The nearest whole number of a real, or false when it has none within 32 bits.
bool NearestInt(double v, std::int64_t& out)
{
    const double r = std::round(v);
    if (!(std::fabs(r) < 2e9))
        return false;
    out = static_cast<std::int64_t>(r);
    return true;
}

// The trace under a point of the trace axis: by receiver position the nearest one, else
// the trace number; inside 1 .. ntr.
int TraceAt(const TraceRecord& rec, bool byPosition, float coordinate)
{
    std::int64_t t = 1;
    if (byPosition)
        t = NearestIndex(rec.GEOLOC.data(), rec.NTRACE, coordinate);
    else if (!NearestInt(coordinate, t))
        t = coordinate > 0 ? rec.NTRACE : 1;
    return static_cast<int>(std::clamp<std::int64_t>(t, 1, rec.NTRACE));
}

} // namespace

int GuidedPick(TraceRecord& rec, const GraphFrame& frame, ShotDisplayAxes axes, const GuideLine& line,
               const GuidedPickSettings& settings, const AutoPickSettings& params,
               const SelectedWavelet& wavelet)
{
    const Method method = MethodOf(settings.IGuidePick);
    if (method == Method::kWavelet && !wavelet.selected) {
        ShowInfo("No wavelet selected for wavelet pick. Please select wavelet.");
        return -1;
    }
    const int ntr = rec.NTRACE;
    const int n = rec.NSAMP;
    if (ntr < 1 || n < 1)
        return 0;

    // End points in world units: trace axis x, time t.
    float x1 = PageToWorldX(WindowToPageX(line.x1), frame), y1 = PageToWorldY(WindowToPageY(line.y1), frame);
    float x2 = PageToWorldX(WindowToPageX(line.x2), frame), y2 = PageToWorldY(WindowToPageY(line.y2), frame);
    float xa = axes.vertical ? x1 : y1, ta = axes.vertical ? y1 : x1;
    float xb = axes.vertical ? x2 : y2, tb = axes.vertical ? y2 : x2;
    int h = TraceAt(rec, axes.byPosition, xa);
    int l = TraceAt(rec, axes.byPosition, xb);
    if (l < h) {
        std::swap(h, l);
        std::swap(xa, xb);
        std::swap(ta, tb);
    }

    const double dt = rec.SAMPINT;
    std::int64_t before = 0, after = 0;
    if (!NearestInt(static_cast<double>(n) * settings.TBefore, before) ||
        !NearestInt(static_cast<double>(n) * settings.TAfter, after))
        return 0;
    int w = std::min(SimplePulseSamples(params.simple.pulseWidth, rec.SAMPINT), 12);

    std::vector<float> window, work;
    for (int k = h; k <= l; ++k) {
        // The line's time at this trace: each trace at its own position.
        double tk = ta;
        if (axes.byPosition && xb != xa)
            tk = (static_cast<double>(rec.GEOLOC(k)) - xa) * (tb - ta) / (static_cast<double>(xb) - xa) + ta;
        else if (!axes.byPosition && l != h)
            tk = static_cast<double>(k - h) * (tb - ta) / (l - h) + ta;
        std::int64_t c = 0;
        if (!NearestInt((tk - rec.DELAY) / dt, c))
            continue; // no sample under the line
        // The window X(s0) .. of count samples, inside 1 .. n.
        const std::int64_t s0 = std::max<std::int64_t>(c - before, 1);
        const std::int64_t count = std::min(before + after + 1, n - s0 + 1);
        if (count < 1)
            continue;
        const std::span<const float> samples(&rec.TRACES(static_cast<int>(s0), k),
                                             static_cast<std::size_t>(count));
        const float scale = std::fabs(rec.TRACEMAX(k));
        if (settings.LClearBreaks)
            rec.IBPICK(k) = 0;

        int p = 0;
        if (method == Method::kWavelet) {
            p = WaveletOnset(samples, wavelet.samples, params.wavelet, work);
        } else {
            window.assign(samples.begin(), samples.end());
            float fc = 0.0f;
            RecursiveFilter(window, static_cast<float>(dt / 1000.0), 'L', fc, 60.0f, false);
            const int hi = static_cast<int>(count);
            if (method == Method::kSimple)
                p = SimplePick(window, scale / 3.0f, params.simple.minimumIncrease,
                               params.simple.spikeThreshold, w);
            else if (method == Method::kHatherly)
                p = HatherlyPick(window, scale, params.hatherly.noise, 1, hi);
            else
                p = PickBx(window, 5, hi, rec.SAMPINT, params.box);
        }
        // Window sample p is trace sample s0 + p - 1; the wavelet's onset lies 4 samples
        // before the correlation's, as Wavelet Pick stores it.
        if (p > 0)
            rec.IBPICK(k) = static_cast<std::int32_t>(s0 + p - (method == Method::kWavelet ? 5 : 1));
    }
    rec.LPICKS = kTrue32;
    rec.LPICKSAVED = kFalse32;
    return 0;
}

// One picker over every trace of a shot.
#include "shots/pick_shot.h"

#include <cmath>
#include <span>
#include <vector>

#include "shots/hatherly_pick.h"
#include "shots/pick_bx.h"
#include "shots/simple_pick.h"
#include "shots/wavelet_pick.h"

void PickShot(TraceRecord& rec, PickMethod method, const AutoPickSettings& params,
              const SelectedWavelet& wavelet)
{
    // The wavelet method without a selected wavelet returns before any pick or flag is touched.
    if (method == PickMethod::kWavelet && !wavelet.selected)
        return;
    // A negative NSAMP is treated as 0, which gives each trace an empty span.
    const int n = rec.NSAMP > 0 ? rec.NSAMP : 0;
    // The pulse width is converted to samples once for all traces.
    const int w = SimplePulseSamples(params.simple.pulseWidth, rec.SAMPINT);
    // One scratch buffer is reused by WaveletOnset across every trace.
    std::vector<float> work;
    for (int t = 1; t <= rec.NTRACE; ++t) {
        const std::span<const float> x(n > 0 ? &rec.TRACES(1, t) : nullptr, static_cast<std::size_t>(n));
        const float scale = std::fabs(rec.TRACEMAX(t));
        int pick = 0;
        switch (method) {
        case PickMethod::kSimple:
            pick = SimplePick(x, scale, params.simple.minimumIncrease, params.simple.spikeThreshold, w);
            break;
        case PickMethod::kHatherly:
            pick = HatherlyPick(x, scale, params.hatherly.noise, 1, n);
            break;
        case PickMethod::kBox:
            // The Box pair search runs from sample 5 to the trace's end.
            pick = PickBx(x, 5, n, rec.SAMPINT, params.box);
            break;
        case PickMethod::kWavelet:
            pick = WaveletOnset(x, wavelet.samples, params.wavelet, work) - 5;
            break;
        }
        // Every result is stored, including 0 or below, so a failed pick clears the trace's old
        // pick.
        rec.IBPICK(t) = pick;
    }
    rec.LPICKS = kTrue32;
    rec.LPICKSAVED = kFalse32;
}

// The NMO overlay of the trace display.
#include "shots/nmo_overlay.h"

#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"

#include <algorithm>
#include <cmath>

namespace {

// Tolerance for NmoCurveHit. It is compared in page units, so it does not depend on the world
// scale of either axis.
constexpr float kHitDistance = 0.1f; // page units

// The trace-axis coordinate of trace t: its receiver position when the display is by position,
// else its number.
float AxisValue(const TraceRecord& r, const TRPARMS& params, int t)
{
    return IsTrue32(params.byPosition) ? r.GEOLOC(t) : static_cast<float>(t);
}

} // namespace

float NmoTime(float x, float shotX, const NmoParams& nmo)
{
    // A velocity that is not positive becomes 1e-6, which avoids dividing by zero and puts the
    // curve far beyond the traces.
    const float v = nmo.velocity > 0 ? nmo.velocity : 1e-6f;
    // The 1000 turns distance over velocity per second into ms. t0 = 20, an offset of 30 and a
    // velocity of 1500 give d = 20 and a time of about 28.28 ms.
    const float d = 1000.0f * (x - shotX) / v;
    return std::sqrt(nmo.t0 * nmo.t0 + d * d);
}

void DrawNmoCurve(const TraceRecord& r, GraphFrame& frame, const TRPARMS& params, const NmoParams& nmo, int colour)
{
    // Traces without a position are left out, because the curve's time comes from GEOLOC.
    const int ntr = std::min(r.NTRACE, r.GEOLOC.Extent());
    const bool vertical = IsTrue32(params.vertical);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    SetColour(colour);
    // The previous drawing mode is saved, then restored after the exclusive-or drawing.
    SaveXorMode();
    XorModeOn();
    for (int t = 1; t <= ntr; ++t) {
        const float across = AxisValue(r, params, t);
        const float time = NmoTime(r.GEOLOC(t), r.SHOTX, nmo);
        const float x = vertical ? across : time;
        const float y = vertical ? time : across;
        if (t == 1)
            MoveToWorld(x, y, frame);
        else
            DrawToWorld(x, y, frame);
    }
    RestoreXorMode();
}

bool NmoCurveHit(const TraceRecord& r, const GraphFrame& frame, const TRPARMS& params, const NmoParams& nmo,
                 float traceCoord, float time)
{
    const int ntr = std::min(r.NTRACE, r.GEOLOC.Extent());
    int trace = 0;
    float best = 1e30f;
    for (int t = 1; t <= ntr; ++t) {
        const float d = std::fabs(AxisValue(r, params, t) - traceCoord);
        if (d < best) {
            best = d;
            trace = t;
        }
    }
    // trace stays 0 only when there are no traces.
    if (trace == 0)
        return false;
    const float curve = NmoTime(r.GEOLOC(trace), r.SHOTX, nmo);
    const bool vertical = IsTrue32(params.vertical);
    // Both times go to page units along the time axis, which is Y when the traces run down the
    // page.
    const float a = vertical ? WorldToPageY(curve, frame) : WorldToPageX(curve, frame);
    const float b = vertical ? WorldToPageY(time, frame) : WorldToPageX(time, frame);
    return std::fabs(a - b) <= kHitDistance;
}

void NmoZeroTimeFromClick(NmoParams& nmo, float time)
{
    nmo.t0 = std::max(time, 0.0f);
}

void NmoVelocityFromClick(NmoParams& nmo, float x, float shotX, float time)
{
    // Inverts NmoTime. With t0 = 20, a click at 28.28 ms and an offset of 30, s is about 400 and
    // the velocity about 1500.
    const float s = time * time - nmo.t0 * nmo.t0;
    if (s <= 0 || x == shotX)
        return;
    nmo.velocity = 1000.0f * std::fabs(x - shotX) / std::sqrt(s);
}

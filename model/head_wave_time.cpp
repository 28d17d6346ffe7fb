// The head wave of one source and receiver pair, drawn leg by leg.
#include "model/head_wave_time.h"

#include "model/layer_stack.h"
#include "support/plot_curves.h"

namespace {

// Draws one straight ray leg as a two-point curve into frame.
void DrawLeg(float x0, float z0, float x1, float z1, GraphFrame& frame)
{
    const float x[] = {x0, x1};
    const float z[] = {z0, z1};
    DrawCurve(x, z, 2, false, frame);
}

} // namespace

float HeadWaveTime(const LayeredModel& m, float xs, float xr, float depth, int n, GraphFrame& frame)
{
    if (n < 1 || n > m.NBOD)
        return 0.0f;
    // When xr equals xs the direction is +1. Source-side leg ends move towards the receiver, and
    // receiver-side ones move back towards the source.
    const float dir = xr - xs >= 0 ? 1.0f : -1.0f; // the side drawn towards
    LayerStack stack(m);
    const float surfaceS = stack.Surface(xs);
    const float surfaceR = stack.Surface(xr);
    HeadWaveLegs legs;
    // Holds the whole horizontal source–receiver distance; what is left of it after the crossings
    // is covered along the refractor at VBOD(n) in the return.
    legs.rest = std::abs(double{xr} - xs);
    double a1 = 0, a2 = 0;
    // The surface layer is crossed at VBKG; the source side is thinner by depth because the source
    // sits below the surface.
    legs.Cross(CriticalTangent(m, n, 0), double{surfaceS} - stack.Boundary(1, xs) - depth,
               double{surfaceR} - stack.Boundary(1, xr), m.VBKG, a1, a2);
    float legS = xs + dir * static_cast<float>(a1);
    float legR = xr - dir * static_cast<float>(a2);
    if (m.drawRays) {
        DrawLeg(xr, surfaceR, legR, stack.Boundary(1, legR), frame);
        DrawLeg(xs, surfaceS - depth, legS, stack.Boundary(1, legS), frame);
    }
    // Layer k, between boundaries k and k+1 below source and receiver, is crossed at VBOD(k).
    for (int k = 1; k < n; ++k) {
        legs.Cross(CriticalTangent(m, n, k), double{stack.Boundary(k, xs)} - stack.Boundary(k + 1, xs),
                   double{stack.Boundary(k, xr)} - stack.Boundary(k + 1, xr), m.VBOD(k), a1, a2);
        const float nextS = legS + dir * static_cast<float>(a1);
        const float nextR = legR - dir * static_cast<float>(a2);
        if (m.drawRays) {
            DrawLeg(legR, stack.Boundary(k, legR), nextR, stack.Boundary(k + 1, nextR), frame);
            DrawLeg(legS, stack.Boundary(k, legS), nextS, stack.Boundary(k + 1, nextS), frame);
        }
        legS = nextS;
        legR = nextR;
    }
    // Multiplying by 1000 gives milliseconds.
    return static_cast<float>((legs.time + legs.rest / m.VBOD(n)) * 1000.0);
}

float CriticalOffset(const LayeredModel& m, float x, int n)
{
    if (n < 1 || n > m.NBOD)
        return 0.0f;
    LayerStack stack(m);
    return static_cast<float>(CriticalTangent(m, n, 0) * (double{stack.Surface(x)} - stack.Boundary(1, x)));
}

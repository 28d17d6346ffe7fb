// What the layer routines share about a layer's outline: its closing vertices and the
// surface it lies below.
#pragma once
#include <algorithm>

#include "support/interpolation.h"
#include "survey/layered_model.h"

// The four closing vertices after boundary point `last` of an outline of n points: far
// right at the last point's elevation, far right and far left deep down, far left at the
// first point's elevation.
inline void CloseOutline(FArray<float>& x, FArray<float>& z, int last, int n)
{
    constexpr float kFar = 1e10f;
    const float closeX[] = {kFar, kFar, -kFar, -kFar};
    const float closeZ[] = {z(last), -kFar, -kFar, z(last - n + 1)};
    for (int c = 0; c < 4; ++c) {
        x(last + 1 + c) = closeX[c];
        z(last + 1 + c) = closeZ[c];
    }
}

// The surface elevation at x: the stations interpolated, held at the end elevations
// beyond them, one station's elevation everywhere, 0 without stations.
inline float SurfaceAt(const LayeredModel& m, float x)
{
    if (m.NTOPO < 1)
        return 0.0f;
    if (m.NTOPO == 1)
        return m.ZTOPO(1);
    // The stations run upwards: halving finds the interval, so that asking at every
    // position of a long survey stays cheap. The value does not depend on the start.
    const float* xs = &m.XTOPO(1);
    int interval = static_cast<int>(std::upper_bound(xs, xs + m.NTOPO, x) - xs) - 1;
    interval = std::clamp(interval, 0, m.NTOPO - 2);
    return InterpLinear(xs, &m.ZTOPO(1), m.NTOPO, x, interval);
}

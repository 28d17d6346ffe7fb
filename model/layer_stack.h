// The model read as a stack of layers for the travel-time routines: the surface and the
// top boundary of every body as elevations along the line, and the head-wave legs
// through one layer.
#pragma once
#include <cassert>
#include <cmath>
#include <vector>

#include "support/interpolation.h"
#include "survey/layered_model.h"

class LayerStack {
  public:
    explicit LayerStack(const LayeredModel& model)
        : m_(model), hints_(static_cast<std::size_t>(model.NBOD > 0 ? model.NBOD : 0) + 1, 0)
    {
    }

    // Elevation of the surface at x: the stations interpolated, their end values beyond
    // them; 0 without stations.
    float Surface(float x)
    {
        if (m_.NTOPO < 1)
            return 0.0f;
        return InterpLinear(&m_.XTOPO(1), &m_.ZTOPO(1), m_.NTOPO, x, hints_[0]);
    }

    // Elevation of body k's top boundary at x: its boundary points interpolated (the four
    // closing vertices left out), the end values beyond them.
    float Boundary(int k, float x)
    {
        const int first = m_.IV1(k);
        const int points = m_.IV2(k) - first - 3;
        assert(points >= 1);
        return InterpLinear(&m_.XVRT(first), &m_.ZVRT(first), points, x, hints_[static_cast<std::size_t>(k)]);
    }

    // The surface (element 0) and every boundary (element k) at x.
    void Column(float x, std::vector<double>& z)
    {
        z.resize(hints_.size());
        z[0] = Surface(x);
        for (int k = 1; k <= m_.NBOD; ++k)
            z[static_cast<std::size_t>(k)] = Boundary(k, x);
    }

  private:
    const LayeredModel& m_;
    std::vector<int> hints_; // one remembered interval per line: alternating look-ups keep theirs
};

// Tangent of the critical ray of refractor i in layer k (0 the surface layer): the layer's
// velocity over the square root of the difference of the squared velocities (Snell's law
// at the critical angle), 0 when the refractor is not faster.
inline double CriticalTangent(const LayeredModel& m, int i, int k)
{
    const double above = k == 0 ? m.VBKG : m.VBOD(k);
    const double below = m.VBOD(i);
    const double radicand = below * below - above * above;
    return radicand > 0 ? above / std::sqrt(radicand) : 0.0;
}

// A head wave taken layer by layer: the time (s) spent in the layers crossed so far and
// the horizontal distance left for the refractor.
struct HeadWaveLegs {
    double time = 0;
    double rest = 0;

    // The source and receiver legs through a layer of velocity v, thicknesses h1 below
    // the source and h2 below the receiver; a1 and a2 are their horizontal extents (the
    // source's never negative, the receiver's with the sign of h2).
    void Cross(double tangent, double h1, double h2, double v, double& a1, double& a2)
    {
        a1 = std::abs(tangent * h1);
        a2 = tangent * h2;
        time += (std::sqrt(h1 * h1 + a1 * a1) + std::sqrt(h2 * h2 + a2 * a2)) / v;
        rest -= a1 + a2;
    }
};

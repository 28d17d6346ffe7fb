// Layered models for the model tests, laid out as model estimation lays them out: every
// body the same boundary positions, four closing vertices, every array of its full size.
#pragma once
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "kit/kit_testing.h"
#include "survey/layered_model.h"
#include "shown_messages.h"

// Positions from `from` to `to` (inclusive) every `step`.
inline std::vector<float> Every(float from, float to, float step)
{
    std::vector<float> x;
    for (float v = from; v <= to + 1e-3f; v += step)
        x.push_back(v);
    return x;
}


// Boundary k (0-based) of a model: elevations at the shared positions.
using Boundary = std::vector<float>;

// Stations xs/zs (none when empty, with guard entries after them), one body per boundary
// with the velocities given, VBKG the surface layer's.
inline LayeredModel MakeLayeredModel(const std::vector<float>& positions,
                                     const std::vector<Boundary>& boundaries, float vbkg,
                                     const std::vector<float>& velocities, const std::vector<float>& xs = {},
                                     const std::vector<float>& zs = {})
{
    LayeredModel m;
    m.VBKG = vbkg;
    m.NBOD = static_cast<int>(boundaries.size());
    const int n = static_cast<int>(positions.size());
    const int outline = n + 4;
    const int nb = m.NBOD;
    m.VBOD.Allocate(nb);
    m.IV1.Allocate(nb);
    m.IV2.Allocate(nb);
    m.ILEVL.Allocate(nb);
    m.INCLBD.Allocate(nb);
    m.LAYER.Allocate(nb);
    m.LVFIX.AllocateBounds({FBounds{0, nb}});
    m.LVFIX.Fill(-1);
    m.XVRT.Allocate(nb * outline);
    m.ZVRT.Allocate(nb * outline);
    m.IPOINT.Allocate(nb * outline);
    m.LXFIX.Allocate(nb * outline);
    m.LZFIX.Allocate(nb * outline);
    m.VVRT.Allocate((nb + 1) * outline);
    m.LVVFIX.Allocate((nb + 1) * outline);
    for (int k = 1; k <= nb; ++k) {
        const Boundary& z = boundaries[static_cast<std::size_t>(k) - 1];
        m.VBOD(k) = velocities[static_cast<std::size_t>(k) - 1];
        m.IV1(k) = (k - 1) * outline + 1;
        m.IV2(k) = k * outline;
        m.ILEVL(k) = k;
        m.INCLBD(k) = k - 1;
        m.LAYER(k) = -1;
        const int v = m.IV1(k) - 1;
        for (int p = 1; p <= n; ++p) {
            m.XVRT(v + p) = positions[static_cast<std::size_t>(p) - 1];
            m.ZVRT(v + p) = z[static_cast<std::size_t>(p) - 1];
        }
        const float closeX[] = {1e10f, 1e10f, -1e10f, -1e10f};
        const float closeZ[] = {z.back(), -1e10f, -1e10f, z.front()};
        for (int c = 0; c < 4; ++c) {
            m.XVRT(v + n + 1 + c) = closeX[c];
            m.ZVRT(v + n + 1 + c) = closeZ[c];
        }
    }
    for (int i = 1; i <= nb * outline; ++i)
        m.IPOINT(i) = i;
    for (int r = 0; r <= nb; ++r)
        for (int j = 1; j <= n + 1; ++j)
            m.VVRT(r * outline + j) = r == 0 ? vbkg : m.VBOD(r);
    m.NTOPO = static_cast<int>(xs.size());
    if (m.NTOPO > 0) {
        const int room = m.NTOPO + 4;
        m.XTOPO.Allocate(room);
        m.ZTOPO.Allocate(room);
        m.XEAST.Allocate(room);
        m.YNORTH.Allocate(room);
        m.XEAST.Fill(1e20f);
        m.YNORTH.Fill(1e20f);
        for (int i = 1; i <= m.NTOPO; ++i) {
            m.XTOPO(i) = xs[static_cast<std::size_t>(i) - 1];
            m.ZTOPO(i) = zs[static_cast<std::size_t>(i) - 1];
        }
        const float gx[] = {1e11f, 1e11f, -1e11f, -1e11f};
        const float gz[] = {m.ZTOPO(m.NTOPO), -1e11f, -1e11f, m.ZTOPO(1)};
        for (int c = 0; c < 4; ++c) {
            m.XTOPO(m.NTOPO + 1 + c) = gx[c];
            m.ZTOPO(m.NTOPO + 1 + c) = gz[c];
        }
    }
    return m;
}

// A flat boundary at elevation z over the positions.
inline Boundary Flat(const std::vector<float>& positions, float z)
{
    return Boundary(positions.size(), z);
}

// Flat layers below a surface at 0 without stations: boundaries at the given depths.
inline LayeredModel FlatLayers(float vbkg, const std::vector<float>& velocities,
                               const std::vector<float>& depths)
{
    const std::vector<float> x = {-1000, 1000};
    std::vector<Boundary> boundaries;
    for (float d : depths)
        boundaries.push_back(Flat(x, -d));
    return MakeLayeredModel(x, boundaries, vbkg, velocities);
}

// The textbook time (ms) at offset x of the head wave along the top of body n of flat
// layers: x / Vn plus each layer's two legs at the critical angle.
inline double TextbookHeadWave(double x, double vbkg, const std::vector<float>& velocities,
                               const std::vector<float>& depths, int n)
{
    const double vn = velocities[static_cast<std::size_t>(n) - 1];
    double t = x / vn;
    double top = 0;
    for (int k = 0; k < n; ++k) {
        const double vk = k == 0 ? vbkg : velocities[static_cast<std::size_t>(k) - 1];
        const double h = depths[static_cast<std::size_t>(k)] - top;
        top = depths[static_cast<std::size_t>(k)];
        t += 2 * h * std::sqrt(1 - (vk / vn) * (vk / vn)) / vk;
    }
    return t * 1000;
}

// Flat layers drawn at random: 1 to maxBodies bodies, velocities increasing with depth.
struct FlatLayerSpec {
    float vbkg = 0;
    std::vector<float> velocities;
    std::vector<float> depths;
    int Bodies() const { return static_cast<int>(velocities.size()); }
    LayeredModel Model() const { return FlatLayers(vbkg, velocities, depths); }
    double Textbook(double x, int n) const { return TextbookHeadWave(x, vbkg, velocities, depths, n); }
};

inline FlatLayerSpec RandomFlatLayers(std::mt19937& random, int maxBodies)
{
    std::uniform_real_distribution<float> unit(0, 1);
    FlatLayerSpec spec;
    spec.vbkg = 300 + 400 * unit(random);
    const int bodies = 1 + static_cast<int>(unit(random) * static_cast<float>(maxBodies));
    float velocity = spec.vbkg, depth = 0;
    for (int k = 0; k < bodies && k < maxBodies; ++k) {
        velocity += 200 + 1500 * unit(random);
        depth += 1 + 20 * unit(random);
        spec.velocities.push_back(velocity);
        spec.depths.push_back(depth);
    }
    return spec;
}

// Bodies as free outlines of any shape, the way a model editor may leave them, with
// levels 1 and no stations.
inline LayeredModel MakeOutlines(const std::vector<std::vector<float>>& xs,
                                 const std::vector<std::vector<float>>& zs)
{
    LayeredModel m;
    m.NBOD = static_cast<int>(xs.size());
    m.IV1.Allocate(m.NBOD);
    m.IV2.Allocate(m.NBOD);
    m.ILEVL.Allocate(m.NBOD);
    m.INCLBD.Allocate(m.NBOD);
    int total = 0;
    for (const auto& x : xs)
        total += static_cast<int>(x.size());
    m.XVRT.Allocate(total);
    m.ZVRT.Allocate(total);
    int v = 0;
    for (int b = 1; b <= m.NBOD; ++b) {
        const auto& x = xs[static_cast<std::size_t>(b) - 1];
        const auto& z = zs[static_cast<std::size_t>(b) - 1];
        m.IV1(b) = v + 1;
        for (std::size_t i = 0; i < x.size(); ++i) {
            ++v;
            m.XVRT(v) = x[i];
            m.ZVRT(v) = z[i];
        }
        m.IV2(b) = v;
        m.ILEVL(b) = 1;
    }
    return m;
}

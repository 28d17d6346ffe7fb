// Small models and composite sections built in code for the section tests.
#pragma once
#include <initializer_list>
#include <vector>

#include "support/farray.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"

struct BodySpec {
    float velocity = 0;
    std::vector<float> x;
    std::vector<float> z;
    bool layer = false;
    int level = 1;
};

// A model of the given bodies (vertices numbered on from body to body) and topography
// stations; the station arrays hold exactly NTOPO values.
inline LayeredModel MakeModel(const std::vector<BodySpec>& bodies, std::vector<float> topoX = {},
                              std::vector<float> topoZ = {}, float background = 500)
{
    LayeredModel m;
    m.VBKG = background;
    m.NBOD = static_cast<int>(bodies.size());
    int vertices = 0;
    for (const BodySpec& b : bodies)
        vertices += static_cast<int>(b.x.size());
    m.VBOD.Allocate(m.NBOD);
    m.IV1.Allocate(m.NBOD);
    m.IV2.Allocate(m.NBOD);
    m.ILEVL.Allocate(m.NBOD);
    m.LAYER.Allocate(m.NBOD);
    m.XVRT.Allocate(vertices);
    m.ZVRT.Allocate(vertices);
    int v = 0;
    for (int b = 1; b <= m.NBOD; ++b) {
        const BodySpec& s = bodies[static_cast<std::size_t>(b) - 1];
        m.VBOD(b) = s.velocity;
        m.IV1(b) = v + 1;
        for (std::size_t i = 0; i < s.x.size(); ++i) {
            ++v;
            m.XVRT(v) = s.x[i];
            m.ZVRT(v) = s.z[i];
        }
        m.IV2(b) = v;
        m.ILEVL(b) = s.level;
        m.LAYER(b) = s.layer ? -1 : 0;
    }
    m.NTOPO = static_cast<int>(topoX.size());
    if (m.NTOPO > 0) {
        m.XTOPO.Allocate(m.NTOPO);
        m.ZTOPO.Allocate(m.NTOPO);
        for (int i = 1; i <= m.NTOPO; ++i) {
            m.XTOPO(i) = topoX[static_cast<std::size_t>(i) - 1];
            m.ZTOPO(i) = topoZ[static_cast<std::size_t>(i) - 1];
        }
    }
    return m;
}

// A square body from (x1, z1) to (x2, z2).
inline BodySpec Box(float velocity, float x1, float z1, float x2, float z2, int level = 1)
{
    return {velocity, {x1, x2, x2, x1}, {z1, z1, z2, z2}, false, level};
}

// A layer under the line (x(i), z(i)) closed by four far vertices, as model making
// builds them.
inline BodySpec Layer(float velocity, std::vector<float> x, std::vector<float> z)
{
    BodySpec b{velocity, x, z, true, 1};
    const float right = x.back();
    const float left = x.front();
    b.x.insert(b.x.end(), {right + 1000, right + 1000, left - 1000, left - 1000});
    b.z.insert(b.z.end(), {z.back(), -10000, -10000, z.front()});
    return b;
}

// A valid section of stations x with one column per refractor of time-depths, depths and
// velocities (NL + 1 columns); errors all zero.
inline CompositeSection MakeSection(const std::vector<float>& x,
                                    const std::vector<std::vector<float>>& timeDepths,
                                    const std::vector<std::vector<float>>& depths,
                                    const std::vector<std::vector<float>>& velocities)
{
    CompositeSection s;
    s.DDVALID = true;
    s.DDNP = static_cast<int>(x.size());
    s.DDNL = static_cast<int>(depths.size());
    s.DDPOS.Allocate(s.DDNP);
    s.DDTD.Allocate(s.DDNP, s.DDNL);
    s.DDDPTH.Allocate(s.DDNP, s.DDNL);
    s.DDTDE.Allocate(s.DDNP, s.DDNL);
    s.DDDERR.Allocate(s.DDNP, s.DDNL);
    s.DDVEL.Allocate(s.DDNP, s.DDNL + 1);
    s.DDVELE.Allocate(s.DDNP, s.DDNL + 1);
    for (int j = 1; j <= s.DDNP; ++j) {
        const std::size_t jj = static_cast<std::size_t>(j) - 1;
        s.DDPOS(j) = x[jj];
        for (int i = 1; i <= s.DDNL; ++i) {
            const std::size_t ii = static_cast<std::size_t>(i) - 1;
            s.DDTD(j, i) = timeDepths.empty() ? 0 : timeDepths[ii][jj];
            s.DDDPTH(j, i) = depths[ii][jj];
        }
        for (int k = 1; k <= s.DDNL + 1; ++k)
            s.DDVEL(j, k) = velocities[static_cast<std::size_t>(k) - 1][jj];
    }
    return s;
}

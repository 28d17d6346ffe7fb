/*
 * Produces uniform deviates from three congruential generators that share one static state. The
 * first two are mixed into a float that refills a 97-entry shuffle table, and the third picks
 * which entry is returned and replaced. GaussianDeviate turns pairs of uniform deviates into two
 * normal deviates and caches the second one in the same state. Because the state is shared, a call
 * of either function moves the other's sequence along.
 */
#include "support/gaussian_deviate.h"

#include <array>
#include <cassert>
#include <cmath>

namespace {

constexpr std::int32_t M1 = 259200, A1 = 7141, C1 = 54773;
constexpr std::int32_t M2 = 134456, A2 = 8121, C2 = 28411;
constexpr std::int32_t M3 = 243000, A3 = 4561, C3 = 51349;
constexpr float RM1 = 3.8580247e-6f;
constexpr float RM2 = 7.4373775e-6f;

// Three congruential generators and a shuffle table of 97 of their values.
struct Generator {
    std::int32_t ix1 = 0, ix2 = 0, ix3 = 0;
    bool firstUse = true;
    std::array<float, 97> r{};
    bool cached = false;
    float cache = 0;
};

Generator& State()
{
    static Generator g;
    return g;
}

float Mix(std::int32_t ix1, std::int32_t ix2)
{
    return (static_cast<float>(ix1) + static_cast<float>(ix2) * RM2) * RM1;
}

} // namespace

float UniformDeviate(std::int16_t& seed)
{
    Generator& g = State();
    // A restart warms up the first generator from the seed, derives the other two from it and
    // refills the whole table, so equal negative seeds repeat the same sequence.
    if (seed < 0 || g.firstUse) {
        g.ix1 = (C1 - seed) % M1;
        g.ix1 = (A1 * g.ix1 + C1) % M1;
        g.ix2 = g.ix1 % M2;
        g.ix1 = (A1 * g.ix1 + C1) % M1;
        g.ix3 = g.ix1 % M3;
        for (float& value : g.r) {
            g.ix1 = (A1 * g.ix1 + C1) % M1;
            g.ix2 = (A2 * g.ix2 + C2) % M2;
            value = Mix(g.ix1, g.ix2);
        }
        g.firstUse = false;
        seed = 1;
    }
    g.ix1 = (A1 * g.ix1 + C1) % M1;
    g.ix2 = (A2 * g.ix2 + C2) % M2;
    g.ix3 = (A3 * g.ix3 + C3) % M3;
    // ix3 lies in [0, M3), so j always falls in 0..96.
    const std::int32_t j = (97 * g.ix3) / M3;
    assert(j >= 0 && j < 97);
    const float result = g.r[static_cast<std::size_t>(j)];
    // The entry just returned is replaced at once, so every later draw still picks from a full
    // table.
    g.r[static_cast<std::size_t>(j)] = Mix(g.ix1, g.ix2);
    return result;
}

float GaussianDeviate(std::int16_t& seed)
{
    Generator& g = State();
    if (g.cached) {
        g.cached = false;
        return g.cache;
    }
    float v1 = 0, v2 = 0, rsq = 0;
    // A point at the centre would give log(0) / 0; it is drawn again like one outside.
    do {
        const float u1 = UniformDeviate(seed);
        const float u2 = UniformDeviate(seed);
        // Maps each uniform deviate from (0, 1) to (-1, 1), and only points inside the unit circle
        // are kept.
        v1 = (u1 - 1.0f) + u1;
        v2 = (u2 - 1.0f) + u2;
        rsq = v1 * v1 + v2 * v2;
    } while (rsq >= 1.0f || rsq == 0.0f);
    const float fac = std::sqrt(2.0f * std::log(rsq) / (-rsq));
    g.cache = v1 * fac;
    g.cached = true;
    return v2 * fac;
}

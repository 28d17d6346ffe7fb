// The simple first-break picker.
#include "shots/simple_pick.h"

#include <cmath>
#include <cstdint>

int SimplePick(std::span<const float> x, float scale, float stepFraction, float levelFraction, int w)
{
    // The sizes are taken as 64-bit so 2 × w cannot overflow int. A trace of no more than 2w
    // samples, or a w below 1, gives 0.
    const std::int64_t n = static_cast<std::int64_t>(x.size());
    if (w < 1 || n - 2 * std::int64_t{w} < 1)
        return 0;
    // Single precision, as the thresholds were tuned in it.
    const float a = stepFraction * scale;
    const float c = levelFraction * scale;
    // Shifted by one so the loops can index samples 1 to n. The highest index read is n - 1, in
    // the level test at i = n - 2w, j = w.
    const float* X = x.data() - 1; // X[1] .. X[n]
    const int last = static_cast<int>(n - 2 * std::int64_t{w});
    for (int i = 1; i <= last; ++i) {
        bool down = true;
        for (int j = 0; j <= w && down; ++j)
            down = X[i + j + 1] - a < X[i + j] && X[i + w - 1 + j] < -c;
        if (down)
            return i;
        // The upward test is the mirror of the downward one and is only tried when the downward
        // test fails at the same i.
        bool up = true;
        for (int j = 0; j <= w && up; ++j)
            up = X[i + j] < X[i + j + 1] + a && X[i + w - 1 + j] > c;
        if (up)
            return i;
    }
    return 0;
}

int SimplePulseSamples(float widthMs, float dtMs)
{
    const double w = std::round(static_cast<double>(widthMs) / static_cast<double>(dtMs));
    if (!std::isfinite(w) || w < 3.0)
        return 3;
    return w > 1e9 ? 1000000000 : static_cast<int>(w);
}

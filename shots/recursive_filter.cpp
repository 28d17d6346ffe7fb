// The second-order recursive filter.
#include "shots/recursive_filter.h"

#include <algorithm>
#include <cmath>

#include "support/message_boxes.h"

namespace {

// y(k) r^2 = Q^2 x(k) - 2Z x(k-1) + x(k-2) + 2A y(k-1) - y(k-2), in place over x in one
// direction, from the two start-up outputs; then the gain.
struct Recursion {
    double q2, z, a, r2, gain;

    void Run(std::span<float> x, double out0, double out1, bool backward) const
    {
        const std::size_t n = x.size();
        auto at = [&](std::size_t k) -> float& { return backward ? x[n - 1 - k] : x[k]; };
        // The inputs one and two samples back are kept, since the outputs overwrite them.
        double in2 = at(0), in1 = at(1), y2 = out0, y1 = out1;
        at(0) = static_cast<float>(out0);
        at(1) = static_cast<float>(out1);
        for (std::size_t k = 2; k < n; ++k) {
            const double in = at(k);
            const double y = (q2 * in - 2.0 * z * in1 + in2 + 2.0 * a * y1 - y2) / r2;
            at(k) = static_cast<float>(y);
            in2 = in1;
            in1 = in;
            y2 = y1;
            y1 = y;
        }
        if (gain != 1.0)
            for (float& v : x)
                v = static_cast<float>(v * gain);
    }
};

} // namespace

void RecursiveFilter(std::span<float> x, float dt, char type, float& fc, float b, bool zeroPhase)
{
    constexpr double kTwoPi = 6.283186;
    if (type == 'L')
        fc = 0.0f;
    const double w0 = kTwoPi * fc * dt;
    const double dw = kTwoPi * b * dt;
    double c0 = 1.0, s0 = 0.0;
    if (type == 'B' || type == 'N') {
        c0 = std::cos(w0);
        s0 = std::sin(w0);
    }
    const double c = std::cos(dw);
    const double disc = std::max(c * c - 1.0 + 2.0 * (1.0 - c) / 0.25, 0.0);
    double r = c + std::sqrt(disc);
    if (r < 1.01) {
        ShowInfo("BANDWIDTH TOO NARROW");
        r = 1.01;
    }
    const double a = r * c0;
    double q = 1.0, z = 1.0;
    if (type == 'B' || type == 'L') {
        q = z = (r * r - 1.0) / (2.0 * c0 * (1.0 - r));
    } else if (type == 'N') {
        z = c0;
    }
    double gain = 1.0;
    if (type == 'L') {
        const double u = (1.0 - q) * (1.0 - q) / ((r * s0) * (r * s0) + (1.0 - r * c0) * (1.0 - r * c0));
        if (u > 0.0)
            gain = 1.0 / u;
    }

    const std::size_t n = x.size();
    if (n <= 1)
        return;
    const Recursion f{q * q, z, a, r * r, gain};
    // The two runs start differently: the backward one takes the first input twice.
    const double y0 = (f.q2 - 2.0 * z + 2.0 * a) * x[0] / f.r2;
    const double y1 = ((f.q2 - 2.0 * z) * x[1] + x[0] + (2.0 * a - 1.0) * y0) / f.r2;
    if (n == 2) {
        x[0] = static_cast<float>(y0);
        x[1] = static_cast<float>(y1);
        return;
    }
    f.Run(x, y0, y1, false);
    if (!zeroPhase)
        return;
    const double back0 = ((f.q2 + 2.0 * a) * x[n - 1] - 2.0 * z * x[n - 2]) / f.r2;
    const double back1 = ((f.q2 - 2.0 * z) * x[n - 2] + x[n - 1] + (2.0 * a - 1.0) * back0) / f.r2;
    f.Run(x, back0, back1, true);
}

// The second-order recursive filter.
#include "shots/recursive_filter.h"

#include <algorithm>
#include <cmath>

#include "support/message_boxes.h"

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
    const double r2 = r * r, q2 = q * q;
    // Forward run; the inputs two and one samples back are kept since y overwrites x.
    double x2 = x[0], x1 = x[1];
    double y2 = (q2 - 2.0 * z + 2.0 * a) * x2 / r2;
    double y1 = ((q2 - 2.0 * z) * x1 + x2 + (2.0 * a - 1.0) * y2) / r2;
    x[0] = static_cast<float>(y2);
    x[1] = static_cast<float>(y1);
    if (n == 2)
        return;
    for (std::size_t k = 2; k < n; ++k) {
        const double xk = x[k];
        const double y = (q2 * xk - 2.0 * z * x1 + x2 + 2.0 * a * y1 - y2) / r2;
        x[k] = static_cast<float>(y);
        x2 = x1;
        x1 = xk;
        y2 = y1;
        y1 = y;
    }
    if (gain != 1.0)
        for (float& v : x)
            v = static_cast<float>(v * gain);
    if (!zeroPhase)
        return;

    // Backward run over the forward result.
    double z2 = x[n - 1], z1 = x[n - 2];
    double w2 = ((q2 + 2.0 * a) * z2 - 2.0 * z * z1) / r2;
    double w1 = ((q2 - 2.0 * z) * z1 + z2 + (2.0 * a - 1.0) * w2) / r2;
    x[n - 1] = static_cast<float>(w2);
    x[n - 2] = static_cast<float>(w1);
    for (std::size_t k = n - 2; k-- > 0;) {
        const double zk = x[k];
        const double w = (q2 * zk - 2.0 * z * z1 + z2 + 2.0 * a * w1 - w2) / r2;
        x[k] = static_cast<float>(w);
        z2 = z1;
        z1 = zk;
        w2 = w1;
        w1 = w;
    }
    if (gain != 1.0)
        for (float& v : x)
            v = static_cast<float>(v * gain);
}

// Straight-line fits.
#include "support/line_fit.h"

#include <cmath>
#include <limits>

// Each output is set before any check, so an early return leaves b = 1, a = 0 and rms = 0.
void FitLine(const float* x, const float* y, int n, float& a, float& b, float& rms)
{
    rms = 0.0f;
    b = 1.0f;
    a = 0.0f;
    if (n < 2)
        return;
    // Centred on the first x for accuracy with large coordinates.
    const double x0 = x[0];
    double sdd = 0.0, sdy = 0.0, sy = 0.0, sd = 0.0;
    for (int i = 0; i < n; ++i) {
        const double d = x[i] - x0;
        sdd += d * d;
        sdy += y[i] * d;
        sy += y[i];
        sd += d;
    }
    // s is n times the variance of x, and the shift by x0 cancels out of it; for x = {1, 2, 3}, d
    // = {0, 1, 2}, sdd = 5, sd = 3 and s = 5 - 9/3 = 2. It is zero when all x are equal.
    const double s = sdd - sd * sd / n;
    if (s == 0.0)
        return;
    const double slope = (sdy - sd * sy / n) / s;
    b = static_cast<float>(slope);
    // The mean of y minus the slope times the mean of x, where (sd + x0 n)/n puts the shift back.
    a = static_cast<float>((sy - (sd + x0 * n) * slope) / n);
    // A line through two points meets both, so their rms stays 0.
    if (n > 2)
        rms = FitRms(x, y, n, a, b);
}

float FitRms(const float* x, const float* y, int n, float a, float b)
{
    if (n < 1)
        return 0.0f;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double r = a + static_cast<double>(b) * x[i] - y[i];
        sum += r * r;
    }
    if (std::isnan(sum))
        return 9999.0f;
    return static_cast<float>(std::sqrt(sum / n));
}

void FitProportional(const float* x, const float* y, int n, float& s, float& err)
{
    if (n < 1) {
        s = err = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    double sxy = 0.0, sxx = 0.0;
    for (int i = 0; i < n; ++i) {
        sxy += static_cast<double>(x[i]) * y[i];
        sxx += static_cast<double>(x[i]) * x[i];
    }
    const double slope = sxy / sxx;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        // Half the residual over the sum of fit and point, so q is about the relative error; y =
        // 1.1 against a fit of 1 gives 0.5 * 0.1 / 2.1 ≈ 0.024, and err is the rms of q in
        // percent.
        const double q = 0.5 * (y[i] - slope * x[i]) / (slope * x[i] + y[i]);
        sum += q * q;
    }
    s = static_cast<float>(slope);
    err = static_cast<float>(100.0 * std::sqrt(sum / n));
}

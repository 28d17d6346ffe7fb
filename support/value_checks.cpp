// Value tests.
#include "support/value_checks.h"

#include <cmath>

bool IsNaNReal(float value)
{
    return std::isnan(value);
}

bool PairHasNaN(const float* pair)
{
    return std::isnan(pair[0]) || std::isnan(pair[1]);
}

bool NearlyEqual(float a, float b)
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    if (a == b)
        return true;
    if (a == 0.0f)
        return std::abs(b) < 1e-6f;
    if (b == 0.0f)
        return std::abs(a) < 1e-6f;
    // Both values are nonzero here, so x + y below would be zero. Values of opposite sign are not
    // taken as equal.
    if (a == -b)
        return false;
    const double x = a, y = b; // double: a - b of two large floats must not overflow
    return std::abs(2.0 * (x - y) / (x + y)) <= 1e-6;
}

int WrapIndex(int value, int m)
{
    // Zero, negative values and m <= 0 come back unchanged.
    if (m <= 0 || value <= m)
        return value;
    // For value 7 and m 3 this gives 1. For 6 it gives 3.
    return (value - 1) % m + 1;
}

bool AlwaysFalse()
{
    return false;
}

int AlwaysZero()
{
    return 0;
}

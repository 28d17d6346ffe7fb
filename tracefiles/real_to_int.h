// Reals to integers for values that come from files or go into them: out-of-range
// values saturate and NaN gives 0, so no conversion is ever undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

template <typename Int> Int SaturateToInt(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (v <= lo)
        return std::numeric_limits<Int>::min();
    if (v >= hi)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

// Truncation toward zero.
inline std::int32_t TruncToInt32(double v)
{
    return SaturateToInt<std::int32_t>(std::trunc(v));
}

// Nearest integer, halves away from zero.
inline std::int32_t NintToInt32(double v)
{
    return SaturateToInt<std::int32_t>(std::round(v));
}
inline std::int16_t NintToInt16(double v)
{
    return SaturateToInt<std::int16_t>(std::round(v));
}

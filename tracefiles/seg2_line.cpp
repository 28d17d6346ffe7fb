// The value fields of SEG-2 descriptor strings.
#include "tracefiles/seg2_line.h"

#include <cstdlib>

#include "support/fortran_edit.h"

std::string Seg2Fixed(double v, int w, int d)
{
    return EditFixed(v, w, d);
}

std::string Seg2Int6(long long v)
{
    return EditInteger(v, 6);
}

std::string Seg2Position(float v)
{
    // A '*' in the edited field means the value did not fit ten characters at d decimals, so the
    // next smaller count is tried; one decimal is used whatever it gives.
    for (int d = 3; d > 1; --d) {
        std::string s = EditFixed(v, 10, d);
        if (s.find('*') == std::string::npos)
            return s;
    }
    return EditFixed(v, 10, 1);
}

std::string Seg2Seconds(double seconds)
{
    return EditFixed(seconds, 12, 7);
}

std::string Seg2IntervalSeconds(float sampint)
{
    std::string s = Seg2Seconds(sampint / 1000.0);
    // The F12.7 text is read back and compared in milliseconds; a mismatch means seven decimals of
    // seconds lost part of the interval.
    if (static_cast<float>(std::strtof(s.c_str(), nullptr)) * 1000.0f != sampint)
        s = EditExponent(sampint / 1000.0, 16, 8, 1);
    return s;
}

#include "views/shot_end_word.h"

#include <algorithm>
#include <cmath>

#include "tracefiles/real_to_int.h"

namespace {

// Blank (1e20 in a project file) or not a number.
bool Unusable(float v)
{
    return !std::isfinite(v) || std::fabs(v) > 1e10f;
}

// A shot 3.5 units or more beyond its end geophone (d is never negative).
bool OffEnd(float d)
{
    return TruncToInt32(d + 0.5f) > 3;
}

} // namespace

std::string ShotEndWord(float shot, float g1, float g2)
{
    std::string word;
    if (!Unusable(shot) && !Unusable(g1) && !Unusable(g2)) {
        const float lo = std::min(g1, g2);
        const float hi = std::max(g1, g2);
        if (shot <= lo)
            word = OffEnd(lo - shot) ? "Left Off-End" : "Left End";
        else if (shot >= hi)
            word = OffEnd(shot - hi) ? "Right Off-End" : "Right End";
        else
            word = "Interior";
    }
    word.resize(20, ' ');
    return word;
}

char ShotEndCode(float shot, float g1, float g2)
{
    if (Unusable(shot) || Unusable(g1) || Unusable(g2))
        return ' ';
    if (shot <= g1)
        return OffEnd(g1 - shot) ? 'C' : 'A';
    if (shot >= g2)
        return OffEnd(shot - g2) ? 'D' : 'B';
    return 'E';
}

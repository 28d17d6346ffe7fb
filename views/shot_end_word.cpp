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

} // namespace

std::string ShotEndWord(float shot, float g1, float g2)
{
    std::string word;
    if (!Unusable(shot) && !Unusable(g1) && !Unusable(g2)) {
        const float lo = std::min(g1, g2);
        const float hi = std::max(g1, g2);
        if (shot <= lo)
            word = TruncToInt32(lo - shot + 0.5f) > 3 ? "Left Off-End" : "Left End";
        else if (shot >= hi)
            word = TruncToInt32(shot - hi + 0.5f) > 3 ? "Right Off-End" : "Right End";
        else
            word = "Interior";
    }
    word.resize(20, ' ');
    return word;
}

#include "views/shot_end_word.h"

#include <algorithm>

std::string ShotEndWord(float shot, float g1, float g2)
{
    const float lo = std::min(g1, g2);
    const float hi = std::max(g1, g2);
    std::string word;
    if (shot <= lo)
        word = static_cast<int>(lo - shot + 0.5f) > 3 ? "Left Off-End" : "Left End";
    else if (shot >= hi)
        word = static_cast<int>(shot - hi + 0.5f) > 3 ? "Right Off-End" : "Right End";
    else
        word = "Interior";
    word.resize(20, ' ');
    return word;
}

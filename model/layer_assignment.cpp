// ShiftLayerAssignment.
#include "model/layer_assignment.h"

#include <algorithm>

void ShiftLayerAssignment(Spread& survey, int shot, int pick, bool raise)
{
    if (shot < 1 || shot > survey.shotCount)
        return;
    SpreadShot& s = survey.shots(shot);
    if (pick < 1 || pick > s.pickCount)
        return;
    const float source = s.shotInline;
    const float clicked = s.OFFSETS(pick);
    const bool high = source < clicked; // a pick at the shot counts as the low side
    const int layer = s.ILAYER(pick) + (raise ? 1 : -1);
    if (raise ? layer > survey.layerCount : layer < 0)
        return;
    for (int i = 1; i <= s.pickCount; ++i) {
        const float x = s.OFFSETS(i);
        bool selected = false;
        // With the shot at 0 and the clicked pick at 10, raising selects the picks at 20 and 30
        // but not 10 or -5, while lowering selects the picks at 0 and 5.
        if (raise)
            selected = high ? (x >= source && x > clicked) : (x <= source && x < clicked);
        else
            selected = high ? (source <= x && x < clicked) : (clicked < x && x <= source);
        if (!selected)
            continue;
        // max and min only move a pick towards the new layer, so a pick already beyond it keeps
        // its assignment.
        s.ILAYER(i) = raise ? std::max(s.ILAYER(i), layer) : std::min(s.ILAYER(i), layer);
        // The flags are cleared for every selected pick, even when its layer stays the same.
        survey.saved = false;
        s.unchanged = false;
    }
}

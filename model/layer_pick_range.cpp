// FindLayerPickRange.
#include "model/layer_pick_range.h"

namespace {

// Scans the picks from `from` towards `to` (step +1 or -1): near is the first pick at or
// above the layer, far the last pick of the layer before a higher one.
void Scan(const SpreadShot& shot, int layer, int from, int to, int step, int& near, int& far)
{
    bool found = false;
    for (int i = from; i != to + step; i += step) {
        const int label = shot.ILAYER(i);
        if (!found) {
            if (label < layer)
                continue;
            found = true;
            near = i;
            if (label > layer)
                return;
            far = i;
        } else if (label > layer) {
            return;
        } else if (label == layer) {
            far = i;
        }
    }
}

} // namespace

void FindLayerPickRange(const SpreadShot& shot, int layer, int& first, int& last, float& gap,
                        float& timeBefore)
{
    const bool forward = shot.pickCount >= 1 && shot.shotInline < shot.OFFSETS(1);
    FindLayerPickRange(shot, layer, forward, first, last, gap, timeBefore);
}

void FindLayerPickRange(const SpreadShot& shot, int layer, bool forward, int& first, int& last, float& gap,
                        float& timeBefore)
{
    first = 0;
    last = 0;
    gap = 0;
    timeBefore = 0;
    const int n = shot.pickCount;
    if (n < 1)
        return;
    const float x = shot.shotInline;
    const float spacing = shot.receiverSpacing;
    if (forward) {
        Scan(shot, layer, 1, n, 1, first, last);
        if (first >= 2) {
            gap = shot.OFFSETS(first) - spacing - x;
            timeBefore = shot.TRTIMES(first - 1);
        }
    } else {
        // Met from the far end: the first pick found is the run's last one, and a pick of
        // a higher layer sets only that end.
        int near = 0, far = 0;
        Scan(shot, layer, n, 1, -1, near, far);
        last = near;
        first = far;
        if (last >= 1 && last < n) {
            gap = spacing + x - shot.OFFSETS(last);
            timeBefore = shot.TRTIMES(last + 1);
        }
    }
}

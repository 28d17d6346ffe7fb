// One shot's travel-time curve with its shot point.
#include "views/shot_curve.h"

#include <algorithm>

#include "support/array_shifts.h"
#include "support/interpolation.h"
#include "support/plot_curves.h"
#include "support/plot_frames.h"
#include "support/plot_symbols.h"

bool SyntheticTimesCurrent(const Spread& spread, int k)
{
    return spread.CALCFLAG.Contains(k) && FrameFlag(spread.CALCFLAG(k));
}

void DrawShotPoint(const SpreadShot& shot, GraphFrame& frame)
{
    constexpr int kSymbolShotPoint = 10;
    float x = shot.shotInline;
    float t = 0;
    SetSymbolType(kSymbolShotPoint, frame);
    DrawCurve(&x, &t, 1, true, frame);
    SetSymbolType(0, frame);
}

int ObtainShotCurveWork(ShotCurveWork& work, const Spread& spread)
{
    // Sized from the shots themselves rather than the stored largest pick count, which a
    // damaged project file could leave too small.
    int largest = 0;
    for (int k = 1; k <= spread.shotCount; ++k)
        largest = std::max(largest, spread.shots(k).pickCount);
    const bool made = work.positions.Allocate(largest + 1) && work.times.Allocate(largest + 1) &&
                      work.layers.Allocate(largest + 1);
    return made ? 0 : -1;
}

void ReleaseShotCurveWork(ShotCurveWork& work)
{
    work.positions.Free();
    work.times.Free();
    work.layers.Free();
}

void DrawShotCurve(const SpreadShot& shot, const FArray<float>& times, bool layerColours,
                   const FArray<int>& curveColours, ShotCurveWork& work, GraphFrame& frame)
{
    const int p = shot.pickCount;
    if (p < 1)
        return;
    float* x = work.positions.data();
    float* t = work.times.data();
    int* layer = work.layers.data();
    std::copy_n(shot.OFFSETS.data(), p, x);
    std::copy_n(times.data(), p, t);
    std::copy_n(shot.ILAYER.data(), p, layer);

    // The direct-arrival branch starts at the shot: add (shot, 0 ms) next to a direct
    // arrival, never next to a refractor pick or on top of a pick.
    int n = p;
    const float shotX = shot.shotInline;
    const int k = BracketIndex(x, p, shotX);
    if (k == p + 1) {
        if (layer[p - 1] == 0) {
            x[p] = shotX;
            t[p] = 0;
            layer[p] = 0;
            n = p + 1;
        }
    } else if (k >= 1 && layer[k - 1] == 0) {
        InsertReal(x, k, p + 1, shotX);
        InsertReal(t, k, p + 1, 0.0f);
        InsertInt(layer, k, p + 1, 0);
        n = p + 1;
    }

    if (layerColours)
        DrawColourCurve(x, t, n, layer, curveColours.data(), false, frame);
    else
        DrawCurve(x, t, n, false, frame);
}

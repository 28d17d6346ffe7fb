// CollectSegmentShotCurve and CollectPortionShots.
#include "grm/grm_shot_gathering.h"

#include <algorithm>
#include <cmath>

#include "model/shot_sorting.h"
#include "survey/spread_storage.h"

namespace {

// The single panel of the Shot Pair and Reassignment windows: 8 x 6 page units at
// (1.25, 1.25), labelled on three sides.
void FitLargePanel(GraphFrame& frame, const Spread& curves)
{
    FitCurveFrame(frame, curves, 1.25f, 6.0f, true);
}

bool TakesPart(const SpreadShot& shot)
{
    // A shot takes part only when it is visible and holds at least one pick.
    return !shot.hidden && shot.pickCount >= 1;
}

} // namespace

void CollectSegmentShotCurve(const Spread& survey, const TimeInterceptResults& results, CurvePair& pair,
                             int S, int L, GraphFrame& frame)
{
    // The pair takes the survey's layer count and gather capacity even when the function returns
    // early below.
    pair.layerCount = survey.layerCount;
    pair.gatherCapacity = survey.gatherCapacity;
    // Without a second entry the function returns before either pick count is reset.
    if (pair.shotCount < 2 || !pair.shots.Contains(2))
        return;
    SpreadShot& forwardCurve = pair.shots(1);
    SpreadShot& reverseCurve = pair.shots(2);
    forwardCurve.pickCount = 0;
    reverseCurve.pickCount = 0;
    if (!results.POSFLAT.Contains(S, L) || !results.POSFIRST.Contains(S, L))
        return;

    const float P = results.POSFLAT(S, L);
    // The side comes from comparing the row's first position with its shot position. For example,
    // POSFIRST 120 against POSFLAT 100 is forward and fills entry 1.
    const bool forward = results.POSFIRST(S, L) > P;
    SpreadShot& curve = forward ? forwardCurve : reverseCurve;
    int largestLayer = 0;
    // Every matching shot adds its picks to the same entry, so several shots at one position build
    // one curve. largestLayer carries across them.
    for (int s = 1; s <= survey.shotCount; ++s) {
        const SpreadShot& shot = survey.shots(s);
        if (!TakesPart(shot) || !ShotStandsAt(shot, P, survey.stationSpacing))
            continue;
        GatherShotPicks(shot, curve, forward, largestLayer);
        curve.shotInline = shot.shotInline;
    }
    if (curve.pickCount < 1)
        return;
    // The time axis is fitted to the times before they are shifted by the merge.
    FitLargePanel(frame, pair);
    if (forward)
        MergeForwardCurve(curve, true);
    else
        MergeReverseCurve(curve, true);
}

void CollectPortionShots(const Spread& survey, Spread& portion, float X, bool forward, GraphFrame& frame)
{
    portion = Spread{}; // a second click drops the previous copies

    const float d = survey.stationSpacing;
    // With a spacing of 4 the quarter is 1. A shot at X - 2 can become the left neighbour, while
    // one at X - 0.5 cannot.
    const float quarter = d / 4;
    // The far starting values mean that, when a side has no neighbour, the second pass and the
    // copy loop find no shot there.
    float left = -1e30f;
    float right = 1e30f;
    int count = 0;
    // The first pass counts the shots at X and finds the nearest positions more than a quarter
    // spacing to either side of it.
    for (int s = 1; s <= survey.shotCount; ++s) {
        const SpreadShot& shot = survey.shots(s);
        if (!TakesPart(shot))
            continue;
        const float p = shot.shotInline;
        if (ShotStandsAt(shot, X, d))
            ++count;
        else if (p < X - quarter && p > left)
            left = p;
        else if (p > X + quarter)
            right = std::min(right, p);
    }
    // The second pass adds the shots at the two neighbour positions. count is an upper bound,
    // because the side test below can still drop shots.
    for (int s = 1; s <= survey.shotCount; ++s) {
        const SpreadShot& shot = survey.shots(s);
        if (TakesPart(shot) && (ShotStandsAt(shot, left, d) || ShotStandsAt(shot, right, d)))
            ++count;
    }

    portion.stationSpacing = d;
    portion.layerCount = survey.layerCount;
    portion.pickCapacity = std::max(survey.gatherCapacity, 0);
    portion.gatherCapacity = portion.pickCapacity;
    portion.saved = true;
    int status = 0;
    AllocSpread(portion, count, status);
    int made = 0;
    // If AllocSpread fails or there are no shots, shotCount stays 0, but the frame is still fitted
    // below.
    if (status == 0 && count > 0) {
        for (int s = 1; s <= survey.shotCount && made < count; ++s) {
            const SpreadShot& shot = survey.shots(s);
            if (!TakesPart(shot))
                continue;
            float reach = 0;
            // A shot is tested against left, then right, then X, so it is copied at most once even
            // when it stands near more than one position.
            if (ShotStandsAt(shot, left, d))
                reach = left;
            else if (ShotStandsAt(shot, right, d))
                reach = right;
            else if (ShotStandsAt(shot, X, d))
                reach = X;
            else
                continue;
            // Forward keeps a shot only when its largest pick reaches the position. Reach 200 with
            // a largest pick of 180 drops the shot.
            if (forward ? reach > shot.largestPick : shot.smallestPick > reach)
                continue;
            // A shot may hold more picks than the curve capacity counted for its position.
            const int room = std::max(portion.pickCapacity, shot.pickCount);
            SpreadShot& copy = portion.shots(made + 1);
            AllocShotArrays(copy, room, status);
            if (status != 0)
                break;
            CopySpreadShot(copy, shot);
            copy.sourceIndex = s;
            copy.unchanged = true;
            // pickCapacity grows to the largest room given; a copy holding 60 picks raises a
            // capacity of 40 to 60.
            portion.pickCapacity = std::max(portion.pickCapacity, room);
            ++made;
        }
        // CALCFLAG is cleared for all count slots, including any that no copy filled.
        for (int k = 1; k <= count; ++k)
            portion.CALCFLAG(k) = 0;
    }
    portion.shotCount = made;
    FitLargePanel(frame, portion);
}

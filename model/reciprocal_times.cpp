// EstimateRecipTimes.
#include "model/reciprocal_times.h"

#include <vector>

#include "model/curve_gathering.h"
#include "model/head_wave_time.h"
#include "model/shot_sorting.h"
#include "support/message_boxes.h"

namespace {

// The message shown when any of the curve or cube allocations fails.
constexpr char kNoMemory[] = "Cannot allocate arrays in EstimateRecipTimes";
// A time at or above this counts as absent. The sum t1 + t2 is tested first, so one absent time
// fails the sum and leaves the single-time branches to decide.
constexpr float kBlankAbove = 1e10f;
constexpr int kMeasuredBoth = 3;
constexpr int kMeasuredOne = 4;
constexpr int kModelled = 6;

// The forward and the reverse curve of every shot position, each gathered and merged once
// for all the pairs it enters (as CollectPicksAtPosition gathers a pair), with the uphole
// time of the first shot standing there.
struct PositionCurves {
    // Entry k belongs to shot position k + 1: the vectors count from 0, the positions from 1.
    std::vector<SpreadShot> forward, reverse;
    std::vector<float> uphole;

    // false when the memory cannot be had
    bool Gather(const Spread& spread, bool shift)
    {
        const int positions = spread.shotPositionCount;
        forward.resize(static_cast<std::size_t>(positions));
        reverse.resize(static_cast<std::size_t>(positions));
        // A position where no shot stands keeps an uphole time of 0.
        uphole.assign(static_cast<std::size_t>(positions), 0.0f);
        for (int i = 1; i <= positions; ++i) {
            const std::size_t k = static_cast<std::size_t>(i) - 1;
            const float x = spread.shotPositions(i);
            if (const SpreadShot* first = FirstShotStandingAt(spread, x))
                uphole[k] = first->upholeTime;
            // Any failed allocation abandons the whole gather; EstimateRecipTimes then frees the
            // cubes and reports.
            if (!AllocCurve(forward[k], spread.gatherCapacity) || !AllocCurve(reverse[k], spread.gatherCapacity))
                return false;
            // One running value is shared by every shot at this position and by both directions.
            int largestLayer = 0;
            for (int s = 1; s <= spread.shotCount; ++s) {
                const SpreadShot& shot = spread.shots(s);
                // Shots without picks, hidden shots and shots farther than a quarter station from
                // x are skipped.
                if (shot.pickCount < 1 || !ShotStandsAt(shot, x, spread.stationSpacing))
                    continue;
                GatherShotPicks(shot, forward[k], true, largestLayer);
                GatherShotPicks(shot, reverse[k], false, largestLayer);
            }
            // Merging runs only after every shot at the position has been gathered, so it sees all
            // their picks at once.
            MergeForwardCurve(forward[k], shift);
            MergeReverseCurve(reverse[k], shift);
        }
        return true;
    }
};

} // namespace

void EstimateRecipTimes(Spread& spread, const LayeredModel& model, int ishift, int& status)
{
    status = 0;
    const int n = spread.shotCount;
    const int layers = spread.layerCount;
    // The old cubes go first, so a failed run leaves none behind.
    spread.RECIP.Free();
    spread.XYVALUES.Free();
    spread.KOLOR.Free();
    const bool shift = ishift == 1;
    PositionCurves curves;
    if (!curves.Gather(spread, shift) || !spread.RECIP.Allocate(n, n, layers) ||
        !spread.XYVALUES.Allocate(n, n, layers) || !spread.KOLOR.Allocate(n, n, layers)) {
        spread.RECIP.Free();
        spread.XYVALUES.Free();
        spread.KOLOR.Free();
        ShowInfo(kNoMemory);
        status = -1;
        return;
    }

    // The model's times are asked for with its ray drawing off.
    const LayeredModel* earth = &model;
    LayeredModel quiet;
    if (model.drawRays) {
        quiet = model;
        quiet.drawRays = false;
        earth = &quiet;
    }
    // A pick counts at a position within a tenth of a station, e.g. 0.5 for a spacing of 5.
    const float tolerance = 0.1f * spread.stationSpacing;
    const int positions = spread.shotPositionCount;
    GraphFrame scratch;
    int hint = 0;
    // Each unordered pair is visited once, with i < j.
    for (int i = 1; i < positions; ++i) {
        const float xi = spread.shotPositions(i);
        const SpreadShot& forward = curves.forward[static_cast<std::size_t>(i) - 1];
        const float upholeI = curves.uphole[static_cast<std::size_t>(i) - 1];
        for (int j = i + 1; j <= positions; ++j) {
            const float xj = spread.shotPositions(j);
            const SpreadShot& reverse = curves.reverse[static_cast<std::size_t>(j) - 1];
            const float upholeJ = curves.uphole[static_cast<std::size_t>(j) - 1];
            // The pair is skipped unless both curves have picks and the offset ranges overlap.
            // Position j's smallest offset must lie below position i's largest; e.g. i reaching
            // 100 and j starting at 80 overlap.
            if (forward.pickCount < 1 || reverse.pickCount < 1 ||
                !(spread.positionMinima(j) < spread.positionMaxima(i)))
                continue;
            for (int l = 1; l <= layers; ++l) {
                // t1 is the forward curve of position i read at position j in layer l, plus the
                // uphole time at i. t2 is the reverse curve of j read at i, plus the uphole time
                // at j.
                const float t1 = CurveTimeAt(&forward.OFFSETS(1), &forward.TRTIMES(1), &forward.ILAYER(1),
                                             forward.pickCount, xj, l, tolerance, hint) +
                                 upholeI;
                const float t2 = CurveTimeAt(&reverse.OFFSETS(1), &reverse.TRTIMES(1), &reverse.ILAYER(1),
                                             reverse.pickCount, xi, l, tolerance, hint) +
                                 upholeJ;
                float& recip = spread.RECIP(i, j, l);
                int& kolor = spread.KOLOR(i, j, l);
                // Both measured: e.g. t1 40 and t2 42 give 41, coloured 3.
                if (t1 + t2 < kBlankAbove) {
                    recip = (t1 + t2) / 2;
                    kolor = kMeasuredBoth;
                } else if (t1 < kBlankAbove) {
                    recip = t1;
                    kolor = kMeasuredOne;
                } else if (t2 < kBlankAbove) {
                    recip = t2;
                    kolor = kMeasuredOne;
                } else if (l <= earth->NBOD) {
                    recip = HeadWaveTime(*earth, xi, xj, 0, l, scratch);
                    kolor = kModelled;
                } else {
                    // A pair that is not estimated gets no X-Y value either.
                    continue; // no refractor in the model either: not estimated
                }
                // The X-Y value is taken halfway between the pair, e.g. at 200 for positions 100
                // and 300.
                spread.XYVALUES(i, j, l) = CriticalOffset(*earth, (xi + xj) / 2, l);
            }
        }
    }
}

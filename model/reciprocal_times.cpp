// EstimateRecipTimes.
#include "model/reciprocal_times.h"

#include "model/curve_gathering.h"
#include "model/head_wave_time.h"
#include "model/shot_sorting.h"
#include "support/message_boxes.h"

namespace {

constexpr char kNoMemory[] = "Cannot allocate arrays in EstimateRecipTimes";
constexpr float kBlankAbove = 1e10f;
constexpr int kMeasuredBoth = 3;
constexpr int kMeasuredOne = 4;
constexpr int kModelled = 6;

} // namespace

void EstimateRecipTimes(Spread& spread, const LayeredModel& model, int ishift, int& status)
{
    status = 0;
    CurvePair pair;
    const int n = spread.shotCount;
    const int layers = spread.layerCount;
    spread.RECIP.Free();
    spread.XYVALUES.Free();
    spread.KOLOR.Free();
    if (!AllocCurvePair(pair, spread, spread.gatherCapacity) || !spread.RECIP.Allocate(n, n, layers) ||
        !spread.XYVALUES.Allocate(n, n, layers) || !spread.KOLOR.Allocate(n, n, layers)) {
        spread.RECIP.Free();
        spread.XYVALUES.Free();
        spread.KOLOR.Free();
        ShowInfo(kNoMemory);
        status = -1;
        return;
    }

    const bool shift = ishift == 1;
    const float tolerance = 0.1f * spread.stationSpacing;
    const int positions = spread.shotPositionCount;
    GraphFrame scratch;
    int hint = 0;
    for (int i = 1; i < positions; ++i) {
        const float xi = spread.shotPositions(i);
        const SpreadShot* si = FirstShotStandingAt(spread, xi);
        for (int j = i + 1; j <= positions; ++j) {
            const float xj = spread.shotPositions(j);
            const SpreadShot* sj = FirstShotStandingAt(spread, xj);
            int largestLayer = 0;
            CollectPicksAtPosition(spread, pair, xi, xj, si ? si->shotDepth : 0, sj ? sj->shotDepth : 0,
                                   si ? si->upholeTime : 0, sj ? sj->upholeTime : 0, largestLayer, scratch,
                                   shift);
            const SpreadShot& forward = pair.shots(1);
            const SpreadShot& reverse = pair.shots(2);
            if (forward.pickCount < 1 || reverse.pickCount < 1 ||
                !(spread.positionMinima(j) < spread.positionMaxima(i)))
                continue;
            for (int l = 1; l <= layers; ++l) {
                const float t1 = CurveTimeAt(&forward.OFFSETS(1), &forward.TRTIMES(1), &forward.ILAYER(1),
                                             forward.pickCount, xj, l, tolerance, hint) +
                                 forward.upholeTime;
                const float t2 = CurveTimeAt(&reverse.OFFSETS(1), &reverse.TRTIMES(1), &reverse.ILAYER(1),
                                             reverse.pickCount, xi, l, tolerance, hint) +
                                 reverse.upholeTime;
                float& recip = spread.RECIP(i, j, l);
                int& kolor = spread.KOLOR(i, j, l);
                if (t1 + t2 < kBlankAbove) {
                    recip = (t1 + t2) / 2;
                    kolor = kMeasuredBoth;
                } else if (t1 < kBlankAbove) {
                    recip = t1;
                    kolor = kMeasuredOne;
                } else if (t2 < kBlankAbove) {
                    recip = t2;
                    kolor = kMeasuredOne;
                } else if (l <= model.NBOD) {
                    recip = HeadWaveTime(model, xi, xj, 0, l, scratch);
                    kolor = kModelled;
                } else {
                    continue; // no refractor in the model either: not estimated
                }
                spread.XYVALUES(i, j, l) = CriticalOffset(model, (xi + xj) / 2, l);
            }
        }
    }
}

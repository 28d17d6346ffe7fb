// AllocCurvePair, CollectPicksAtPosition, CurveTimeAt, LayerPickRange and CurveOverlap.
#include "model/curve_gathering.h"

#include <algorithm>
#include <cmath>

#include "model/shot_sorting.h"
#include "support/interpolation.h"
#include "survey/spread_storage.h"
#include "views/axis_scaling.h"

namespace {

// The time returned where a curve has none.
constexpr float kNone = 1e20f;

bool Masked(const SpreadShot& shot, int p)
{
    // A pick without a mask entry counts as unmasked.
    return shot.LMASK.Contains(p) && (shot.LMASK(p) & 1) != 0;
}

// Opens place k of the curve's n points (n counting the new one) for the point.
void InsertPoint(SpreadShot& curve, float x, float t, std::int32_t layer)
{
    const int n = curve.pickCount;
    // Each point from k up moves one place higher, so the curve needs room for one more point;
    // GatherShotPicks checks that first.
    const int k = BracketIndexTies(&curve.OFFSETS(1), n, x);
    for (int i = n; i >= k; --i) {
        curve.OFFSETS(i + 1) = curve.OFFSETS(i);
        curve.TRTIMES(i + 1) = curve.TRTIMES(i);
        curve.ILAYER(i + 1) = curve.ILAYER(i);
    }
    curve.OFFSETS(k) = x;
    curve.TRTIMES(k) = t;
    curve.ILAYER(k) = layer;
    curve.pickCount = n + 1;
}

void RemovePoint(SpreadShot& curve, int k)
{
    for (int i = k; i < curve.pickCount; ++i) {
        curve.OFFSETS(i) = curve.OFFSETS(i + 1);
        curve.TRTIMES(i) = curve.TRTIMES(i + 1);
        curve.ILAYER(i) = curve.ILAYER(i + 1);
    }
    --curve.pickCount;
}

// Whether x lies between a (counted) and b (not counted), in either order.
bool FromTo(float x, float a, float b)
{
    // FromTo(5, 5, 10) holds and FromTo(10, 5, 10) does not; descending, FromTo(10, 10, 5) holds.
    return a < b ? a <= x && x < b : b < x && x <= a;
}

bool Within(float x, float a, float b)
{
    return std::min(a, b) <= x && x <= std::max(a, b);
}

} // namespace

void GatherShotPicks(const SpreadShot& shot, SpreadShot& curve, bool forward, int& largestLayer)
{
    const int n = shot.pickCount;
    const int room = curve.OFFSETS.Extent();
    for (int q = 1; q <= n; ++q) {
        // The reverse curve reads the shot's picks last first.
        const int p = forward ? q : n + 1 - q;
        const float x = shot.OFFSETS(p);
        // Picks on the wrong side of the shot are skipped; a pick at the shot position goes into
        // either curve.
        if (Masked(shot, p) || (forward ? x < shot.shotInline : x > shot.shotInline))
            continue;
        // Returns rather than skipping: once the curve is full, no later pick fits.
        if (curve.pickCount >= room)
            return; // never past the curve's room
        InsertPoint(curve, x, shot.TRTIMES(p), shot.ILAYER(p));
        largestLayer = std::max(largestLayer, shot.ILAYER(p));
    }
}

void MergeForwardCurve(SpreadShot& c, bool shift)
{
    // j does not advance after a merge, so three points at one position become one.
    for (int j = 1; j < c.pickCount;) {
        if (c.OFFSETS(j + 1) != c.OFFSETS(j)) {
            ++j;
            continue;
        }
        if (shift) {
            // Times 10 and 12 at one position, 15 after: all shift by 2 to 12, 14 and 17, and the
            // 14 is removed.
            const float d = c.TRTIMES(j + 1) - c.TRTIMES(j);
            for (int i = j; i <= c.pickCount; ++i)
                c.TRTIMES(i) += d;
        } else {
            c.TRTIMES(j) = (c.TRTIMES(j) + c.TRTIMES(j + 1)) / 2;
        }
        RemovePoint(c, j + 1);
    }
}

// The reverse curve grows towards lower positions: it merges from its far end.
void MergeReverseCurve(SpreadShot& c, bool shift)
{
    for (int k = c.pickCount; k >= 2; --k) {
        if (c.OFFSETS(k - 1) != c.OFFSETS(k))
            continue;
        if (shift) {
            // Here the points below k - 1, at lower positions, are the ones shifted.
            const float d = c.TRTIMES(k) - c.TRTIMES(k - 1);
            for (int i = 1; i <= k - 1; ++i)
                c.TRTIMES(i) += d;
        } else {
            c.TRTIMES(k - 1) = (c.TRTIMES(k - 1) + c.TRTIMES(k)) / 2;
        }
        RemovePoint(c, k);
    }
}

void FitCurveFrame(GraphFrame& frame, const Spread& curves, float originY, float height, bool bottomLabels)
{
    ScaleDistanceAxis(frame, curves);
    ScaleTimeAxis(frame, curves);
    frame.XORIG = 1.25f;
    frame.YORIG = originY;
    frame.XPMIN = 0;
    frame.XPMAX = 8;
    frame.YPMAX = height;
    // Interval lengths share the fixed 8 units: NXINT 4 gives 2 each, and NXINT 0 the whole
    // length.
    frame.XLEN = frame.NXINT > 0 ? 8.0f / static_cast<float>(frame.NXINT) : 8.0f;
    frame.YLEN = frame.NYINT > 0 ? height / static_cast<float>(frame.NYINT) : height;
    frame.LBOTTOM = bottomLabels ? -1 : 0;
    frame.LLEFT = -1;
    frame.LRIGHT = -1;
}

bool AllocCurvePair(CurvePair& pair, const Spread& survey, int capacity)
{
    // Reset first, so any failure leaves the pair empty rather than half made.
    pair = CurvePair{};
    pair.stationSpacing = survey.stationSpacing;
    pair.pickCapacity = capacity;
    pair.gatherCapacity = capacity;
    int status = 0;
    AllocSpread(pair, 2, status);
    if (status != 0)
        return false;
    pair.shotCount = 2;
    for (int c = 1; c <= 2; ++c) {
        pair.CALCFLAG(c) = 0;
        if (!AllocCurve(pair.shots(c), capacity)) {
            // A failed second curve drops the first as well.
            pair = CurvePair{};
            return false;
        }
    }
    return true;
}

bool AllocCurve(SpreadShot& curve, int capacity)
{
    const int room = std::max(capacity, 0);
    curve.pickCount = 0;
    // The mask words too, none set, so that the travel-time plot can draw the curve.
    if (!curve.OFFSETS.Allocate(room) || !curve.TRTIMES.Allocate(room) || !curve.ILAYER.Allocate(room) ||
        !curve.LMASK.Allocate(room))
        return false;
    // Every point unmasked.
    curve.LMASK.Fill(0);
    return true;
}

void CollectPicksAtPosition(const Spread& survey, CurvePair& pair, float a, float b, float depthA,
                            float depthB, float upholeA, float upholeB, int& largestLayer, GraphFrame& frame,
                            bool shift)
{
    pair.layerCount = survey.layerCount;
    pair.gatherCapacity = survey.gatherCapacity;
    SpreadShot& forward = pair.shots(1);
    SpreadShot& reverse = pair.shots(2);
    forward.pickCount = 0;
    reverse.pickCount = 0;
    forward.shotInline = a;
    forward.shotDepth = depthA;
    forward.upholeTime = upholeA;
    reverse.shotInline = b;
    reverse.shotDepth = depthB;
    reverse.upholeTime = upholeB;

    const float d = survey.stationSpacing;
    for (int s = 1; s <= survey.shotCount; ++s) {
        const SpreadShot& shot = survey.shots(s);
        if (shot.pickCount < 1)
            continue;
        // A shot standing at both positions feeds both curves.
        if (ShotStandsAt(shot, a, d))
            GatherShotPicks(shot, forward, true, largestLayer);
        if (ShotStandsAt(shot, b, d))
            GatherShotPicks(shot, reverse, false, largestLayer);
    }
    // With either curve empty, nothing is merged and the frame is left as it was.
    if (forward.pickCount < 1 || reverse.pickCount < 1)
        return;
    MergeForwardCurve(forward, shift);
    MergeReverseCurve(reverse, shift);
    FitCurveFrame(frame, pair, 4.25f, 3.0f, false);
}

float CurveTimeAt(const float* positions, const float* times, const std::int32_t* layers, int n, float x,
                  int layer, float tolerance, int& hint)
{
    if (n <= 0)
        return kNone;
    // 1-based access to positions, as on shots.
    auto xs = [positions](int i) { return positions[i - 1]; };
    if (n == 1)
        return layers[0] == layer ? times[0] : kNone;
    const float first = xs(1);
    const float last = xs(n);
    const bool increasing = last > first;
    const float low = increasing ? first : last;
    const float high = increasing ? last : first;
    // For ends 0 and 100 with tolerance 5, x -4.9 is accepted and -5 rejected.
    if (!(low - tolerance < x && x < high + tolerance))
        return kNone;

    int h = 0;
    // Beyond an end, the end interval extrapolates.
    if (increasing ? x <= first : x >= first) {
        h = 1;
    } else if (increasing ? x >= last : x <= last) {
        h = n - 1;
    } else {
        h = hint;
        // The hint is reused only strictly inside (2 < h < n - 1), where h + 2 is a valid point.
        if (2 < h && h < n - 1 && Within(x, xs(h), xs(h + 1))) {
            // the remembered interval still holds x
        } else if (2 < h && h < n - 1 && Within(x, xs(h + 1), xs(h + 2))) {
            ++h;
        } else {
            // Otherwise the interval whose start is nearest x, skipping zero-width intervals.
            h = 1;
            float nearest = 1e30f;
            for (int k = 1; k < n; ++k) {
                if (xs(k) == xs(k + 1))
                    continue;
                const float distance = std::abs(x - xs(k));
                if (distance < nearest) {
                    nearest = distance;
                    h = k;
                }
            }
        }
        if (h >= n)
            h = n - 1;
        // Steps back when x lies in the previous interval: for points 0, 10, 20 and x 9 the
        // nearest start is 10 (h 2), and 9 lies in [0, 10), so h becomes 1.
        if (h >= 2 && FromTo(x, xs(h - 1), xs(h)))
            --h;
    }
    hint = h;
    // Both ends of the interval must belong to the layer.
    if (layers[h - 1] != layer || layers[h] != layer)
        return kNone;
    const float xa = xs(h);
    const float xb = xs(h + 1);
    const float ta = times[h - 1];
    const float tb = times[h];
    if (xb == xa)
        return ta; // two points at one position give no slope
    // Points (10, 20) and (20, 30) at x 15 give 25.
    return ta + (x - xa) * (tb - ta) / (xb - xa);
}

void LayerPickRange(const CurvePair& pair, int layer, int& first1, int& last1, int& first2, int& last2,
                    int& n1, int& n2, bool& failed)
{
    auto range = [layer](const SpreadShot& c, int& first, int& last) {
        first = 0;
        last = 0;
        for (int i = 1; i <= c.pickCount; ++i) {
            if (c.ILAYER(i) != layer)
                continue;
            if (first == 0)
                first = i;
            last = i;
        }
    };
    range(pair.shots(1), first1, last1);
    range(pair.shots(2), first2, last2);
    // The counts include points of other layers lying between first and last.
    n1 = last1 - first1 + 1;
    n2 = last2 - first2 + 1;
    failed = first1 == 0 || last1 == 0 || first2 == 0 || last2 == 0 || n1 <= 0 || n2 <= 0;
}

void CurveOverlap(const CurvePair& pair, int first1, int last1, int first2, int last2, float& start,
                  float& end, bool& noOverlap)
{
    const SpreadShot& c1 = pair.shots(1);
    const SpreadShot& c2 = pair.shots(2);
    // Positions ascending: a first curve over 10-100 and a second over 50-200 overlap over 50-100.
    start = std::max(c1.OFFSETS(first1), c2.OFFSETS(first2));
    end = std::min(c1.OFFSETS(last1), c2.OFFSETS(last2));
    noOverlap = start >= end;
}

// ComputePairFunctions, PairStationCount, ModelFaults and the storing of computed functions.
#include "grm/pair_functions.h"

#include <algorithm>
#include <cmath>

#include "support/interpolation.h"
#include "support/line_fit.h"

namespace {

// Marks a value that cannot be computed: the time of a curve with no points in its layer range, or
// a flat tV line's velocity.
constexpr float kBlank = 1e20f;

// Fits tV over points p..q (1-based), stores the piece and lowers its time-depths by
// h |b|: XY / (2 V') in ms.
void FitPiece(PairFunctions& f, int p, int q, float h)
{
    // FitLine takes the 1-based points p..q as 0-based pointers offset by p - 1. Example: slope
    // 0.5 ms per unit gives velocity 1000 / 0.5 = 2000 units per second. With h 10, every tG of
    // the piece is lowered by 10 x 0.5 = 5 ms.
    PairPiece piece;
    piece.first = p;
    piece.last = q;
    FitLine(f.x.data() + p - 1, f.tV.data() + p - 1, q - p + 1, piece.intercept, piece.slope, piece.rms);
    const float slowness = std::fabs(piece.slope);
    // A flat tV line has no finite velocity: it stays blank rather than infinite.
    piece.velocity = slowness > 0 ? 1000.0f / slowness : kBlank;
    for (int m = p; m <= q; ++m)
        f.tG[m - 1] -= h * slowness;
    f.pieces.push_back(piece);
}

} // namespace

// Example: start 0, end 100, h 10, d 5 gives span 80 and 16 stations. The negated tests also
// reject NaN, and the cap keeps the conversion to int in range.
int PairStationCount(float start, float end, float h, float d)
{
    if (!(d > 0))
        return 0;
    h = std::max(h, 0.0f);
    const float span = end - start - h - h;
    const float n = span / d;
    if (!(n >= 1))
        return 0;
    return n >= 2e9f ? 2000000000 : static_cast<int>(n);
}

void ComputePairFunctions(const CurvePair& pair, int firstA, int countA, int firstB, int countB, float h,
                          float tAB, const float* faults, int faultCount, int n, float& x0,
                          const PairFunctionOptions& options, PairFunctions& out)
{
    // The outputs are emptied first, so n < 1 returns with no stations and no pieces.
    out.x.clear();
    out.tV.clear();
    out.tG.clear();
    out.pieces.clear();
    if (n < 1)
        return;
    h = std::max(h, 0.0f);
    const SpreadShot& a = pair.shots(1);
    const SpreadShot& b = pair.shots(2);
    // The layer ranges must lie inside each curve's points.
    firstA = std::max(firstA, 1);
    firstB = std::max(firstB, 1);
    // Example: pickCount 20, firstA 5, countA 30 is cut to 16 points, 5..20.
    countA = std::clamp(countA, 0, a.pickCount - firstA + 1);
    countB = std::clamp(countB, 0, b.pickCount - firstB + 1);
    const float upA = options.addUphole ? a.upholeTime : 0.0f;
    const float upB = options.addUphole ? b.upholeTime : 0.0f;
    const float d = pair.stationSpacing;
    out.x.resize(n);
    out.tV.resize(n);
    out.tG.resize(n);
    // x is read before x0 advances, so station i lies at the starting x0 plus i steps of d.
    for (int i = 0; i < n; ++i) {
        const float x = x0;
        x0 += d;
        const float tA = (countA > 0 ? InterpLinear(&a.OFFSETS(firstA), &a.TRTIMES(firstA), countA, x + h) : kBlank) + upA;
        const float tB = (countB > 0 ? InterpLinear(&b.OFFSETS(firstB), &b.TRTIMES(firstB), countB, x - h) : kBlank) + upB;
        out.x[i] = x;
        // Example: tA 40, tB 30, tAB 60 gives tV (60 + 40 - 30) / 2 = 35 and tG (40 + 30 - 60) / 2
        // = 5, before FitPiece corrects tG.
        out.tV[i] = 0.5f * (tAB + tA - tB);
        out.tG[i] = 0.5f * (tA - tAB + tB);
    }
    int s = 1;
    // A fault lying between stations k and k + 1 ends a piece at k. This happens only when k - s
    // >= 3, so every piece cut here has at least four points, and k <= n - 2 leaves at least two
    // for the last piece.
    if (options.splitAtFaults && faultCount > 0 && n >= 5) {
        // Sorted, so that a fault listed after a farther one still cuts.
        std::vector<float> sorted(faults, faults + faultCount);
        std::sort(sorted.begin(), sorted.end());
        for (float fault : sorted)
            for (int k = 2; k <= n - 2; ++k)
                if (k - s >= 3 && out.x[k - 1] <= fault && fault < out.x[k]) {
                    FitPiece(out, s, k, h);
                    s = k + 1;
                }
    }
    // The remaining stations always form a final piece, so n >= 1 yields at least one piece.
    FitPiece(out, s, n, h);
}

bool FindPairLayerOverlap(const CurvePair& pair, int layer, PairLayerOverlap& o)
{
    if (pair.shotCount < 2 || pair.shots.Extent() < 2)
        return false;
    bool failed = true;
    LayerPickRange(pair, layer, o.first1, o.last1, o.first2, o.last2, o.count1, o.count2, failed);
    if (failed)
        return false;
    bool none = true;
    CurveOverlap(pair, o.first1, o.last1, o.first2, o.last2, o.start, o.end, none);
    return !none;
}

std::vector<float> ModelFaults(const LayeredModel& model)
{
    std::vector<float> faults;
    // Bounded by both the count and the array's extent, so an NFAULTS larger than FAULTPOS reads
    // no further than the array.
    for (int f = 1; f <= std::min(model.NFAULTS, model.FAULTPOS.Extent()); ++f)
        faults.push_back(model.FAULTPOS(f));
    return faults;
}

void StoreSegmentTables(const PairFunctions& f, SegmentTables& tables)
{
    const int k = static_cast<int>(f.pieces.size());
    // The tables are allocated only when too small. Entries past the piece count keep what they
    // held.
    if (tables.SegFirst.Extent() < k) {
        tables.SegFirst.Allocate(k);
        tables.SegLast.Allocate(k);
        tables.SegVelocity.Allocate(k);
        tables.SegRms.Allocate(k);
    }
    for (int j = 1; j <= k; ++j) {
        const PairPiece& p = f.pieces[j - 1];
        tables.SegFirst(j) = p.first;
        tables.SegLast(j) = p.last;
        tables.SegVelocity(j) = p.velocity;
        tables.SegRms(j) = p.rms;
    }
}

void StorePairFunctions(const PairFunctions& f, VelAnalCurves& velocity, TimeDepthCurves& timeDepth, int s,
                        SegmentTables& tables)
{
    StoreSegmentTables(f, tables);
    const int n = static_cast<int>(f.x.size());
    const int k = static_cast<int>(f.pieces.size());
    SpreadShot& v = velocity.shots(s);
    SpreadShot& t = timeDepth.shots(s);
    // Never more than the entries' room.
    const int nv = std::min(n, v.OFFSETS.Extent());
    const int nt = std::min(n, t.OFFSETS.Extent());
    // The velocity entry stores the piece count here and the piece ends in GEOLOCE and GEOLOCN.
    // OFFLINES and SYNTIMES take the fitted line's time at those ends, e.g. intercept 10 and slope
    // 0.5 at x1 100 give 60 ms.
    v.importFormat = k;
    const int kv = std::min(k, v.GEOLOCE.Extent());
    for (int j = 1; j <= kv; ++j) {
        const PairPiece& p = f.pieces[j - 1];
        const float x1 = f.x[p.first - 1];
        const float x2 = f.x[p.last - 1];
        v.GEOLOCE(j) = x1;
        v.GEOLOCN(j) = x2;
        if (v.OFFLINES.Extent() >= j)
            v.OFFLINES(j) = p.intercept + p.slope * x1;
        if (v.SYNTIMES.Extent() >= j)
            v.SYNTIMES(j) = p.intercept + p.slope * x2;
    }
    v.pickCount = nv;
    for (int i = 1; i <= nv; ++i) {
        v.OFFSETS(i) = f.x[i - 1];
        v.TRTIMES(i) = f.tV[i - 1];
    }
    t.pickCount = nt;
    // The time-depth entry's inline position is its first station, or 0 when there are none.
    t.shotInline = n > 0 ? f.x[0] : 0.0f;
    for (int i = 1; i <= nt; ++i) {
        t.OFFSETS(i) = f.x[i - 1];
        t.TRTIMES(i) = f.tG[i - 1];
    }
}

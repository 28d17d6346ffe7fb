// GrmPass: the two sweeps of the automatic GRM pass, the review between them and the
// end of the pass.
#include "grm/grm_pass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "grm/composite_builder.h"
#include "grm/grm_segment_access.h"
#include "grm/segment_depths.h"
#include "model/curve_gathering.h"
#include "model/layer_pick_range.h"
#include "model/shot_sorting.h"
#include "support/array_stats.h"
#include "support/interpolation.h"
#include "support/line_fit.h"
#include "support/message_boxes.h"

namespace {

// 1e20 marks a blank value. Valid treats anything above 1e10, or NaN, as blank, so computed values
// near the marker still count as missing.
constexpr float kBlank = 1e20f;
constexpr float kBlankAbove = 1e10f;
// Status given to a pair layer whose RECIP and KOLOR entries are missing; the counting sweep
// tallies such layers in unestimated_.
constexpr int kNotEstimated = 0;

bool Valid(float v) { return v <= kBlankAbove && !std::isnan(v); }

// min, max, sum and sum of squares of the misfits of one kind of fit.
struct FitStats {
    // The bounds start inverted so that the first Add sets both. Column reads min <= max as proof
    // that at least one misfit was added.
    float min = 1e30f;
    float max = -1e30f;
    float sum = 0;
    float squares = 0;
    void Add(float rms)
    {
        min = std::min(min, rms);
        max = std::max(max, rms);
        sum += rms;
        squares += rms * rms;
    }
};

// 1000 / |slope|; blank for a flat line.
float Velocity(float slope)
{
    // Example: a slope of -0.4 gives 2500. A zero slope gives the blank value instead of a
    // division by zero.
    const float s = std::fabs(slope);
    return s > 0 ? 1000.0f / s : kBlank;
}

// Said when the storing sweep kept no GRM segment of the curveSets it met, so that a
// section without depths is not taken for a result.
std::string NoGrmSegmentsKept(int curveSets)
{
    // Example: 3 curve sets give "all 3 found were discarded".
    const std::string discarded = curveSets == 1
                                      ? "the one found was discarded"
                                      : "all " + std::to_string(curveSets) + " found were discarded";
    return "No GRM segments were used - " + discarded + ".\r\nThe composite section will have no depths.";
}

SegmentFitColumn Column(const FitStats& s, int count, int minLength, int maxLength, int used, int discarded,
                        const char* none)
{
    SegmentFitColumn c;
    // With no fits the message is shown, and the average and RMS keep their defaults.
    if (count < 1) {
        ShowInfo(none);
    } else {
        c.avgError = s.sum / static_cast<float>(count);
        c.rmsError = std::sqrt(s.squares / static_cast<float>(count));
    }
    if (s.min <= s.max) {
        c.minError = s.min;
        c.maxError = s.max;
    }
    c.minLength = minLength;
    c.maxLength = maxLength;
    c.used = used;
    c.discarded = discarded;
    return c;
}

} // namespace

// Holds one pass's working state. RunOnce first runs a counting sweep that only gathers fit
// statistics and sizes, then lets the review accept, revise or cancel. It then allocates the
// result tables from those sizes and runs a storing sweep, with counting false, that writes rows
// and segments. Both sweeps run Loop A over single positions and then Loop B over every pair of
// positions.
struct GrmPass::Impl {
    GrmPass& p;
    Spread& spread;
    const GRMParameters& params;
    TimeInterceptResults& results;
    int layers = 0;
    int stationCount = 0;
    int positionCount = 0;
    float d = 0;
    CurvePair pair;
    GraphFrame frame;
    PairFunctions functions;
    std::vector<float> faults;

    // True during the first sweep, when WriteRow and Store are skipped and the fit statistics are
    // gathered; false during the storing sweep.
    bool counting = true;
    bool showPlots = false;
    // Indexed (i - 1) * positionCount + (j - 1); empty unless LWAIT is set.
    std::vector<char> skipPair; // per pair of positions, while waiting is on
    FitStats direct, intercept, grm;
    int directLengthMin = 1000000, directLengthMax = 0;
    int grmLengthMin = 1000000, grmLengthMax = 0;
    // Indexed by refractor layer. Index 0 is unused because layer 0 goes through the direct rows.
    std::vector<int> interceptLengthMin, interceptLengthMax;
    int directUsed = 0, directDiscarded = 0, interceptUsed = 0, interceptDiscarded = 0, interceptTooFast = 0;
    int grmUsed = 0, grmDiscarded = 0;
    int directFitCount = 0, interceptFitCount = 0, grmSegmentCount = 0, maxGrmPointCount = 0;
    // directRowCount numbers the rows of column 1. maxFlatRows is the longest column, and it sizes
    // every result table.
    int directRowCount = 0, maxFlatRows = 0;
    std::vector<int> layerRowCount;

    Impl(GrmPass& pass)
        : p(pass), spread(pass.spread_), params(pass.params_), results(pass.results_)
    {
    }

    // The arrays are 1-based. A pointer to element 1 is handed to the helpers that take plain
    // arrays, and null is handed over when there are no stations.
    const float* Stations() const { return stationCount > 0 ? &spread.receiverPositions(1) : nullptr; }
    float* SurfaceVelocities() { return stationCount > 0 ? &p.surfaceVelocities_(1) : nullptr; }

    void Start()
    {
        layers = std::max(spread.layerCount, 0);
        d = spread.stationSpacing;
        results.StationSpacing = d;
        // The counts are capped at the arrays' extents so that position and station indexes stay
        // in range.
        positionCount = std::min(spread.shotPositionCount, spread.shotPositions.Extent());
        stationCount = std::min(spread.receiverPositionCount, spread.receiverPositions.Extent());
        p.surfaceVelocities_.Allocate(stationCount);
        p.surfaceVelocities_.Fill(kBlank);
        SizeOptimumXYLists(p.optimum_, layers); // 0 until a composite section fills it
        faults = ModelFaults(p.model_);
        direct = intercept = grm = FitStats{};
        directLengthMin = grmLengthMin = 1000000;
        directLengthMax = grmLengthMax = 0;
        interceptLengthMin.assign(layers + 1, 1000000);
        interceptLengthMax.assign(layers + 1, 0);
        directUsed = directDiscarded = interceptUsed = interceptDiscarded = interceptTooFast = 0;
        grmUsed = grmDiscarded = 0;
        showPlots = params.LPLOT || params.LWAIT;
        // The size is positionCount squared, computed in std::size_t; only entries with i < j are
        // ever set.
        skipPair.assign(params.LWAIT ? static_cast<std::size_t>(positionCount) * positionCount : 0, 0);
        counting = true;
        directFitCount = interceptFitCount = maxGrmPointCount = 0;
        p.unestimated_ = 0;
    }

    // The first visible shot standing at sorted position i gives its depth and uphole.
    void ShotAt(int i, float& depth, float& uphole) const
    {
        const SpreadShot* shot = FirstShotStandingAt(spread, spread.shotPositions(i));
        // A position with no visible shot gives depth and uphole 0.
        depth = shot ? shot->shotDepth : 0.0f;
        uphole = shot ? shot->upholeTime : 0.0f;
    }

    void WriteRow(int r, int c, float v, float x, float first, float last, float t1, float t2)
    {
        // Nothing is written in the counting sweep, or outside the allocated rows and columns.
        // NVFLAT(c) keeps the last row written in column c.
        if (counting || r > results.RowCount || c > layers + 1)
            return;
        results.VELFLAT(r, c) = v;
        results.POSFLAT(r, c) = x;
        results.POSFIRST(r, c) = first;
        results.POSLAST(r, c) = last;
        results.FLATT1(r, c) = t1;
        results.FLATT2(r, c) = t2;
        results.POSC(r, c) = 0;
        results.TDEPTH(r, c) = 0;
        results.DEPTH(r, c) = 0;
        results.FlatRowMask(r, c) = 0;
        results.NVFLAT(c) = r;
    }

    void SetSurfaceVelocity(int station, float v)
    {
        if (station >= 1 && station <= stationCount)
            p.surfaceVelocities_(station) = v;
    }

    void NewDirectRow()
    {
        ++directUsed;
        ++directRowCount;
        maxFlatRows = std::max(maxFlatRows, directRowCount);
    }

    // Loop A at sorted position i.
    void SinglePosition(int i)
    {
        const float xs = spread.shotPositions(i);
        float depth = 0, uphole = 0;
        ShotAt(i, depth, uphole);
        int maxLayer = 0;
        // Both ends of the pair are xs, so its two branches are read at one position. In
        // DirectRow, branch 1 places the shot before its picks.
        CollectPicksAtPosition(spread, pair, xs, xs, depth, depth, uphole, uphole, maxLayer, frame,
                               params.ISHIFT == 1);
        // Layers beyond the interpreted ones have no column and no counters.
        maxLayer = std::min(maxLayer, layers);
        // The velocity each branch found for each layer here: the layer above a refractor.
        std::vector<float> found[2] = {std::vector<float>(maxLayer + 1, kBlank),
                                       std::vector<float>(maxLayer + 1, kBlank)};
        std::vector<float> x, t;
        // Layers run outermost and in increasing order because each intercept row reads the
        // velocity its branch found for the layer above in the previous iteration.
        for (int layer = 0; layer <= maxLayer; ++layer)
            for (int b = 1; b <= 2; ++b) {
                const SpreadShot& branch = pair.shots(b);
                if (branch.pickCount < 1)
                    continue;
                int first = 0, last = 0;
                float gap = 0, timeBefore = 0;
                FindLayerPickRange(branch, layer, b == 1, first, last, gap, timeBefore);
                if (first < 1 || last < 1) {
                    // Example: with spacing 5, a shot deeper than 0.5 that has no direct picks
                    // still gets a row from its uphole time.
                    if (layer == 0 && depth > 0.1f * d)
                        UpholeRow(xs, depth, uphole, found[b - 1][0]);
                    continue;
                }
                const int n = last - first + 1;
                if (layer == 0)
                    DirectRow(branch, b, first, n, xs, depth, uphole, x, t, found[b - 1][0]);
                else
                    InterceptRow(branch, b, layer, first, n, xs, gap, timeBefore, found[b - 1][layer - 1], x, t,
                                 found[b - 1][layer]);
            }
    }

    void UpholeRow(float xs, float depth, float uphole, float& v)
    {
        // The row is counted even when depth or uphole is not positive; nothing is then written or
        // found.
        NewDirectRow();
        if (counting)
            ++directFitCount;
        if (depth > 0 && uphole > 0) {
            // Example: depth 10 and uphole 5 give 2000.
            v = 1000.0f * depth / uphole;
            SetSurfaceVelocity(NearestIndex(Stations(), stationCount, xs), v);
            WriteRow(directRowCount, 1, v, xs, xs - d, xs + d, uphole, uphole);
        }
    }

    void DirectRow(const SpreadShot& branch, int b, int first, int n, float xs, float depth, float uphole,
                   std::vector<float>& x, std::vector<float>& t, float& v)
    {
        directLengthMin = std::min(directLengthMin, n);
        directLengthMax = std::max(directLengthMax, n);
        if (n < params.MINDA) {
            ++directDiscarded;
            return;
        }
        // The shot point joins the picks on its own side, so positions keep increasing.
        x.assign(n + 1, 0.0f);
        t.assign(n + 1, 0.0f);
        // Example with n = 3: branch 1 fills x[1..3] and puts the shot at x[0]; branch 2 fills
        // x[0..2] and puts the shot at x[3].
        const int offset = b == 1 ? 1 : 0;
        float sum = 0;
        for (int k = 0; k < n; ++k) {
            x[k + offset] = branch.OFFSETS(first + k);
            t[k + offset] = branch.TRTIMES(first + k);
            sum += branch.OFFSETS(first + k);
        }
        x[b == 1 ? 0 : n] = xs;
        t[b == 1 ? 0 : n] = 0;
        // The velocity goes to the station nearest the mean offset of the picks.
        const int station = NearestIndex(Stations(), stationCount, sum / static_cast<float>(n));
        float a = 0, slope = 0, rms = 0;
        // The fit uses n + 1 points: the picks plus the shot at time 0.
        FitLine(x.data(), t.data(), n + 1, a, slope, rms);
        if (counting) {
            direct.Add(rms);
            ++directFitCount;
        }
        // Example: with spacing 5, any shot deeper than 1 takes this branch, whatever its misfit.
        if (depth > 0.2f * d) {
            // Buried shot: the slant distances give the velocity, not the fitted slope.
            float slowness = 0;
            for (int k = 0; k < n; ++k) {
                const float dx = branch.OFFSETS(first + k) - xs;
                slowness += branch.TRTIMES(first + k) / std::sqrt(depth * depth + 1e-20f + dx * dx);
            }
            // n × 1000 over the summed slownesses is 1000 over their mean. Three picks with
            // slowness 0.5 each give 2000.
            v = slowness != 0 ? static_cast<float>(n) * 1000.0f / slowness : kBlank;
            SetSurfaceVelocity(station, v);
            NewDirectRow();
            WriteRow(directRowCount, 1, v, xs, xs - d, xs + d, uphole, uphole);
        } else if (rms <= params.DAFIT) {
            v = Velocity(slope);
            SetSurfaceVelocity(station, v);
            NewDirectRow();
            // The first end is moved 1% of the span towards the last.
            WriteRow(directRowCount, 1, v, xs, x[0] + 0.01f * (x[n] - x[0]), x[n], a + slope * x[0],
                     a + slope * x[n]);
        } else {
            ++directDiscarded;
        }
    }

    void InterceptRow(const SpreadShot& branch, int b, int layer, int first, int n, float xs, float gap,
                      float timeBefore, float above, std::vector<float>& x, std::vector<float>& t, float& v)
    {
        interceptLengthMin[layer] = std::min(interceptLengthMin[layer], n);
        interceptLengthMax[layer] = std::max(interceptLengthMax[layer], n);
        if (n < params.MINTI) {
            ++interceptDiscarded;
            return;
        }
        x.assign(&branch.OFFSETS(first), &branch.OFFSETS(first) + n);
        t.assign(&branch.TRTIMES(first), &branch.TRTIMES(first) + n);
        float a = 0, slope = 0, rms = 0;
        FitLine(x.data(), t.data(), n, a, slope, rms);
        if (counting) {
            intercept.Add(rms);
            ++interceptFitCount;
        }
        const float velocity = Velocity(slope);
        // Intercepts that are too fast are counted apart from the discarded ones, and they are
        // tested before the misfit.
        if (params.LIGNV && velocity > params.VELMAX) {
            ++interceptTooFast;
            return;
        }
        // The test is written as a negation so that a NaN misfit is discarded too.
        if (!(rms <= params.TIFIT)) {
            ++interceptDiscarded;
            return;
        }
        v = velocity;
        ++interceptUsed;
        // Each column numbers its rows separately. The count also runs in the counting sweep, so
        // maxFlatRows can size the tables.
        const int r = ++layerRowCount[layer];
        maxFlatRows = std::max(maxFlatRows, r);
        const int c = layer + 1;
        // Returns before the direct writes below, because those bypass WriteRow's own test.
        if (counting || r > results.RowCount)
            return;
        WriteRow(r, c, v, xs, x[0], x[n - 1], a + slope * x[0], a + slope * x[n - 1]);
        // POSC takes branch 1's first pick and branch 2's last.
        results.POSC(r, c) = b == 1 ? x[0] : x[n - 1];
        results.TDEPTH(r, c) = timeBefore > 0 ? timeBefore / 2 : kBlank;
        // The layer above at this position and branch, else the stations' surface velocity.
        float v1 = above;
        if (!Valid(v1) && layer == 1 && stationCount > 0)
            v1 = InterpLinear(Stations(), SurfaceVelocities(), stationCount, xs);
        // Example: v = 3000 over v1 = 1000 gives a contrast of 0.5, and a gap of 20 then gives a
        // depth of 10 × 0.707 ≈ 7.07. A layer no faster than the one above gives a blank depth.
        const float contrast = Valid(v1) && Valid(v) ? (v - v1) / (v + v1) : -1.0f;
        results.DEPTH(r, c) = contrast > 0 ? gap / 2 * std::sqrt(contrast) : kBlank;
    }

    // Returns half the X-Y. The velocity analysis method picks the source: the pair's spread
    // entry, a per-layer table, or, from pass 2 on, the optimum halved. Any other method, or an
    // invalid or non-positive value, gives 0.
    float HalfXY(int i, int j, int layer) const
    {
        float h = 0;
        switch (params.velocityAnalysisMethod) {
        case 1:
            if (spread.XYVALUES.Contains(i, j, layer))
                h = spread.XYVALUES(i, j, layer);
            break;
        case 2:
            if (layer <= params.xyTable.Extent())
                h = params.xyTable(layer);
            break;
        case 3:
            // The optimum is a full X-Y.
            if (p.passNumber_ > 1 && layer <= p.optimum_.OptimumXY.Extent())
                h = p.optimum_.OptimumXY(layer) / 2;
            break;
        default:
            break;
        }
        return Valid(h) && h > 0 ? h : 0.0f;
    }

    // Loop B for the pair of sorted positions i < j; false when the pass is abandoned.
    bool Pair(int i, int j)
    {
        // The pair is skipped when position j's minimum is not below position i's maximum.
        if (spread.positionMinima(j) >= spread.positionMaxima(i))
            return true;
        float depthA = 0, upholeA = 0, depthB = 0, upholeB = 0;
        ShotAt(i, depthA, upholeA);
        ShotAt(j, depthB, upholeB);
        int maxLayer = 0;
        CollectPicksAtPosition(spread, pair, spread.shotPositions(i), spread.shotPositions(j), depthA, depthB,
                               upholeA, upholeB, maxLayer, frame, params.ISHIFT == 1);
        // Both branches need picks, and there must be at least one refractor.
        if (pair.shots(1).pickCount < 1 || pair.shots(2).pickCount < 1 || maxLayer < 1)
            return true;
        maxLayer = std::min(maxLayer, layers);
        for (int layer = 1; layer <= maxLayer; ++layer) {
            // Both cubes must hold the entry; otherwise the reciprocal time is 0 and the status is
            // kNotEstimated.
            const bool cubes = spread.RECIP.Contains(i, j, layer) && spread.KOLOR.Contains(i, j, layer);
            const float tAB = cubes ? spread.RECIP(i, j, layer) : 0.0f;
            const int status = cubes ? spread.KOLOR(i, j, layer) : kNotEstimated;
            const float h = HalfXY(i, j, layer);
            int f1 = 0, l1 = 0, f2 = 0, l2 = 0, n1 = 0, n2 = 0;
            bool failed = true;
            LayerPickRange(pair, layer, f1, l1, f2, l2, n1, n2, failed);
            if (failed)
                continue;
            float start = 0, end = 0;
            bool none = true;
            CurveOverlap(pair, f1, l1, f2, l2, start, end, none);
            if (none)
                continue;
            // Counts the overlap's stations that remain after the X-Y shift. Fewer than MINVA are
            // discarded; a count of zero is left out of the lengths.
            const int n = PairStationCount(start, end, h, d);
            if (n > 0) {
                grmLengthMin = std::min(grmLengthMin, n);
                grmLengthMax = std::max(grmLengthMax, n);
            }
            if (n < params.MINVA) {
                ++grmDiscarded;
                continue;
            }
            // Counted in the counting sweep only, so the second sweep does not double it.
            if (counting && status == kNotEstimated)
                ++p.unestimated_;
            float x0 = start + h;
            ComputePairFunctions(pair, f1, n1, f2, n2, h, tAB, faults.data(), static_cast<int>(faults.size()), n,
                                 x0, {true, !counting}, functions);
            const PairPiece& lastPiece = functions.pieces.back();
            const float velocity = lastPiece.velocity;
            // The last piece decides: the segment is used unless it is too fast or its misfit
            // exceeds VAFIT.
            const bool used = !(params.LIGNV && velocity > params.VELMAX) && lastPiece.rms <= params.VAFIT;
            if (used)
                ++grmUsed;
            else
                ++grmDiscarded;
            if (counting) {
                grm.Add(lastPiece.rms);
                ++grmSegmentCount;
                maxGrmPointCount = std::max(maxGrmPointCount, n);
                // Previews happen only in the counting sweep, and only when a curveSet hook is
                // set.
                if (showPlots && p.hooks_.curveSet) {
                    const GrmCurveSet set{i, j, layer, h, &pair, &functions, used, params.LWAIT};
                    switch (p.hooks_.curveSet(set)) {
                    case GrmCurveSetAnswer::Continue:
                        break;
                    // Store reads this mark in the storing sweep. Returning true skips this pair's
                    // remaining layers and goes on to the next pair.
                    case GrmCurveSetAnswer::SkipPair:
                        if (!skipPair.empty())
                            skipPair[(i - 1) * positionCount + (j - 1)] = 1;
                        return true;
                    case GrmCurveSetAnswer::StopPlots:
                        // Previews stay off until Start runs again for a revised sweep.
                        showPlots = false;
                        break;
                    case GrmCurveSetAnswer::Abandon:
                        // Returning false ends Sweep, and RunOnce reports Abandoned.
                        return false;
                    }
                }
            } else {
                Store(i, j, layer, h, tAB, status, lastPiece.rms);
            }
        }
        return true;
    }

    void Store(int i, int j, int layer, float h, float tAB, int status, float rms)
    {
        std::vector<float> velocities;
        for (const PairPiece& piece : functions.pieces)
            velocities.push_back(piece.velocity);
        const float mean = MeanValid(velocities.data(), static_cast<int>(velocities.size()));
        // Store tests the mean piece velocity and the first piece, not the last piece as Pair
        // does, so a segment counted as used can still be left out.
        if (params.LIGNV && (mean > params.VELMAX || !Valid(velocities.front())))
            return;
        if (!(rms <= params.VAFIT))
            return;
        if (params.LWAIT && !skipPair.empty() && skipPair[(i - 1) * positionCount + (j - 1)])
            return;
        // Segments was allocated from the counting sweep's count; any segments beyond it are
        // dropped.
        if (grmSegmentCount >= results.Segments.Extent())
            return;
        GrmSegment& s = results.Segments(++grmSegmentCount);
        const int n = static_cast<int>(functions.x.size());
        const int pieces = static_cast<int>(functions.pieces.size());
        const SpreadShot& a = pair.shots(1);
        const SpreadShot& b = pair.shots(2);
        // The segment is reset first so that nothing from a former segment remains.
        s = GrmSegment{};
        s.PointCount = n;
        s.PieceCount = pieces;
        s.Layer = layer;
        // The status is kRecipEditedByUser for pairs that TakeEditedLayer recorded, and this holds
        // in later passes too.
        s.RecipStatus = p.ReciprocalTimeEdited(i, j, layer) ? kRecipEditedByUser : status;
        s.RecipTime = tAB;
        s.ForwardIndex = i;
        s.ReverseIndex = j;
        s.Masked = false;
        s.ForwardPosition = a.shotInline;
        s.ForwardDepth = a.shotDepth;
        s.ForwardUphole = a.upholeTime;
        s.ReversePosition = b.shotInline;
        s.ReverseDepth = b.shotDepth;
        s.ReverseUphole = b.upholeTime;
        s.Positions.Allocate(n);
        s.TimeDepths.Allocate(n);
        s.Depths.Allocate(n);
        s.Depths.Fill(kBlank);
        for (int k = 1; k <= n; ++k) {
            s.Positions(k) = functions.x[k - 1];
            s.TimeDepths(k) = functions.tG[k - 1];
        }
        s.PieceVelocities.Allocate(pieces);
        s.PieceFirst.Allocate(pieces);
        s.PieceLast.Allocate(pieces);
        for (int k = 1; k <= pieces; ++k) {
            s.PieceVelocities(k) = functions.pieces[k - 1].velocity;
            s.PieceFirst(k) = functions.pieces[k - 1].first;
            s.PieceLast(k) = functions.pieces[k - 1].last;
        }
        s.XYDistance.Allocate(1);
        // The full X-Y is stored: h = 7.5 gives 15.
        s.XYDistance(1) = 2 * h;
        if (layer <= results.LayerMaxXY.Extent()) {
            results.LayerMaxXY(layer) = std::max(results.LayerMaxXY(layer), s.XYDistance(1));
            // Only the maximum is kept; low is a scratch value.
            float low = 1e30f, high = results.LayerMaxTimeDepth(layer);
            WidenMinMax(functions.tG.data(), n, low, high);
            results.LayerMaxTimeDepth(layer) = high;
        }
    }

    // One sweep; false when the preview abandoned the pass.
    bool Sweep()
    {
        // The counters shared by both sweeps restart here; the fit statistics are reset only by
        // Start.
        grmSegmentCount = 0;
        layerRowCount.assign(layers + 1, 0);
        maxFlatRows = 0;
        directRowCount = 0;
        // A failed allocation of the curve pair abandons the pass.
        if (positionCount > 0 && !AllocCurvePair(pair, spread, std::max(spread.gatherCapacity, 0)))
            return false;
        for (int i = 1; i <= positionCount; ++i)
            SinglePosition(i);
        // Set between Loop A and Loop B in both sweeps.
        results.ResultsValid = true;
        spread.saved = false;
        // Each pair i < j is visited once: 4 positions give 6 pairs.
        for (int i = 1; i < positionCount; ++i)
            for (int j = i + 1; j <= positionCount; ++j)
                if (!Pair(i, j))
                    return false;
        return true;
    }

    SegmentFitStatistics Statistics()
    {
        SegmentFitStatistics s;
        // After the counting sweep, grmSegmentCount counts every fitted segment, whether used or
        // discarded.
        s.refracted = Column(grm, grmSegmentCount, grmLengthMin, grmLengthMax, grmUsed, grmDiscarded,
                             "No GRM segments were used - all discarded");
        s.directArrival = Column(direct, directFitCount, directLengthMin, directLengthMax, directUsed,
                                 directDiscarded, "No direct arrival segments were used - all discarded");
        // The time-intercept lengths shown are those of layer 1 only.
        s.timeIntercept = Column(intercept, interceptFitCount, layers >= 1 ? interceptLengthMin[1] : 0,
                                 layers >= 1 ? interceptLengthMax[1] : 0, interceptUsed, interceptDiscarded,
                                 "No time/intercept segments were used - all discarded");
        s.discardedHighVelocity = interceptTooFast;
        return s;
    }

    // The result tables for the storing sweep, everything blank.
    bool CreateResults()
    {
        // Column 1 holds the direct rows, and column layer + 1 holds each refractor layer.
        const int columns = layers + 1;
        const int rows = maxFlatRows;
        results.LayerCount = layers;
        results.RowCount = rows;
        results.Segments.Free();
        bool ok = results.Segments.Allocate(grmSegmentCount);
        // ok is placed second so that every allocation is still attempted after one has failed.
        for (FArray<float, 2>* a : {&results.VELFLAT, &results.POSFLAT, &results.POSFIRST, &results.POSLAST,
                                    &results.POSC, &results.TDEPTH, &results.DEPTH, &results.FLATT1,
                                    &results.FLATT2})
            ok = a->AllocateBounds({FBounds{1, rows}, FBounds{1, columns}}, kBlank) && ok;
        ok = results.FlatRowMask.Allocate(rows, columns) && ok;
        ok = results.NVFLAT.Allocate(columns) && ok;
        ok = results.LayerMaxXY.Allocate(layers) && ok;
        ok = results.LayerMaxTimeDepth.Allocate(layers) && ok;
        return ok;
    }

    void Depths()
    {
        results.SegmentCount = grmSegmentCount;
        for (int k = 1; k <= results.SegmentCount; ++k)
            ConvertSegmentDepths(results, k, Stations(), SurfaceVelocities(), stationCount);
    }

    GrmPassOutcome RunOnce()
    {
        GRMParameters& editable = p.params_;
        for (;;) {
            // Start runs before every counting sweep and resets the counters, fit statistics and
            // surface velocities; it does not run before the storing sweep.
            Start();
            if (!Sweep())
                return GrmPassOutcome::Abandoned;
            p.statistics_ = Statistics();
            // editable is the same object that params refers to, so a Revise reruns the counting
            // sweep with the parameters the review changed.
            const GrmReviewAnswer answer =
                p.hooks_.review ? p.hooks_.review(p.statistics_, editable) : GrmReviewAnswer::Ok;
            if (answer == GrmReviewAnswer::Cancel)
                return GrmPassOutcome::Abandoned;
            if (answer == GrmReviewAnswer::Revise)
                continue;
            // Without any GRM segment or direct fit, the storing sweep would produce nothing.
            if (grmSegmentCount < 1 || directFitCount < 1) {
                // Run again unchanged only for someone who can revise or cancel: without a
                // review the same pass would come back for ever.
                if (!p.hooks_.review)
                    return GrmPassOutcome::Abandoned;
                continue;
            }
            break;
        }
        // The tables are sized from the counting sweep's maxFlatRows and grmSegmentCount.
        if (!CreateResults()) {
            ShowInfo("Cannot allocate arrays for the GRM results");
            return GrmPassOutcome::NoMemory;
        }
        // Start does not run again, so the storing sweep's layer-1 depths interpolate over the
        // surface velocities filled here.
        if (stationCount > 0)
            FillSurfaceVelocities(Stations(), SurfaceVelocities(), stationCount);
        // Kept because Sweep resets grmSegmentCount.
        const int curveSets = grmSegmentCount;
        counting = false;
        if (!Sweep())
            return GrmPassOutcome::Abandoned;
        Depths();
        if (grmSegmentCount == 0)
            ShowInfo(NoGrmSegmentsKept(curveSets));
        return GrmPassOutcome::Stored;
    }
};

GrmPass::GrmPass(Spread& spread, const LayeredModel& model, GRMParameters& params, TimeInterceptResults& results,
                 GrmPassHooks hooks)
    : spread_(spread), model_(model), params_(params), results_(results), hooks_(std::move(hooks))
{
    // Sized now so that HalfXY can read the optimum's extent before any pass has run.
    SizeOptimumXYLists(optimum_, std::max(spread.layerCount, 0));
}

void GrmPass::TakeEditedLayer(const TimeInterceptResults& results)
{
    // Runs only when a layer has been marked edited, and clears the mark. Each edited pair is
    // recorded only once.
    if (GrmEditedLayer <= 0)
        return;
    GrmEditedLayer = 0;
    for (int k = 1; k <= HeldSegments(results); ++k) {
        const GrmSegment& s = results.Segments(k);
        if (s.RecipStatus == kRecipEditedByUser && !ReciprocalTimeEdited(s.ForwardIndex, s.ReverseIndex, s.Layer))
            editedPairs_.push_back({s.ForwardIndex, s.ReverseIndex, s.Layer});
    }
}

bool GrmPass::ReciprocalTimeEdited(int i, int j, int layer) const
{
    // A linear search of the recorded triples.
    return std::find(editedPairs_.begin(), editedPairs_.end(), std::array<int, 3>{i, j, layer}) !=
           editedPairs_.end();
}

GrmPassOutcome GrmPass::Run(CompositeSection& section, CompositeSection& averaged, DepthSectionParams& sectionParams,
                            const CompositeSectionHooks& compositeHooks)
{
    Impl impl(*this);
    GrmPassOutcome outcome = impl.RunOnce();
    if (outcome != GrmPassOutcome::Stored) {
        // Any outcome other than Stored invalidates the results and both sections.
        results_.ResultsValid = false;
        section.DDVALID = false;
        averaged.DDVALID = false;
        return outcome;
    }
    // With method 3, pass 1 builds the composite section that fills optimum_ and then runs once
    // more as pass 2. Setting passNumber_ to 2 stops the recursion from repeating.
    if (params_.velocityAnalysisMethod == 3 && passNumber_ == 1) {
        // A build cancelled in its parameters or in its Time Depth editor leaves OptimumXY
        // as it was (0 at first): pass 2 runs with it all the same.
        MakeCompositeSection(results_, spread_.layerCount, section, averaged, sectionParams, compositeHooks,
                             optimum_);
        ShowInfo("Ready to start pass 2 for Optimum X-Y calculations");
        passNumber_ = 2;
        return Run(section, averaged, sectionParams, compositeHooks);
    }
    return outcome;
}

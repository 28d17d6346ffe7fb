// MakeCompositeSection, ConvertCompositeDepths and ComputeOptimumXY.
#include "grm/composite_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "grm/segment_depths.h"
#include "support/array_stats.h"

namespace {

constexpr float kBlank = 1e20f;
// Any value above this counts as blank, so values near 1e20 that have been averaged or copied
// still test blank.
constexpr float kBlankAbove = 1e10f;

// Written as a negation so that NaN also counts as blank.
bool Blank(float v) { return !(v <= kBlankAbove); }

// Nearest integer, halves away from zero.
int Nint(float v) { return static_cast<int>(std::lround(v)); }

// Every array is attempted even after one fails, so ok is false if any failed. Only DDTD, DDDPTH
// and DDVEL are preset to blank. DDVEL and DDVELE have nl+1 columns: column 1 is the surface layer
// and column l+1 is refractor l.
bool Allocate(CompositeSection& s, int np, int nl)
{
    bool ok = s.DDPOS.Allocate(np);
    ok = s.DDTD.Allocate(np, nl) && ok;
    ok = s.DDDPTH.Allocate(np, nl) && ok;
    ok = s.DDVEL.Allocate(np, nl + 1) && ok;
    ok = s.DDVAVG.Allocate(nl) && ok;
    ok = s.DDTDE.Allocate(np, nl) && ok;
    ok = s.DDDERR.Allocate(np, nl) && ok;
    ok = s.DDVELE.Allocate(np, nl + 1) && ok;
    ok = s.DDNAVG.Allocate(nl) && ok;
    s.DDTD.Fill(kBlank);
    s.DDDPTH.Fill(kBlank);
    s.DDVEL.Fill(kBlank);
    return ok;
}

// Harmonic mean of velocities and its relative spread as a velocity error.
void HarmonicMean(const std::vector<float>& v, float& mean, float& error)
{
    // s is the mean of the reciprocals and q the mean of their squares. For 1000 and 2000:
    // s=0.00075, giving a mean of 1333.3; q-s²=6.25e-8, whose root is 2.5e-4, so the error is
    // 1333.3×2.5e-4/0.00075=444.4. Callers pass only non-empty vectors.
    double s = 0, q = 0;
    for (float x : v) {
        s += 1.0 / x;
        q += 1.0 / (double(x) * x);
    }
    s /= static_cast<double>(v.size());
    q /= static_cast<double>(v.size());
    mean = static_cast<float>(1 / s);
    const double spread = q - s * s;
    error = spread > 0 ? static_cast<float>((1 / s) * std::sqrt(spread) / s) : 0.0f;
}

bool Masked(const TimeInterceptResults& r, int e, int c)
{
    // Cells outside the mask's extent count as unmasked.
    return r.FlatRowMask.Contains(e, c) && r.FlatRowMask(e, c) != 0;
}

int Rows(const TimeInterceptResults& r, int c)
{
    // A column beyond either table has no rows, and the row count is clamped to the rows VELFLAT
    // holds.
    if (c > r.NVFLAT.Extent() || c > r.VELFLAT.Extent(2))
        return 0;
    return std::clamp(r.NVFLAT(c), 0, r.VELFLAT.Extent(1));
}

// Fills station i at x. The surface velocity comes from the flat rows of column 1 that span x.
// Each refractor first takes the flat-row means, and then the segment pieces covering x replace
// them when there are any.
void Station(const TimeInterceptResults& r, int nl, int i, float x, CompositeSection& s,
             const DepthSectionParams& p)
{
    const float d = r.StationSpacing;
    if (p.SurfaceVelocityFill >= 1 && p.SurfaceVelocityFill <= 3) {
        std::vector<float> v;
        for (int e = 1; e <= Rows(r, 1); ++e)
            if (!Masked(r, e, 1) && r.POSFIRST(e, 1) <= x && x <= r.POSLAST(e, 1) && !Blank(r.VELFLAT(e, 1)) &&
                r.VELFLAT(e, 1) > 0)
                v.push_back(r.VELFLAT(e, 1));
        if (!v.empty())
            HarmonicMean(v, s.DDVEL(i, 1), s.DDVELE(i, 1));
    }
    for (int l = 1; l <= nl; ++l) {
        const int c = l + 1;
        double tSum = 0;
        int tCount = 0;
        std::vector<float> v;
        for (int e = 1; e <= Rows(r, c); ++e) {
            if (Masked(r, e, c))
                continue;
            // A flat row's time-depth counts within one station spacing of its centre: with d=5
            // and POSC=100, x from 95 to 105.
            if (r.POSC(e, c) - d <= x && x <= r.POSC(e, c) + d && !Blank(r.TDEPTH(e, c))) {
                tSum += r.TDEPTH(e, c);
                ++tCount;
            }
            if (r.POSFIRST(e, c) <= x && x <= r.POSLAST(e, c) && !Blank(r.VELFLAT(e, c)) && r.VELFLAT(e, c) > 0)
                v.push_back(r.VELFLAT(e, c));
        }
        // The flat-row velocity error is discarded; only the segment pieces set DDVELE.
        float error = 0;
        if (p.UseInterceptVelocity && l <= p.InterceptVelocityLastLayer && !v.empty())
            HarmonicMean(v, s.DDVEL(i, c), error);
        if (p.UseInterceptTimeDepth && l <= p.InterceptTimeDepthLastLayer && tCount > 0)
            s.DDTD(i, l) = static_cast<float>(tSum / tCount);

        std::vector<float> pieceV;
        std::vector<double> times;
        for (int k = 1; k <= std::min(r.SegmentCount, r.Segments.Extent()); ++k) {
            const GrmSegment& g = r.Segments(k);
            if (g.Masked || g.Layer != l)
                continue;
            const int points = std::min({g.PointCount, g.Positions.Extent(), g.TimeDepths.Extent()});
            const int pieces = std::min({g.PieceCount, g.PieceVelocities.Extent(), g.PieceFirst.Extent(),
                                         g.PieceLast.Extent()});
            for (int j = 1; j <= pieces; ++j) {
                // Pieces are held to the points left after deletions; an emptied one is passed.
                const int a = std::max(g.PieceFirst(j), 1);
                const int b = std::min(g.PieceLast(j), points);
                if (a > b || !(g.Positions(a) <= x && x <= g.Positions(b)))
                    continue;
                const float velocity = g.PieceVelocities(j);
                if (Blank(velocity) || !(velocity > 0))
                    continue;
                // The <= test lets ties go to the later point: with positions 10 and 20 and x=15,
                // point 20 is chosen.
                int nearest = a;
                for (int q = a; q <= b; ++q)
                    if (std::fabs(x - g.Positions(q)) <= std::fabs(x - g.Positions(nearest)))
                        nearest = q;
                pieceV.push_back(velocity);
                times.push_back(g.TimeDepths(nearest));
            }
        }
        // DDNAVG and DDVAVG collect a count and a sum over the stations served by pieces, for the
        // per-layer average in MakeCompositeSection. DDTDE becomes the standard deviation of the
        // pieces' time-depths.
        if (!pieceV.empty()) {
            HarmonicMean(pieceV, s.DDVEL(i, c), s.DDVELE(i, c));
            s.DDNAVG(l) += 1;
            s.DDVAVG(l) += s.DDVEL(i, c);
            double tbar = 0, rr = 0;
            for (double t : times) {
                tbar += t;
                rr += t * t;
            }
            tbar /= static_cast<double>(times.size());
            rr /= static_cast<double>(times.size());
            s.DDTD(i, l) = static_cast<float>(tbar);
            const double var = rr - tbar * tbar;
            s.DDTDE(i, l) = var > 0 ? static_cast<float>(std::sqrt(var)) : 0.0f;
        }
    }
}

} // namespace

// Layers are walked upward from 1, so the depths of the layers above at the same station are
// already set when layer l strips their delay from its time-depth. Errors add the DDTDE of each
// layer above.
void ConvertCompositeDepths(CompositeSection& section, CompositeSection& averaged)
{
    const int np = std::min(section.DDNP, section.DDTD.Extent(1));
    const int nl = std::min(section.DDNL, section.DDTD.Extent(2));
    for (int i = 1; i <= np; ++i)
        for (int l = 1; l <= nl; ++l) {
            const float w = section.DDVEL(i, l + 1);
            const float vl = section.DDVEL(i, l);
            float t = section.DDTD(i, l);
            float e = section.DDTDE(i, l);
            // A station falls back when layer 1 has a blank surface velocity, or when any layer
            // above has a blank or non-increasing velocity. Its section depth then stays blank,
            // and only the averaged record gets a DDVAVG-based velocity and error.
            bool fallback = l == 1 && Blank(vl);
            for (int k = 1; k < l && !fallback; ++k) {
                const float vk = section.DDVEL(i, k);
                if (Blank(t) || Blank(vl) || Blank(w) || Blank(vk) || w <= vk) {
                    fallback = true;
                    break;
                }
                const float above = k > 1 ? section.DDDPTH(i, k - 1) : 0.0f;
                // The delay through layer k: with vk=1000, w=2000 and a thickness of 10, this is
                // 10×1000×1732.05/2e6=8.66 ms.
                t -= (section.DDDPTH(i, k) - above) * 1000.0f * std::sqrt(w * w - vk * vk) / (vk * w);
                e += section.DDTDE(i, k);
            }
            if (fallback) {
                const float vbar = section.DDVAVG.Extent() >= l ? section.DDVAVG(l) : kBlank;
                if (!Blank(w) && !Blank(section.DDTD(i, l)) && !Blank(vbar) && w > vbar &&
                    averaged.DDVEL.Contains(i, l) && averaged.DDDERR.Contains(i, l)) {
                    const float kbar = vbar * w * 0.001f / std::sqrt(w * w - vbar * vbar);
                    averaged.DDVEL(i, l) = vbar;
                    averaged.DDDERR(i, l) = section.DDTDE(i, l) * kbar;
                }
                continue;
            }
            const float zAbove = l > 1 ? section.DDDPTH(i, l - 1) : 0.0f;
            if (!Blank(t) && !Blank(vl) && !Blank(w) && w > vl && !Blank(zAbove)) {
                // For vl=1000 and w=2000, k=2000/1732.05=1.1547, so a residual time of 20 ms adds
                // a depth of 23.09.
                const float k = vl * w * 0.001f / std::sqrt(w * w - vl * vl);
                section.DDDPTH(i, l) = zAbove + t * k;
                section.DDDERR(i, l) = e * k;
            }
        }
}

void SizeOptimumXYLists(OptimumXYLists& lists, int layers)
{
    // Lists already holding at least layers entries are left as they are, even when longer.
    const auto grow = [layers](auto& list, auto fresh) {
        const int held = list.Extent();
        if (held >= layers)
            return;
        // The copy is taken before Allocate so the held values can be written back.
        auto kept = list;
        list.Allocate(layers);
        for (int l = 1; l <= layers; ++l)
            list(l) = l <= held ? kept(l) : fresh;
    };
    grow(lists.OptimumXY, 0.0f);
    grow(lists.OptimumXYMin, kBlank);
    grow(lists.OptimumXYMax, kBlank);
    grow(lists.OptimumXYCount, 0);
}

void ComputeOptimumXY(const CompositeSection& section, OptimumXYLists& optimum)
{
    const int np = std::min(section.DDNP, section.DDDPTH.Extent(1));
    const int nl = std::min(section.DDNL, section.DDDPTH.Extent(2));
    SizeOptimumXYLists(optimum, nl);
    for (int l = 1; l <= nl; ++l) {
        double sum = 0;
        int count = 0;
        double low = kBlank;
        double high = -kBlank;
        for (int i = 1; i <= np; ++i) {
            const float w = section.DDVEL(i, l + 1);
            double s = 0;
            // A station with an unusable refractor velocity adds nothing to this layer.
            bool passed = Blank(w) || w <= 0;
            for (int k = 1; k <= l && !passed; ++k) {
                const float z = section.DDDPTH(i, k);
                const float zAbove = k > 1 ? section.DDDPTH(i, k - 1) : 0.0f;
                const float v = section.DDVEL(i, k);
                const float vavg = section.DDVAVG.Extent() >= k ? section.DDVAVG(k) : kBlank;
                // A blank depth above would add an enormous run: such stations are passed.
                if (Blank(z) || z <= 0 || Blank(v) || v <= 0 || v == vavg || w <= v) {
                    passed = true;
                    break;
                }
                s += (z - zAbove) * v / std::sqrt(double(w) * w - double(v) * v);
            }
            if (!passed && s > 0) {
                sum += s;
                ++count;
                low = std::min(low, 2 * s);
                high = std::max(high, 2 * s);
            }
        }
        // For example, two stations with runs 5 and 7 give a mean of 2×12/2=12, a minimum of 10, a
        // maximum of 14 and a count of 2.
        optimum.OptimumXY(l) = count >= 1 ? static_cast<float>(2 * sum / count) : 0.0f;
        optimum.OptimumXYMin(l) = count >= 1 ? static_cast<float>(low) : kBlank;
        optimum.OptimumXYMax(l) = count >= 1 ? static_cast<float>(high) : kBlank;
        optimum.OptimumXYCount(l) = count;
    }
}

CompositeOutcome MakeCompositeSection(const TimeInterceptResults& results, int layerCount, CompositeSection& section,
                                      CompositeSection& averaged, DepthSectionParams& params,
                                      const CompositeSectionHooks& hooks, OptimumXYLists& optimum)
{
    // A cancel here comes before either record is touched.
    if (hooks.parameters && !hooks.parameters(params))
        return CompositeOutcome::Cancelled;
    section.DDVALID = false;
    const int nl = std::max(layerCount, 0);
    // A grid from 0 to 100 with step 5 gives 21 stations; a step of zero or less gives none.
    const int np = section.DDSTEP > 0 ? std::max(Nint((section.DDXLAST - section.DDXFIRST) / section.DDSTEP) + 1, 0) : 0;
    const bool ok = Allocate(section, np, nl) && Allocate(averaged, np, nl);
    section.DDNL = averaged.DDNL = nl;
    section.DDNP = averaged.DDNP = ok ? np : 0;
    averaged.DDSTEP = section.DDSTEP;
    if (!ok)
        return CompositeOutcome::Cancelled;
    for (int i = 1; i <= np; ++i)
        section.DDPOS(i) = averaged.DDPOS(i) = section.DDXFIRST + static_cast<float>(i - 1) * section.DDSTEP;
    for (int i = 1; i <= np; ++i)
        Station(results, nl, i, section.DDPOS(i), section, params);
    for (int l = 1; l <= nl; ++l) {
        // A layer no station's pieces served gets a blank average.
        if (section.DDNAVG(l) < 1) {
            section.DDVAVG(l) = kBlank;
            continue;
        }
        const float v = section.DDVAVG(l) / static_cast<float>(section.DDNAVG(l));
        section.DDVAVG(l) = 0;
        const float a = l <= results.LayerMaxXY.Extent() ? results.LayerMaxXY(l) : 0.0f;
        const float b = l <= results.LayerMaxTimeDepth.Extent() ? results.LayerMaxTimeDepth(l) : 0.0f;
        if (a > 0 && b > 0) {
            // For v=2000, a=10 and b=5: 1000×10/20010=0.49975, whose root is 0.70693, giving
            // 1413.9. When either maximum is missing or not positive, the average stays 0.
            const float r = 1000.0f * a / (a + 2 * v * b);
            if (r > 0)
                section.DDVAVG(l) = std::sqrt(r) * v;
        }
    }
    // The editor sees the time-depths before any gap is filled; a cancel leaves DDVALID false.
    if (hooks.timeDepthEditor && !hooks.timeDepthEditor(section))
        return CompositeOutcome::EditorCancelled;
    const float* x = np > 0 ? &section.DDPOS(1) : nullptr;
    if (np > 0) {
        // Only fill modes up to 2 fill gaps; higher modes leave them blank. Time-depths use the
        // refractor extrapolation flag.
        if (params.SurfaceVelocityFill <= 2)
            FillStationGaps(params.SurfaceVelocityFill, params.ExtrapolateSurfaceVelocity, x, &section.DDVEL(1, 1), np);
        if (params.RefractorVelocityFill <= 2)
            for (int c = 2; c <= nl + 1; ++c)
                FillStationGaps(params.RefractorVelocityFill, params.ExtrapolateRefractorVelocity, x,
                                &section.DDVEL(1, c), np);
        if (params.TimeDepthFill <= 2)
            for (int l = 1; l <= nl; ++l)
                FillStationGaps(params.TimeDepthFill, params.ExtrapolateRefractorVelocity, x, &section.DDTD(1, l), np);
    }
    // The averaged record takes the filled values before conversion, so the fallback cells
    // ConvertCompositeDepths writes into it overwrite these.
    averaged.DDTD = section.DDTD;
    averaged.DDVEL = section.DDVEL;
    bool rebuild = false;
    // A range that is not low<high is reset to inverted extremes, so the widening after conversion
    // rebuilds it from all velocity columns.
    if (hooks.velocityRange && !(hooks.velocityRange->low < hooks.velocityRange->high)) {
        hooks.velocityRange->low = 1e20f;
        hooks.velocityRange->high = -1e20f;
        rebuild = true;
    }
    ConvertCompositeDepths(section, averaged);
    ComputeOptimumXY(section, optimum);
    averaged.DDDPTH = section.DDDPTH;
    if (rebuild && np > 0)
        for (int c = 1; c <= nl + 1; ++c)
            WidenMinMax(&section.DDVEL(1, c), np, hooks.velocityRange->low, hooks.velocityRange->high);
    section.DDVALID = true;
    return CompositeOutcome::Built;
}

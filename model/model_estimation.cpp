// MakeLayers, SetLineGeometry, EstimateLayerDepths and BuildLayerGeometry.
#include "model/model_estimation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

#include "model/layer_outline.h"
#include "support/array_stats.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"
#include "support/value_checks.h"

namespace {

// Shown by GiveUpForMemory whenever an allocation fails, a std::bad_alloc is caught, or an outline
// is too large for int indexes.
constexpr char kNoMemory[] = "CANNOT ALLOCATE ARRAYS IN MakeLayers";
constexpr char kNoLine[] = "No picks to estimate a model from";
constexpr char kNoDeepestDepth[] =
    "The deepest layer has depth 0: the layers cannot be scaled to the boreholes";
// Flags use -1 (all bits set) for true, as ResetLayerFlags and BuildLayerGeometry write them.
constexpr std::int32_t kTrue = -1;

// Any value above 1e10 counts as a blank entry; picked times are tested against the same bound at
// the time filter in EstimateLayerDepths.
bool IsBlank(float v)
{
    return v > 1e10f;
}

// The reference surface at x: the level zref, following the surface by the factor f.
float ReferenceAt(const LayeredModel& m, float x, float f, float zref)
{
    // f = 0 gives the flat level zref and f = 1 the surface itself; for example zref 100, surface
    // 120 and f 0.5 give 110.
    return zref + f * (SurfaceAt(m, x) - zref);
}

// The stations' lowest and highest elevations (blanks skipped) and their middle as the
// reference level; all 0 without stations.
void SurfaceExtremes(const LayeredModel& m, ModelEstimationState& state)
{
    // Zeroed first, so that both early returns leave known values in the state.
    state.zmin = state.zmax = state.zref = 0;
    if (m.NTOPO < 1)
        return;
    // lo and hi start inverted, so lo > hi after the call means no elevation widened them.
    float lo = 1e30f;
    float hi = -1e30f;
    WidenMinMax(&m.ZTOPO(1), m.NTOPO, lo, hi);
    if (lo > hi)
        return; // every elevation blank
    state.zmin = lo;
    state.zmax = hi;
    state.zref = (lo + hi) * 0.5f;
}

bool Masked(const SpreadShot& shot, int j)
{
    // Only bit 0 of the mask counts, and a pick beyond the mask's bounds counts as unmasked.
    return shot.LMASK.Contains(j) && (shot.LMASK(j) & 1) != 0;
}

bool AllocateVertexArrays(LayeredModel& m, int outline)
{
    // Column arrays get one row more than the vertex arrays, row 0 holding the surface layer; NBOD
    // 2 with outline 14 gives 28 vertices and 42 columns. The && stops at the first failed
    // allocation, leaving the earlier ones for GiveUpForMemory to free.
    const int vertices = m.NBOD * outline;
    const int columns = (m.NBOD + 1) * outline;
    return m.IPOINT.Allocate(vertices) && m.XVRT.Allocate(vertices) && m.ZVRT.Allocate(vertices) &&
           m.LXFIX.Allocate(vertices) && m.LZFIX.Allocate(vertices) && m.VVRT.Allocate(columns) &&
           m.LVVFIX.Allocate(columns);
}

void GiveUpForMemory(LayeredModel& m)
{
    // Frees every body array and sets NBOD to 0, so a failed build leaves an empty model rather
    // than half-sized arrays.
    ShowInfo(kNoMemory);
    FreeBodyArrays(m);
    m.NBOD = 0;
}

// Depths usable as they stand: one per body, each below the one above.
bool DepthsUsable(const std::vector<float>& depths, int bodies)
{
    // The negated tests also reject NaN; depths {10, 25, 20} fail at the third, which does not lie
    // below the second.
    if (bodies == 0)
        return true;
    if (static_cast<int>(depths.size()) < bodies)
        return false;
    for (int k = 0; k < bodies; ++k)
        if (!(depths[k] > 0) || (k > 0 && !(depths[k] > depths[k - 1])))
            return false;
    return true;
}

std::string NoMatchingPointText(int j, int number, float position)
{
    char line[64];
    std::snprintf(line, sizeof line, "%5d Number %5d at %10.2f", j, number, static_cast<double>(position));
    std::string text = std::string("Cannot find matching point for borehole:") + "\r\n" + line;
    // The text is padded with spaces to at least 92 characters; the snprintf line is cut at 63
    // characters.
    text.resize(std::max<std::size_t>(text.size(), 92), ' ');
    return text;
}

// Scales every boundary to the boreholes' interpolated depth (the deepest one lies at
// it) and, when asked, pins the deepest boundary's nearest point at each borehole.
void FitToBoreholes(const Spread& spread, LayeredModel& m, const std::vector<float>& depths, int nodes,
                    float dx, float f, float zref, bool forceFit)
{
    // Each outline holds the nodes boundary points followed by four closing vertices.
    const int outline = nodes + 4;
    for (int i = 1; i <= m.NBOD * outline; ++i)
        m.LZFIX(i) = 0;
    // Each boundary k is set depths[k-1] * b / deepest below the reference surface, so the deepest
    // lies at the borehole depth b; depths 10 and 30 with b = 60 give 20 and 60. MakeLayers
    // refuses a zero deepest depth before calling.
    const float deepest = depths[static_cast<std::size_t>(m.NBOD) - 1];
    for (int node = 1; node <= nodes; ++node) {
        const float x = m.XVRT(node);
        const float b = InterpLinear(&spread.BHPOS(1), &spread.BHDEPTH(1), spread.NBH, x);
        for (int k = 1; k <= m.NBOD; ++k) {
            const int i = (k - 1) * outline + node;
            m.ZVRT(i) = ReferenceAt(m, x, f, zref) - depths[static_cast<std::size_t>(k) - 1] * b / deepest;
            // Every boundary point is unlocked here, undoing the single-depth locks laid by
            // BuildLayerGeometry.
            m.IPOINT(i) = i;
        }
    }
    if (!forceFit)
        return;
    for (int j = 1; j <= spread.NBH; ++j) {
        int found = 0;
        // Only deepest-boundary points closer than four node spacings to the borehole qualify;
        // found stays 0 when none does.
        float nearest = 4 * dx;
        // The upper bound leaves out the deepest body's four closing vertices.
        for (int i = m.IV1(m.NBOD); i <= m.IV2(m.NBOD) - 4; ++i) {
            const float d = std::fabs(m.XVRT(i) - spread.BHPOS(j));
            if (d < nearest) {
                nearest = d;
                found = i;
            }
        }
        if (found == 0) {
            const int number = spread.NUMBERBH.Contains(j) ? spread.NUMBERBH(j) : 0;
            ShowInfo(NoMatchingPointText(j, number, spread.BHPOS(j)));
            continue;
        }
        // The depth is taken from the surface itself, not from the reference surface used above.
        m.ZVRT(found) = SurfaceAt(m, m.XVRT(found)) - spread.BHDEPTH(j);
        m.LZFIX(found) = 0;
        m.IPOINT(found) = found;
    }
}

// Lowers the whole model by 1.1 times the most the first boundary rises above the
// surface at its boundary points.
void KeepBelowSurface(LayeredModel& m)
{
    // h starts at 0, so the model is only ever lowered. The offset reaches every vertex of every
    // body, closing ones included; h = 2 lowers everything by 2.2.
    float h = 0;
    for (int i = m.IV1(1); i <= m.IV2(1) - 4; ++i)
        h = std::max(h, m.ZVRT(i) - SurfaceAt(m, m.XVRT(i)));
    if (h > 0)
        OffsetWithFloor(&m.ZVRT(1), m.IV2(m.NBOD), -1.1f * h, -1e20f);
}

} // namespace

void SetLineGeometry(Spread& spread, SurveyPlan& plan, int spacingChoice)
{
    // Both ends start inverted; if no shot has a non-blank position, lineStart stays above
    // lineEnd, which MakeLayers reports as no line.
    spread.lineStart = 1e30f;
    spread.lineEnd = -1e30f;
    float& q = plan.GeophoneSpacing; // the smallest mean pick interval of a shot
    // q keeps 1e20 when no shot has two usable positions, and the step filter below then rejects
    // every step. A shot spanning 0..50 with 11 picks gives q = 5.
    q = 1e20f;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        const int n = shot.pickCount;
        if (shot.hidden || n < 1)
            continue;
        float lo = 1e30f;
        float hi = -1e30f;
        WidenMinMax(&shot.OFFSETS(1), n, lo, hi);
        if (lo > hi)
            continue; // no position that is not blank
        spread.lineStart = std::min(spread.lineStart, lo);
        spread.lineEnd = std::max(spread.lineEnd, hi);
        if (n > 1)
            q = std::min(q, (hi - lo) / static_cast<float>(n - 1));
    }

    float smallest = 1e20f;
    float largest = -1e20f;
    std::vector<float> steps;
    std::vector<int> counts;
    // At most ten distinct steps are tallied; later new steps still widen smallest and largest but
    // cannot be the most common one.
    constexpr std::size_t kListed = 10;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& shot = spread.shots(s);
        if (shot.hidden || shot.pickCount < 2)
            continue;
        for (int j = 1; j < shot.pickCount; ++j) {
            if (IsBlank(shot.OFFSETS(j)) || IsBlank(shot.OFFSETS(j + 1)))
                continue;
            const float t = std::fabs(shot.OFFSETS(j + 1) - shot.OFFSETS(j));
            // Steps under a tenth of q are skipped, so repeated or nearly repeated stations do not
            // set the spacing.
            if (t < 0.1f * q)
                continue;
            smallest = std::min(smallest, t);
            largest = std::max(largest, t);
            // Nearly equal steps share one tally, under the value listed first.
            const auto listed =
                std::find_if(steps.begin(), steps.end(), [t](float step) { return NearlyEqual(step, t); });
            if (listed != steps.end())
                ++counts[static_cast<std::size_t>(listed - steps.begin())];
            else if (steps.size() < kListed) {
                steps.push_back(t);
                counts.push_back(1);
            }
        }
    }
    // Without a step the old station spacing stays, although the line's ends were already updated
    // above.
    if (steps.empty())
        return; // no step to go by: the spacing stays
    if (spacingChoice < 0)
        spread.stationSpacing = smallest;
    else if (spacingChoice > 0)
        spread.stationSpacing = largest;
    else {
        // Ties go to the step listed later because of >=; counts {3, 5, 5} choose the third step.
        std::size_t best = 0;
        for (std::size_t i = 1; i < steps.size(); ++i)
            if (counts[i] >= counts[best])
                best = i;
        spread.stationSpacing = steps[best];
    }
}

void EstimateLayerDepths(const Spread& spread, LayeredModel& model, ModelEstimationState& state, int layers)
{
    SurfaceExtremes(model, state);
    const float s = spread.stationSpacing;
    float omax = -1e30f;
    float vmin = 1e30f;
    float vmax = -1e30f;
    for (int k = 1; k <= spread.shotCount; ++k) {
        const SpreadShot& shot = spread.shots(k);
        if (shot.hidden)
            continue;
        for (int j = 1; j <= shot.pickCount; ++j) {
            const float t = shot.TRTIMES(j);
            // The negated bound rejects blank times and NaN; masked picks and blank positions are
            // skipped too.
            if (!(t < 1e10f) || Masked(shot, j) || IsBlank(shot.OFFSETS(j)))
                continue;
            const float o = std::fabs(shot.shotInline - shot.OFFSETS(j));
            omax = std::max(omax, o);
            // Only picks more than two station spacings from the shot and with a time above 1 give
            // an apparent velocity o * 1000 / t; o = 100 and t = 50 give 2000.
            if (o > 2 * s && t > 1.0f) {
                const float v = o * 1000 / t;
                vmin = std::min(vmin, v);
                vmax = std::max(vmax, v);
            }
        }
    }
    // With no usable pick the range falls back to 500..5000.
    if (vmin > vmax) {
        vmin = 500;
        vmax = 5000;
    }
    // The surface velocity is set even when the model has no bodies.
    model.VBKG = vmin;
    const int bodies = model.NBOD;
    if (bodies < 1)
        return; // no boundary to place, and no thickness unit to divide out
    // omax stays at -1e30 when no pick counted; clamping makes c zero instead of negative.
    omax = std::max(omax, 0.0f);
    // For example omax 130, 2 bodies and 3 layers give c = 130 / 6.5 / 6 = 3.33.
    const float c = omax / 6.5f / (static_cast<float>(bodies) * static_cast<float>(layers));
    state.thicknessUnit = c;
    // The reference level is lowered so the first boundary, c below it, lies no higher than a
    // tenth of the relief below the lowest station: zmin 90, zmax 110, c 5 and zref 100 give
    // lowest 88 and zref 93.
    const float lowest = state.zmin - 0.1f * (state.zmax - state.zmin);
    if (state.zref - c > lowest)
        state.zref = lowest + c;
    state.depths.assign(static_cast<std::size_t>(bodies), 0.0f);
    state.velocities.assign(static_cast<std::size_t>(bodies), 0.0f);
    // Velocities rise evenly to vmax at the deepest body; depths follow c * k(k+1)/2, that is c,
    // 3c, 6c, so each layer is c thicker than the one above.
    for (int k = 1; k <= bodies; ++k) {
        state.velocities[static_cast<std::size_t>(k) - 1] =
            vmin + static_cast<float>(k) * (vmax - vmin) / static_cast<float>(bodies);
        state.depths[static_cast<std::size_t>(k) - 1] =
            c * static_cast<float>(k) * static_cast<float>(k + 1) / 2;
    }
}

bool AllocateBodyArrays(LayeredModel& m, int outline)
{
    const int b = m.NBOD;
    // LVFIX runs from 0 so that entry 0 can hold the surface layer.
    return m.LAYER.Allocate(b) && m.VBOD.Allocate(b) && m.IV1.Allocate(b) && m.IV2.Allocate(b) &&
           m.ILEVL.Allocate(b) && m.INCLBD.Allocate(b) && m.LVFIX.AllocateBounds({FBounds{0, b}}) &&
           AllocateVertexArrays(m, outline);
}

void ResetLayerFlags(LayeredModel& m, int outline)
{
    // Outlines lie back to back: with outline 14, body 2 spans vertices 15..28.
    for (int i = 1; i <= m.NBOD * outline; ++i) {
        m.LXFIX(i) = 0;
        m.LZFIX(i) = 0;
        m.IPOINT(i) = i;
    }
    for (int k = 0; k <= m.NBOD; ++k)
        m.LVFIX(k) = kTrue;
    for (int k = 1; k <= m.NBOD; ++k) {
        m.LAYER(k) = kTrue;
        m.IV1(k) = (k - 1) * outline + 1;
        m.IV2(k) = k * outline;
    }
    for (int i = 1; i <= (m.NBOD + 1) * outline; ++i)
        m.LVVFIX(i) = 0;
}

void FillColumnVelocities(LayeredModel& m, int nodes)
{
    const int outline = nodes + 4;
    // Row r starts at r * outline, row 0 taking VBKG; only the first nodes + 1 entries of each row
    // are written and the last three are left as they are.
    for (int r = 0; r <= m.NBOD; ++r)
        for (int j = 1; j <= nodes + 1; ++j)
            m.VVRT(r * outline + j) = r == 0 ? m.VBKG : m.VBOD(r);
}

void BuildLayerGeometry(LayeredModel& model, const std::vector<float>& depths, int nodes, float factor,
                        float zref, bool singleDepth)
{
    const float f = std::clamp(factor, 0.0f, 1.0f);
    const int outline = nodes + 4;
    const int bodies = model.NBOD;
    // The reset must come first: it unlocks every vertex, and the single-depth branch below then
    // locks nodes 2..N onto node 1 of each boundary.
    ResetLayerFlags(model, outline);
    for (int k = 1; k <= bodies; ++k) {
        const int first = (k - 1) * outline + 1;
        for (int node = 1; node <= nodes; ++node) {
            const int h = first + node - 1;
            model.ZVRT(h) =
                ReferenceAt(model, model.XVRT(h), f, zref) - depths[static_cast<std::size_t>(k) - 1];
            // With one depth parameter only node 1 of a boundary is flagged and the other nodes
            // follow it through IPOINT; otherwise every boundary point is flagged.
            if (!singleDepth)
                model.LZFIX(h) = kTrue;
            else if (node == 1)
                model.LZFIX(h) = kTrue;
            else
                model.IPOINT(h) = first;
        }
        // Adds the outline's closing vertices after its last boundary point.
        CloseOutline(model.XVRT, model.ZVRT, first + nodes - 1, nodes);
    }
}

void MakeLayers(Spread& spread, LayeredModel& model, ModelEstimationRequest& request, int& status,
                ModelEstimationState& state, SurveyPlan& plan, const ModelEstimationServices& services)
{
    float& f = request.topographyFactor;
    // Clamped in place, so the caller keeps the value actually used.
    f = std::clamp(f, 0.0f, 1.0f);
    SurfaceExtremes(model, state);
    SetLineGeometry(spread, plan, request.spacingChoice);

    const double xs = spread.lineStart;
    const double xe = spread.lineEnd;
    const double s = spread.stationSpacing;
    const double perNode = std::max(request.geophonesPerNode, 1);
    // Without picks (or a spacing) the line has no extent to lay nodes over.
    if (!(xs <= xe) || !(s > 0) || !(s < 1e10)) {
        ShowInfo(kNoLine);
        return;
    }
    double dx = perNode * s;
    // For example xs 0, xe 100, spacing 5 and two geophones per node give dx 10 and 11 nodes.
    double nodeCount = std::round((xe - xs) / dx) + 1;
    bool singleDepth = request.useBoreholes;
    // A single node over sloping topography switches to one depth parameter at half the node
    // density; with xs = xe the count rounds to 0 and is raised to 1 below.
    if (nodeCount <= 1 && f > 0) {
        singleDepth = true;
        dx = 2 * s;
        nodeCount = std::round((xe - xs) / dx);
    }
    nodeCount = std::max(nodeCount, 1.0);
    // The layer count includes the surface layer, hence one body fewer; a remake keeps NBOD.
    if (request.layers >= 1)
        model.NBOD = request.layers - 1;
    // An outline or a layer count too large to index is a lack of memory.
    if (nodeCount + 4 > INT_MAX / (static_cast<double>(model.NBOD) + 1)) {
        GiveUpForMemory(model);
        return;
    }
    const int nodes = static_cast<int>(nodeCount);
    const int outline = nodes + 4;
    state.nodes = nodes;
    state.singleDepth = singleDepth;

    try {
        if (request.layers <= 0) {
            // Remaking: each body's mean depth below the reference surface, then room for
            // the new outlines.
            state.depths.assign(static_cast<std::size_t>(model.NBOD), 0.0f);
            // Mean depths are taken before the vertex arrays are freed below; outline - 4 boundary
            // points are averaged, and an outline without any gives 0.
            for (int k = 1; k <= model.NBOD; ++k) {
                const int points = model.IV2(k) - 3 - model.IV1(k);
                double sum = 0;
                for (int i = model.IV1(k); i <= model.IV2(k) - 4; ++i)
                    sum += ReferenceAt(model, model.XVRT(i), f, state.zref) - model.ZVRT(i);
                state.depths[static_cast<std::size_t>(k) - 1] =
                    points > 0 ? static_cast<float>(sum / points) : 0.0f;
            }
            // Only vertex and column arrays are remade; VBOD and the other body arrays stay, and
            // ResetLayerFlags rewrites IV1 and IV2 for the new outline.
            model.IPOINT.Free();
            model.XVRT.Free();
            model.ZVRT.Free();
            model.VVRT.Free();
            model.LXFIX.Free();
            model.LZFIX.Free();
            model.LVVFIX.Free();
            if (!AllocateVertexArrays(model, outline)) {
                GiveUpForMemory(model);
                return;
            }
        } else {
            const int bodies = model.NBOD;
            // A fresh estimate offers its own velocities; otherwise the model's are offered.
            if (request.reestimate || !DepthsUsable(state.depths, bodies))
                EstimateLayerDepths(spread, model, state, request.layers);
            // Sized to the body count whether or not an estimate ran, since the dialog expects
            // `bodies` entries.
            state.depths.resize(static_cast<std::size_t>(bodies), 0.0f);
            state.velocities.resize(static_cast<std::size_t>(bodies), 0.0f);
            // The model's velocities are offered only as far as VBOD's bounds reach.
            if (!request.reestimate && model.VBOD.Allocated())
                for (int k = 1; k <= bodies && model.VBOD.Contains(k); ++k)
                    state.velocities[static_cast<std::size_t>(k) - 1] = model.VBOD(k);
            services.EditRefractionLayers(model.VBKG, state.velocities, state.depths, bodies, status);
            // The body arrays are freed after the dialog in both cases, so Cancel leaves a model
            // without bodies.
            FreeBodyArrays(model);
            if (status == -1) {
                model.NBOD = 0;
                return;
            }
            if (!AllocateBodyArrays(model, outline)) {
                GiveUpForMemory(model);
                return;
            }
            // The edited depths stay in state.depths and place the boundaries in
            // BuildLayerGeometry.
            for (int k = 1; k <= bodies; ++k)
                model.VBOD(k) = state.velocities[static_cast<std::size_t>(k) - 1];
        }
    } catch (const std::bad_alloc&) {
        GiveUpForMemory(model);
        return;
    }

    // Needs VBOD set first; boundary x positions are the same for every body.
    FillColumnVelocities(model, nodes);
    for (int k = 1; k <= model.NBOD; ++k)
        for (int node = 1; node <= nodes; ++node)
            model.XVRT((k - 1) * outline + node) = static_cast<float>(xs + (node - 1) * dx);
    BuildLayerGeometry(model, state.depths, nodes, f, state.zref, singleDepth);

    if (request.useBoreholes && model.NBOD >= 1 && spread.NBH >= 1) {
        // A zero deepest depth would divide by zero in FitToBoreholes.
        if (state.depths[static_cast<std::size_t>(model.NBOD) - 1] == 0) {
            ShowInfo(kNoDeepestDepth);
            FreeBodyArrays(model);
            model.NBOD = 0;
            return;
        }
        FitToBoreholes(spread, model, state.depths, nodes, static_cast<float>(dx), f, state.zref,
                       request.forceFit);
    }
    // Runs last, after any borehole fit, so fitted boundaries are lowered too.
    if (model.NBOD >= 1)
        KeepBelowSurface(model);
}

void FreeBodyArrays(LayeredModel& m)
{
    m.LAYER.Free();
    m.VBOD.Free();
    m.IV1.Free();
    m.IV2.Free();
    m.ILEVL.Free();
    m.INCLBD.Free();
    m.LVFIX.Free();
    m.IPOINT.Free();
    m.XVRT.Free();
    m.ZVRT.Free();
    m.LXFIX.Free();
    m.LZFIX.Free();
    m.VVRT.Free();
    m.LVVFIX.Free();
}

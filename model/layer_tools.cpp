// ADDLAYER, SPLLAYER, DeleteLayer and ResampleLayers.
#include "model/layer_tools.h"

#include <algorithm>
#include <vector>

#include "model/geometry_queries.h"
#include "model/layer_outline.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"

namespace {

constexpr char kNoLayers[] = "Model contains no layers";
constexpr char kNoMemory[] = "UNABLE TO ALLOCATE ARRAYS";
constexpr char kNoMemoryToAdd[] = "CANNOT ALLOCATE ARRAYS IN ADDLAYER";
constexpr char kNoMemoryToSplit[] = "Cannot allocate arrays in SPLLAYER";
constexpr std::int32_t kTrue = -1;

// Moves elements from+by..to of a down by `by` places; the vacated places at the end
// become 0.
template <typename T> void ShiftDown(FArray<T>& a, int from, int to, int by)
{
    for (int i = from; i + by <= to; ++i)
        a(i) = a(i + by);
    for (int i = std::max(from, to - by + 1); i <= to; ++i)
        a(i) = T{};
}

void RefreshLevels(LayeredModel& m)
{
    bool changed = false;
    SetBodyLevels(m, changed);
}

// The proposed thickness of a new deepest layer: 1.5 times the gap between the first
// boundary points of the two deepest bodies, or of the surface and the only body.
float ProposedThickness(const LayeredModel& m)
{
    const float deepest = m.ZVRT(m.IV1(m.NBOD));
    if (m.NBOD >= 2)
        return 1.5f * (m.ZVRT(m.IV1(m.NBOD - 1)) - deepest);
    return 1.5f * (SurfaceAt(m, m.XVRT(m.IV1(1))) - deepest);
}

// The model's arrays with one more body, made before anything is changed.
struct GrownModel {
    FArray<float> x, z, velocities, columns;
    FArray<std::int32_t> xFree, zFree, locks, first, last, levels, enclosing, layer, velocityFree,
        columnsFree;

    bool Allocate(int bodies, int outline)
    {
        const int vertices = bodies * outline;
        const int columnCount = (bodies + 1) * outline;
        return x.Allocate(vertices) && z.Allocate(vertices) && xFree.Allocate(vertices) &&
               zFree.Allocate(vertices) && locks.Allocate(vertices) && velocities.Allocate(bodies) &&
               first.Allocate(bodies) && last.Allocate(bodies) && levels.Allocate(bodies) &&
               enclosing.Allocate(bodies) && layer.Allocate(bodies) &&
               velocityFree.AllocateBounds({FBounds{0, bodies}}) && columns.Allocate(columnCount) &&
               columnsFree.Allocate(columnCount);
    }
};

// Inserts a body at pos (1..NBOD+1) with the boundary elevations given at body 1's
// positions, its velocity, its flags from body 1 and a row of column velocities; the
// bodies from pos on move up one place with their boundaries lowered by `lower`, and
// every outline from pos on gets fresh closing vertices. Every lock is released and the
// levels are recomputed. Everything is built aside: false (model unchanged) when the
// memory cannot be had.
bool InsertBody(LayeredModel& m, int pos, const std::vector<float>& boundary, float velocity, float lower)
{
    const int bodies = m.NBOD;
    const int outline = m.IV2(1);
    const int points = outline - 4;
    const int start = (pos - 1) * outline + 1; // the new outline's first vertex
    GrownModel g;
    if (!g.Allocate(bodies + 1, outline))
        return false;
    for (int i = 1; i <= bodies * outline; ++i) {
        const bool below = i >= start;
        const int to = below ? i + outline : i;
        g.x(to) = m.XVRT(i);
        g.z(to) = below ? m.ZVRT(i) - lower : m.ZVRT(i);
        g.xFree(to) = m.LXFIX(i);
        g.zFree(to) = m.LZFIX(i);
    }
    for (int j = 0; j < points; ++j) {
        g.x(start + j) = m.XVRT(1 + j);
        g.z(start + j) = boundary[static_cast<std::size_t>(j)];
    }
    for (int j = 0; j < outline; ++j) {
        g.xFree(start + j) = m.LXFIX(1 + j);
        g.zFree(start + j) = m.LZFIX(1 + j);
    }
    // Closing vertices are rebuilt, never shifted: -1e10 less a thickness is -1e10 in
    // single precision only for small thicknesses.
    for (int k = pos; k <= bodies + 1; ++k)
        CloseOutline(g.x, g.z, (k - 1) * outline + points, points);
    for (int i = 1; i <= (bodies + 1) * outline; ++i)
        g.locks(i) = i;
    g.velocityFree(0) = m.LVFIX(0);
    for (int k = 1; k <= bodies + 1; ++k) {
        const int from = k < pos ? k : k - 1;
        const bool added = k == pos;
        g.first(k) = (k - 1) * outline + 1;
        g.last(k) = k * outline;
        g.velocities(k) = added ? velocity : m.VBOD(from);
        g.velocityFree(k) = added ? kTrue : m.LVFIX(from);
        g.layer(k) = added ? kTrue : m.LAYER(from);
    }
    // Column velocities keep step: the new layer's row holds its velocity.
    for (int r = 0; r <= bodies + 1; ++r) {
        const int from = r < pos ? r : r - 1;
        for (int j = 1; j <= outline; ++j) {
            const int at = r * outline + j;
            const int old = from * outline + j;
            if (r == pos) {
                g.columns(at) = j <= points + 1 ? velocity : 0.0f;
            } else if (m.VVRT.Contains(old) && m.LVVFIX.Contains(old)) {
                g.columns(at) = m.VVRT(old);
                g.columnsFree(at) = m.LVVFIX(old);
            }
        }
    }

    m.XVRT = std::move(g.x);
    m.ZVRT = std::move(g.z);
    m.LXFIX = std::move(g.xFree);
    m.LZFIX = std::move(g.zFree);
    m.IPOINT = std::move(g.locks);
    m.VBOD = std::move(g.velocities);
    m.LVFIX = std::move(g.velocityFree);
    m.LAYER = std::move(g.layer);
    m.IV1 = std::move(g.first);
    m.IV2 = std::move(g.last);
    m.ILEVL = std::move(g.levels);
    m.INCLBD = std::move(g.enclosing);
    m.VVRT = std::move(g.columns);
    m.LVVFIX = std::move(g.columnsFree);
    m.NBOD = bodies + 1;
    RefreshLevels(m);
    return true;
}

} // namespace

void ADDLAYER(LayeredModel& m, LayerToolState& state, const LayerPrompts& prompts)
{
    if (m.NBOD < 1) {
        ShowInfo(kNoLayers);
        return;
    }
    const int bodies = m.NBOD;
    float velocity = 1.25f * m.VBOD(bodies);
    float thickness = ProposedThickness(m);
    prompts.askAddLayer(state.addPosition, bodies + 1, velocity, thickness);
    const int pos = state.addPosition;
    if (pos < 1 || pos > bodies + 1)
        return;
    // The boundary of the body now at pos (its deeper neighbours are lowered), or the
    // deepest one lowered by the thickness.
    const bool deepest = pos > bodies;
    const int from = m.IV1(deepest ? bodies : pos);
    std::vector<float> boundary(static_cast<std::size_t>(m.IV2(1) - 4));
    for (std::size_t j = 0; j < boundary.size(); ++j)
        boundary[j] = m.ZVRT(from + static_cast<int>(j)) - (deepest ? thickness : 0.0f);
    if (!InsertBody(m, pos, boundary, velocity, deepest ? 0.0f : thickness)) {
        ShowInfo(kNoMemoryToAdd);
        state.addPosition = 0;
    }
}

void SPLLAYER(LayeredModel& m, int layer, LayerToolState& state, const LayerPrompts& prompts)
{
    if (m.NBOD < 1) {
        ShowInfo(kNoLayers);
        return;
    }
    if (layer >= 1 && layer <= m.NBOD) {
        state.splitLayer = layer;
    } else {
        bool cancelled = false;
        prompts.askSplitLayer(state.splitLayer, m.NBOD, cancelled);
        if (cancelled)
            state.splitLayer = 0;
    }
    const int L = state.splitLayer;
    if (L < 1 || L > m.NBOD)
        return;
    // Midway between boundary L and the one above it (or the surface), at the boundary
    // points only: the closing vertices are made afresh, far below everything.
    const int points = m.IV2(1) - 4;
    std::vector<float> boundary(static_cast<std::size_t>(points));
    for (int j = 0; j < points; ++j) {
        const float x = m.XVRT(1 + j);
        const float above = L == 1 ? SurfaceAt(m, x) : m.ZVRT(m.IV1(L - 1) + j);
        boundary[static_cast<std::size_t>(j)] = 0.5f * (above + m.ZVRT(m.IV1(L) + j));
    }
    const float velocity = 0.5f * ((L == 1 ? m.VBKG : m.VBOD(L - 1)) + m.VBOD(L));
    if (!InsertBody(m, L, boundary, velocity, 0.0f)) {
        ShowInfo(kNoMemoryToSplit);
        state.splitLayer = 0;
    }
}

void DeleteLayer(LayeredModel& m, int layer, LayerToolState& state, const LayerPrompts& prompts)
{
    if (m.NBOD < 1) {
        ShowInfo(kNoLayers);
        return;
    }
    if (layer >= 1 && layer <= m.NBOD) {
        state.deleteLayer = layer;
    } else {
        if (state.deleteLayer < 1 || state.deleteLayer > m.NBOD)
            state.deleteLayer = m.NBOD;
        prompts.askDeleteLayer(state.deleteLayer, m.NBOD);
    }
    const int L = state.deleteLayer;
    if (L < 1 || L > m.NBOD)
        return;

    const int bodies = m.NBOD;
    const int outline = m.IV2(1);
    if (L < bodies) {
        const int first = m.IV1(L);
        const int removed = m.IV2(L) - first + 1;
        const int last = m.IV2(bodies);
        ShiftDown(m.XVRT, first, last, removed);
        ShiftDown(m.ZVRT, first, last, removed);
        ShiftDown(m.LXFIX, first, last, removed);
        ShiftDown(m.LZFIX, first, last, removed);
        ShiftDown(m.VBOD, L, bodies, 1);
        ShiftDown(m.IV1, L, bodies, 1);
        ShiftDown(m.IV2, L, bodies, 1);
        ShiftDown(m.LAYER, L, bodies, 1);
        ShiftDown(m.LVFIX, L, bodies, 1);
        // The column velocities keep step with their layers: row L goes with body L.
        const int columnsEnd = (bodies + 1) * outline;
        if (m.VVRT.Extent() >= columnsEnd && m.LVVFIX.Extent() >= columnsEnd) {
            ShiftDown(m.VVRT, L * outline + 1, columnsEnd, outline);
            ShiftDown(m.LVVFIX, L * outline + 1, columnsEnd, outline);
        }
        m.NBOD = bodies - 1;
        for (int k = L; k <= m.NBOD; ++k) {
            m.IV1(k) -= removed;
            m.IV2(k) -= removed;
        }
        for (int i = 1; i <= m.IV2(m.NBOD); ++i)
            m.IPOINT(i) = i;
    } else {
        m.NBOD = bodies - 1;
        // A lock onto a vertex of the deleted body would point past the model.
        const int last = m.NBOD > 0 ? m.IV2(m.NBOD) : 0;
        for (int i = 1; i <= last; ++i)
            if (m.IPOINT(i) > last)
                m.IPOINT(i) = i;
    }
    RefreshLevels(m);
}

void ResampleLayers(LayeredModel& m, const LayerPrompts& prompts)
{
    if (m.NBOD < 1) {
        ShowInfo(kNoLayers);
        return;
    }
    const int oldPoints = m.IV2(1) - m.IV1(1) - 3;
    int n = oldPoints;
    prompts.askResampleLayers(n);
    if (n <= 1 || n == oldPoints)
        return;

    const int bodies = m.NBOD;
    const int outline = n + 4;
    const float x0 = m.XVRT(1);
    const float dx = (m.XVRT(m.IV2(1) - 4) - x0) / static_cast<float>(n - 1);
    // Everything is built aside first: a lack of memory leaves the model as it was.
    FArray<float> x, z, columns;
    FArray<std::int32_t> xFree, zFree, locks, columnsFree;
    const int vertices = bodies * outline;
    const int columnCount = (bodies + 1) * outline;
    if (!(x.Allocate(vertices) && z.Allocate(vertices) && xFree.Allocate(vertices) &&
          zFree.Allocate(vertices) && locks.Allocate(vertices) && columns.Allocate(columnCount) &&
          columnsFree.Allocate(columnCount))) {
        ShowInfo(kNoMemory);
        return;
    }
    int i = 0;
    for (int k = 1; k <= bodies; ++k) {
        const int oldFirst = m.IV1(k);
        float position = x0;
        for (int p = 1; p <= n; ++p) {
            ++i;
            x(i) = position;
            z(i) = InterpLinear(&m.XVRT(oldFirst), &m.ZVRT(oldFirst), oldPoints, position);
            zFree(i) = kTrue;
            position += dx;
        }
        CloseOutline(x, z, i, n);
        i += 4;
    }
    for (int v = 1; v <= vertices; ++v)
        locks(v) = v;
    // The column velocities follow the new outline length, each row its layer's velocity.
    for (int r = 0; r <= bodies; ++r)
        for (int j = 1; j <= n + 1; ++j)
            columns(r * outline + j) = r == 0 ? m.VBKG : m.VBOD(r);

    m.XVRT = std::move(x);
    m.ZVRT = std::move(z);
    m.LXFIX = std::move(xFree);
    m.LZFIX = std::move(zFree);
    m.IPOINT = std::move(locks);
    m.VVRT = std::move(columns);
    m.LVVFIX = std::move(columnsFree);
    for (int k = 1; k <= bodies; ++k) {
        m.IV2(k) = k * outline;
        m.IV1(k) = m.IV2(k) - n - 3;
    }
    RefreshLevels(m);
}

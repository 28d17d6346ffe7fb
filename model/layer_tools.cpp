// ADDLAYER, DeleteLayer and ResampleLayers.
#include "model/layer_tools.h"

#include <algorithm>

#include "model/geometry_queries.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"

namespace {

constexpr char kNoLayers[] = "Model contains no layers";
constexpr char kNoMemory[] = "UNABLE TO ALLOCATE ARRAYS";
constexpr char kNoMemoryToAdd[] = "CANNOT ALLOCATE ARRAYS IN ADDLAYER";
constexpr std::int32_t kTrue = -1;
constexpr float kFar = 1e10f;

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

// The four closing vertices after boundary point `last` of an outline of n points.
void CloseOutline(FArray<float>& x, FArray<float>& z, int last, int n)
{
    const float closeX[] = {kFar, kFar, -kFar, -kFar};
    const float closeZ[] = {z(last), -kFar, -kFar, z(last - n + 1)};
    for (int c = 0; c < 4; ++c) {
        x(last + 1 + c) = closeX[c];
        z(last + 1 + c) = closeZ[c];
    }
}

// The proposed thickness of a new deepest layer: 1.5 times the gap between the first
// boundary points of the two deepest bodies, or of the surface and the only body.
float ProposedThickness(const LayeredModel& m)
{
    const float deepest = m.ZVRT(m.IV1(m.NBOD));
    if (m.NBOD >= 2)
        return 1.5f * (m.ZVRT(m.IV1(m.NBOD - 1)) - deepest);
    const float surface =
        m.NTOPO >= 1 ? InterpLinear(&m.XTOPO(1), &m.ZTOPO(1), m.NTOPO, m.XVRT(m.IV1(1))) : 0.0f;
    return 1.5f * (surface - deepest);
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

    const int outline = m.IV2(1);
    const int points = outline - 4;
    const int start = (pos - 1) * outline + 1; // the new outline's first vertex
    GrownModel g;
    if (!g.Allocate(bodies + 1, outline)) {
        ShowInfo(kNoMemoryToAdd);
        state.addPosition = 0;
        return;
    }
    // Bodies before pos keep their vertices; the others move up by one outline and their
    // boundaries down by the thickness (when the new body is not the deepest).
    for (int i = 1; i <= bodies * outline; ++i) {
        const bool below = i >= start;
        const int to = below ? i + outline : i;
        g.x(to) = m.XVRT(i);
        g.z(to) = below ? m.ZVRT(i) - thickness : m.ZVRT(i);
        g.xFree(to) = m.LXFIX(i);
        g.zFree(to) = m.LZFIX(i);
    }
    // The new outline: body 1's positions and flags, the boundary of the body that was at
    // pos, or the deepest lowered by the thickness.
    const int source = pos <= bodies ? start : start - outline;
    for (int j = 0; j < points; ++j) {
        g.x(start + j) = m.XVRT(1 + j);
        g.z(start + j) = pos <= bodies ? m.ZVRT(source + j) : m.ZVRT(source + j) - thickness;
    }
    for (int j = 0; j < outline; ++j) {
        g.xFree(start + j) = m.LXFIX(1 + j);
        g.zFree(start + j) = m.LZFIX(1 + j);
    }
    // Closing vertices are rebuilt, never lowered: -1e10 less a thickness is -1e10 in
    // single precision only for small thicknesses.
    for (int k = 1; k <= bodies + 1; ++k)
        if (k >= pos)
            CloseOutline(g.x, g.z, (k - 1) * outline + points, points);
    for (int i = 1; i <= (bodies + 1) * outline; ++i)
        g.locks(i) = i;
    g.velocityFree(0) = m.LVFIX(0);
    for (int k = 1; k <= bodies + 1; ++k) {
        const int from = k < pos ? k : k - 1;
        g.first(k) = (k - 1) * outline + 1;
        g.last(k) = k * outline;
        const bool added = k == pos;
        g.velocities(k) = added ? velocity : m.VBOD(from);
        g.velocityFree(k) = added ? kTrue : m.LVFIX(from);
        g.layer(k) = added ? kTrue : m.LAYER(from);
    }
    // Column velocities keep step: the new layer's row holds its velocity.
    for (int r = 0; r <= bodies + 1; ++r) {
        const int from = r < pos ? r : r - 1;
        for (int j = 1; j <= outline; ++j) {
            const int at = r * outline + j;
            if (r == pos) {
                g.columns(at) = j <= points + 1 ? velocity : 0.0f;
            } else if (m.VVRT.Contains(from * outline + j) && m.LVVFIX.Contains(from * outline + j)) {
                g.columns(at) = m.VVRT(from * outline + j);
                g.columnsFree(at) = m.LVVFIX(from * outline + j);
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

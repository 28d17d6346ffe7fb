// DeleteLayer and ResampleLayers.
#include "model/layer_tools.h"

#include <algorithm>

#include "model/geometry_queries.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"

namespace {

constexpr char kNoLayers[] = "Model contains no layers";
constexpr char kNoMemory[] = "UNABLE TO ALLOCATE ARRAYS";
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

} // namespace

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

// PARHND, ParameterVertex, ApplyParameters and MoveVertexParameter.
#include "model/inversion_parameters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/geometry_queries.h"
#include "model/vertex_crossing.h"
#include "support/message_boxes.h"

namespace {

// Starting spacing, kept when no shot gives a positive one.
constexpr float kBlank = 1e20f;
constexpr float kVertexStep = 0.05f;   // of the trace spacing, for x and z
constexpr float kVertexLimit = 1.0f;   // of the trace spacing
constexpr float kVelocityStep = 0.05f; // of the velocity
constexpr float kColumnLimit = 150.0f; // per move of a column velocity
constexpr float kBodyLimit = 1500.0f;  // per move of a body velocity
constexpr int kMoveTries = 8;          // d, d/2, ..., d/128

constexpr char kLockedFree[] = " LOCKED VERTICES MUST NOT BE FREE.";
constexpr char kLockedFreeWalk[] = "LOCKED VERTICES MUST NOT BE FREE!!";
constexpr char kIllegalLock[] = " WARNING!!  VERTEX IS LOCKED TO AN ILLEGAL VALUE.";
constexpr char kTooMany[] = "TOO MANY PARAMETERS IN PARHND";
constexpr char kTooManyWalk[] = "TOO MANY PARAMETERS";

enum Kind { kX = 0, kZ = 1, kColumn = 2 };

// Only bit 0 counts, so a flag of 2 reads as false.
bool True(std::int32_t flag)
{
    return (flag & 1) != 0;
}

// The last vertex number, taken from the end of body NBOD's outline; 0 without bodies.
int VertexCount(const LayeredModel& m)
{
    return m.NBOD > 0 ? m.IV2(m.NBOD) : 0;
}

// Column velocities exist only for vertices that both LVVFIX and VVRT have an entry for.
bool HasColumn(const LayeredModel& m, int i)
{
    return m.LVVFIX.Contains(i) && m.VVRT.Contains(i);
}

// Whether the value of the given kind of vertex i is free.
bool Free(const LayeredModel& m, int i, int kind)
{
    switch (kind) {
    case kX:
        return True(m.LXFIX(i));
    case kZ:
        return True(m.LZFIX(i));
    default:
        return HasColumn(m, i) && True(m.LVVFIX(i));
    }
}

// Returns a reference into the model, so adding to it moves the vertex or changes its velocity.
float& Value(LayeredModel& m, int i, int kind)
{
    switch (kind) {
    case kX:
        return m.XVRT(i);
    case kZ:
        return m.ZVRT(i);
    default:
        return m.VVRT(i);
    }
}

float& BodyVelocity(LayeredModel& m, int k)
{
    return k == 0 ? m.VBKG : m.VBOD(k);
}

// A vertex locked to another one may not move on its own: its x and z flags are cleared
// with a message.
void UnfreeLockedVertex(LayeredModel& m, int i, const char* message)
{
    // IPOINT(i) == i means i is locked to no other vertex.
    if (m.IPOINT(i) == i)
        return;
    if (True(m.LXFIX(i)) || True(m.LZFIX(i))) {
        ShowInfo(message);
        m.LXFIX(i) = 0;
        m.LZFIX(i) = 0;
    }
}

} // namespace

// Counts in PARHND's order and by the same flags, so the result serves as the capacity; PARHND may
// clear flags of locked vertices, so M can come out lower.
int CountFreeParameters(const LayeredModel& m)
{
    if (m.NBOD < 1)
        return 0;
    int c = 0;
    const int nv = VertexCount(m);
    for (int i = 1; i <= nv; ++i)
        for (int kind : {kX, kZ, kColumn})
            c += Free(m, i, kind) ? 1 : 0;
    for (int k = 0; k <= m.NBOD; ++k)
        c += True(m.LVFIX(k)) ? 1 : 0;
    return c;
}

bool AllocateParameters(InversionParameters& p, int capacity)
{
    p.C = capacity;
    p.M = 0;
    // The three allocations short-circuit: once one fails, the later arrays stay unallocated.
    return p.P.Allocate(capacity) && p.D.Allocate(capacity) && p.L.Allocate(capacity);
}

float TraceSpacing(const Spread& survey)
{
    float s = kBlank;
    for (int k = 1; k <= survey.shotCount; ++k) {
        const SpreadShot& shot = survey.shots(k);
        const int n = shot.pickCount;
        if (n < 2)
            continue;
        // Example: positions 0 and 100 with 11 picks give 10.
        const float q = std::abs(shot.OFFSETS(n) - shot.OFFSETS(1)) / static_cast<float>(n - 1);
        // A shot whose ends share a position says nothing about the spacing; taken as it
        // stands it would freeze every vertex with a zero step.
        if (q > 0)
            s = std::min(s, q);
    }
    return s;
}

void PARHND(LayeredModel& m, const Spread& survey, InversionParameters& p)
{
    p.spacing = TraceSpacing(survey);
    const float s = p.spacing;
    p.M = 0;
    const int nv = VertexCount(m);
    // M is raised before the check, so a full vector leaves M at C + 1 for overflow to set back to
    // C.
    auto pack = [&](float value, float step, float limit) {
        if (++p.M > p.C)
            return false;
        p.P(p.M) = value;
        p.D(p.M) = step;
        p.L(p.M) = limit;
        return true;
    };
    auto overflow = [&] {
        ShowInfo(kTooMany);
        p.M = p.C;
    };
    for (int i = 1; i <= nv; ++i) {
        // Repaired before the flags are read, so a locked vertex packs no x or z.
        UnfreeLockedVertex(m, i, kLockedFree);
        if (m.IPOINT(i) < 1) {
            ShowInfo(kIllegalLock);
            m.IPOINT(i) = i;
        }
        for (int kind : {kX, kZ, kColumn}) {
            if (!Free(m, i, kind))
                continue;
            const float value = Value(m, i, kind);
            // Example: s = 10 gives a vertex step of 0.5 and a limit of 10; a velocity of 2000
            // gives a step of 100 and a limit of 150.
            const bool packed = kind == kColumn ? pack(value, kVelocityStep * value, kColumnLimit)
                                                : pack(value, kVertexStep * s, kVertexLimit * s);
            if (!packed)
                return overflow();
        }
    }
    // Body velocities follow all vertex parameters, body 0 being the background VBKG.
    for (int k = 0; k <= m.NBOD; ++k) {
        if (!True(m.LVFIX(k)))
            continue;
        const float value = BodyVelocity(m, k);
        if (!pack(value, kVelocityStep * value, kBodyLimit))
            return overflow();
    }
}

// Counts in PARHND's vertex order but not through the body velocities, so a j past the vertex
// parameters leaves j and body 0.
void ParameterVertex(LayeredModel& m, float& x, float& z, int& j, int& body, const InversionParameters& p)
{
    const int wanted = j;
    j = 0;
    body = 0;
    const int nv = VertexCount(m);
    int counter = 0;
    for (int i = 1; i <= nv; ++i) {
        UnfreeLockedVertex(m, i, kLockedFreeWalk);
        for (int kind : {kX, kZ, kColumn}) {
            if (!Free(m, i, kind))
                continue;
            if (++counter > p.C) {
                ShowInfo(kTooManyWalk);
                return;
            }
            if (counter != wanted)
                continue;
            x = m.XVRT(i);
            z = m.ZVRT(i);
            // x and z are already set when this returns.
            for (int u = 1; u <= nv; ++u)
                if (u != i && m.IPOINT(u) == i)
                    return; // a master vertex: j and body stay 0
            j = i;
            int position = 0;
            VertexBody(m, i, position, body);
            return;
        }
    }
}

void MoveVertexParameter(LayeredModel& m, float target, float limit, int v, int kind)
{
    float& value = Value(m, v, kind);
    float d = target - value;
    // A solve that broke down can ask for an infinite or undefined move; taking it would
    // leave a value that no later move could bring back.
    if (d == 0 || !std::isfinite(d))
        return;
    // Example: value 10, target 12 and limit 1 give a move of 1.
    d = std::clamp(d, -limit, limit);
    if (kind == kColumn) {
        value += d;
        return;
    }
    // v and the vertices locked to it move together.
    std::vector<int> moving{v};
    const int nv = VertexCount(m);
    // Only vertices whose IPOINT is v itself move along, and each receives the same d.
    for (int u = 1; u <= nv; ++u)
        if (u != v && m.IPOINT(u) == v)
            moving.push_back(u);
    // Tries d, d/2, …, d/128; a crossing undoes the try, and after eight failures the value is
    // left where it was.
    for (int attempt = 0; attempt < kMoveTries; ++attempt) {
        for (int u : moving)
            Value(m, u, kind) += d;
        bool crossing = false;
        // The call stands first so that each moving vertex is checked even after one has already
        // crossed.
        for (int u : moving)
            crossing = CheckVertexCrossing(m, u, 0) || crossing;
        if (!crossing)
            return;
        for (int u : moving)
            Value(m, u, kind) -= d;
        d *= 0.5f;
    }
}

// Walks the free flags in PARHND's order, so counter matches the packed index; the bound is C
// rather than M.
void ApplyParameters(LayeredModel& m, const InversionParameters& p)
{
    int counter = 0;
    const int nv = VertexCount(m);
    auto next = [&] {
        if (++counter > p.C) {
            ShowInfo(kTooMany);
            counter = p.C;
            return false;
        }
        return true;
    };
    bool stopped = false;
    for (int i = 1; i <= nv && !stopped; ++i) {
        for (int kind : {kX, kZ, kColumn}) {
            if (!Free(m, i, kind))
                continue;
            if (!next()) {
                stopped = true;
                break;
            }
            MoveVertexParameter(m, p.P(counter), p.L(counter), i, kind);
        }
    }
    for (int k = 0; k <= m.NBOD && !stopped; ++k) {
        if (!True(m.LVFIX(k)))
            continue;
        if (!next())
            break;
        float& velocity = BodyVelocity(m, k);
        // Body velocities are clamped to 1500 rather than to their L entry; a non-finite
        // difference leaves the velocity as it is.
        const float d = p.P(counter) - velocity;
        if (std::isfinite(d))
            velocity += std::clamp(d, -kBodyLimit, kBodyLimit);
    }
    bool changed = false;
    // Moved vertices can change which bodies contain which; the changed result is not used.
    SetBodyLevels(m, changed);
}

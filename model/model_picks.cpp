// The outline and vertex searches.
#include "model/model_picks.h"

#include <algorithm>
#include <vector>

#include "survey/body_at_point.h"

namespace {

// kNone is the distance when no vertex qualifies; kPreferred shrinks squared distances by 1%, so
// near-ties favour the preferred candidate.
constexpr double kNone = 1e30;
constexpr double kPreferred = 0.99;

double Clamped(float v, float limit)
{
    // Coordinates are clamped into ±limit before use, keeping far-off values within range.
    return std::clamp(static_cast<double>(v), -static_cast<double>(limit), static_cast<double>(limit));
}

// The search's common part: the point in scaled, clamped coordinates and the body that
// holds it.
struct Probe {
    double x, z;
    double scale;
    int holder;
    // Only x is multiplied by the scale, so distances are measured in scaled x against plain z;
    // the holder is found from the unclamped point.
    Probe(const LayeredModel& m, float px, float pz, float s, float limit)
        : x(Clamped(px, limit) * s), z(Clamped(pz, limit)), scale(s),
          holder(BodyAtPoint(px, pz, m, MakeBodyLookup(m)))
    {
    }
    double Weighed(double d2, int body) const { return body == holder ? d2 * kPreferred : d2; }
};

// Visits every outline segment (closing ones included) as (body, first vertex, second).
template <typename F> void ForEachSegment(const LayeredModel& m, F&& f)
{
    // The last vertex pairs with IV1, so each outline is walked as a closed ring.
    for (int b = 1; b <= m.NBOD; ++b)
        for (int v = m.IV1(b); v <= m.IV2(b); ++v)
            f(b, v, v == m.IV2(b) ? m.IV1(b) : v + 1);
}

// The outline searches: candidate(a, b) gives the candidate point of a segment in scaled
// coordinates, or false when it has none.
template <typename Candidate>
OutlinePick NearestOnOutlines(const LayeredModel& m, float x, float z, float scale,
                              const OutlinePickSettings& s, Candidate candidate)
{
    const Probe p(m, x, z, scale, s.clamp);
    // The radius compares the unweighted squared distance in scaled coordinates; tolerances 3 and
    // 4 give 25.
    const double radius2 = double{s.xTolerance} * s.xTolerance + double{s.zTolerance} * s.zTolerance;
    OutlinePick best;
    ForEachSegment(m, [&](int body, int v, int w) {
        const double ax = Clamped(m.XVRT(v), s.clamp) * scale, az = Clamped(m.ZVRT(v), s.clamp);
        const double bx = Clamped(m.XVRT(w), s.clamp) * scale, bz = Clamped(m.ZVRT(w), s.clamp);
        double cx = 0, cz = 0;
        if (!candidate(p, ax, az, bx, bz, cx, cz))
            return;
        const double d2 = (cx - p.x) * (cx - p.x) + (cz - p.z) * (cz - p.z);
        if (d2 > radius2)
            return;
        const double weighed = p.Weighed(d2, body);
        // Strict <, so among equal weighed distances the segment visited first is kept.
        if (weighed < best.distance2) {
            // x is divided by the scale again, so the pick is returned in model coordinates.
            best = {body, v, static_cast<float>(cx / scale), static_cast<float>(cz), weighed};
        }
    });
    return best;
}

} // namespace

OutlinePick NearestOutlinePoint(const LayeredModel& m, float x, float z, float scale,
                                const OutlinePickSettings& s)
{
    return NearestOnOutlines(
        m, x, z, scale, s,
        [](const Probe& p, double ax, double az, double bx, double bz, double& cx, double& cz) {
            const double dx = bx - ax, dz = bz - az;
            const double length2 = dx * dx + dz * dz;
            // Zero-length segments have no direction to project on and are skipped.
            if (length2 <= 0)
                return false;
            // t is the foot of the perpendicular along the segment; outside 0..1 the foot lies
            // beyond an end and the segment gives no candidate, e.g. t = 1.2.
            const double t = ((p.x - ax) * dx + (p.z - az) * dz) / length2;
            if (t < 0 || t > 1)
                return false;
            cx = ax + t * dx;
            cz = az + t * dz;
            return true;
        });
}

OutlinePick NearestSegmentMidpoint(const LayeredModel& m, float x, float z, float scale,
                                   const OutlinePickSettings& s)
{
    return NearestOnOutlines(
        m, x, z, scale, s,
        [](const Probe&, double ax, double az, double bx, double bz, double& cx, double& cz) {
            // Every segment's midpoint is a candidate, degenerate segments included.
            cx = 0.5 * (ax + bx);
            cz = 0.5 * (az + bz);
            return true;
        });
}

int NearestVertex(const LayeredModel& m, float x, float z, int body, int excluded, float scale,
                  double& distance2, VertexFilter filter)
{
    const OutlinePickSettings s;
    const Probe p(m, x, z, scale, s.clamp);
    // With no bodies the vertex count is 0 and no vertex is visited.
    const int total = m.NBOD > 0 ? m.IV2(m.NBOD) : 0;
    // Vertices that another vertex is locked to.
    std::vector<bool> lockedTo;
    if (filter == VertexFilter::NotLockedTo) {
        // A vertex is marked when another vertex's IPOINT names it; out-of-range entries are
        // ignored.
        lockedTo.assign(static_cast<std::size_t>(total) + 1, false);
        for (int v = 1; v <= total; ++v)
            if (m.IPOINT(v) != v && m.IPOINT(v) >= 1 && m.IPOINT(v) <= total)
                lockedTo[static_cast<std::size_t>(m.IPOINT(v))] = true;
    }
    // When nothing qualifies, excluded is returned with distance2 at kNone.
    int best = excluded;
    distance2 = kNone;
    for (int c = 1; c <= m.NBOD; ++c) {
        // A negative body selects only body -body whatever the filter; otherwise OfBody keeps that
        // body and other filters skip it, so body = -2 searches body 2 alone.
        const bool wanted = body < 0 ? c == -body : filter == VertexFilter::OfBody ? c == body : c != body;
        if (!wanted)
            continue;
        for (int v = m.IV1(c); v <= m.IV2(c); ++v) {
            if (v == excluded)
                continue;
            const bool unlocked = m.IPOINT(v) == v;
            if ((filter == VertexFilter::Unlocked && !unlocked) ||
                (filter == VertexFilter::Locked && unlocked) ||
                (filter == VertexFilter::NotLockedTo && lockedTo[static_cast<std::size_t>(v)]))
                continue;
            const double dx = Clamped(m.XVRT(v), s.clamp) * scale - p.x;
            const double dz = Clamped(m.ZVRT(v), s.clamp) - p.z;
            double d2 = p.Weighed(dx * dx + dz * dz, c);
            // An unlocked vertex gets a further 1% preference, 0.9801 in all inside the holder
            // body.
            if (filter == VertexFilter::NotLockedTo && unlocked)
                d2 *= kPreferred;
            if (d2 < distance2) {
                distance2 = d2;
                best = v;
            }
        }
    }
    return best;
}

// Crossing and straddling tests of the model's outlines. Every outline segment and every
// body is first tested against a bounding box: the vertex drag and the inversion ask this
// for every move, and most segments lie far from the moved vertex.
#include "model/vertex_crossing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/value_checks.h"
#include "support/winding_number.h"
#include "survey/station_closure.h"

namespace {

constexpr float kFar = 1e10f;

struct Box {
    float x0, x1, z0, z1;
    bool Overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && z0 <= o.z1 && o.z0 <= z1; }
    bool Holds(float x, float z) const { return x0 <= x && x <= x1 && z0 <= z && z <= z1; }
};

Box SegmentBox(float xa, float za, float xb, float zb)
{
    return {std::min(xa, xb), std::max(xa, xb), std::min(za, zb), std::max(za, zb)};
}

Box OutlineBox(const LayeredModel& m, int b)
{
    const float* x = &m.XVRT(m.IV1(b));
    const float* z = &m.ZVRT(m.IV1(b));
    const int n = m.IV2(b) - m.IV1(b) + 1;
    const auto [xl, xh] = std::minmax_element(x, x + n);
    const auto [zl, zh] = std::minmax_element(z, z + n);
    return {*xl, *xh, *zl, *zh};
}

// The segment between two points with its box, for testing against many others.
struct Segment {
    float x[2], z[2];
    Box box;
    Segment(float xa, float za, float xb, float zb) : x{xa, xb}, z{za, zb}, box(SegmentBox(xa, za, xb, zb)) {}
    bool Crosses(float xa, float za, float xb, float zb) const
    {
        if (!box.Overlaps(SegmentBox(xa, za, xb, zb)))
            return false;
        const float ox[2] = {xa, xb};
        const float oz[2] = {za, zb};
        return SegmentsCross(x, z, ox, oz);
    }
};

// The surface runs on beyond the stations at the end stations' elevations, as the section
// plots and the depths below it hold it; a model reaching past the last station must stay
// below it there too.
bool CrossesTopography(const LayeredModel& m, const Segment& s)
{
    const int n = m.NTOPO;
    if (n < 1)
        return false;
    const StationClosure far = CloseStations(m.ZTOPO(1), m.ZTOPO(n));
    if (s.Crosses(far.x[3], far.z[3], m.XTOPO(1), m.ZTOPO(1)) ||
        s.Crosses(m.XTOPO(n), m.ZTOPO(n), far.x[0], far.z[0]))
        return true;
    for (int i = 1; i < n; ++i)
        if (s.Crosses(m.XTOPO(i), m.ZTOPO(i), m.XTOPO(i + 1), m.ZTOPO(i + 1)))
            return true;
    return false;
}

// Whether segment s crosses an outline segment of any body; segments ending at vertex u
// or w are skipped (0 skips nothing). The closing segment of body skipClosing is not
// tested.
bool CrossesOutlines(const LayeredModel& m, const Segment& s, int u, int w, int skipClosing)
{
    auto skip = [u, w](int a) { return a == u || a == w; };
    for (int c = 1; c <= m.NBOD; ++c) {
        const int first = m.IV1(c);
        const int last = m.IV2(c);
        if (!s.box.Overlaps(OutlineBox(m, c)))
            continue;
        for (int k = first; k < last; ++k)
            if (!skip(k) && !skip(k + 1) && s.Crosses(m.XVRT(k), m.ZVRT(k), m.XVRT(k + 1), m.ZVRT(k + 1)))
                return true;
        if (first < last && c != skipClosing && !skip(first) && !skip(last) &&
            s.Crosses(m.XVRT(last), m.ZVRT(last), m.XVRT(first), m.ZVRT(first)))
            return true;
    }
    return false;
}

// A layer outline: boundary points in strictly increasing x followed by the four closing
// vertices. Its winding number about a point off the closing sides follows from the one
// boundary point or segment above or below the point, found by halving; anything else
// (another outline, a point on a closing side's line or beyond) takes the full count.
class OutlineWinding {
  public:
    OutlineWinding(const float* x, const float* z, int n) : x_(x), z_(z), n_(n), points_(n - 4)
    {
        layer_ = points_ >= 1 && x[points_] == kFar && z[points_] == z[points_ - 1] &&
                 x[points_ + 1] == kFar && z[points_ + 1] == -kFar && x[points_ + 2] == -kFar &&
                 z[points_ + 2] == -kFar && x[points_ + 3] == -kFar && z[points_ + 3] == z[0];
        for (int i = 1; layer_ && i < points_; ++i)
            layer_ = x[i] > x[i - 1];
    }

    // As WindingNumberExact: 1 inside, 0 outside, -1 on the outline.
    int At(float px, float pz) const
    {
        if (!layer_ || !(-kFar < px && px < kFar && pz > -kFar))
            return WindingNumberExact(px, pz, x_, z_, n_);
        const float* end = x_ + points_;
        const float* after = std::upper_bound(x_, end, px); // first boundary x beyond px
        if (after != x_ && after[-1] == px) {               // right above or below a boundary point
            const float at = z_[after - 1 - x_];
            return pz == at ? -1 : pz > at ? 0 : 1;
        }
        double x0, z0, x1, z1;
        if (after == x_) { // left of the boundary: the closing side at the first elevation
            x0 = -kFar, z0 = z_[0], x1 = x_[0], z1 = z_[0];
        } else if (after == end) { // right of it: at the last elevation
            x0 = x_[points_ - 1], z0 = z_[points_ - 1], x1 = kFar, z1 = z0;
        } else {
            const std::ptrdiff_t i = after - x_;
            x0 = x_[i - 1], z0 = z_[i - 1], x1 = x_[i], z1 = z_[i];
        }
        // Above the rightward top side: outside; below it: inside; on it: on the outline.
        const double cross = (x1 - x0) * (double{pz} - z0) - (double{px} - x0) * (z1 - z0);
        return cross > 0 ? 0 : cross < 0 ? 1 : -1;
    }

  private:
    const float* x_;
    const float* z_;
    int n_;
    int points_;
    bool layer_ = false;
};

// Whether body b has vertices both inside and outside body c; vertices on c's outline
// count as neither.
bool Straddles(const LayeredModel& m, int b, int c, const Box& cBox)
{
    const OutlineWinding winding(&m.XVRT(m.IV1(c)), &m.ZVRT(m.IV1(c)), m.IV2(c) - m.IV1(c) + 1);
    bool inside = false;
    bool outside = false;
    for (int v = m.IV1(b); v <= m.IV2(b); ++v) {
        const float x = m.XVRT(v);
        const float z = m.ZVRT(v);
        const int w = cBox.Holds(x, z) ? winding.At(x, z) : 0;
        if (w > 0)
            inside = true;
        else if (w == 0)
            outside = true;
        if (inside && outside)
            return true;
    }
    return false;
}

} // namespace

bool SegmentsCross(const float xa[2], const float za[2], const float xb[2], const float zb[2])
{
    const double dx = double{xa[1]} - xa[0];
    const double dz = double{za[1]} - za[0];
    const double c1 = dz * (double{xa[0]} - xb[0]) - dx * (double{za[0]} - zb[0]);
    const double c2 = (double{zb[1]} - za[0]) * dx - (double{xb[1]} - xa[0]) * dz;
    if (c1 * c2 >= 0)
        return false;
    const double ex = double{xb[1]} - xb[0];
    const double ez = double{zb[1]} - zb[0];
    const double c3 = (double{za[0]} - zb[0]) * ex - (double{xa[0]} - xb[0]) * ez;
    const double c4 = (double{za[1]} - zb[0]) * ex - (double{xa[1]} - xb[0]) * ez;
    if (c3 * c4 >= 0)
        return false;
    if (NearlyEqual(static_cast<float>(dx * ez), static_cast<float>(dz * ex)) || dx * ez - dz * ex == 0)
        return false;
    return true;
}

bool OutlineSegmentCrosses(const LayeredModel& m, int u, int w, int ownBody, bool allClosed)
{
    const Segment s(m.XVRT(u), m.ZVRT(u), m.XVRT(w), m.ZVRT(w));
    return CrossesOutlines(m, s, u, w, allClosed ? 0 : ownBody);
}

bool SegmentCrossesModel(const LayeredModel& m, const float x[2], const float z[2])
{
    const Segment s(x[0], z[0], x[1], z[1]);
    return CrossesTopography(m, s) || CrossesOutlines(m, s, 0, 0, 0);
}

bool CheckVertexCrossing(const LayeredModel& m, int v, int openBody)
{
    if (m.NBOD < 1 || v < 1 || v > m.IV2(m.NBOD))
        return false;
    int b = 1;
    while (!(m.IV1(b) <= v && v <= m.IV2(b)))
        ++b;
    const float px = m.XVRT(v);
    const float pz = m.ZVRT(v);
    const int previous = v == m.IV1(b) ? m.IV2(b) : v - 1;
    const int next = v == m.IV2(b) ? m.IV1(b) : v + 1;
    for (int n : {previous, next}) {
        const Segment s(px, pz, m.XVRT(n), m.ZVRT(n));
        if (CrossesTopography(m, s) || CrossesOutlines(m, s, v, n, openBody))
            return true;
    }
    // A moved closing vertex, far beyond the line, starts no straddling test.
    if (!(std::abs(px) < kFar && std::abs(pz) < kFar))
        return false;
    const Box bBox = OutlineBox(m, b);
    for (int c = 1; c <= m.NBOD; ++c) {
        if (c == b)
            continue;
        const Box cBox = OutlineBox(m, c);
        if (bBox.Overlaps(cBox) && Straddles(m, b, c, cBox))
            return true;
    }
    return false;
}

// Line and polygon clipping against a box.
#include "kit/detail/kit_vector_clip.h"

#include <algorithm>
#include <cstddef>

namespace {

// Liang-Barsky: the part of segment a-b inside the box, false when none is.
bool ClipSegment(KitGrPoint& a, KitGrPoint& b, const KitClipBox& box)
{
    // Points on the segment are a + t(b - a) for t in [0, 1]. Each edge's p and q narrow the
    // range: with p < 0 the line enters the box and t raises t0, with p > 0 it leaves and t lowers
    // t1, and with p = 0 it runs parallel and is rejected if q < 0. For a box from 0 to 10, a (-5,
    // 5) and b (5, 5): dx is 10 and the left edge gives t = -5 / -10 = 0.5, so a becomes (0, 5).
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    float t0 = 0;
    float t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    // Both ends are computed from the unchanged a before a is overwritten.
    const KitGrPoint start{a.x + t0 * dx, a.y + t0 * dy};
    const KitGrPoint end{a.x + t1 * dx, a.y + t1 * dy};
    a = start;
    b = end;
    return true;
}

enum class Edge { Left, Right, Top, Bottom };

// Every edge counts its own line as inside. Top is the smaller y and bottom the larger.
bool Inside(KitGrPoint p, Edge edge, const KitClipBox& box)
{
    switch (edge) {
    case Edge::Left:
        return p.x >= box.left;
    case Edge::Right:
        return p.x <= box.right;
    case Edge::Top:
        return p.y >= box.top;
    case Edge::Bottom:
        return p.y <= box.bottom;
    }
    // This is reached only for a value outside the four enumerators.
    return true;
}

// Where segment a-b crosses the edge's line; a and b lie on opposite sides of it.
KitGrPoint Crossing(KitGrPoint a, KitGrPoint b, Edge edge, const KitClipBox& box)
{
    if (edge == Edge::Left || edge == Edge::Right) {
        const float x = edge == Edge::Left ? box.left : box.right;
        return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    }
    const float y = edge == Edge::Top ? box.top : box.bottom;
    return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

} // namespace

// Empty input gives no pieces, and a single point is kept only when the box contains it. Whenever
// a segment is cut away, or a kept segment does not start at the current piece's end, the piece is
// closed and a new one begins. A piece is kept only if it holds two or more points.
std::vector<std::vector<KitGrPoint>> KitClipPolyline(const std::vector<KitGrPoint>& points,
                                                     const KitClipBox& box)
{
    std::vector<std::vector<KitGrPoint>> pieces;
    if (points.size() == 1) {
        if (box.Contains(points[0]))
            pieces.push_back(points);
        return pieces;
    }
    std::vector<KitGrPoint> piece;
    for (std::size_t i = 1; i < points.size(); ++i) {
        KitGrPoint a = points[i - 1];
        KitGrPoint b = points[i];
        if (!ClipSegment(a, b, box)) {
            if (piece.size() > 1)
                pieces.push_back(std::move(piece));
            piece.clear();
            continue;
        }
        // A segment that starts where the last one ended continues its piece.
        if (piece.empty() || piece.back().x != a.x || piece.back().y != a.y) {
            // The check on size drops a piece that holds only one point.
            if (piece.size() > 1)
                pieces.push_back(std::move(piece));
            piece = {a};
        }
        piece.push_back(b);
    }
    if (piece.size() > 1)
        pieces.push_back(std::move(piece));
    return pieces;
}

// The polygon is cut against each box edge in turn. previous starts at the last vertex so that the
// closing edge is cut too. Each crossing adds the point where the edge is crossed, and inside
// vertices are kept. Fewer than three vertices left means nothing is returned.
std::vector<KitGrPoint> KitClipPolygon(const std::vector<KitGrPoint>& points, const KitClipBox& box)
{
    std::vector<KitGrPoint> polygon = points;
    for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
        if (polygon.empty())
            break;
        std::vector<KitGrPoint> kept;
        KitGrPoint previous = polygon.back();
        for (const KitGrPoint& current : polygon) {
            const bool in = Inside(current, edge, box);
            if (in != Inside(previous, edge, box))
                kept.push_back(Crossing(previous, current, edge, box));
            if (in)
                kept.push_back(current);
            previous = current;
        }
        polygon.swap(kept);
    }
    if (polygon.size() < 3)
        polygon.clear();
    return polygon;
}

// Text is shown only when its anchor lies within the frame's units and, when clipping is on,
// within the clip. Either corner order is accepted, so text whose anchor falls just outside is
// dropped whole.
bool KitGrTextShown(const KitGrState& state, KitGrPoint at)
{
    const KitGrFrame& f = state.frame;
    auto within = [](float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); };
    if (!within(at.x, f.units[0], f.units[2]) || !within(at.y, f.units[1], f.units[3]))
        return false;
    return !f.clipped || (within(at.x, f.clip[0], f.clip[2]) && within(at.y, f.clip[1], f.clip[3]));
}

// The DXF R12 writer.
#include "kit/detail/kit_dxf_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

// HSV to RGB with hue in degrees and s, v in 0..1.
std::uint32_t FromHsv(double hue, double s, double v)
{
    // Worked example: for hue 90, s 1 and v 1, c is 1, h is 1.5 and x is 1 - |1.5 - 1| = 0.5. The
    // second branch gives r 0.5 and g 1, and the bytes come out 127, 255, 0 because the cast
    // truncates.
    const double c = v * s;
    const double h = hue / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    const double m = v - c;
    auto byte = [m](double u) { return static_cast<int>((u + m) * 255.0); };
    return Rgb(byte(r), byte(g), byte(b));
}

// AutoCAD's standard colours: nine named ones, 24 hues in five shades at full and half
// saturation, and six greys.
const std::array<std::uint32_t, 256>& AciTable()
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        const std::uint32_t named[10] = {0,        0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                         0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
        std::copy(std::begin(named), std::end(named), t.begin());
        const double shades[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
        // Indices 10 to 249 come in rows of ten, one row per hue, 15 degrees apart. The row picks
        // the hue, an even k gives full saturation and an odd k half, and k / 2 picks the shade.
        // Index 23 gives hue 15, saturation 0.5 and value 0.65.
        for (int i = 10; i < 250; ++i) {
            const int k = (i - 10) % 10;
            t[static_cast<std::size_t>(i)] = FromHsv((i - 10) / 10 * 15.0, k % 2 ? 0.5 : 1.0, shades[k / 2]);
        }
        const int greys[6] = {51, 91, 132, 173, 214, 255};
        for (int i = 0; i < 6; ++i)
            t[static_cast<std::size_t>(250 + i)] = Rgb(greys[i], greys[i], greys[i]);
        return t;
    }();
    return table;
}

double Cross(KitGrPoint o, KitGrPoint a, KitGrPoint b)
{
    // The z component of (a - o) x (b - o), computed in double. It is positive for one turning
    // direction, negative for the other and 0 when the three points are collinear.
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

bool InTriangle(KitGrPoint p, KitGrPoint a, KitGrPoint b, KitGrPoint c)
{
    // The test uses >= 0, so a point on an edge or corner counts as inside. It assumes a, b, c
    // turn in the positive direction, which KitTriangulate ensures.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A quadrilateral whose corners all turn the same way fits one SOLID.
bool ConvexQuad(const std::vector<KitGrPoint>& p)
{
    if (p.size() != 4)
        return false;
    int left = 0;
    int right = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // A collinear corner (turn 0) counts on neither side and so rules the quadrilateral out.
        // The bow-tie 0,0 1,1 1,0 0,1 turns -1, -1, 1, 1 and is refused as well.
        const double turn = Cross(p[i], p[(i + 1) % 4], p[(i + 2) % 4]);
        left += turn > 0;
        right += turn < 0;
    }
    return left == 4 || right == 4;
}

void AppendGroup(std::string& out, int code, const std::string& value)
{
    char line[16];
    // The group code goes right-aligned in three columns on its own line, and the value on the
    // next line: code 8 gives "  8".
    std::snprintf(line, sizeof line, "%3d\n", code);
    out += line;
    out += value;
    out += '\n';
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

} // namespace

int KitDxfColourIndex(std::uint32_t rgb)
{
    // Only the low 24 bits count. Pure black maps straight to 7, and index 7 is skipped in the
    // search, so no other colour ever gets 7. Ties go to the lower index, because only a strictly
    // smaller distance replaces the best.
    rgb &= 0xFFFFFF;
    if (rgb == 0)
        return 7;
    const auto& table = AciTable();
    int best = 7;
    long bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
        if (i == 7)
            continue;
        const std::uint32_t c = table[static_cast<std::size_t>(i)];
        const long dr = static_cast<long>(c >> 16 & 0xFF) - static_cast<long>(rgb >> 16 & 0xFF);
        const long dg = static_cast<long>(c >> 8 & 0xFF) - static_cast<long>(rgb >> 8 & 0xFF);
        const long db = static_cast<long>(c & 0xFF) - static_cast<long>(rgb & 0xFF);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<int> KitTriangulate(const std::vector<KitGrPoint>& polygon)
{
    std::vector<int> triangles;
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(polygon.size()); ++i)
        left.push_back(i);
    // Work anticlockwise, so that an ear is a left turn.
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const KitGrPoint& p = polygon[i];
        const KitGrPoint& q = polygon[(i + 1) % polygon.size()];
        // The shoelace sum, twice the signed area. The square 0,0 10,0 10,10 0,10 gives 200 and
        // keeps its order; the same corners listed the other way give -200 and are reversed.
        area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    if (area < 0)
        std::reverse(left.begin(), left.end());
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool cut = false;
        for (std::size_t i = 0; i < n && !cut; ++i) {
            const int a = left[(i + n - 1) % n];
            const int b = left[i];
            const int c = left[(i + 1) % n];
            const KitGrPoint& pa = polygon[static_cast<std::size_t>(a)];
            const KitGrPoint& pb = polygon[static_cast<std::size_t>(b)];
            const KitGrPoint& pc = polygon[static_cast<std::size_t>(c)];
            if (Cross(pa, pb, pc) <= 0)
                continue;
            bool empty = true;
            // Any other remaining corner inside or on the candidate triangle blocks it, because
            // InTriangle counts the boundary.
            for (int other : left)
                if (other != a && other != b && other != c &&
                    InTriangle(polygon[static_cast<std::size_t>(other)], pa, pb, pc))
                    empty = false;
            if (!empty)
                continue;
            triangles.insert(triangles.end(), {a, b, c});
            // Only the middle corner b leaves the ring. Setting cut ends the scan, and the outer
            // loop searches the shorter ring again from its start.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // Degenerate rest (collinear points): nothing of it is visible.
        if (!cut)
            return triangles;
    }
    // With fewer than three points nothing is produced, and a final triangle of zero area is
    // dropped.
    if (left.size() == 3 &&
        Cross(polygon[static_cast<std::size_t>(left[0])], polygon[static_cast<std::size_t>(left[1])],
              polygon[static_cast<std::size_t>(left[2])]) != 0)
        triangles.insert(triangles.end(), left.begin(), left.end());
    return triangles;
}

KitDxfWriter::KitDxfWriter(int, int height) : height_(height) {}

KitGrPoint KitDxfWriter::Map(KitGrPoint device)
{
    // Device units are divided by 1000 and y is flipped against the height: with height_ 1000,
    // device point 2500,300 becomes 2.5,0.7. Each mapped point also widens the extents (min x, min
    // y, max x, max y) that Finish writes to the header; the first point seeds all four.
    const KitGrPoint p{device.x / 1000.0f, static_cast<float>(height_ - device.y) / 1000.0f};
    if (!any_) {
        extents_[0] = extents_[2] = p.x;
        extents_[1] = extents_[3] = p.y;
        any_ = true;
    }
    extents_[0] = std::min(extents_[0], static_cast<double>(p.x));
    extents_[1] = std::min(extents_[1], static_cast<double>(p.y));
    extents_[2] = std::max(extents_[2], static_cast<double>(p.x));
    extents_[3] = std::max(extents_[3], static_cast<double>(p.y));
    return p;
}

void KitDxfWriter::Group(int code, const std::string& value)
{
    // Entities are buffered apart from the file, so that Finish can put the header with the final
    // extents in front of them.
    AppendGroup(entities_, code, value);
}

void KitDxfWriter::Group(int code, double value)
{
    AppendGroup(entities_, code, Number(value));
}

void KitDxfWriter::Group(int code, int value)
{
    Group(code, std::to_string(value));
}

void KitDxfWriter::Polyline(std::uint32_t rgb, const std::vector<KitGrPoint>& points)
{
    // Fewer than two points write nothing.
    if (points.size() < 2)
        return;
    const int colour = KitDxfColourIndex(rgb);
    if (points.size() == 2) {
        const KitGrPoint a = Map(points[0]);
        const KitGrPoint b = Map(points[1]);
        Group(0, "LINE");
        Group(8, "0");
        Group(62, colour);
        Group(10, a.x);
        Group(20, a.y);
        Group(11, b.x);
        Group(21, b.y);
        return;
    }
    // Three or more points make a POLYLINE whose header carries a 0,0 point and flags 0. Group 66
    // set to 1 announces the VERTEX entities that follow, up to SEQEND.
    Group(0, "POLYLINE");
    Group(8, "0");
    Group(62, colour);
    Group(66, 1);
    Group(10, 0.0);
    Group(20, 0.0);
    Group(70, 0);
    for (const KitGrPoint& point : points) {
        const KitGrPoint p = Map(point);
        Group(0, "VERTEX");
        Group(8, "0");
        Group(10, p.x);
        Group(20, p.y);
    }
    Group(0, "SEQEND");
    Group(8, "0");
}

void KitDxfWriter::Polygon(std::uint32_t rgb, const std::vector<KitGrPoint>& points)
{
    const int colour = KitDxfColourIndex(rgb);
    auto solid = [this, colour](KitGrPoint a, KitGrPoint b, KitGrPoint c, KitGrPoint d) {
        Group(0, "SOLID");
        Group(8, "0");
        Group(62, colour);
        // Corners are mapped here, so every SOLID widens the extents; a triangle maps its third
        // corner twice, which changes nothing.
        const KitGrPoint corners[4] = {Map(a), Map(b), Map(c), Map(d)};
        for (int i = 0; i < 4; ++i) {
            Group(10 + i, corners[i].x);
            Group(20 + i, corners[i].y);
        }
    };
    // A SOLID's third and fourth corners are crossed: a quadrilateral a b c d is a b d c.
    if (ConvexQuad(points)) {
        solid(points[0], points[1], points[3], points[2]);
        return;
    }
    const std::vector<int> triangles = KitTriangulate(points);
    // Each triangle becomes one SOLID whose fourth corner repeats the third. An outline that
    // yields no triangles writes nothing.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const KitGrPoint& c = points[static_cast<std::size_t>(triangles[i + 2])];
        solid(points[static_cast<std::size_t>(triangles[i])],
              points[static_cast<std::size_t>(triangles[i + 1])], c, c);
    }
}

void KitDxfWriter::Text(std::uint32_t rgb, KitGrPoint at, float height, float angle, int justify,
                        const std::string& text)
{
    const KitGrPoint p = Map(at);
    Group(0, "TEXT");
    Group(8, "0");
    Group(62, KitDxfColourIndex(rgb));
    Group(10, p.x);
    Group(20, p.y);
    // The height is scaled by 1000 like the coordinates. The rotation group is written only for a
    // non-zero angle.
    Group(40, height / 1000.0);
    Group(1, text);
    if (angle != 0)
        Group(50, static_cast<double>(angle));
    // Anchored at the vertical middle, as on the screen.
    Group(72, justify);
    Group(11, p.x);
    Group(21, p.y);
    Group(73, 2);
}

std::string KitDxfWriter::Finish()
{
    std::string file;
    // The header holds only the version and the extents gathered by Map. The buffered entities
    // then follow in a single ENTITIES section.
    AppendGroup(file, 0, "SECTION");
    AppendGroup(file, 2, "HEADER");
    AppendGroup(file, 9, "$ACADVER");
    AppendGroup(file, 1, "AC1009");
    AppendGroup(file, 9, "$EXTMIN");
    AppendGroup(file, 10, Number(extents_[0]));
    AppendGroup(file, 20, Number(extents_[1]));
    AppendGroup(file, 9, "$EXTMAX");
    AppendGroup(file, 10, Number(extents_[2]));
    AppendGroup(file, 20, Number(extents_[3]));
    AppendGroup(file, 0, "ENDSEC");
    AppendGroup(file, 0, "SECTION");
    AppendGroup(file, 2, "ENTITIES");
    file += entities_;
    AppendGroup(file, 0, "ENDSEC");
    AppendGroup(file, 0, "EOF");
    return file;
}

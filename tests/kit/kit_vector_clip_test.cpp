// Clipping for the graphic files: Liang-Barsky lines, Sutherland-Hodgman polygons.
#include "kit/detail/kit_dxf_writer.h"
#include "kit/detail/kit_vector_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Every case is clipped against this 10 by 10 square at the origin, as the expected pieces show.
const KitClipBox kBox{0, 0, 10, 10};

std::string Text(const std::vector<std::vector<KitGrPoint>>& pieces)
{
    std::string text;
    for (const auto& piece : pieces) {
        text += "[";
        for (const KitGrPoint& p : piece)
            text += " " + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                    std::to_string(static_cast<int>(std::lround(p.y)));
        text += " ]";
    }
    return text;
}

double Area(const std::vector<KitGrPoint>& polygon)
{
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const KitGrPoint& p = polygon[i];
        const KitGrPoint& q = polygon[(i + 1) % polygon.size()];
        // This uses the shoelace sum of cross products of consecutive vertices, with the last
        // vertex wrapping to the first; fabs makes either winding positive, for example 9 for the
        // square from 1 to 4.
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::fabs(twice) / 2;
}

} // namespace

TEST(VectorClipTest, PolylinesKeepTheirVisiblePieces)
{
    struct Case {
        const char* name;
        std::vector<KitGrPoint> line;
        const char* pieces;
    };
    // "passes a corner" runs along y = x + 11, which is already at y 11 when x is 0, so nothing of
    // it is visible; "out and back in" leaves and re-enters, so it splits into two pieces.
    const Case cases[] = {
        {"inside", {{1, 1}, {5, 5}, {9, 1}}, "[ 1,1 5,5 9,1 ]"},
        {"outside", {{-5, -5}, {-1, 20}}, ""},
        {"leaves once", {{5, 5}, {15, 5}}, "[ 5,5 10,5 ]"},
        {"crosses through", {{-5, 5}, {15, 5}}, "[ 0,5 10,5 ]"},
        {"out and back in", {{2, 2}, {2, 20}, {8, 20}, {8, 2}}, "[ 2,2 2,10 ][ 8,10 8,2 ]"},
        {"passes a corner", {{-2, 9}, {2, 13}}, ""},
        {"diagonal across", {{-10, -10}, {20, 20}}, "[ 0,0 10,10 ]"},
        {"along an edge", {{0, 2}, {0, 8}}, "[ 0,2 0,8 ]"},
        {"a point inside", {{3, 3}}, "[ 3,3 ]"},
        {"a point outside", {{30, 3}}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(KitClipPolyline(c.line, kBox)), c.pieces) << c.name;
}

TEST(VectorClipTest, PolygonsAreCutToTheBox)
{
    struct Case {
        const char* name;
        std::vector<KitGrPoint> polygon;
        double area;
    };
    // The last triangle has area 18, and its part above y 10 is a triangle 4 wide and 4 high with
    // area 8, leaving 10; in "triangle over two edges", the corner (10, 10) lies on the
    // hypotenuse, so the whole 5 by 5 square is kept.
    const Case cases[] = {
        {"inside", {{1, 1}, {4, 1}, {4, 4}, {1, 4}}, 9},
        {"outside", {{11, 11}, {14, 11}, {14, 14}}, 0},
        {"over a corner", {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, 25},
        {"around the box", {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}, 100},
        {"triangle over two edges", {{5, 5}, {15, 5}, {5, 15}}, 25},
        {"triangle over an edge", {{2, 8}, {8, 8}, {5, 14}}, 18 - 8},
    };
    for (const Case& c : cases) {
        const std::vector<KitGrPoint> clipped = KitClipPolygon(c.polygon, kBox);
        EXPECT_NEAR(Area(clipped), c.area, 1e-3) << c.name;
        // Every vertex of the clipped polygon must lie inside the box, not just the area match.
        for (const KitGrPoint& p : clipped)
            EXPECT_TRUE(kBox.Contains(p)) << c.name;
    }
}

TEST(VectorClipTest, ConcavePolygonsBecomeTrianglesOfTheSameArea)
{
    // An L in either winding, and a polygon with a collinear corner.
    const std::vector<std::vector<KitGrPoint>> polygons = {
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}},
        {{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}},
        {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {0, 2}},
    };
    for (const auto& polygon : polygons) {
        const std::vector<int> triangles = KitTriangulate(polygon);
        // The triangles come back as indices into the polygon, three per triangle.
        ASSERT_EQ(triangles.size() % 3, 0u);
        double area = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3)
            area += Area({polygon[static_cast<std::size_t>(triangles[i])],
                          polygon[static_cast<std::size_t>(triangles[i + 1])],
                          polygon[static_cast<std::size_t>(triangles[i + 2])]});
        // The triangles' areas must add up to the polygon's area, whichever winding or collinear
        // corner the input has.
        EXPECT_NEAR(area, Area(polygon), 1e-6);
    }
}

TEST(VectorClipTest, PaletteColoursMapToTheNearestAutoCadIndex)
{
    // Pure red, yellow, green, cyan, blue and magenta map to 1 to 6, black to 7, mid grey to 8,
    // white to 255, and a darker red to 12.
    const std::pair<std::uint32_t, int> cases[] = {
        {0xFF0000, 1}, {0xFFFF00, 2}, {0x00FF00, 3}, {0x00FFFF, 4},   {0x0000FF, 5},
        {0xFF00FF, 6}, {0x000000, 7}, {0x808080, 8}, {0xFFFFFF, 255}, {0xA50000, 12},
    };
    for (const auto& [rgb, index] : cases)
        EXPECT_EQ(KitDxfColourIndex(rgb), index) << std::hex << rgb;
}

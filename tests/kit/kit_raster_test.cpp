// Colour rasters: rows at the right edge for either edge order, holes left unpainted,
// and runs of equal cells as fills on devices without images.
#include "hardcopy_fixture.h"
#include "kit/kit_gr_device.h"
#include "kit/kit_recording.h"

#include <functional>
#include <vector>

namespace {

constexpr int kColumns = 500;
constexpr int kRows = 250;
// With 250 rows in 10 bands, each band is 25 rows, so row r gets index 16 + r / 25: rows 0 to 24
// get 16 and rows 225 to 249 get 25.
constexpr int kBands = 10; // rows in bands of 25, band b in palette index 16 + b
constexpr int kHoleColumns = 100;
// The hole is columns 0 to 99 and rows 0 to 49 of Grid.
constexpr int kHoleRows = 50; // the first two bands are -1 over the first fifth
constexpr std::uint32_t kBackground = 0x123456;

std::uint32_t BandColour(int band)
{
    // Red is band * 20, green is 200 - band * 15 and blue is 0x40, so band 0 is 0x00C840 and band
    // 9 is 0xB44140; every band differs from the others and from kBackground.
    return static_cast<std::uint32_t>(band * 20) << 16 | static_cast<std::uint32_t>(200 - band * 15) << 8 |
           0x40;
}

std::vector<int> Grid()
{
    // The grid is row-major: cell (r, c) sits at r * kColumns + c.
    std::vector<int> grid(static_cast<std::size_t>(kColumns) * kRows);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            grid[static_cast<std::size_t>(r) * kColumns + c] =
                c < kHoleColumns && r < kHoleRows ? -1 : 16 + r / (kRows / kBands);
    return grid;
}

// A raster over user x 1..9 and y 2..6 of the 10 x 8 page, edges given in an order.
void PaintRaster(float y1, float y2)
{
    for (int b = 0; b < kBands; ++b)
        IGrPaletteSetRgb(16 + b, static_cast<int>(BandColour(b)));
    IGrUnits(0, 0, 10, 8);
    IPgPlotStart(8, 1, kColumns, kRows, 264);
    IGrArea(0, 0, 1, 1);
    IPgArea(0, 0, 1, 1);
    // x from 0.1 to 0.9 of the 10-unit width spans user x 1 to 9, and y1 / 8 and y2 / 8 turn user
    // y into page fractions, so edges 6 and 2 give 0.75 and 0.25 in the order the case gives them.
    IPgAreaFraction(0.1f, y1 / 8, 0.9f, y2 / 8);
    const std::vector<int> grid = Grid();
    IPgPlotValues(grid, kColumns, kRows);
}

} // namespace

using RasterTest = HardCopyTest;

TEST_F(RasterTest, RowOneLiesAtTheFirstEdgeAndHolesStayUnpainted)
{
    struct Case {
        const char* name;
        float y1, y2;
        std::function<float(int)> bandY; // user y of a band's middle
    };
    // The raster is 4 units tall, so each band is 0.4 high; with row one at y 6, band 0's middle
    // is 6 - 0.5 * 0.4 = 5.8.
    const Case cases[] = {
        {"section, top edge first", 6, 2, [](int b) { return 6 - (b + 0.5f) * 0.4f; }},
        {"colour bar, bottom edge first", 2, 6, [](int b) { return 2 + (b + 0.5f) * 0.4f; }},
    };
    OpenMain();
    for (const Case& c : cases) {
        // The page is repainted before each case so the checks for one edge order cannot see
        // pixels left by the other.
        WindowFillRect(static_cast<int>(kBackground));
        PaintRaster(c.y1, c.y2);
        const KitImage image = KitWindowImage(0);
        auto colourAt = [&image](float ux, float uy) {
            int x = 0;
            int y = 0;
            IGrUnitsToPixels(ux, uy, x, y);
            // Only the low 24 bits are compared, so the top byte of the pixel does not affect the
            // check.
            return image.at(x, y) & 0xFFFFFF;
        };
        for (int b = 0; b < kBands; ++b) {
            // User x 6 lies inside the raster and right of the hole in every band.
            EXPECT_EQ(colourAt(6, c.bandY(b)), BandColour(b)) << c.name << ", band " << b;
            // The hole covers user x 1 to 2.6 in the first two bands.
            EXPECT_EQ(colourAt(1.8f, c.bandY(b)), b < 2 ? kBackground : BandColour(b))
                << c.name << ", band " << b;
        }
        // User x 0.5 is left of the raster's first edge at x 1, and user y 7 is above its top at y
        // 6.
        EXPECT_EQ(colourAt(0.5f, 4), kBackground) << c.name << ": left of the raster";
        EXPECT_EQ(colourAt(5, 7), kBackground) << c.name << ": above the raster";
    }
}

namespace {

// Keeps the fills a device is given.
class FillList : public KitGrDevice {
  public:
    // Each fill is kept as its colour and the points the device was given.
    std::vector<std::pair<std::uint32_t, std::vector<KitGrPoint>>> fills;
    void Polyline(const KitGrState&, const std::vector<KitGrPoint>&) override {}
    void Fill(const KitGrState& state, const std::vector<KitGrPoint>& points) override
    {
        fills.emplace_back(state.rgb, points);
    }
    void Text(const KitGrState&, KitGrPoint, const std::string&) override {}
    void Clear(const KitGrState&, std::uint32_t) override {}
    int Width() const override { return 100; }
    int Height() const override { return 100; }
};

} // namespace

TEST_F(RasterTest, DevicesWithoutImagesGetOneFillPerRunOfEqualCells)
{
    constexpr std::uint32_t a = 0xFF112233;
    constexpr std::uint32_t b = 0xFF445566;
    // Row 0 at y 6 (the a edge), row 2 at y 0; the last row is all holes.
    const std::vector<std::uint32_t> cells = {a, a, 0, b, a, a, a, a, 0, 0, 0, 0};
    FillList device;
    // Four columns and three rows from (0, 6) to (4, 0) make cells 1 wide and 2 tall: row 0 gives
    // an a run over columns 0 to 1 and a b cell at column 3 with the zero cell left out, row 1 is
    // one a run across, and row 2 is all zeros, so three fills are expected.
    device.Cells(KitGrState{}, {0, 6}, {4, 0}, 4, 3, cells);
    ASSERT_EQ(device.fills.size(), 3u);
    auto box = [](const std::vector<KitGrPoint>& p) {
        return std::vector<float>{p[0].x, p[0].y, p[2].x, p[2].y};
    };
    // The expected colours lack the top byte of a and b.
    EXPECT_EQ(device.fills[0].first, 0x112233u);
    EXPECT_EQ(box(device.fills[0].second), (std::vector<float>{0, 6, 2, 4}));
    EXPECT_EQ(device.fills[1].first, 0x445566u);
    EXPECT_EQ(box(device.fills[1].second), (std::vector<float>{3, 6, 4, 4}));
    EXPECT_EQ(box(device.fills[2].second), (std::vector<float>{0, 4, 4, 2}));
}

TEST_F(RasterTest, GraphicFilesHoldTheRasterAsMergedCells)
{
    const std::string file = PathOf("raster.dxf");
    IGrHardCopyDriver(1, 8);
    IGrHardCopy(file);
    IGrPaletteSetRgb(16, 0xFF0000);
    IGrPaletteSetRgb(17, 0x0000FF);
    IGrUnits(0, 0, 10, 8);
    IPgPlotStart(8, 1, 4, 2, 264);
    IPgArea(0, 0, 1, 1);
    IPgAreaFraction(0.1f, 0.1f, 0.5f, 0.5f);
    // Row 0 is 16, 16, 16, 17 and row 1 is 17, -1, -1, 16; merging equal neighbours and skipping
    // the holes gives two runs per row, hence the four SOLID entities expected.
    const std::vector<int> grid = {16, 16, 16, 17, 17, -1, -1, 16};
    IPgPlotValues(grid, 4, 2);
    IGrHardCopy("S");
    IGrResetState(" ");
    const std::string dxf = ReadBytes(file);
    std::size_t solids = 0;
    // Each search starts one character past the last match, so every SOLID entity is counted once.
    for (std::size_t at = dxf.find("\nSOLID\n"); at != std::string::npos; at = dxf.find("\nSOLID\n", at + 1))
        ++solids;
    EXPECT_EQ(solids, 4u);
}

TEST_F(RasterTest, RecordingHoldsTheRasterInUserUnits)
{
    OpenMain();
    KitRecordingStart();
    IGrUnits(0, 0, 10, 8);
    IPgPlotStart(8, 1, 2, 2, 264);
    IPgArea(0, 0, 1, 1);
    // Fractions 0.75 and 0.25 of the page height 8 give user y edges 6 and 2, and 0.1 and 0.5 of
    // the width 10 give x 1 and 5.
    IPgAreaFraction(0.1f, 0.75f, 0.5f, 0.25f);
    const std::vector<int> grid = {16, -1, 17, 18};
    IPgPlotValues(grid, 2, 2);
    KitRecordingStop();
    ASSERT_EQ(KitRecording().size(), 1u);
    const KitGrPrimitive& p = KitRecording().front();
    EXPECT_EQ(p.kind, KitGrKind::Cells);
    // The recording keeps the edges in user units and in the order given, and keeps the grid as it
    // was passed, holes included.
    EXPECT_EQ(p.x, (std::vector<float>{1, 5}));
    EXPECT_EQ(p.y, (std::vector<float>{6, 2}));
    EXPECT_EQ(p.columns, 2);
    EXPECT_EQ(p.cells, grid);
}

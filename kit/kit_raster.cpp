// Colour rasters over the drawing devices.
#include "kit/kit_raster.h"

#include "kit/kit_gr_device.h"

#include <algorithm>
#include <cstddef>

namespace {

// Settings of the plot in progress: IPgPlotStart, IPgArea and IPgAreaFraction set them and
// IPgPlotValues reads them. The two rectangles are left, lower, right, upper fractions and default
// to the full 0 to 1 range.
struct KitRaster {
    int type = 0;
    int nx = 0;
    int ny = 0;
    float area[4] = {0, 0, 1, 1};
    float fraction[4] = {0, 0, 1, 1};
};

KitRaster& Raster()
{
    // One shared instance, so each setting holds for later plots until it is set again.
    static KitRaster raster;
    return raster;
}

// Kept as given: the order of the y edges places the rows.
void SetRectangle(float* to, float x1, float y1, float x2, float y2)
{
    to[0] = x1;
    to[1] = y1;
    to[2] = x2;
    to[3] = y2;
}

// User units of a point given as fractions of the drawing area.
KitGrPoint AreaToUnits(const KitGrFrame& frame, float fx, float fy)
{
    const float* u = frame.units;
    // Linear interpolation across the frame's user-unit rectangle: with x units 0 to 100, fx 0.25
    // gives 25.
    return {u[0] + fx * (u[2] - u[0]), u[1] + fy * (u[3] - u[1])};
}

} // namespace

// Paints the cells row by row from corner a toward corner b. Neighbouring cells of one value in a
// row are merged into a single filled rectangle, and cells whose alpha byte is zero are skipped.
void KitGrDevice::Cells(const KitGrState& state, KitGrPoint a, KitGrPoint b, int nx, int ny,
                        const std::vector<std::uint32_t>& argb)
{
    // A grid shorter than nx times ny draws nothing at all.
    if (nx < 1 || ny < 1 || argb.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny))
        return;
    KitGrState run = state;
    const float dx = (b.x - a.x) / static_cast<float>(nx);
    const float dy = (b.y - a.y) / static_cast<float>(ny);
    for (int r = 0; r < ny; ++r) {
        const std::uint32_t* row = argb.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(nx);
        const float y0 = a.y + dy * static_cast<float>(r);
        // The last row ends exactly at b.y, and likewise the last column at b.x, so rounding in dy
        // and dx leaves no gap at the far edge.
        const float y1 = r + 1 == ny ? b.y : y0 + dy;
        for (int c = 0; c < nx;) {
            int end = c + 1;
            // Extends the run while values match: for a row 5, 5, 7 the first run covers columns 0
            // to 1, and the next starts at column 2.
            while (end < nx && row[end] == row[c])
                ++end;
            if (row[c] >> 24) {
                const float x0 = a.x + dx * static_cast<float>(c);
                const float x1 = end == nx ? b.x : a.x + dx * static_cast<float>(end);
                run.rgb = row[c] & 0xFFFFFF;
                Fill(run, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
            }
            c = end;
        }
    }
}

void IPgPlotStart(int type, int, int nx, int ny, int)
{
    KitRaster& r = Raster();
    r.type = type;
    // Negative counts are kept as zero.
    r.nx = std::max(nx, 0);
    r.ny = std::max(ny, 0);
}

void IPgArea(float x1, float y1, float x2, float y2)
{
    SetRectangle(Raster().area, x1, y1, x2, y2);
}

void IPgAreaFraction(float x1, float y1, float x2, float y2)
{
    SetRectangle(Raster().fraction, x1, y1, x2, y2);
}

void IPgPlotValues(std::span<const int> grid, int nx, int ny)
{
    const KitRaster& r = Raster();
    // Only a type 8 plot draws, and the grid must hold at least nx times ny indices.
    if (r.type != 8 || nx < 1 || ny < 1 ||
        grid.size() < static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny))
        return;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const int index = grid[i];
        // An index outside 0 to 255 gets alpha zero, which Cells leaves unpainted.
        argb[i] = index >= 0 && index <= 255 ? 0xFF000000u | KitGrPaletteRgb(index) : 0u;
    }
    KitGrTarget& target = KitGrCurrentTarget();
    const KitGrState& state = KitGrCurrentState();
    // The rectangle as fractions of the drawing area, through the presentation area.
    const float* pa = r.area;
    // Maps a fraction of the presentation area to a fraction of the drawing area: with an area
    // from 0.1 to 0.9, a fraction of 0.25 gives 0.1 + 0.25 × 0.8 = 0.3.
    auto fx = [pa](float f) { return pa[0] + f * (pa[2] - pa[0]); };
    auto fy = [pa](float f) { return pa[1] + f * (pa[3] - pa[1]); };
    const KitGrPoint a = AreaToUnits(state.frame, fx(r.fraction[0]), fy(r.fraction[1]));
    const KitGrPoint b = AreaToUnits(state.frame, fx(r.fraction[2]), fy(r.fraction[3]));
    // Without a device, nothing is painted, but the raster is still recorded.
    if (target.device)
        target.device->Cells(state, a, b, nx, ny, argb);
    // Records the raw palette indices of the first nx times ny cells, not the colours.
    KitGrRecordCells(a, b, nx,
                     std::vector<int>(grid.begin(), grid.begin() + static_cast<std::ptrdiff_t>(argb.size())));
}

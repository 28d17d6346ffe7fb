// Palette ramp, velocity-to-entry mapping and raster painting of the colour fills.
#include "views/velocity_color_ramp.h"

#include <algorithm>
#include <cmath>

#include "kit/kit_graphics.h"
#include "kit/kit_raster.h"

namespace {

constexpr int kRasterPlot = 8;
constexpr int kRasterStyle = 264;
constexpr int kRampSteps = kRampLast - kRampFirst; // 239

} // namespace

void SetVelocityPalette(int lightness, int saturation)
{
    for (int i = kRampFirst; i <= kRampLast; ++i)
        IGrPaletteSetRgb(i, WColourFromHls(i + 104, lightness, saturation), 0);
}

int VelocityColorIndex(float v, const VelColorRange& range, bool blueToRed)
{
    // Typed limits may be equal or crossed: one colour rather than a division by zero.
    if (!(range.high > range.low))
        return kRampFirst;
    float r = (v - range.low) * static_cast<float>(kRampSteps) / (range.high - range.low);
    // Clamped before rounding, so that far-off values stay defined.
    r = std::clamp(r, -1.0f, static_cast<float>(kRampSteps) + 1.0f);
    const int steps = static_cast<int>(std::lround(r));
    const int index = blueToRed ? kRampLast - steps : kRampFirst + steps;
    return std::clamp(index, kRampFirst, kRampLast);
}

void VelocityColorGrid(const FArray<float, 2>& velocities, const VelColorRange& range, bool blueToRed,
                       FArray<int, 2>& colors)
{
    const float* v = velocities.data();
    int* c = colors.data();
    const std::size_t n = std::min(velocities.size(), colors.size());
    for (std::size_t i = 0; i < n; ++i)
        c[i] = v[i] <= 1e10f ? VelocityColorIndex(v[i], range, blueToRed) : -1;
}

void PaintColorRaster(const FArray<int, 2>& colors, float x1, float y1, float x2, float y2)
{
    const int columns = colors.Extent(1);
    const int rows = colors.Extent(2);
    IPgPlotStart(kRasterPlot, 1, columns, rows, kRasterStyle);
    // The whole target as drawing area, so that the fractions are page units / 10 and / 8.
    IGrArea(0, 0, 1, 1);
    IPgArea(0, 0, 1, 1);
    IPgAreaFraction(x1 / 10, y1 / 8, x2 / 10, y2 / 8);
    IPgPlotValues(colors.span(), columns, rows);
}

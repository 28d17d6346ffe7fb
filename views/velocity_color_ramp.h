// The velocity colour ramp of the filled sections: palette entries 16 to 255 from red
// (entry 16) through yellow, green and cyan to blue (entry 255), velocities mapped onto
// them over the VelColorRange, and the painting of a grid of entries.
#pragma once
#include "support/farray.h"
#include "views/vel_color_range.h"

constexpr int kRampFirst = 16;
constexpr int kRampLast = 255;

// Entry i gets hue i + 104 at the given lightness and saturation; entries 0-15 are the
// plotting layer's and stay as they are.
void SetVelocityPalette(int lightness, int saturation);

// Ramp entry of velocity v: low gives 16 and high 255 (reversed with blueToRed), always
// within 16..255. An empty range (high not above low) gives entry 16 for every velocity.
int VelocityColorIndex(float v, const VelColorRange& range, bool blueToRed);

// Entries of a velocity grid: -1 (unpainted) where the velocity is blank (above 1e10).
void VelocityColorGrid(const FArray<float, 2>& velocities, const VelColorRange& range, bool blueToRed,
                       FArray<int, 2>& colors);

// Paints the (columns, rows) grid of entries into the page rectangle: column 1 at x1,
// row 1 at y1. Page units of the 10 x 8 page, origin included.
void PaintColorRaster(const FArray<int, 2>& colors, float x1, float y1, float x2, float y2);

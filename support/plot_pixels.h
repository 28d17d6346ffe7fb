// Plot units to pixels of the current window and back.
#pragma once

// Page point ((x * ax + x0) * sx, (y * ay + y0) * sy), aspect factors only while on.
void PlotToPixel(float x, float y, int& px, int& py);
// Page point (x * sx + x0, y * sy + y0).
void PlotToPixelScaled(float x, float y, int& px, int& py);
void PixelToPlot(float& x, float& y, int px, int py);
// (-x0, -y0) and a scale of 1.
void PlotOriginOffset(float& x, float& y, float& s);

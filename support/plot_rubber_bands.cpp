// Exclusive-or rubber bands in window units.
#include "support/plot_rubber_bands.h"

#include "kit/kit_graphics.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"

#include <initializer_list>
#include <utility>

namespace {

// The polyline through window points, in exclusive-or, the drawing mode restored after.
void XorPolyline(std::initializer_list<std::pair<int, int>> points)
{
    // The caller's mode is saved and restored around the band. Because the save slot is single, a
    // caller's own SaveXorMode bracket around this call is overwritten.
    SaveXorMode();
    XorModeOn();
    bool first = true;
    // Window points become page units directly, so neither the plot origin nor the plot scale
    // applies.
    for (const auto& [ix, iy] : points) {
        if (first)
            IGrPenMoveTo(WindowToPageX(ix), WindowToPageY(iy));
        else
            IGrPenLineTo(WindowToPageX(ix), WindowToPageY(iy));
        first = false;
    }
    RestoreXorMode();
}

} // namespace

void XorBox(int ix1, int iy1, int ix2, int iy2)
{
    // Five points close the box back at its first corner.
    XorPolyline({{ix1, iy1}, {ix1, iy2}, {ix2, iy2}, {ix2, iy1}, {ix1, iy1}});
}

void XorLine(int ix1, int iy1, int ix2, int iy2)
{
    XorPolyline({{ix1, iy1}, {ix2, iy2}});
}

void XorVLine(int ix, int iy1, int iy2)
{
    XorPolyline({{ix, iy1}, {ix, iy2}});
}

void XorTwoSegments(int ix1, int iy1, int ix2, int iy2, int ix3, int iy3)
{
    XorPolyline({{ix1, iy1}, {ix2, iy2}, {ix3, iy3}});
}

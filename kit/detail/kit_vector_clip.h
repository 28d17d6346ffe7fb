// Clipping for the graphic-file writers, whose formats do not clip reliably themselves:
// Liang-Barsky for lines, Sutherland-Hodgman for polygons.
#pragma once
#include "kit/kit_gr_device.h"

#include <vector>

// An axis-aligned box in device units; left <= right and top <= bottom.
struct KitClipBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool Contains(KitGrPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

// The visible pieces of a polyline, each of two points or more, in drawing order.
std::vector<std::vector<KitGrPoint>> KitClipPolyline(const std::vector<KitGrPoint>& points,
                                                     const KitClipBox& box);

// The part of a polygon inside the box; empty when nothing of it is.
std::vector<KitGrPoint> KitClipPolygon(const std::vector<KitGrPoint>& points, const KitClipBox& box);

// Whether a text anchored at a point (user units) is put on hard copy: letters cannot
// be cut in every format, so a text whose anchor lies outside the drawing area or the
// clip rectangle is left out whole.
bool KitGrTextShown(const KitGrState& state, KitGrPoint at);

// Mapping between user units and target pixels: user units -> area fractions (y up)
// -> pixels (y down), by hand so that text is never mirrored.
#include "kit/kit_gr_device.h"

namespace {

float Span(float a, float b)
{
    return b != a ? b - a : 1.0f;
}

} // namespace

KitGrPoint KitGrToPixels(const KitGrFrame& frame, int width, int height, KitGrPoint user)
{
    const float* u = frame.units;
    const float* a = frame.area;
    float fx = a[0] + (user.x - u[0]) / Span(u[0], u[2]) * (a[2] - a[0]);
    float fy = a[1] + (user.y - u[1]) / Span(u[1], u[3]) * (a[3] - a[1]);
    return {fx * static_cast<float>(width - 1), (1.0f - fy) * static_cast<float>(height - 1)};
}

KitGrPoint KitGrFromPixels(const KitGrFrame& frame, int width, int height, KitGrPoint pixel)
{
    const float* u = frame.units;
    const float* a = frame.area;
    float fx = pixel.x / static_cast<float>(width > 1 ? width - 1 : 1);
    float fy = 1.0f - pixel.y / static_cast<float>(height > 1 ? height - 1 : 1);
    return {u[0] + (fx - a[0]) / Span(a[0], a[2]) * (u[2] - u[0]),
            u[1] + (fy - a[1]) / Span(a[1], a[3]) * (u[3] - u[1])};
}

// World, frame and window coordinates of graph frames.
#include "support/plot_frames.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLogGuard = 1e-20f; // keeps log10 finite at 0

// A linear axis gives offset + factor * w. A log axis scales the decades by length, and by factor
// only when factor is positive. For example, w = 100, length 2, offset -2 and factor 1 give -2 + 2
// * 2 * 1 = 2.
float WorldToAxis(float w, bool logAxis, float offset, float factor, float length)
{
    // NaN lands on 0, the frame's origin in frame units.
    if (std::isnan(w))
        return 0;
    if (!logAxis)
        return offset + factor * w;
    // fabs plots a negative value like its magnitude. The guard puts w = 0 at about -20 decades
    // instead of -infinity.
    float decades = std::log10(std::fabs(w) + kLogGuard);
    return factor > 0 ? offset + length * decades * factor : offset + length * decades;
}

// Takes absolute page units, so the origin is taken off first. A linear axis then divides by
// factor, and a log axis raises 10 to the decades.
float AxisToWorld(float p, bool logAxis, float offset, float factor, float length, float origin)
{
    if (!logAxis)
        return (p - offset - origin) / factor;
    float e = (p - offset - origin) / length;
    if (factor > 0)
        e /= factor;
    return std::pow(10.0f, e);
}

// A log axis checks 10^first to 10^(first + count). A linear axis checks start to start + count *
// step in either direction. For example, start 0, step -1 and count 5 accept -5 to 0.
bool OnAxisRange(float w, bool logAxis, float start, float step, int count, int first)
{
    if (logAxis)
        return std::pow(10.0f, static_cast<float>(first)) <= w &&
               w <= std::pow(10.0f, static_cast<float>(first + count));
    float end = start + static_cast<float>(count) * step;
    return step > 0 ? start <= w && w <= end : end <= w && w <= start;
}

// Offset and factor of one axis; a log axis has factor 1 and its first decade at 0.
void AxisCoefficients(bool logAxis, float length, float start, float step, int first, float& offset,
                      float& factor)
{
    // The offset puts the first decade at 0. For example, first = -1 and length 2 give offset 2,
    // so 0.1 maps to 2 + 2 * (-1) = 0.
    if (logAxis) {
        factor = 1;
        offset = -static_cast<float>(first) * length;
    } else {
        // factor is page units per world unit, and the offset moves start to 0. For example,
        // length 2, start 10 and step 5 give factor 0.4 and offset -4.
        factor = length / step;
        offset = -start * factor;
    }
}

} // namespace

float WindowToPageX(int ix)
{
    // Window 0..10000 maps onto page 0..10, so 5000 gives 5.
    return static_cast<float>(ix) * 10.0f / 10000.0f;
}

float WindowToPageY(int iy)
{
    // Window y grows downward, and 10000 - iy flips it onto 0..8. iy 10000 gives 0 and iy 0 gives
    // 8.
    return static_cast<float>(10000 - iy) * 8.0f / 10000.0f;
}

// Far-off points (a model's closing vertices) stay in the integer range.
constexpr float kFarPage = 1e5f;

int PageToWindowX(float pageX)
{
    // 1000 window units per page unit. The clamp keeps the product inside int range before
    // rounding.
    return static_cast<int>(std::lround(std::clamp(pageX, -kFarPage, kFarPage) * 1000.0f));
}

int PageToWindowY(float pageY)
{
    // 1250 = 10000 / 8, with the same flip as WindowToPageY, so page y 8 gives window 0.
    return static_cast<int>(std::lround(10000.0f - std::clamp(pageY, -kFarPage, kFarPage) * 1250.0f));
}

float WorldToPageX(float x, const GraphFrame& f)
{
    return WorldToAxis(x, FrameFlag(f.LXLOG), f.XOFF, f.XFACT, f.XLEN);
}

float WorldToPageY(float y, const GraphFrame& f)
{
    return WorldToAxis(y, FrameFlag(f.LYLOG), f.YOFF, f.YFACT, f.YLEN);
}

void WorldToPage(float x, float y, float& px, float& py, const GraphFrame& frame)
{
    px = WorldToPageX(x, frame);
    py = WorldToPageY(y, frame);
}

float PageToWorldX(float p, const GraphFrame& f)
{
    return AxisToWorld(p, FrameFlag(f.LXLOG), f.XOFF, f.XFACT, f.XLEN, f.XORIG);
}

float PageToWorldY(float p, const GraphFrame& f)
{
    return AxisToWorld(p, FrameFlag(f.LYLOG), f.YOFF, f.YFACT, f.YLEN, f.YORIG);
}

void WindowToWorld(int ix1, int iy1, int ix2, int iy2, float& x1, float& y1, float& x2, float& y2,
                   const GraphFrame& frame)
{
    // WindowToPage gives absolute page units, which is what PageToWorld expects because it removes
    // the frame's origin itself.
    x1 = PageToWorldX(WindowToPageX(ix1), frame);
    y1 = PageToWorldY(WindowToPageY(iy1), frame);
    x2 = PageToWorldX(WindowToPageX(ix2), frame);
    y2 = PageToWorldY(WindowToPageY(iy2), frame);
}

void WorldPerPage(float& wx, float& wy, const GraphFrame& f)
{
    // A log axis has no constant ratio of world to page units, so 1 stands in for it.
    wx = FrameFlag(f.LXLOG) ? 1.0f : f.XSTEP / f.XLEN;
    wy = FrameFlag(f.LYLOG) ? 1.0f : f.YSTEP / f.YLEN;
}

bool InsideFrame(float x, float y, const GraphFrame& f)
{
    return OnAxisRange(x, FrameFlag(f.LXLOG), f.XSTART, f.XSTEP, f.NXINT, f.NXMINOR) &&
           OnAxisRange(y, FrameFlag(f.LYLOG), f.YSTART, f.YSTEP, f.NYINT, f.NYMINOR);
}

void XAxisCoefficients(GraphFrame& f)
{
    // The minor count fields are passed as the first decade of a log axis.
    AxisCoefficients(FrameFlag(f.LXLOG), f.XLEN, f.XSTART, f.XSTEP, f.NXMINOR, f.XOFF, f.XFACT);
    // reach is count * length plus a 0.001 margin; for example, NXINT 5 and XLEN 2 give 10.001.
    // With a non-negative length the limits run from -0.001 to reach; a negative length uses reach
    // - 0.102 and -0.051.
    float reach = static_cast<float>(f.NXINT) * f.XLEN + 0.001f;
    f.XPMIN = f.XLEN >= 0 ? -0.001f : reach - 0.102f;
    f.XPMAX = f.XLEN >= 0 ? reach : -0.051f;
}

void YAxisCoefficients(GraphFrame& f)
{
    AxisCoefficients(FrameFlag(f.LYLOG), f.YLEN, f.YSTART, f.YSTEP, f.NYMINOR, f.YOFF, f.YFACT);
    float reach = static_cast<float>(f.NYINT) * f.YLEN + 0.001f;
    // On y, a negative length keeps 0.001 margins at both ends.
    f.YPMIN = f.YLEN >= 0 ? -0.001f : reach;
    f.YPMAX = f.YLEN >= 0 ? reach : -0.001f;
}

void FrameCoefficients(GraphFrame& frame)
{
    // Each call writes only its own axis's fields, so the order of the two does not matter.
    XAxisCoefficients(frame);
    YAxisCoefficients(frame);
}

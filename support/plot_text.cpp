// Text in the plotting layer's size convention.
#include "support/plot_text.h"

#include "kit/kit_graphics.h"
#include "support/plot_state.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The values are handed to IGrTextAlign unchanged as its alignment argument; only kLeft also gets
// the half-height lift in Text.
enum Justify { kLeft = 0, kCentre = 1, kRight = 2 };

// text(1:n), blank-padded when the text is shorter.
std::string Leading(std::string_view text, int n)
{
    // A negative n counts as 0, so the result is empty; for example "ABCDE" with n 3 gives "ABC",
    // and "AB" with n 4 gives "AB  ".
    std::string s(text.substr(0, static_cast<std::size_t>(std::max(n, 0))));
    s.resize(static_cast<std::size_t>(std::max(n, 0)), ' ');
    return s;
}

// The kit font for height h: width 0.0432h (0.0456h centred) and height 0.16h of the
// 10 x 8 page, stretched with the aspect.
void SelectFont(float size, Justify justify)
{
    // Text passes size already as 4h, so kRight gets the same width factor as kLeft; only kCentre
    // is wider.
    float width = (justify == kCentre ? 0.0114f : 0.0108f) * size;
    WGrTextFont(0, 0, width, 0.04f * size, "", 2);
}

void Text(float x, float y, float h, std::string_view text, float angle, int n, Justify justify)
{
    PlotState& ps = ThePlotState();
    // Shifted by the plot state's origin first, then scaled by the aspect. For example, x 1, x0 2
    // and ax 1.5 give px 4.5.
    float px = x + ps.x0;
    float py = y + ps.y0;
    float size = 4 * h;
    if (ps.aspectOn && ps.ax > 0 && ps.ay > 0) {
        px *= ps.ax;
        py *= ps.ay;
        // The height scales by the geometric mean of the two factors, so ax 2 with ay 0.5 leaves
        // the size unchanged.
        size *= std::sqrt(ps.ax * ps.ay);
    } else {
        // Clears the flag in the shared plot state when a factor is not positive, so later calls
        // also draw unscaled until the flag is set again.
        ps.aspectOn = false;
    }
    if (justify == kLeft) {
        // Lifted by half a height, so that the text stands on (x, y).
        float a = angle / 57.293f;
        px += 0.5f * h * std::sin(a);
        py += 0.5f * h * std::cos(a);
    }
    // Returns before SelectFont, so for n < 1 neither the kit font nor the alignment changes.
    if (n < 1)
        return;
    SelectFont(size, justify);
    IGrTextAlign(justify, angle);
    IGrTextDraw(px, py, Leading(text, n));
}

void TextAt(float y, float x, std::string_view text, int n, Justify justify)
{
    IGrTextAlign(justify, 0);
    IGrTextDraw(x, y, Leading(text, n));
}

} // namespace

void PlotText(float x, float y, float h, std::string_view text, float angle, int n)
{
    Text(x, y, h, text, angle, n, kLeft);
}

void PlotTextCentred(float x, float y, float h, std::string_view text, float angle, int n)
{
    Text(x, y, h, text, angle, n, kCentre);
}

void PlotTextRight(float x, float y, float h, std::string_view text, float angle, int n)
{
    Text(x, y, h, text, angle, n, kRight);
}

void PlotTextFit(float x, float y, float h, std::string_view text, float angle, int n, float maxwidth)
{
    // For example, n 10 and h 0.2 give a nominal 1.0; with maxwidth 0.8, h becomes 0.16. For n ≤ 0
    // there is no shrink and nothing is drawn.
    float nominal = 0.5f * static_cast<float>(n) * h;
    if (nominal > maxwidth)
        h = h * maxwidth / nominal;
    PlotTextCentred(x, y, h, text, angle, n);
}

float TextWidth(float h, std::string_view text, float, int n)
{
    if (n < 1)
        return 0;
    // Selects the left font at 4h, without the aspect, so the extent is measured in that font; the
    // kit's current font stays changed afterwards.
    SelectFont(4 * h, kLeft);
    return IGrTextExtent(Leading(text, n)) * 0.43f * h;
}

void PlotTextCentreAt(float y, float x, std::string_view text, int n)
{
    TextAt(y, x, text, n, kCentre);
}

void PlotTextRightAt(float y, float x, std::string_view text, int n)
{
    TextAt(y, x, text, n, kRight);
}

void PlotTextLeftAt(float y, float x, std::string_view text, int n)
{
    TextAt(y, x, text, n, kLeft);
}

// The curve routines.
#include "support/plot_curves.h"

#include "support/plot_clipping.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_pixels.h"
#include "support/plot_state.h"
#include "support/plot_symbols.h"

#include <cmath>

namespace {

// The public curve routines differ only in these flags.
struct CurveStyle {
    bool neverBreaks = false;
    bool restoresColour = false;
    bool alternates = false;
    bool signColours = false;
    bool direct = false;
};

// Coordinates above this value mark a gap in the curve.
constexpr float kBlank = 1e10f;

// Half size of the curve symbols; the size factor defaults to 0.01 once used.
float CurveSymbolSize(const GraphFrame& frame)
{
    PlotState& ps = ThePlotState();
    // A non-positive size factor is overwritten in the plot state, so the default persists.
    if (ps.symbolSize <= 0)
        ps.symbolSize = 0.01f;
    return SymbolHalfSize(ps.symbolSize, frame);
}

// Whether the curve turns back (or repeats x) at point i, 0 < i < n - 1.
bool BreaksAfter(const float* x, int n, int i)
{
    // The direction comes from the first and last x only; equal ends mean no breaks. For rising x
    // 0, 1, 2, 1.5, 3, point 2 is higher than both neighbours, so the curve breaks there.
    bool rising = x[n - 1] > x[0];
    bool falling = x[0] > x[n - 1];
    if (!rising && !falling)
        return false;
    if (x[i] == x[i + 1])
        return true;
    if (rising)
        return x[i] > x[i - 1] && x[i] > x[i + 1];
    return x[i] < x[i - 1] && x[i] < x[i + 1];
}

void Curve(const float* x, const float* y, int n, bool symbols, GraphFrame& f, const CurveStyle& style)
{
    float area = (f.XPMAX - f.XPMIN) * (f.YPMAX - f.YPMIN);
    // A frame with zero or NaN plot area draws nothing and sets no clip window.
    if (std::isnan(area) || area == 0)
        return;
    const float s = CurveSymbolSize(f);
    const bool alternating = style.alternates && XorModeQuery();
    float pixel = 0; // plot height of one pixel, for the alternating shift
    if (alternating) {
        float x1 = 0;
        float y1 = 0;
        float x2 = 0;
        float y2 = 0;
        // The distance between pixels (1,1) and (2,2) gives the plot height of one pixel.
        PixelToPlot(x1, y1, 1, 1);
        PixelToPlot(x2, y2, 2, 2);
        pixel = std::fabs(y2 - y1);
    }
    // Only direct symbol drawing skips the clip window. Every other style, direct lines included,
    // clips to the frame limits.
    if (!(style.direct && symbols))
        SetClipWindow(f.XPMIN, f.XPMAX, f.YPMIN, f.YPMAX);
    const int c1 = GetColour();
    const int c2 = PartnerColour(c1);
    const bool breaks = !style.neverBreaks && !FrameFlag(f.LNOBREAK);
    int shift = 0;
    int pen = 3;
    for (int i = 0; i < n; ++i) {
        // A gap lifts the pen, so the next point begins a new line.
        if (x[i] > kBlank || y[i] > kBlank) {
            pen = 3;
            continue;
        }
        float px = WorldToPageX(x[i], f);
        float py = WorldToPageY(y[i], f) + static_cast<float>(shift) * pixel;
        // The 0.99 factors loosen the test in proportion to the limit values themselves. This test
        // is looser than the exact clip window that ClippedPen applies.
        bool inside =
            f.XPMIN * 0.99f <= px && 0.99f * px <= f.XPMAX && f.YPMIN * 0.99f <= py && 0.99f * py <= f.YPMAX;
        if (inside && symbols) {
            // A flagged symbol marks a negative y on a log y axis, or every point when LSYMB is
            // on.
            bool flag = (y[i] < 0 && FrameFlag(f.LYLOG)) || FrameFlag(f.LSYMB);
            if (style.signColours)
                SetColour(flag ? c2 : c1);
            DrawSymbol(px, py, s, s, flag, f);
        } else if (inside) {
            if (style.signColours && y[i] != 0)
                SetColour(y[i] < 0 ? c2 : c1);
            if (style.direct)
                PlotPen(px, py, pen, f);
            else
                ClippedPen(px, py, pen, f);
            pen = 2;
        } else if (symbols || style.direct) {
            pen = 3;
        } else {
            ClippedPen(px, py, pen, f);
            pen = 2;
        }
        // After a break point the pen lifts. In alternating mode the colour also flips, and the
        // shift goes to +1 pixel on the first break, then alternates between -1 and +1.
        if (breaks && i > 0 && i < n - 1 && BreaksAfter(x, n, i)) {
            pen = 3;
            if (alternating) {
                if (shift <= 0) {
                    SetColour(c2);
                    shift = 1;
                } else {
                    SetColour(c1);
                    shift = -1;
                }
            }
        }
    }
    // Colour is restored only for the styles that ask for it; the others leave the last colour
    // set.
    if (style.restoresColour)
        SetColour(c1);
}

} // namespace

void DrawCurve(const float* x, const float* y, int n, bool symbols, GraphFrame& frame)
{
    Curve(x, y, n, symbols, frame, {});
}

void DrawPolylineWorld(const float* x, const float* y, int n, bool symbols, GraphFrame& frame)
{
    Curve(x, y, n, symbols, frame, {.neverBreaks = true, .restoresColour = true});
}

void DrawCurveAlternating(const float* x, const float* y, int n, bool symbols, GraphFrame& frame)
{
    Curve(x, y, n, symbols, frame, {.restoresColour = true, .alternates = true});
}

void DrawCurveSignColours(const float* x, const float* y, int n, bool symbols, GraphFrame& frame)
{
    Curve(x, y, n, symbols, frame, {.restoresColour = true, .signColours = true});
}

void DrawCurveDirect(const float* x, const float* y, int n, bool symbols, GraphFrame& frame)
{
    Curve(x, y, n, symbols, frame, {.direct = true});
}

void DrawSymbols(const float* x, const float* y, int n, GraphFrame& frame)
{
    DrawCurve(x, y, n, true, frame);
}

void DrawPointSymbol(float x, float y, GraphFrame& frame)
{
    DrawCurve(&x, &y, 1, true, frame);
}

void DrawColourCurve(const float* x, const float* y, int n, const int* index, const int* colours,
                     bool symbols, GraphFrame& frame)
{
    // There is no gap, break or clip window handling here. Points outside the limits are skipped
    // without a pen lift, so the line jumps straight across them.
    const float s = CurveSymbolSize(frame);
    int pen = 3;
    for (int i = 0; i < n; ++i) {
        float px = WorldToPageX(x[i], frame);
        float py = WorldToPageY(y[i], frame);
        if (!(frame.XPMIN <= px && px <= frame.XPMAX && frame.YPMIN <= py && py <= frame.YPMAX))
            continue;
        // Only entries 0..4 of colours are read; a negative index keeps the previous colour.
        if (index[i] >= 0)
            SetColour(colours[index[i] % 5]);
        if (symbols) {
            DrawSymbol(px, py, s, s, FrameFlag(frame.LSYMB), frame);
        } else {
            PlotPen(px, py, pen, frame);
            pen = 2;
        }
    }
}

// Symbol shapes, marked points and the cross-hair.
#include "support/plot_symbols.h"

#include "support/plot_clipping.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The order matches the rows of ShapeSteps, which is indexed by the enumerator's value.
enum class Shape { Square, Diamond, Plus, Cross, TriangleUp, TriangleBelow, TriangleLeft };

// One pen step of a shape, in half sizes from the centre.
struct ShapeStep {
    float dx;
    float dy;
    // 3 moves and 2 draws, as for PlotPen.
    int pen;
};

const std::vector<ShapeStep>& ShapeSteps(Shape shape)
{
    // Built once, on first use. The TriangleBelow row has its apex at the centre and its base two
    // half sizes off along y. TriangleLeft has its apex at the centre and its base at dx -2.
    static const std::vector<ShapeStep> steps[] = {
        {{-1, -1, 3}, {1, -1, 2}, {1, 1, 2}, {-1, 1, 2}, {-1, -1, 2}}, // square
        {{-1, 0, 3}, {0, -1, 2}, {1, 0, 2}, {0, 1, 2}, {-1, 0, 2}},    // diamond
        {{-1, 0, 3}, {1, 0, 2}, {0, -1, 3}, {0, 1, 2}},                // plus
        {{-1, 1, 3}, {1, -1, 2}, {-1, -1, 3}, {1, 1, 2}},              // cross
        {{-1, -1, 3}, {1, -1, 2}, {0, 1, 2}, {-1, -1, 2}},             // triangle up
        {{-1, 2, 3}, {1, 2, 2}, {0, 0, 2}, {-1, 2, 2}},                // triangle below
        {{-2, 1, 3}, {0, 0, 2}, {-2, -1, 2}, {-2, 1, 2}},              // triangle left
    };
    return steps[static_cast<int>(shape)];
}

using PenFunction = void (*)(float, float, int, GraphFrame&);

// Each step scales its offsets by hx and hy, so unequal half sizes stretch the shape.
void DrawShape(Shape shape, float cx, float cy, float hx, float hy, PenFunction pen, GraphFrame& f)
{
    for (const ShapeStep& step : ShapeSteps(shape))
        pen(cx + step.dx * hx, cy + step.dy * hy, step.pen, f);
}

void Symbol(float cx, float cy, float hx, float hy, bool flag, PenFunction pen, GraphFrame& f)
{
    auto draw = [&](Shape s) { DrawShape(s, cx, cy, hx, hy, pen, f); };
    // Types 5 to 8 draw two shapes around the same centre.
    switch (f.ISYMB) {
    case 1:
        draw(Shape::Square);
        break;
    case 2:
        draw(Shape::Diamond);
        break;
    case 3:
        draw(Shape::Plus);
        break;
    case 4:
        draw(Shape::Cross);
        break;
    case 5:
        draw(Shape::Square);
        draw(Shape::Cross);
        break;
    case 6:
        draw(Shape::Diamond);
        draw(Shape::Square);
        break;
    case 7:
        draw(Shape::Plus);
        draw(Shape::Diamond);
        break;
    case 8:
        draw(Shape::Cross);
        draw(Shape::Plus);
        break;
    case 9:
        draw(Shape::TriangleUp);
        break;
    case 10:
        draw(Shape::TriangleBelow);
        break;
    case 11:
        draw(Shape::TriangleLeft);
        break;
    default:
        draw(flag ? Shape::Diamond : Shape::Square);
        break;
    }
    // Ends with a move to the centre, so a following draw starts there.
    pen(cx, cy, 3, f);
}

void PlainPen(float x, float y, int pen, GraphFrame& frame)
{
    PlotPen(x, y, pen, frame);
}

// Frame units are compared against the clip limits set by the coefficient routines, bounds
// included.
bool InsideLimits(float px, float py, const GraphFrame& f)
{
    return f.XPMIN <= px && px <= f.XPMAX && f.YPMIN <= py && py <= f.YPMAX;
}

// Symbol types written into the frame while points are marked.
constexpr int kSquare = 1;
constexpr int kCross = 4;

} // namespace

float SymbolHalfSize(float factor, const GraphFrame& f)
{
    // The clip window's area; the tiny term keeps sqrt away from exactly zero. For example, limits
    // of 10 by 8 with factor 0.01 give 0.01 * sqrt(80), about 0.089, which is capped to 0.03.
    float area = (f.XPMAX - f.XPMIN) * (f.YPMAX - f.YPMIN);
    return std::min(0.03f, factor * std::sqrt(std::fabs(area) + 1e-30f));
}

void DrawSymbol(float x, float y, float hx, float hy, bool flag, GraphFrame& frame)
{
    Symbol(x, y, hx, hy, flag, PlainPen, frame);
}

void ClippedSymbol(float x, float y, float hx, float hy, bool flag, GraphFrame& frame)
{
    Symbol(x, y, hx, hy, flag, ClippedPen, frame);
}

void SetSymbolType(int type, GraphFrame& frame)
{
    frame.ISYMB = type;
}

void DrawColourSymbols(const float* x, const float* y, int n, const int* index, const int* colours,
                       const std::int32_t* flags, GraphFrame& frame)
{
    // ISYMB is overwritten for each point and put back after the loop, so the frame's type
    // survives the call.
    const int type = frame.ISYMB;
    const float s = SymbolHalfSize(0.01f, frame);
    for (int i = 0; i < n; ++i) {
        // Points are mapped to frame units, where the symbol is drawn, and points outside the
        // limits are skipped.
        float px = WorldToPageX(x[i], frame);
        float py = WorldToPageY(y[i], frame);
        if (!InsideLimits(px, py, frame))
            continue;
        // The colour changes only where index is given and non-negative. colours is read at
        // index(i) mod 15, so positions 0..14 at most. The last colour set stays current after the
        // call, and SetColour ignores entries outside 0..15.
        if (index && index[i] >= 0)
            SetColour(colours[index[i] % 15]);
        // A flag picks a cross and otherwise a square, whatever the frame's type.
        frame.ISYMB = FrameFlag(flags[i]) ? kCross : kSquare;
        DrawSymbol(px, py, s, s, false, frame);
    }
    frame.ISYMB = type;
}

void DrawFlagSymbols(const float* x, const float* y, int n, const std::int32_t* flags, GraphFrame& frame)
{
    // A null index and null colours leave the colour alone.
    DrawColourSymbols(x, y, n, nullptr, nullptr, flags, frame);
}

void DrawSizedSymbols(const float* x, const float* y, const float* size, int n, const std::int32_t* flags,
                      GraphFrame& frame)
{
    // Serves both as the fixed half width and as the least half height.
    constexpr float kLeast = 0.025f;
    const int type = frame.ISYMB;
    for (int i = 0; i < n; ++i) {
        float px = WorldToPageX(x[i], frame);
        float py = WorldToPageY(y[i], frame);
        if (!InsideLimits(px, py, frame))
            continue;
        float hy = kLeast;
        // A size of 0 or less keeps the least height.
        if (size[i] > 0) {
            if (FrameFlag(frame.LYLOG)) {
                // Height comes from the decades of 1 + size / 100; for example, size 900 gives
                // log10(10) = 1 decade times YLEN. factor scales it only when positive, as in
                // WorldToAxis.
                hy = std::log10(0.01f * size[i] + 1) * frame.YLEN;
                if (frame.YFACT > 0)
                    hy *= frame.YFACT;
            } else {
                // World size times page units per world unit; for example, YFACT 0.4 and size 1
                // give 0.4, which is then raised to at least 0.025.
                hy = size[i] * frame.YFACT;
            }
            hy = std::max(hy, kLeast);
        }
        // Unlike DrawColourSymbols, unflagged points keep the frame's own type.
        frame.ISYMB = FrameFlag(flags[i]) ? kCross : type;
        DrawSymbol(px, py, kLeast, hy, false, frame);
    }
    frame.ISYMB = type;
}

void SetCrossHairSize(float hx, float hy)
{
    ThePlotState().crossHairX = hx;
    ThePlotState().crossHairY = hy;
}

void SetCrossHairColour(int colour)
{
    ThePlotState().crossHairColour = colour;
}

void DrawCrossHair(float x, float y, GraphFrame& frame)
{
    const PlotState& ps = ThePlotState();
    // A stored size of 0 or less falls back to 0.3.
    float hx = ps.crossHairX > 0 ? ps.crossHairX : 0.3f;
    float hy = ps.crossHairY > 0 ? ps.crossHairY : 0.3f;
    float px = WorldToPageX(x, frame);
    float py = WorldToPageY(y, frame);
    // If the cross-hair colour is outside 0..15, SetColour ignores it and the hair takes the
    // current colour.
    int previous = GetColour();
    SetColour(ps.crossHairColour);
    // Exclusive-or, so a second call at the same point erases the hair; the previous mode and
    // colour are put back afterwards.
    SaveXorMode();
    XorModeOn();
    // A vertical stroke, then a horizontal one, each a move followed by a draw.
    PlotPen(px, py - hy, 3, frame);
    PlotPen(px, py + hy, 2, frame);
    PlotPen(px - hx, py, 3, frame);
    PlotPen(px + hx, py, 2, frame);
    RestoreXorMode();
    SetColour(previous);
}

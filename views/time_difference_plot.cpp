// PlotTimeDifferences and PlotShotTimeDiff.
#include "views/time_difference_plot.h"

#include <vector>

#include "kit/kit_windows.h"
#include "support/interpolation.h"
#include "support/plot_axes.h"
#include "support/plot_curves.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_world_pen.h"
#include "views/curve_plot_frame.h"
#include "views/display_modes.h"

namespace {

// Colour index of the middle (zero-difference) line and the cursor line.
constexpr int kLineColour = 13;

// Ends excluded and a, b in either order: x = 5 with a = 3, b = 5 gives false.
bool StrictlyBetween(float x, float a, float b)
{
    return (a < x && x < b) || (b < x && x < a);
}

// Ends included and a, b in either order: x = 5 with a = 3, b = 5 gives true.
bool Between(float x, float a, float b)
{
    return (a <= x && x <= b) || (b <= x && x <= a);
}

// Whether receiver x of the selected shot s is compared with shot i in this mode.
bool ModeAllows(int mode, float x, const SpreadShot& s, const SpreadShot& i)
{
    // Like: both shots see x from the same side, so a receiver strictly between the shot points is
    // left out. Opposing: only receivers between them count. Interior: x plays no part, only shot
    // i's point lying within s's pick range. Any other mode compares every receiver.
    switch (mode) {
    case kDiffLikeForwardReverse:
        return !StrictlyBetween(x, s.shotInline, i.shotInline);
    case kDiffOpposingForwardReverse:
        return Between(x, s.shotInline, i.shotInline);
    case kDiffInterior:
        return s.smallestPick <= i.shotInline && i.shotInline <= s.largestPick;
    default:
        return true;
    }
}

} // namespace

// Only the static background; PlotShotTimeDiff draws its XOR overlay on top of it.
void PlotTimeDifferences(GraphFrame& frame, const GraphSettings& settings)
{
    BeginCurvePlot(frame);
    FillPlotArea(frame);
    SetColour(settings.KGRID);
    DrawFrameAxes(frame);
    FrameCoefficients(frame);
    DrawYCaption(settings.CLTDIFF, frame);
    DrawDistanceCaption(settings.CLDIST, settings.UnitLabel, frame);
}

void PlotShotTimeDiff(const Spread& spread, GraphFrame& frame, int selected, float cursorX,
                      const GraphSettings& settings)
{
    if (selected < 1 || selected > spread.shotCount)
        return;
    WindowSetCurrent(0);
    SaveXorMode();
    XorModeOn();
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);

    const SpreadShot& s = spread.shots(selected);
    const int p = s.pickCount;
    const float* x = s.OFFSETS.data();

    // World ends of the frame, and the middle at half height where a zero difference is drawn. For
    // example YSTART -20, YSTEP 10 and NYINT 4 give yEnd 20 and middle 0.
    const float xEnd = frame.XSTART + static_cast<float>(frame.NXINT) * frame.XSTEP;
    const float yEnd = frame.YSTART + static_cast<float>(frame.NYINT) * frame.YSTEP;
    const float middle = frame.YSTART + 0.5f * static_cast<float>(frame.NYINT) * frame.YSTEP;
    SetColour(kLineColour);
    MoveToWorld(frame.XSTART, middle, frame);
    DrawToWorld(xEnd, middle, frame);
    MoveToWorld(cursorX, frame.YSTART, frame);
    DrawToWorld(cursorX, yEnd, frame);
    FrameCoefficients(frame);

    SetColour(15);
    // One slot per pick of the selected shot; a negative pick count gives an empty array.
    std::vector<float> d(static_cast<std::size_t>(p > 0 ? p : 0));
    for (int i = 1; i <= spread.shotCount; ++i) {
        const SpreadShot& other = spread.shots(i);
        if (i == selected || other.hidden || other.pickCount < 1)
            continue;
        // d is reused for every shot, so it is reset here. Receivers that are not compared keep
        // the blank value 1e20.
        std::fill(d.begin(), d.end(), 1e20f);
        bool any = false;
        // Pick ranges that do not intersect skip the inner loop, so no curve is drawn for that
        // shot.
        const bool overlap = other.smallestPick <= s.largestPick && s.smallestPick <= other.largestPick;
        // Starts at 0 for each other shot and is passed to every InterpLinear call on that shot's
        // arrays.
        int hint = 0;
        for (int j = 1; overlap && j <= p; ++j) {
            const float xj = x[j - 1];
            // Only receivers inside the other shot's pick range are interpolated, so its times are
            // never extrapolated.
            if (xj < other.smallestPick || xj > other.largestPick ||
                !ModeAllows(settings.IDiffDisplay, xj, s, other))
                continue;
            const float ti =
                InterpLinear(other.OFFSETS.data(), other.TRTIMES.data(), other.pickCount, xj, hint);
            // Half the difference, shifted onto the middle line. For example 42 ms against 38 ms
            // with middle 0 plots at 2.
            d[static_cast<std::size_t>(j - 1)] = 0.5f * (s.TRTIMES(j) - ti) + middle;
            any = true;
        }
        // A shot with no compared receiver draws nothing, so a second pass leaves nothing behind
        // either.
        if (any)
            DrawCurve(x, d.data(), p, false, frame);
    }
    RestoreXorMode();
}

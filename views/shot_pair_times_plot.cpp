// PlotShotPairTimes: the simple refraction interpretation's travel-time graph.
#include "views/shot_pair_times_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "support/fortran_edit.h"
#include "support/plot_axes.h"
#include "support/plot_curves.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_symbols.h"
#include "support/plot_text.h"
#include "views/curve_plot_frame.h"

namespace {

constexpr int kSymbolDiamond = 2;

// I7 of a velocity rounded half away from zero; too large a value fills the field
// with asterisks as the edit descriptor does.
std::string RoundedVelocity(float v)
{
    const double clamped = std::clamp(static_cast<double>(v), -1e9, 1e9);
    return EditInteger(std::llround(clamped), 7);
}

} // namespace

namespace {

// The frame, both curves and the legend of velocities and depths; with intercepts and 2
// layers also the refractor's line back to position 0. Returns the height below the
// legend.
float DrawCurvesAndLegend(GraphFrame& frame, const FArray<float>& times, const FArray<float>& positions,
                          const FArray<float>& fitted, int n, const FArray<float>& velocities,
                          const FArray<float>& depths, const FArray<float>* intercepts, int s,
                          const GraphSettings& settings)
{
    BeginCurvePlot(frame);
    SetColour(settings.KGRID);
    DrawFrameAxes(frame);
    XAxisCoefficients(frame);
    YAxisCoefficients(frame);
    // The window's own captions: not the user's, and always in metres.
    DrawYCaption("Travel Time (ms)", frame);
    DrawXCaption("Distance (m)", frame);

    SetColour(settings.KTVLT(1));
    DrawCurve(positions.data(), times.data(), n, true, frame);
    DrawCurve(positions.data(), fitted.data(), n, false, frame);

    constexpr float h2 = 2 * kCaptionHeight;
    const float column1 = h2;
    const float column2 = 0.2f * static_cast<float>(frame.NXINT) * frame.XLEN + h2;
    float y = static_cast<float>(frame.NYINT) * frame.YLEN - 1.5f * h2;
    for (int i = 1; i <= s; ++i) {
        const std::string velocity = "V" + EditInteger(i, 1) + ": " + RoundedVelocity(velocities(i));
        PlotText(column1, y, h2, velocity, 0, static_cast<int>(velocity.size()));
        if (i == s)
            break;
        if (intercepts && s == 2 && n >= 1) {
            // The refractor's line carried back to position 0, where it meets its intercept.
            const float x[] = {0.0f, positions(n)};
            const float t[] = {(*intercepts)(i), fitted(n)};
            DrawCurve(x, t, 2, false, frame);
        }
        const std::string depth = "D" + EditInteger(i, 1) + ": " + EditFixed(depths(i), 8, 1);
        PlotText(column2, y, h2, depth, 0, static_cast<int>(depth.size()));
        y -= 1.5f * h2;
    }
    return y;
}

} // namespace

void PlotShotPairTimes(GraphFrame& frame, const FArray<float>& times, const FArray<float>& positions,
                       const FArray<float>& fitted, const FArray<float>& reduced, int n,
                       const FArray<float>& velocities, const FArray<float>& depths,
                       const FArray<float>& intercepts, int s, const GraphSettings& settings)
{
    constexpr float h2 = 2 * kCaptionHeight;
    float y =
        DrawCurvesAndLegend(frame, times, positions, fitted, n, velocities, depths, &intercepts, s, settings);
    y -= 1.5f * h2;
    SetColour(settings.KTVLT(2));
    const int symbolType = frame.ISYMB;
    SetSymbolType(kSymbolDiamond, frame);
    DrawCurve(positions.data(), reduced.data(), n, true, frame);
    const std::string caption = "Reduced: t-x/v";
    PlotText(h2, y, h2, caption, 0, static_cast<int>(caption.size()));
    SetSymbolType(symbolType, frame);
}

void PlotVSPTimes(GraphFrame& frame, const FArray<float>& times, const FArray<float>& distances,
                  const FArray<float>& fitted, int n, const FArray<float>& velocities,
                  const FArray<float>& depths, int s, const GraphSettings& settings)
{
    DrawCurvesAndLegend(frame, times, distances, fitted, n, velocities, depths, nullptr, s, settings);
}

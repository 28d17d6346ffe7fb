// The wavelet plot.
#include "shots/plot_wavelet.h"

#include <string>
#include <vector>

#include "support/plot_axes.h"
#include "support/plot_clipping.h"
#include "support/plot_curves.h"
#include "support/plot_fills.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_text.h"

void PlotWavelet(std::span<const float> w, float dt, GraphFrame& frame, const PlotColors& colors,
                 std::string_view timeCaption)
{
    constexpr float kTextHeight = 0.15f;
    constexpr int kWhite = 15;
    // Tick length and tick flag are set before DrawFrameAxes, which draws the ticks from them.
    frame.TICKLEN = 0.08f;
    frame.LTICK = FrameLogical(true);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    // Exclusive-or drawing is switched off so the white fill and the curve overwrite what was on
    // screen instead of inverting it.
    XorModeOff();
    // The plot area is the interval count times the interval length on each axis, e.g. 4 intervals
    // of 1.5 make a width of 6.
    const float width = static_cast<float>(frame.NXINT) * frame.XLEN;
    const float height = static_cast<float>(frame.NYINT) * frame.YLEN;
    FillRect(0.0f, 0.0f, width, height, width, kWhite);
    SetColour(colors.KGRID);
    DrawFrameAxes(frame);
    // The clip window covers the frame area, so the curve cannot leave it; ClipOff at the end
    // lifts it.
    SetClipWindow(0.0f, width, 0.0f, height);
    if (FrameFlag(frame.LBOTTOM)) {
        // Trailing blanks are dropped, e.g. "ms   " becomes "ms"; an all-blank caption gives npos
        // + 1 = 0 and so an empty text.
        const std::string caption(timeCaption.substr(0, timeCaption.find_last_not_of(' ') + 1));
        PlotTextCentred(0.5f * width, frame.YLABMIN - 1.5f * kTextHeight, kTextHeight, caption, 0.0f,
                        static_cast<int>(caption.size()));
    }
    FrameCoefficients(frame);
    SetColour(colors.KTRAC);
    std::vector<float> x(w.size()), y(w.begin(), w.end());
    // Sample i is placed at time i x dt, e.g. with dt 0.5 the x values are 0, 0.5, 1.0.
    for (std::size_t i = 0; i < w.size(); ++i)
        x[i] = static_cast<float>(i) * dt;
    DrawCurve(x.data(), y.data(), static_cast<int>(w.size()), false, frame);
    ClipOff();
}

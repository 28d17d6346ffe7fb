// DrawVelocityColorBar: the velocity scale beside a colour-filled section.
#include "views/velocity_color_bar.h"

#include <cmath>

#include "support/plot_axes.h"
#include "support/plot_axis_ranges.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_text.h"
#include "views/section_titles.h"
#include "views/velocity_color_ramp.h"

namespace {

// Width of the bar in page units, and the number of raster columns across it.
constexpr float kBarWidth = 0.1f;
constexpr int kBarColumns = 4;

} // namespace

void DrawVelocityColorBar(const VelColorRange& range, int rows, const GraphFrame& frame,
                          const GraphSettings& settings)
{
    // A copy of the caller's frame, so the frame itself is left unchanged. The copy shows only its
    // right axis.
    GraphFrame bar = frame;
    bar.LTICK = FrameLogical(true);
    bar.TICKLEN = 0.08f;
    bar.NXINT = 1;
    bar.XLEN = kBarWidth;
    bar.LBOTTOM = FrameLogical(false);
    bar.LLEFT = FrameLogical(false);
    bar.LRIGHT = FrameLogical(true);
    // The bar stands at the right edge of the frame's plotting area.
    bar.XORIG = frame.XORIG + frame.XPMAX;
    bar.YORIG = frame.YORIG + frame.YPMIN;
    NiceAxisRange(range.low, range.high, bar.YSTART, bar.YSTEP, bar.NYINT, bar.NYMINOR);
    // The bar gets the frame's total height in its own intervals. A frame of 5 intervals of 2
    // (height 10) and a bar of 4 intervals give a YLEN of 2.5.
    bar.YLEN = std::fabs(frame.YLEN) * static_cast<float>(frame.NYINT) / static_cast<float>(bar.NYINT);
    bar.LYLOG = FrameLogical(false);
    FrameCoefficients(bar);

    FArray<int, 2> colors;
    // With fewer than 2 rows, or a failed allocation, the axis and title are still drawn but no
    // colours.
    const bool haveGrid = rows >= 2 && colors.Allocate(kBarColumns, rows);
    if (haveGrid) {
        // The first row gets range.low and the last range.high. With 0 to 6000 and 4 rows the rows
        // are 0, 2000, 4000 and 6000.
        const float dv = (range.high - range.low) / static_cast<float>(rows - 1);
        for (int iy = 1; iy <= rows; ++iy) {
            const float v = range.low + static_cast<float>(iy - 1) * dv;
            const int index = VelocityColorIndex(v, range, settings.LBlueToRed);
            for (int ix = 1; ix <= kBarColumns; ++ix)
                colors(ix, iy) = index;
        }
    }
    const float x1 = bar.XORIG;
    const float x2 = bar.XORIG + kBarWidth;
    // Page heights of the range's own ends, which can lie inside the rounded axis.
    const float yl = bar.YORIG + WorldToPageY(range.low, bar);
    const float yh = bar.YORIG + WorldToPageY(range.high, bar);

    PlotPen(bar.XORIG, bar.YORIG, -3, bar);
    SetColour(0);
    // Zeroed so that the title's offset below uses only the value DrawFrameAxes leaves here.
    bar.XLABMAX = 0;
    DrawFrameAxes(bar);

    // Centred as the whole caption field, trailing blanks included.
    const float h = settings.barTitleHeight;
    const float height = static_cast<float>(bar.NYINT) * bar.YLEN;
    const std::string title = CaptionField(settings.CLVELO, settings.UnitLabel);
    // Rotated by 90 and centred at half the bar's height, fitted to that height.
    PlotTextFit(0.5f * h + bar.XLABMAX + settings.barTitleOffset, 0.5f * height, h, title, 90, kCaptionField,
                height);

    // The raster is painted last, between the range's ends.
    if (haveGrid)
        PaintColorRaster(colors, x1, yl, x2, yh);
}

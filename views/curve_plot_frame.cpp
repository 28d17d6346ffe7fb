// Frame, titles and captions shared by the travel-time, time-difference,
// velocity-analysis and simple refraction plots.
#include "views/curve_plot_frame.h"

#include "kit/kit_graphics.h"
#include "support/fortran_edit.h"
#include "support/plot_axes.h"
#include "support/plot_fills.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_text.h"
#include "support/text_edit.h"
#include "support/text_search.h"

namespace {

// Buffer size handed to ReplaceText, the same as the 40-character cap on axis captions.
constexpr int kCaptionBytes = 40;

// Page length of the x axis: interval count times the page length of one interval, e.g. 5
// intervals of 1.6 give 8.
float AxisWidth(const GraphFrame& f)
{
    return static_cast<float>(f.NXINT) * f.XLEN;
}

float AxisHeight(const GraphFrame& f)
{
    return static_cast<float>(f.NYINT) * f.YLEN;
}

// Text length as TrimLen reports it over the whole string. The text routines draw and centre only
// this many characters.
int Trimmed(const std::string& text)
{
    return TrimLen(text, static_cast<int>(text.size()));
}

} // namespace

void BeginCurvePlot(GraphFrame& frame)
{
    frame.LTICK = FrameLogical(true);
    frame.TICKLEN = 0.12f;
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    IGrFontNumber(1);
    IGrFontKind("F");
    SetColour(0);
}

void FillPlotArea(GraphFrame& frame)
{
    float x1 = 0;
    float y1 = 0;
    float x2 = AxisWidth(frame);
    float y2 = AxisHeight(frame);
    float width = 0;
    // Fills from the origin to the far corner of the axis box with palette entry 15.
    FillBarClipped(x1, y1, x2, y2, width, 15, frame);
}

void DrawPlotTitle(const std::string& title, const GraphFrame& frame)
{
    constexpr float h = kCaptionHeight;
    // The title is centred over the box, 1.05 axis heights plus 0.75 H above the origin. For a
    // 3-unit axis and H 0.15 this is 3.2625, and the title is 0.225 high.
    PlotTextCentred(0.5f * AxisWidth(frame), 0.75f * h + 1.05f * AxisHeight(frame), 1.5f * h, title, 0,
                    Trimmed(title));
}

void DrawYCaption(const std::string& caption, const GraphFrame& frame)
{
    constexpr float h = kCaptionHeight;
    const float y = 0.5f * AxisHeight(frame);
    const int n = Trimmed(caption);
    // Both sides can be drawn: 1.5 H outside the left labels' extent XLABMIN and 2.5 H beyond the
    // right labels' XLABMAX.
    if (FrameFlag(frame.LLEFT))
        PlotTextCentred(frame.XLABMIN - 1.5f * h, y, h, caption, 90, n);
    if (FrameFlag(frame.LRIGHT))
        PlotTextCentred(frame.XLABMAX + 2.5f * h, y, h, caption, 90, n);
}

void DrawXCaption(const std::string& caption, const GraphFrame& frame)
{
    constexpr float h = kCaptionHeight;
    if (FrameFlag(frame.LBOTTOM))
        PlotTextCentred(0.5f * AxisWidth(frame), frame.YLABMIN - 1.5f * h, h, caption, 0, Trimmed(caption));
}

void DrawDistanceCaption(const std::string& caption, const std::string& unitLabel, const GraphFrame& frame)
{
    std::string text = caption;
    // The replacement works on a copy, so the caption stored in the settings keeps its "(m)".
    ReplaceText(text, kCaptionBytes, "(m)", 3, unitLabel, Trimmed(unitLabel));
    DrawXCaption(text, frame);
}

void DrawCurvePanel(GraphFrame& frame, const std::string& title, const std::string& timeCaption,
                    const GraphSettings& settings)
{
    DrawFrameAxes(frame);
    XAxisCoefficients(frame);
    YAxisCoefficients(frame);
    DrawPlotTitle(title, frame);
    DrawYCaption(timeCaption, frame);
    DrawDistanceCaption(settings.CLDIST, settings.UnitLabel, frame);
}

void DrawFitStatistics(float rmsError, float averageError, const GraphFrame& frame)
{
    constexpr float h = kCaptionHeight;
    // Written as a negated test, so zero, negative and NaN errors all skip the line.
    if (!(rmsError > 0))
        return;
    // Each value is edited 8 wide with 2 decimals, e.g. 1.5 becomes "    1.50".
    const std::string text = "RMS Fitting error: " + EditFixed(rmsError, 8, 2) +
                             " msec, Average: " + EditFixed(averageError, 8, 2) + " msec";
    // Anchored 2.5 H in from XPMIN and 1.5 H below YPMAX, in the upper left corner.
    PlotText(frame.XPMIN + 2.5f * h, frame.YPMAX - 1.5f * h, h, text, 0, Trimmed(text));
}

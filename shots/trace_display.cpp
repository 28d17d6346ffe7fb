// The trace display.
#include "shots/trace_display.h"

#include "kit/kit_graphics.h"
#include "shots/shot_menus.h"
#include "support/array_stats.h"
#include "support/fortran_edit.h"
#include "support/plot_axes.h"
#include "support/plot_clipping.h"
#include "support/plot_dashes.h"
#include "support/plot_fills.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_text.h"
#include "support/text_edit.h"
#include "tracefiles/real_to_int.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kCaptionHeight = 0.25f;
constexpr float kTickLength = 0.15f;
constexpr int kMinorLineColour = 13;
// Dash and gap lengths in page units for the minor time lines.
constexpr float kDash = 0.03f;
constexpr float kGap = 0.09f;
// Pen codes passed to PlotPen: kMove moves without drawing, kDraw draws to the point.
constexpr int kMove = 3;
constexpr int kDraw = 2;

float FrameWidth(const GraphFrame& f)
{
    return static_cast<float>(f.NXINT) * f.XLEN;
}

float FrameHeight(const GraphFrame& f)
{
    return static_cast<float>(f.NYINT) * f.YLEN;
}

// Mean spacing of the trace positions; blanks are passed over, a record of one trace
// has spacing 1.
float TraceSpacing(const TraceRecord& record)
{
    // Only traces with a GEOLOC entry count. The spacing is the span over n - 1 gaps: positions 0
    // to 46 over 24 traces give 2.
    const int n = std::min(record.NTRACE, record.GEOLOC.Extent());
    if (n <= 1)
        return 1.0f;
    float lo = 1e20f;
    float hi = -1e20f;
    WidenMinMax(record.GEOLOC.data(), n, lo, hi);
    return (hi - lo) / static_cast<float>(n - 1);
}

// Half the page distance between neighbouring traces.
float HalfSpacing(const TraceRecord& record, const GraphFrame& frame, const TRPARMS& params)
{
    // When plotting by trace number, neighbours are 1 apart. Only the horizontal result is made
    // positive.
    const float d = IsTrue32(params.byPosition) ? TraceSpacing(record) : 1.0f;
    if (IsTrue32(params.vertical))
        return 0.5f * frame.XFACT * d;
    return std::fabs(0.5f * frame.YFACT * d);
}

float TraceAxisValue(const TraceRecord& record, const TRPARMS& params, int t)
{
    return IsTrue32(params.byPosition) ? record.GEOLOC(t) : static_cast<float>(t);
}

float TraceBaselineAt(float value, const GraphFrame& frame, bool vertical)
{
    return vertical ? WorldToPageX(value, frame) : WorldToPageY(value, frame);
}

float TimeToPage(float time, const GraphFrame& frame, bool vertical)
{
    return vertical ? WorldToPageY(time, frame) : WorldToPageX(time, frame);
}

float SampleTime(const TraceRecord& record, int j)
{
    return static_cast<float>(j) * record.SAMPINT + record.DELAY;
}

std::string DistanceCaption(const TraceRecord& record)
{
    std::string unit = FixedTextTrim(record.UNITS);
    // Leading blanks are removed; an all-blank unit is erased whole, and an empty unit then
    // becomes "m".
    unit.erase(0, unit.find_first_not_of(' ') == std::string::npos ? unit.size() : unit.find_first_not_of(' '));
    if (unit.empty())
        unit = "m";
    return "Distance (" + unit + ")";
}

void Caption(float x, float y, float h, const std::string& text, float angle)
{
    PlotTextCentred(x, y, h, text, angle, static_cast<int>(text.size()));
}

void DrawCaptions(const TraceRecord& record, GraphFrame& frame, const TRPARMS& params)
{
    const bool vertical = IsTrue32(params.vertical);
    const std::string across = IsTrue32(params.byPosition) ? DistanceCaption(record) : "Trace Number";
    const std::string time = "Travel Time (ms)";
    const float w = FrameWidth(frame);
    const float h = FrameHeight(frame);
    if (FrameFlag(frame.LLEFT)) {
        const std::string& left = vertical ? time : across;
        // The height shrinks so 0.86 × the letter count fits the frame height, capped at 0.25.
        // Example: 16 letters and height 4 give 0.29, so 0.25 is used.
        const float height = std::min(h / (0.86f * static_cast<float>(left.size())), kCaptionHeight);
        Caption(frame.XLABMIN - 1.5f * height, h / 2, height, left, 90.0f);
    }
    if (FrameFlag(frame.LBOTTOM)) {
        const std::string name = FixedTextTrim(record.TRNAME);
        // The trace name is centred above the frame at a fixed 0.375.
        Caption(w / 2, h + 0.2375f, 0.375f, name, 0.0f);
        Caption(w / 2, frame.YLABMIN - 0.375f, kCaptionHeight, vertical ? across : time, 0.0f);
    }
}

// Solid lines at the interior major divisions of the time axis; with value 3 dashed
// lines at the minor divisions too. Value 1 asks for none.
void DrawTimeLines(GraphFrame& frame, const TRPARMS& params, int gridColour)
{
    // Values of 1 or less draw nothing, 2 draws major lines only, and 3 adds minor lines.
    if (params.timeLines <= 1)
        return;
    const bool vertical = IsTrue32(params.vertical);
    const int intervals = vertical ? frame.NYINT : frame.NXINT;
    const float length = vertical ? frame.YLEN : frame.XLEN;
    const float across = vertical ? FrameWidth(frame) : FrameHeight(frame);
    auto line = [&](float at, bool dashed) {
        float x[2] = {0, across};
        float y[2] = {at, at};
        // Built as a horizontal line at height at for the vertical display; swapping x and y turns
        // it into a vertical line for the horizontal one.
        if (!vertical)
            std::swap(x, y);
        if (dashed) {
            DashedPolyline(x, y, 2, kDash, kGap, frame);
        } else {
            PlotPen(x[0], y[0], kMove);
            PlotPen(x[1], y[1], kDraw);
        }
    };
    SetColour(gridColour);
    // Only the interior divisions get lines, from 1 to intervals - 1, because the frame edges are
    // drawn with the axes.
    for (int i = 1; i < intervals; ++i)
        line(static_cast<float>(i) * length, false);
    const int minor = vertical ? frame.NYMINOR : frame.NXMINOR;
    // Minor lines need timeLines 3 and more than two minor divisions.
    if (params.timeLines != 3 || minor <= 2)
        return;
    SetColour(kMinorLineColour);
    for (int i = 0; i < intervals; ++i)
        for (int j = 1; j < minor; ++j)
            line(static_cast<float>(i) * length + length * static_cast<float>(j) / static_cast<float>(minor), true);
    SetColour(gridColour);
}

// The drawing step along the time direction: one screen pixel times the pixel size.
float PixelStep(const TRPARMS& params)
{
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    // Two pixels one apart are turned into page units, so d is one pixel along the time direction.
    IGrPixelToUnits(500, 500, x1, y1);
    IGrPixelToUnits(501, 501, x2, y2);
    const float d = IsTrue32(params.vertical) ? std::fabs(y2 - y1) : std::fabs(x2 - x1);
    return d * params.pixelSize;
}

// The trace range to draw: first..last when it is a proper range inside the record.
void DrawnRange(const TraceRecord& record, const TRPARMS& params, int& first, int& last)
{
    first = 1;
    last = record.NTRACE;
    // Only a strictly increasing, positive range that ends within the record replaces the whole
    // record.
    if (params.firstTrace < params.lastTrace && params.firstTrace > 0 && params.lastTrace <= record.NTRACE) {
        first = params.firstTrace;
        last = params.lastTrace;
    }
}

// The visible samples of a trace for the first trace drawn; kept for the others.
struct VisibleSamples {
    int first = 1;
    int last = 0;
    bool found = false;
};

bool FindVisible(const TraceRecord& record, const GraphFrame& frame, bool vertical, VisibleSamples& v)
{
    const int s = record.NSAMP;
    const float w = FrameWidth(frame);
    const float h = FrameHeight(frame);
    auto page = [&](int j) { return TimeToPage(SampleTime(record, j), frame, vertical); };
    // Early samples lie at the top (vertical) or on the left (horizontal).
    auto beforeStart = [&](int j) { return vertical ? page(j) > h : page(j) < 0; };
    auto afterEnd = [&](int j) { return vertical ? page(j) < 0 : page(j) > w; };
    // A bound is searched only when the kept one is off the page, so traces after the first reuse
    // it. The result is false, with v unchanged, when every sample lies before the start or after
    // the end.
    if (beforeStart(v.first)) {
        int j = 1;
        while (j <= s && beforeStart(j))
            ++j;
        if (j > s)
            return false;
        v.first = j;
    }
    if (afterEnd(v.last)) {
        int j = s;
        while (j >= 1 && afterEnd(j))
            --j;
        if (j < 1)
            return false;
        v.last = j;
    }
    return true;
}

} // namespace

TracePlotWork& TheTracePlotWork()
{
    // One shared instance: PlotShotTraces fills it for each trace before PlotTrace reads it, and
    // DrawPicks reads the PlotStep left by the last PlotShotTraces.
    static TracePlotWork work;
    return work;
}

std::string GainCaption(const TraceRecord& record, const TRPARMS& params, int skipped)
{
    // Kept for gain methods other than 1, 2 and 3.
    std::string text = "No Gain Method";
    const std::string skip = EditInteger(skipped, 5);
    switch (params.gainMethod) {
    case 1:
        if (IsTrue32(params.fixedMaximum))
            text = "User Global Max: " + EditExponent(params.maximum, 11, 4, 1) + " Skip" + skip;
        else
            text = "Global Max: " +
                   EditExponent(std::max(std::fabs(record.SAMPMIN), record.SAMPMAX), 11, 4, 1) + " Skip" +
                   skip + " Traces";
        break;
    case 2:
        text = "Trace Max, Skipping " + skip + " Traces";
        break;
    case 3:
        text = "AGC Length: " + EditFixed(100.0 * params.agcWindow, 4, 0) + "%" + ", Skipping " + skip + " Traces";
        break;
    default:
        break;
    }
    CollapseBlanks(text);
    // Trailing blanks are cut; an all-blank text is erased whole because npos + 1 wraps to 0.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The gain is 2048 over the RMS of a window of l samples. The window sum is kept running, so that
// output k is gained by samples k - h to k - h + l - 1. Example: l = 4 and h = 2 gain sample 4 by
// samples 2 to 5. The trace is overwritten in place, and min and max of the result are returned.
void TraceAGC(float* x, int n, float& min, float& max, int window)
{
    const int l = window;
    const int h = l / 2;
    auto gainOf = [l](double sum) {
        // A window below 1 gives an RMS of 1. The !(r > 0) test also turns a zero or NaN RMS into
        // 1, so the gain is 2048.
        float r = l > 0 ? static_cast<float>(std::sqrt(sum / l)) : 1.0f;
        if (!(r > 0))
            r = 1.0f;
        return 2048.0f / r;
    };
    double sum = 0;
    for (int i = 1; i <= std::min(l, n); ++i)
        sum += static_cast<double>(x[i - 1]) * x[i - 1];
    float g = gainOf(sum);
    std::vector<float> y(static_cast<std::size_t>(std::max(n, 0)));
    // The first h + 1 samples share the gain of the first full window.
    for (int k = 1; k <= std::min(h + 1, n); ++k)
        y[k - 1] = g * x[k - 1];
    // Each step adds the sample entering the window and drops the one leaving it. The gain is
    // updated only while the sum stays positive, so rounding that pushes it to 0 or below keeps
    // the previous gain.
    if (n - l > h + 2) {
        for (int k = h + 2; k <= n - l; ++k) {
            const double in = x[k - h + l - 2];
            const double out = x[k - h - 2];
            sum += in * in - out * out;
            if (sum > 0)
                g = gainOf(sum);
            y[k - 1] = g * x[k - 1];
        }
    } else {
        for (int k = h + 2; k <= n - l; ++k)
            y[k - 1] = g * x[k - 1];
    }
    // The tail, from where the window would pass the end, keeps the last gain.
    for (int k = std::max(n - l + 1, h + 2); k <= n; ++k)
        y[k - 1] = g * x[k - 1];
    // With n = 0 the output is min 1e30 and max -1e30.
    min = 1e30f;
    max = -1e30f;
    for (int k = 0; k < n; ++k) {
        x[k] = y[k];
        min = std::min(min, y[k]);
        max = std::max(max, y[k]);
    }
}

void PlotTrace(const float* samples, int n, GraphFrame&, const TRPARMS& params)
{
    // Static, so the stroke direction carries from one call to the next; it is reset to outward
    // whenever a filled stretch starts.
    static bool outward = true; // direction of the next fill stroke
    const TracePlotWork& w = TheTracePlotWork();
    const bool vertical = IsTrue32(params.vertical);
    const bool fill = IsTrue32(params.variableArea);
    auto pen = [vertical](float across, float along, int p) {
        if (vertical)
            PlotPen(across, along, p);
        else
            PlotPen(along, across, p);
    };
    const float p0 = w.TimeStart;
    const float p1 = w.TimeEnd;
    // The pen is moved to the baseline at the time start even when nothing else is drawn.
    pen(w.TraceBaseline, p0, kMove);
    if (n <= 1 || p1 == p0)
        return;
    float step = w.PlotStep;
    // Without a usable PlotStep, one step per sample is used.
    if (!(step > 0) || !std::isfinite(step))
        step = std::fabs(p1 - p0) / static_cast<float>(n - 1);
    int current = kMove;
    bool previousPlain = true;
    for (long long m = 0;; ++m) {
        // In the vertical display early times are higher on the page, so the steps run downward.
        const float p = vertical ? p0 - static_cast<float>(m) * step : p0 + static_cast<float>(m) * step;
        if (vertical ? p < p1 : p > p1)
            break;
        // The page position is turned back into the nearest sample, from 1. Example: n = 101 and p
        // a quarter of the way give 25.5, so sample 26.
        const int i = static_cast<int>(std::trunc(static_cast<float>(n - 1) * (p - p0) / (p1 - p0) + 0.5f)) + 1;
        if (i <= 0 || i > n)
            break;
        // The deflection is clipped to the band between ClipLow and ClipHigh.
        const float q = std::clamp(w.TraceBaseline + w.AmpScale * samples[i - 1], w.ClipLow, w.ClipHigh);
        // Deflections on the baseline side, or any with fill off, are drawn as a plain line.
        // Positive ones are filled with strokes between the baseline and the curve, alternating
        // direction so each stroke starts where the pen already is.
        if (!fill || q <= w.TraceBaseline) {
            pen(q, p, current);
            previousPlain = true;
        } else if (previousPlain) {
            pen(q, p, current);
            pen(w.TraceBaseline, p, kDraw);
            outward = true;
            previousPlain = false;
        } else {
            if (outward) {
                pen(w.TraceBaseline, p, current);
                pen(q, p, kDraw);
            } else {
                pen(q, p, current);
                pen(w.TraceBaseline, p, kDraw);
            }
            outward = !outward;
        }
        current = kDraw;
        // The last sample ends the walk even if the next step would still be inside the time
        // range.
        if (i == n)
            break;
    }
}

void DrawPicks(const TraceRecord& record, GraphFrame& frame, TRPARMS& params, int pickColour)
{
    const bool vertical = IsTrue32(params.vertical);
    const float h = HalfSpacing(record, frame, params);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    // Only traces with both a pick and a GEOLOC entry are visited.
    const int ntr = std::min({record.NTRACE, record.IBPICK.Extent(), record.GEOLOC.Extent()});
    int first = 1;
    int last = ntr;
    if (params.firstTrace < params.lastTrace && params.firstTrace > 0) {
        first = params.firstTrace;
        last = std::min(params.lastTrace, ntr);
        // This changes the caller's lastTrace whenever it exceeds NTRACE, even with picks switched
        // off, because it happens before the plotPicks test.
        if (params.lastTrace > record.NTRACE)
            params.lastTrace = record.NTRACE;
    }
    if (!IsTrue32(params.plotPicks))
        return;
    SetColour(pickColour);
    SaveXorMode();
    // Picks are drawn in XOR, so drawing the same picks again erases them; the saved mode is
    // restored at the end.
    XorModeOn();
    const float acrossLo = vertical ? frame.XPMIN : frame.YPMIN;
    const float acrossHi = vertical ? frame.XPMAX : frame.YPMAX;
    const float alongLo = vertical ? frame.YPMIN : frame.XPMIN;
    const float alongHi = vertical ? frame.YPMAX : frame.XPMAX;
    auto outside = [](float v, float lo, float hi) { return v < lo || v > hi; };
    // A pick is skipped when the trace's wiggle band, half spacing × min(clip, overlap) either
    // side of the baseline, leaves the plot area.
    const float band = h * std::min(params.clip, params.overlap);
    const float s = TheTracePlotWork().PlotStep;
    for (int t = first; t <= last; ++t) {
        if (record.IBPICK(t) <= 0)
            continue;
        const float base = TraceBaselineAt(TraceAxisValue(record, params, t), frame, vertical);
        if (outside(base - band, acrossLo, acrossHi) || outside(base + band, acrossLo, acrossHi))
            continue;
        // The pick sample is turned into a time with the same sample-to-time rule as the traces.
        const float p = TimeToPage(static_cast<float>(record.IBPICK(t)) * record.SAMPINT + record.DELAY, frame, vertical);
        const float l = base - 0.75f * h;
        const float r = base + 0.75f * h;
        if (outside(l, acrossLo, acrossHi) || outside(r, acrossLo, acrossHi) || outside(p, alongLo, alongHi))
            continue;
        // The mark is a bar 1.5 half-spacings wide at the pick time, with strokes reaching one
        // PlotStep either side of it.
        if (vertical) {
            PlotPen(l, p, kMove);
            PlotPen(r, p, kDraw);
            PlotPen(r, p - s, kDraw);
            PlotPen(l, p - s, kDraw);
            PlotPen(l, p + s, kDraw);
            PlotPen(r, p + s, kDraw);
        } else {
            PlotPen(p, l, kMove);
            PlotPen(p, r, kDraw);
            PlotPen(p - s, r, kDraw);
            PlotPen(p - s, l, kDraw);
            PlotPen(p + s, r, kDraw);
            PlotPen(p + s, l, kDraw);
        }
    }
    RestoreXorMode();
}

void PlotShotTraces(const TraceRecord& record, GraphFrame& frame, TRPARMS& params, const PlotColors& colours)
{
    TracePlotWork& work = TheTracePlotWork();
    const int s = record.NSAMP;
    // The trace count is cut to what GEOLOC and the TRACES columns hold.
    const int ntr = std::min({record.NTRACE, record.GEOLOC.Extent(), record.TRACES.Extent(2)});
    const bool vertical = IsTrue32(params.vertical);
    const bool byPosition = IsTrue32(params.byPosition);
    frame.TICKLEN = kTickLength;
    frame.LTICK = FrameLogical(true);
    XorModeOff();

    const float d = TraceSpacing(record);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    XorModeOff();
    const float w = FrameWidth(frame);
    const float hgt = FrameHeight(frame);
    float x1 = 0;
    float y1 = 0;
    float x2 = w;
    float y2 = hgt;
    float width = 0;
    // The frame's area is filled with the background colour before anything else is drawn.
    FillBarClipped(x1, y1, x2, y2, width, colours.KBACK, frame);
    SetColour(colours.KGRID);
    DrawFrameAxes(frame);
    DrawCaptions(record, frame, params);
    SetColour(colours.KGRID);
    // The clip window is the frame, so time lines and traces stay inside it.
    SetClipWindow(0, w, 0, hgt);
    DrawTimeLines(frame, params, colours.KGRID);
    XAxisCoefficients(frame);
    // The coefficients must be set before the world-to-page conversions used below.
    YAxisCoefficients(frame);

    work.PlotStep = PixelStep(params);
    const float dAxis = byPosition ? d : 1.0f;
    const float h = HalfSpacing(record, frame, params);

    float globalLo = 0;
    float globalHi = 0;
    // Methods 0 and 1 share one range for every trace: the record's range, or ± the user maximum
    // when fixedMaximum is set.
    if (params.gainMethod <= 1) {
        globalLo = IsTrue32(params.fixedMaximum) ? -params.maximum : record.SAMPMIN;
        globalHi = IsTrue32(params.fixedMaximum) ? params.maximum : record.SAMPMAX;
    }

    int first = 1;
    int last = ntr;
    DrawnRange(record, params, first, last);
    last = std::min(last, ntr);

    const float axisLength = vertical ? static_cast<float>(frame.NXINT) * frame.XSTEP
                                      : static_cast<float>(frame.NYINT) * frame.YSTEP;
    // Every k-th trace is drawn, so that about 200 trace spacings span the axis. Example: an axis
    // of 1000 with spacing 2 gives nint(2.5) = 3; the caption reports k - 1 skipped, and hk widens
    // each trace's band by k.
    const int k = std::max(1, NintToInt32(axisLength / (200.0f * dAxis)));
    const float hk = h * static_cast<float>(k);

    const float s0 = vertical ? frame.XSTART : frame.YSTART;
    const float ds = vertical ? frame.XSTEP : frame.YSTEP;
    const float n = static_cast<float>(vertical ? frame.NXINT : frame.NYINT);
    // The window reaches one step beyond each end of the axis. Its bounds are taken in the
    // opposite order for the horizontal display, which orders them when the step there is
    // negative.
    const float windowLo = vertical ? s0 - ds : s0 + (n + 1) * ds;
    const float windowHi = vertical ? s0 + (n + 1) * ds : s0 - ds;

    const std::string caption = GainCaption(record, params, k - 1);
    SetColour(colours.KGRID);
    PlotText(0.9f - frame.XORIG, 0.25f - frame.YORIG, 0.3f, caption, 0.0f, static_cast<int>(caption.size()));

    std::vector<float> copy;
    // One buffer serves every trace, so the gain never touches the record.
    if (s > 0 && ntr > 0)
        copy.resize(static_cast<std::size_t>(s));
    VisibleSamples visible;
    visible.last = s;
    for (int t = first; t <= last && s > 0; t += k) {
        const float value = TraceAxisValue(record, params, t);
        if (!(value >= windowLo && value <= windowHi))
            continue;
        std::copy_n(&record.TRACES(1, t), s, copy.begin());
        float lo = globalLo;
        float hi = globalHi;
        // Methods 2 and 3 take the range from the trace itself; AGC then replaces it with the
        // range of the gained trace.
        if (params.gainMethod >= 2) {
            lo = 1e30f;
            hi = -1e30f;
            WidenMinMax(copy.data(), s, lo, hi);
            if (params.gainMethod == 3 && hi > lo) {
                // The AGC window is agcWindow of the sample count, at least 1 and below the count.
                // Example: 1000 samples and 0.1 give 100.
                int l = std::max(1, NintToInt32(static_cast<float>(s) * params.agcWindow));
                if (l >= s)
                    l = s - 1;
                if (l >= 1)
                    TraceAGC(copy.data(), s, lo, hi, l);
            }
        }
        work.TraceBaseline = TraceBaselineAt(value, frame, vertical);
        // Only the vertical display skips traces whose baseline lies off the page.
        if (vertical && (work.TraceBaseline < frame.XPMIN || work.TraceBaseline > frame.XPMAX))
            continue;
        if (!FindVisible(record, frame, vertical, visible))
            continue;
        work.TimeStart = TimeToPage(SampleTime(record, visible.first), frame, vertical);
        work.TimeEnd = TimeToPage(SampleTime(record, visible.last), frame, vertical);
        // c = min(clip, overlap) × hk × k. Example: hk 0.1, k 1 and clip 2 give a band 0.2 either
        // side of the baseline.
        const float c = std::min(params.clip, params.overlap) * hk * static_cast<float>(k);
        if (vertical) {
            work.ClipLow = std::max(0.0f, work.TraceBaseline - c);
            work.ClipHigh = std::min(w, work.TraceBaseline + c);
            // The vertical band is cut to the frame width, and a trace whose band is then empty is
            // skipped.
            if (work.ClipLow >= work.ClipHigh)
                continue;
        } else {
            work.ClipLow = work.TraceBaseline - c;
            work.ClipHigh = work.TraceBaseline + c;
        }
        // A flat trace would divide by zero, so hi is set to 10; in global mode the value is kept
        // for later traces.
        if (lo >= hi) {
            hi = 10.0f;
            if (params.gainMethod <= 1)
                globalHi = hi;
        }
        const float normaliser = std::fabs(lo) > hi ? std::fabs(lo) : std::fabs(hi);
        // The larger magnitude maps to overlap × hk page units. Example: overlap 1.5, hk 0.2 and a
        // peak of 100 give 0.003 per unit.
        work.AmpScale = params.overlap * hk / normaliser;
        SetColour(colours.KTRAC);
        if (visible.last >= visible.first)
            PlotTrace(copy.data() + (visible.first - 1), visible.last - visible.first + 1, frame, params);
    }
    if (IsTrue32(params.plotPicks))
        DrawPicks(record, frame, params, colours.KFBRK);
}

void RefreshShotPlot(const TraceRecord& record, GraphFrame& frame, TRPARMS& params, const PlotColors& colours,
                     int mode)
{
    PlotPen(1.0f, 0.0f, 1, frame);
    // The pan state is set only for modes 0 and 1; other modes leave it as it was.
    if (mode == 0 || mode == 1)
        SetPanState(mode);
    PlotShotTraces(record, frame, params, colours);
}

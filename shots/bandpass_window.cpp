/*
 * Runs one interactive band-pass filter session over a shot. Open sizes the work arrays, copies
 * the input traces into a second record and sums them into one stacked trace, whose spectrum is
 * drawn under the filter's response curve; it then opens three child windows and the
 * corner-frequency dialog. Run waits for events and hands them to the mouse, menu and dialog
 * handlers until OK, Cancel or the input window is closed. Close must follow: it restores the
 * vertical setting, records window placements and frees the output record. The design stays in the
 * shared BandpassFreqs as fractions of the Nyquist frequency, and each edit, by dragging or
 * typing, goes through DesignChanged, while the traces are filtered only on request.
 */
#include "shots/bandpass_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/trace_plot_params.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "shots/bandpass_design.h"
#include "shots/complex_fft.h"
#include "shots/spectrum_plot.h"
#include "shots/trace_display.h"
#include "shots/trace_filter.h"
#include "shots/trace_scaling.h"
#include "support/array_stats.h"
#include "support/field_helpers.h"
#include "support/message_boxes.h"
#include "support/number_text.h"
#include "support/plot_axes.h"
#include "support/plot_axis_ranges.h"
#include "support/plot_clipping.h"
#include "support/plot_curves.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_rubber_bands.h"
#include "support/plot_text.h"
#include "support/plot_zoom.h"

namespace {

using namespace BandpassField;

constexpr std::int64_t kHoldMs = 300; // a press held this long drags a box or opens the short pop-up
// Cursor shapes for WCursorShape: the arrow normally, and the west-east one while a response point
// is under the pointer.
constexpr int kCursorArrow = 0;
constexpr int kCursorWestEast = 8;
// Maps corner k, counted from 1 as Corner and TypedCornerFits count it, to its dialog field: 1 to
// 4 are the first band's ramps and 5 to 8 the second band's; k must lie in 1 ... 8.
int CornerField(int k)
{
    constexpr int fields[8] = {kLowCutFromBand1, kLowCutToBand1, kHighCutFromBand1, kHighCutToBand1,
                               kLowCutFromBand2, kLowCutToBand2, kHighCutFromBand2, kHighCutToBand2};
    return fields[k - 1];
}

// The references point into the caller's traces, plotting parameters, trace frame and design, so
// edits land in them directly; in_ changes only in Accept.
class BandpassWindow {
  public:
    BandpassWindow(TraceRecord& traces, TRPARMS& params, GraphFrame& frame, bool twoBand, int shotWindow,
                   BandpassWindowLinks& links)
        : in_(traces), params_(params), traceFrame_(frame), twoBand_(twoBand), inputWindow_(shotWindow),
          links_(links), freqs_(*links.freqs)
    {
    }

    // False when the arrays cannot be had (reported).
    bool Open();
    // Runs the event loop; true after OK.
    bool Run();
    void Close();

  private:
    TraceRecord& in_;
    TRPARMS& params_;
    GraphFrame& traceFrame_;
    bool twoBand_;
    int inputWindow_;
    BandpassWindowLinks& links_;
    BandpassFreqs& freqs_;

    // Filtered copy of in_ with its own sample and maxima arrays, made by CopyFilterHeader; it is
    // shown in the output window and reaches in_ only through Accept.
    TraceRecord out_;
    // stack_ is the sum of all traces, sample by sample; spectrum_ is its spectrum, half the
    // transform length; impulse_ and spike_ hold the impulse response and its work space, samples_
    // long.
    std::vector<float> stack_, spectrum_, impulse_, spike_;
    int samples_ = 0;
    int traces_ = 0;
    // Taper length in samples, samples_ times FSmooth rounded; the spectrum, the trace filter and
    // the impulse response all use it.
    int taper_ = 0;
    float nyquist_ = 0;
    float axisTop_ = 0; // the spectrum axis's top of the last layout
    // params_.vertical as the caller had it; Open sets the field to -1 and Close puts it back.
    std::int32_t savedVertical_ = 0;

    GraphFrame spectrumFrame_{}, impulseFrame_{};
    // Frames from before the last zoom of each kind, restored by Last Zoom.
    GraphFrame lastTrace_{}, lastSpectrum_{}, lastImpulse_{};
    // Child window numbers; -1 while not yet open or after the user closed them.
    int spectrumWindow_ = -1, outputWindow_ = -1, impulseWindow_ = -1;

    // Interaction.
    int grabbed_ = 0;
    int button_ = 0;
    std::int64_t downTime_ = 0;
    int downWindow_ = -1;
    int anchorX_ = 0, anchorY_ = 0, currentX_ = 0, currentY_ = 0;
    bool boxDrawn_ = false;
    // Window of the last right-button release; Print, Unzoom and Last Zoom act on it.
    int popupWindow_ = -1;
    int popupX_ = 0, popupY_ = 0;
    // Trace whose number and pick the status bar shows, so those parts are rewritten only when the
    // pointer reaches another trace; 0 for none.
    int shownTrace_ = 0;

    // Input and output share traceFrame_, so zooming either one zooms both.
    bool IsTraceWindow(int w) const { return w == inputWindow_ || w == outputWindow_; }

    void OpenChild(const WindowPlacement& place, const std::string& title, int& number);
    void SetImpulseFrame();
    void PlotImpulseResponse();
    void ComputeImpulse();
    void RedrawInput();
    void RedrawOutput();
    void RedrawSpectrum();
    void RedrawImpulse();
    void Redraw(int window);
    void PutDesign();
    void ReadDesign();
    void DesignChanged();
    void FilterTraces(bool extremes);
    void Accept();
    void OnMouseDown(const EventRecord& e);
    void OnMouseMove(const EventRecord& e);
    void OnMouseUp(const EventRecord& e);
    void Command(int command);
    void ZoomBox(int window);
    void StatusReadout(const EventRecord& e);
    void Print(int window);
    void Properties();
};

// The input window is made current first, so each child opens from it.
void BandpassWindow::OpenChild(const WindowPlacement& place, const std::string& title, int& number)
{
    WindowSetCurrent(inputWindow_);
    number = OpenChildWindowAt(place, 0, title);
}

bool BandpassWindow::Open()
{
    // secondSet follows twoBand, so the second band takes part only when it is offered.
    freqs_.secondSet = twoBand_;
    WindowSetCurrent(inputWindow_);
    WMenu(kMenuFilter);
    // The Zoom menu check mirrors the shared flag; a missing flag counts as off.
    WMenuSetState(kCmdZoom, 2, links_.zoom && *links_.zoom ? 1 : 0);
    WMenuToolbar(0);
    const WindowPlacement& input = *links_.input;
    WindowReposition(input.width, input.height, input.x, input.y, 1);

    // Negative counts become 0. The transform length is taken of at least one sample, e.g. 1000
    // samples give a 1024-point transform and half 512.
    samples_ = std::max(in_.NSAMP, 0);
    traces_ = std::max(in_.NTRACE, 0);
    int m = 0;
    const int half = TransformLength(std::max(samples_, 1), m) / 2;
    // An empty shot and a failed allocation both end in the same report.
    bool ok = samples_ > 0 && traces_ > 0;
    try {
        if (ok) {
            stack_.assign(static_cast<std::size_t>(samples_), 0.0f);
            spectrum_.assign(static_cast<std::size_t>(std::max(half, 1)), 0.0f);
            impulse_.assign(static_cast<std::size_t>(samples_), 0.0f);
            spike_.assign(static_cast<std::size_t>(samples_), 0.0f);
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // CopyFilterHeader runs only after the work arrays are had, and its failure gives the same
    // message.
    if (!ok || !CopyFilterHeader(in_, out_)) {
        ShowInfo("CANNOT ALLOCATE TEMP ARRAYS IN FILTER");
        return false;
    }
    // The output record starts as a copy of the input, and each sample index is summed across the
    // traces into stack_; maxima are copied only for traces that have one.
    for (int t = 1; t <= traces_; ++t) {
        for (int j = 1; j <= samples_; ++j) {
            out_.TRACES(j, t) = in_.TRACES(j, t);
            stack_[static_cast<std::size_t>(j - 1)] += in_.TRACES(j, t);
        }
        if (in_.TRACEMAX.Contains(t))
            out_.TRACEMAX(t) = in_.TRACEMAX(t);
    }
    // Nyquist frequency in Hz from the sample interval in ms, 1000 / (2 × SAMPINT), e.g. 2 ms
    // gives 250 Hz; it is 0 for a non-positive interval, and point dragging then never moves
    // anything.
    nyquist_ = in_.SAMPINT > 0.0f ? 1000.0f / (2.0f * in_.SAMPINT) : 0.0f;
    freqs_.nyquist = nyquist_;
    // E.g. 1000 samples with FSmooth 0.05 give a taper of 50 samples.
    taper_ = static_cast<int>(std::lround(samples_ * static_cast<double>(freqs_.FSmooth)));
    // The stacked spectrum is computed once here; design changes only redraw the response curve
    // over it.
    SPECTRUM(stack_.data(), spectrum_.data(), samples_, taper_);
    ComputeImpulse();

    // vertical is -1 while the window runs; Close restores the caller's value.
    savedVertical_ = params_.vertical;
    params_.vertical = -1;
    ScaleTraceDisplay(in_, traceFrame_, params_, false);
    WindowSetCurrent(inputWindow_);
    WindowTitle("Input (Unfiltered) Data");
    RedrawInput();

    OpenChild(*links_.spectrum, "Data Spectrum & Filter Frequency Response", spectrumWindow_);
    SetSpectrumFrame(spectrumFrame_, spectrum_, nyquist_, freqs_, axisTop_);
    RedrawSpectrum();
    OpenChild(*links_.output, "Output (Filtered) Data", outputWindow_);
    RedrawOutput();
    OpenChild(*links_.impulse, "Filter Impulse Response", impulseWindow_);
    SetImpulseFrame();
    RedrawImpulse();

    WDialogLoad(kDlgBandpassFrequencies);
    WDialogSelect(kDlgBandpassFrequencies);
    PutDesign();
    // The second band's fields get state 1 when two bands are offered and state 3 otherwise.
    for (int k = 5; k <= 8; ++k)
        WDialogFieldState(CornerField(k), twoBand_ ? 1 : 3);
    WDialogShow(links_.dialog->x, links_.dialog->y, 0, 2);
    // Field changes and pointer moves become events, so typed corners and hovering take effect at
    // once.
    WEventTypeEnable(FieldChanged, true);
    WEventTypeEnable(MouseMove, true);
    // The opening frames serve as the Last Zoom state, so Last Zoom before any zoom changes
    // nothing.
    lastTrace_ = traceFrame_;
    lastSpectrum_ = spectrumFrame_;
    lastImpulse_ = impulseFrame_;
    return true;
}

// Writes each corner in Hz (fraction × nyquist_) into its field; with one band, only the first
// four.
void BandpassWindow::PutDesign()
{
    WDialogSelect(kDlgBandpassFrequencies);
    const int corners = twoBand_ ? 8 : 4;
    for (int k = 1; k <= corners; ++k)
        PutRealField(CornerField(k), Corner(freqs_, k) * nyquist_);
}

// A field within 1e-4 of the Nyquist frequency (at least 1e-4 Hz) of its stored corner counts as
// unchanged, because the field shows the value rounded and reading the rounding back would shift
// the corner; e.g. at 250 Hz the tolerance is 0.025 Hz.
void BandpassWindow::ReadDesign()
{
    WDialogSelect(kDlgBandpassFrequencies);
    const int corners = twoBand_ ? 8 : 4;
    for (int k = 1; k <= corners; ++k) {
        float hz = Corner(freqs_, k) * nyquist_;
        WDialogGetReal(CornerField(k), hz);
        float fraction = 0.0f;
        if (std::fabs(hz - Corner(freqs_, k) * nyquist_) <= 1e-4f * std::max(nyquist_, 1.0f))
            continue; // unchanged (the field shows it rounded)
        if (TypedCornerFits(freqs_, k, hz, nyquist_, fraction)) {
            Corner(freqs_, k) = fraction;
            continue;
        }
        // A rejected value is reported and its field rewritten from the stored corner, so dialog
        // and design agree again; the remaining corners are still read.
        char text[200];
        std::snprintf(
            text, sizeof text,
            "A corner frequency must lie between 0 and the Nyquist frequency (%.1f Hz) and keep its "
            "place between its neighbours.",
            nyquist_);
        ShowInfo(text);
        WDialogSelect(kDlgBandpassFrequencies);
        PutRealField(CornerField(k), Corner(freqs_, k) * nyquist_);
    }
}

// Redraws the response over the spectrum, then recomputes and redraws the impulse response; the
// traces wait for Filter Traces.
void BandpassWindow::DesignChanged()
{
    RedrawSpectrum();
    ComputeImpulse();
    RedrawImpulse();
}

void BandpassWindow::ComputeImpulse()
{
    ImpulseResponse(spike_, impulse_, samples_, taper_, freqs_);
}

// The x axis spans the middle half of the samples: it starts at a quarter of n-1 and has one
// interval of half n-1 (at least 1). E.g. 1001 samples give 250 to 750 around the spike at sample
// 500. The y axis covers -0.5 to 1, the range ImpulseResponse scales into, in nice intervals that
// share 6 units of height.
void BandpassWindow::SetImpulseFrame()
{
    GraphFrame& f = impulseFrame_;
    f.XSTART = static_cast<float>(samples_ - 1) / 4.0f;
    f.XSTEP = std::max(static_cast<float>(samples_ - 1) / 2.0f, 1.0f);
    f.NXINT = 1;
    float start = 0, step = 0;
    int count = 0, minor = 0;
    NiceAxisRange(-0.5f, 1.0f, start, step, count, minor);
    f.YSTART = start;
    f.YSTEP = step;
    f.NYINT = std::max(count, 1);
    f.XLEN = 8.0f;
    f.YLEN = 6.0f / static_cast<float>(f.NYINT);
    PlaceFilterGraph(f);
    // The label flags are cleared after placement, so the bottom, left and right labels stay off.
    f.LBOTTOM = 0;
    f.LLEFT = 0;
    f.LRIGHT = 0;
    FrameCoefficients(f);
}

// Draws the axes in the grid colour, then the impulse against sample indices 0 ... n-1 in the
// trace colour, on whatever output the caller made current.
void BandpassWindow::PlotImpulseResponse()
{
    GraphFrame& f = impulseFrame_;
    SetColour(links_.colours.KGRID);
    PlotPen(f.XORIG, f.YORIG, -3, f);
    DrawFrameAxes(f);
    FrameCoefficients(f);
    std::vector<float> x(impulse_.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(i);
    SetColour(links_.colours.KTRAC);
    DrawCurve(x.data(), impulse_.data(), static_cast<int>(x.size()), false, f);
}

// Each RedrawX returns at once when its window is closed (-1).
void BandpassWindow::RedrawInput()
{
    if (inputWindow_ < 0)
        return;
    WindowSetCurrent(inputWindow_);
    RefreshShotPlot(in_, traceFrame_, params_, links_.colours, -1);
}

void BandpassWindow::RedrawOutput()
{
    if (outputWindow_ < 0)
        return;
    WindowSetCurrent(outputWindow_);
    RefreshShotPlot(out_, traceFrame_, params_, links_.colours, -1);
}

void BandpassWindow::RedrawSpectrum()
{
    if (spectrumWindow_ < 0)
        return;
    WindowSetCurrent(spectrumWindow_);
    PlotPen(1.0f, 0.0f, 1);
    PlotSpectrumResponse(spectrumFrame_, spectrum_, nyquist_, freqs_, links_.colours);
}

void BandpassWindow::RedrawImpulse()
{
    if (impulseWindow_ < 0)
        return;
    WindowSetCurrent(impulseWindow_);
    PlotPen(1.0f, 0.0f, 1);
    PlotImpulseResponse();
}

// Routes an Expose or Resize to the window it names; other window numbers are ignored.
void BandpassWindow::Redraw(int window)
{
    if (window == inputWindow_)
        RedrawInput();
    else if (window == outputWindow_)
        RedrawOutput();
    else if (window == spectrumWindow_)
        RedrawSpectrum();
    else if (window == impulseWindow_)
        RedrawImpulse();
}

// Filters each input trace into out_. With extremes set, it also stores each trace's largest
// absolute value (e.g. low -3 and high 2 give 3) and the record's lowest and highest sample. At
// the first trace FilterTrace fails on, it returns without touching the later traces and without
// redrawing.
void BandpassWindow::FilterTraces(bool extremes)
{
    // Start beyond any sample, so the first value sets both.
    float low = 1e30f;
    float high = -1e30f;
    std::vector<float> trace(static_cast<std::size_t>(samples_));
    for (int t = 1; t <= traces_; ++t) {
        if (FilterTrace(&in_.TRACES(1, t), trace.data(), samples_, taper_, freqs_) != 0)
            return;
        float tLow = 1e30f;
        float tHigh = -1e30f;
        for (int j = 1; j <= samples_; ++j) {
            const float v = trace[static_cast<std::size_t>(j - 1)];
            out_.TRACES(j, t) = v;
            tLow = std::min(tLow, v);
            tHigh = std::max(tHigh, v);
        }
        if (extremes) {
            out_.TRACEMAX(t) = std::max(std::fabs(tLow), tHigh);
            low = std::min(low, tLow);
            high = std::max(high, tHigh);
        }
    }
    if (extremes) {
        out_.SAMPMIN = low;
        out_.SAMPMAX = high;
    }
    RedrawOutput();
}

// in_ is the caller's record, so this copy of samples, maxima (where the input has them) and range
// is all that OK changes.
void BandpassWindow::Accept()
{
    for (int t = 1; t <= traces_; ++t) {
        for (int j = 1; j <= samples_; ++j)
            in_.TRACES(j, t) = out_.TRACES(j, t);
        if (in_.TRACEMAX.Contains(t))
            in_.TRACEMAX(t) = out_.TRACEMAX(t);
    }
    in_.SAMPMIN = out_.SAMPMIN;
    in_.SAMPMAX = out_.SAMPMAX;
}

// Records button, time and place; hold time, zoom box and pop-up choice are all measured from
// these. Button-up events are enabled only from a press to its release.
void BandpassWindow::OnMouseDown(const EventRecord& e)
{
    button_ = e.value1;
    downTime_ = e.time;
    downWindow_ = e.win;
    anchorX_ = currentX_ = e.x;
    anchorY_ = currentY_ = e.y;
    WEventTypeEnable(MouseButUp, true);
    WEventTypeEnable(MouseMove, true);
    WindowSetCurrent(e.win);
}

void BandpassWindow::OnMouseMove(const EventRecord& e)
{
    const bool zoom = links_.zoom && *links_.zoom;
    // A press of button 1 counts as held after kHoldMs; before that, the move may still be a click
    // or a point drag.
    const bool held = button_ == 1 && e.time - downTime_ > kHoldMs;
    // Rubber band, only in the window pressed in: the old box is erased by drawing it again in
    // XOR, then the new one is drawn. This is checked before point dragging, so with Zoom on a
    // long press draws a box instead.
    if (button_ == 1 && zoom && held && e.win == downWindow_) {
        WindowSetCurrent(e.win);
        if (boxDrawn_)
            XorBox(anchorX_, anchorY_, currentX_, currentY_);
        currentX_ = e.x;
        currentY_ = e.y;
        XorBox(anchorX_, anchorY_, currentX_, currentY_);
        boxDrawn_ = true;
        return;
    }
    if (e.win == spectrumWindow_) {
        WindowSetCurrent(spectrumWindow_);
        // Pointer position in Hz and response height in the spectrum frame.
        const float f = PageToWorldX(WindowToPageX(e.x), spectrumFrame_);
        const float h = PageToWorldY(WindowToPageY(e.y), spectrumFrame_);
        // f / nyquist_ is the fraction DragResponsePoint expects, e.g. 50 Hz of 250 Hz is 0.2; a
        // rejected move leaves design and dialog as they were.
        if (button_ == 1 && grabbed_ > 0) {
            if (nyquist_ > 0.0f && DragResponsePoint(freqs_, grabbed_, f / nyquist_)) {
                PutDesign();
                DesignChanged();
            }
            return;
        }
        // Hovering picks the point the next press will drag and sets the cursor; the press does
        // not search again.
        if (button_ == 0) {
            grabbed_ = InsideFrame(f, h, spectrumFrame_)
                           ? GrabResponsePoint(ResponsePoints(freqs_, nyquist_), f, h, nyquist_)
                           : 0;
            WCursorShape(grabbed_ > 0 ? kCursorWestEast : kCursorArrow);
        }
        return;
    }
    // The trace readout runs only while no button is down.
    if (button_ == 0 && IsTraceWindow(e.win))
        StatusReadout(e);
}

void BandpassWindow::OnMouseUp(const EventRecord& e)
{
    // Button and grab are cleared first, so the next move counts as hover.
    const int released = button_;
    button_ = 0;
    grabbed_ = 0;
    WEventTypeEnable(MouseButUp, false);
    // A drawn box is always erased; it zooms only when released in the window it started in with
    // Zoom still on.
    if (boxDrawn_) {
        WindowSetCurrent(downWindow_);
        XorBox(anchorX_, anchorY_, currentX_, currentY_);
        boxDrawn_ = false;
        if (e.win == downWindow_ && links_.zoom && *links_.zoom) {
            currentX_ = e.x;
            currentY_ = e.y;
            ZoomBox(downWindow_);
        }
        return;
    }
    // Right button: a short click in a trace window opens the trace pop-up; a long press, or a
    // click in any other window, opens the spectrum pop-up.
    if (released == 3) {
        popupWindow_ = e.win;
        popupX_ = e.x;
        popupY_ = e.y;
        const bool shortClick = e.time - downTime_ < kHoldMs;
        WindowSetCurrent(e.win);
        WMenuFloating(IsTraceWindow(e.win) && shortClick ? kMenuFilterTracePopup : kMenuFilterSpectrumPopup,
                      e.x, e.y);
    }
}

void BandpassWindow::ZoomBox(int window)
{
    if (IsTraceWindow(window)) {
        lastTrace_ = traceFrame_;
        WindowSetCurrent(window);
        ZoomFrame(anchorX_, anchorY_, currentX_, currentY_, traceFrame_);
        // With traces placed by number, the trace-axis step doubles until it is at least 1; the
        // interval count halves (not below 2) and grows by one if the axis would fall short of its
        // old end, and the interval length keeps the page length. E.g. start 3.6, step 0.5, 4
        // intervals (end 5.6) become start 3, step 1, 2 intervals ending at 5 < 5.6, so 3
        // intervals.
        if ((params_.byPosition & 1) == 0) {
            // Whole trace numbers along the trace axis.
            const float end = traceFrame_.XSTART + traceFrame_.XSTEP * static_cast<float>(traceFrame_.NXINT);
            const float pageLength = traceFrame_.XLEN * static_cast<float>(traceFrame_.NXINT);
            while (std::fabs(traceFrame_.XSTEP) < 1.0f && traceFrame_.XSTEP != 0.0f) {
                traceFrame_.XSTART = std::trunc(traceFrame_.XSTART);
                traceFrame_.XSTEP *= 2.0f;
                if (traceFrame_.NXINT > 2)
                    traceFrame_.NXINT /= 2;
                if (traceFrame_.XSTART + traceFrame_.XSTEP * static_cast<float>(traceFrame_.NXINT) < end)
                    ++traceFrame_.NXINT;
                traceFrame_.XLEN = pageLength / static_cast<float>(traceFrame_.NXINT);
            }
            FrameCoefficients(traceFrame_);
        }
        // After a trace zoom the pan commands get state 1; Properties resets them to 0 when it
        // rescales.
        for (int pan : {kCmdPanLeft, kCmdPanRight, kCmdPanUp, kCmdPanDown}) {
            WindowSetCurrent(inputWindow_);
            WMenuSetState(pan, 1, 1);
        }
        RedrawInput();
        RedrawOutput();
    } else if (window == spectrumWindow_) {
        lastSpectrum_ = spectrumFrame_;
        WindowSetCurrent(window);
        ZoomFrame(anchorX_, anchorY_, currentX_, currentY_, spectrumFrame_);
        RedrawSpectrum();
    } else if (window == impulseWindow_) {
        lastImpulse_ = impulseFrame_;
        WindowSetCurrent(window);
        ZoomFrame(anchorX_, anchorY_, currentX_, currentY_, impulseFrame_);
        ComputeImpulse();
        RedrawImpulse();
    }
}

void BandpassWindow::StatusReadout(const EventRecord& e)
{
    WindowSetCurrent(e.win);
    // In the vertical display traces run along x and time along y; otherwise the reverse.
    const float px = PageToWorldX(WindowToPageX(e.x), traceFrame_);
    const float py = PageToWorldY(WindowToPageY(e.y), traceFrame_);
    const bool vertical = (params_.vertical & 1) != 0;
    const float across = vertical ? px : py;
    const float time = vertical ? py : px;
    int trace = 0;
    // By position: the trace whose location lies nearest, and closer than the trace spacing when
    // that is positive; the search stops at the first trace without a location.
    if ((params_.byPosition & 1) != 0) {
        float best = in_.TRSPACING > 0.0f ? in_.TRSPACING : 3.4e38f;
        for (int t = 1; t <= traces_ && in_.GEOLOC.Contains(t); ++t) {
            const float d = std::fabs(in_.GEOLOC(t) - across);
            if (d < best) {
                best = d;
                trace = t;
            }
        }
    } else if (std::isfinite(across) && std::fabs(across) < 1e9f) {
        trace = static_cast<int>(std::lround(across));
    }
    // Sample from time, rounded: e.g. delay 0, interval 2 ms and 10 ms give sample 5.
    const long sample = in_.SAMPINT > 0.0f && std::isfinite(time) && std::fabs(time) < 1e9f
                            ? std::lround((time - in_.DELAY) / in_.SAMPINT)
                            : 0;
    // Outside the record, every part reads No Trace and shownTrace_ resets, so the next valid
    // trace rewrites parts 1 and 5.
    if (trace < 1 || trace > traces_ || sample < 1 || sample > samples_) {
        for (int part = 1; part <= 5; ++part)
            WStatusBarText(part, "No Trace");
        shownTrace_ = 0;
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Sample:%7ld", sample);
    WStatusBarText(3, text);
    std::string value;
    int keep = 0;
    FormatRealField(value, in_.TRACES(static_cast<int>(sample), trace), keep);
    value = "Value: " + value;
    value.resize(std::max<std::size_t>(value.size(), 20), ' ');
    WStatusBarText(4, value);
    std::snprintf(text, sizeof text, "Time (ms):%9.2f", time);
    WStatusBarText(2, text);
    // Trace number and first break are rewritten only when the trace changes.
    if (trace != shownTrace_) {
        std::snprintf(text, sizeof text, "Trace:%5d", trace);
        WStatusBarText(1, text);
        const int pick = in_.IBPICK.Contains(trace) ? in_.IBPICK(trace) : 0;
        if (pick != 0) {
            // First-break time is pick × SAMPINT + DELAY, e.g. pick 50 at 2 ms with a 10 ms delay
            // gives 110 ms.
            std::snprintf(text, sizeof text, "First Break:%8.2f",
                          static_cast<float>(pick) * in_.SAMPINT + in_.DELAY);
            WStatusBarText(5, text);
        } else {
            WStatusBarText(5, "No Pick");
        }
        shownTrace_ = trace;
    }
}

void BandpassWindow::Print(int window)
{
    WHardcopyOptions();
    // Printing goes on only when dialog query 4 gives 1.
    if (WDialogQuery(4) != 1)
        return;
    // One page: the window's picture on the printed page, then the job ends.
    PlotPen(0.0f, 1.0f, 1);
    if (IsTraceWindow(window)) {
        PlotShotTraces(window == inputWindow_ ? in_ : out_, traceFrame_, params_, links_.colours);
    } else if (window == spectrumWindow_) {
        PlotSpectrumResponse(spectrumFrame_, spectrum_, nyquist_, freqs_, links_.colours);
    } else if (window == impulseWindow_) {
        PlotImpulseResponse();
    }
    IGrHardCopy("S");
    IGrResetState("P");
    // The window is drawn again after the hardcopy and the state reset.
    Redraw(window);
}

// Edits params_ against the largest absolute sample; a nonzero status leaves the display as it
// was.
void BandpassWindow::Properties()
{
    const TRPARMS before = params_;
    int status = 0;
    const float largest = std::max(std::fabs(in_.SAMPMIN), in_.SAMPMAX);
    EditTracePlotParams(params_, status, largest);
    if (status != 0)
        return;
    const bool position = (params_.byPosition & 1) != 0;
    // Only a change of placement by position, of the vertical bit, or of clip while placed by
    // position rescales the frame, which drops any zoom and turns the pan commands off; other
    // edits just redraw.
    if (position != ((before.byPosition & 1) != 0) || (params_.vertical & 1) != (before.vertical & 1) ||
        (position && params_.clip != before.clip)) {
        ScaleTraceDisplay(in_, traceFrame_, params_, false);
        WindowSetCurrent(inputWindow_);
        for (int pan : {kCmdPanLeft, kCmdPanRight, kCmdPanUp, kCmdPanDown})
            WMenuSetState(pan, 1, 0);
    }
    RedrawInput();
    RedrawOutput();
}

void BandpassWindow::Command(int command)
{
    // Window-specific commands act on the window of the last pop-up.
    const int window = popupWindow_;
    switch (command) {
    case kCmdProperties:
        Properties();
        break;
    case kCmdPrint:
        Print(window);
        break;
    case kCmdZoom:
        // Toggles the shared zoom flag and its menu check; without a flag, nothing happens.
        if (links_.zoom) {
            *links_.zoom = !*links_.zoom;
            WindowSetCurrent(inputWindow_);
            WMenuSetState(kCmdZoom, 2, *links_.zoom ? 1 : 0);
        }
        break;
    case kCmdUnzoom:
        if (IsTraceWindow(window)) {
            // Unzooming the traces rescales the shared frame from the record shown in the window
            // picked.
            ScaleTraceDisplay(window == inputWindow_ ? in_ : out_, traceFrame_, params_, false);
            RedrawInput();
            RedrawOutput();
        } else if (window == spectrumWindow_) {
            SetSpectrumFrame(spectrumFrame_, spectrum_, nyquist_, freqs_, axisTop_);
            RedrawSpectrum();
        } else if (window == impulseWindow_) {
            SetImpulseFrame();
            RedrawImpulse();
        }
        break;
    case kCmdLastZoom:
        if (IsTraceWindow(window)) {
            traceFrame_ = lastTrace_;
            RedrawInput();
            RedrawOutput();
        } else if (window == spectrumWindow_) {
            spectrumFrame_ = lastSpectrum_;
            RedrawSpectrum();
        } else if (window == impulseWindow_) {
            impulseFrame_ = lastImpulse_;
            RedrawImpulse();
        }
        break;
    case kCmdFilterTraces:
        FilterTraces(true);
        break;
    default:
        break;
    }
}

bool BandpassWindow::Run()
{
    // Loops until OK (true), Cancel or closing the input window (false).
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        switch (type) {
        case KeyPressed:
            popupX_ = e.x;
            popupY_ = e.y;
            break;
        case MenuSelect:
            boxDrawn_ = false;
            Command(e.value1);
            break;
        case PushButton:
            if (e.win != kDlgBandpassFrequencies)
                break;
            // The dialog's Filter Traces reads and applies the typed corners first, so the traces
            // are filtered with what the fields show.
            if (e.value1 == kCmdFilterTraces) {
                ReadDesign();
                DesignChanged();
                FilterTraces(true);
            } else if (e.value1 == kButtonOk) {
                // OK reads the fields once more before the filtered traces are accepted.
                ReadDesign();
                Accept();
                return true;
            } else if (e.value1 == kButtonCancel) {
                return false;
            }
            break;
        case MouseButDown:
            OnMouseDown(e);
            break;
        case MouseMove:
            OnMouseMove(e);
            break;
        case MouseButUp:
            OnMouseUp(e);
            break;
        case Expose:
        case Resize:
            boxDrawn_ = false;
            Redraw(e.win);
            break;
        case CloseRequest:
            if (e.win == inputWindow_)
                return false;
            // Closing a child closes it and marks it -1, so later redraws, zooms and Close skip
            // it.
            for (int* child : {&spectrumWindow_, &outputWindow_, &impulseWindow_}) {
                if (e.win == *child && *child > 0) {
                    WindowCloseChild(*child);
                    *child = -1;
                }
            }
            break;
        case FieldChanged:
            if (e.win == kDlgBandpassFrequencies) {
                ReadDesign();
                DesignChanged();
            }
            break;
        default:
            break;
        }
    }
}

void BandpassWindow::Close()
{
    // params_.vertical goes back to the caller's value before anything else.
    params_.vertical = savedVertical_;
    const std::pair<int*, WindowPlacement*> windows[] = {{&inputWindow_, links_.input},
                                                         {&impulseWindow_, links_.impulse},
                                                         {&outputWindow_, links_.output},
                                                         {&spectrumWindow_, links_.spectrum}};
    // Each window still open has its placement recorded; the input window stays open, the children
    // are closed.
    for (const auto& [number, place] : windows) {
        if (*number <= 0)
            continue; // closed by the user already
        RecordPlacement(*number, *place);
        if (number != &inputWindow_) {
            WindowCloseChild(*number);
            *number = -1;
        }
    }
    WDialogSelect(kDlgBandpassFrequencies);
    // The dialog's position is kept for the next session before the dialog is hidden.
    links_.dialog->x = WDialogQuery(6);
    links_.dialog->y = WDialogQuery(7);
    WDialogHide();
    WEventTypeEnable(FieldChanged, false);
    WEventTypeEnable(MouseButUp, false);
    WCursorShape(kCursorArrow);
    std::int32_t st = 0;
    FreeTraceRecord(out_, st);
}

} // namespace

void BandpassFilterWindow(TraceRecord& traces, TRPARMS& params, GraphFrame& frame, bool twoBand, int& status,
                          int shotWindow, BandpassWindowLinks& links)
{
    // Close runs after Run however it ends, but not when Open fails.
    BandpassWindow window(traces, params, frame, twoBand, shotWindow, links);
    if (!window.Open()) {
        status = -1;
        return;
    }
    const bool accepted = window.Run();
    window.Close();
    status = accepted ? 0 : -1;
}

bool CopyFilterHeader(const TraceRecord& source, TraceRecord& destination)
{
    // The main header is copied by slicing to TraceMainHead; the sample array gets NSAMP × NTRACE
    // and the maxima NTRACE, with negative counts as 0. False when either allocation fails, before
    // geometry, dead flags and picks are copied.
    static_cast<TraceMainHead&>(destination) = static_cast<const TraceMainHead&>(source);
    const int ns = std::max(source.NSAMP, 0);
    const int ntr = std::max(source.NTRACE, 0);
    if (!destination.TRACES.AllocateForOverwrite(ns, ntr) || !destination.TRACEMAX.Allocate(ntr))
        return false;
    destination.GEOLOC = source.GEOLOC;
    destination.GEOELE = source.GEOELE;
    destination.LDEAD = source.LDEAD;
    destination.IBPICK = source.IBPICK;
    return true;
}

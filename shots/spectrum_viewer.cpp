/*
 * Shows the stacked spectrum of the part of a shot display that is visible. FILTER stacks the
 * visible traces and samples with StackVisibleTraces, takes their spectrum, lays the graph out
 * with SetSpectrumFrame and then runs its own event loop in a child window until that window is
 * closed. Inside the loop, graph holds the current frame and last holds the one before the latest
 * zoom or unzoom, so Last Zoom can step back once. The mouse state (button, anchor, corner, press
 * time and whether an XOR box is on screen) lives across events. Printing and export reuse the
 * same spectrum and frame.
 */
#include "shots/spectrum_viewer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "kit/kit_graphics.h"
#include "kit/kit_hardcopy.h"
#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shots/spectrum_plot.h"
#include "shots/trace_filter.h"
#include "support/message_boxes.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/plot_rubber_bands.h"
#include "support/plot_zoom.h"

namespace {

// A drag only draws a zoom box after the button has been held more than 300 ms, so a quick click
// never zooms.
constexpr std::int64_t kHoldMs = 300;

// The visible range of an axis as first and last whole index within 1 ... count.
void VisibleRange(float a, float b, int count, int& first, int& last)
{
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    // Sample j covers j - 0.5 to j + 0.5, so first is the first sample whose cell reaches lo,
    // clamped to 1. Example: lo 2.6 gives 3 and hi 7.4 gives 7. A non-finite end falls back to the
    // full range, and a window outside the trace gives last < first.
    first = std::isfinite(lo) ? static_cast<int>(std::max(1.0, std::ceil(static_cast<double>(lo) - 0.5))) : 1;
    last = std::isfinite(hi)
               ? static_cast<int>(std::min<double>(count, std::floor(static_cast<double>(hi) + 0.5)))
               : count;
}

// The spectrum into a file the user names; an existing file is overwritten.
void ExportSpectrum(const std::vector<float>& spectrum, float nyquist)
{
    std::string name;
    WSelectFileDialog(kFileSaveStandard,
                      "Flat ASCII Spectrum File|*.DAT|Comma-Separated Value|*.CSV|Text Files|*.TXT|", name,
                      "ASCII Spectrum File");
    // Trailing blanks are trimmed. An empty or all-blank name counts as no choice, as does a
    // dialog result other than 1.
    const auto end = name.find_last_not_of(' ');
    if (WDialogQuery(4) != 1 || end == std::string::npos)
        return;
    name.resize(end + 1);
    if (WriteSpectrumFile(name, spectrum, nyquist) != 0)
        ShowInfo("Error writing to file " + name);
}

} // namespace

std::vector<float> StackVisibleTraces(const TraceRecord& traces, const TRPARMS& params,
                                      const GraphFrame& frame)
{
    // Only the low bit of vertical is read; when it is set, traces run across x and time runs
    // along y.
    const bool vertical = (params.vertical & 1) != 0;
    const float traceStart = vertical ? frame.XSTART : frame.YSTART;
    const float traceEnd = traceStart + (vertical ? frame.XSTEP * frame.NXINT : frame.YSTEP * frame.NYINT);
    const float timeStart = vertical ? frame.YSTART : frame.XSTART;
    const float timeEnd = timeStart + (vertical ? frame.YSTEP * frame.NYINT : frame.XSTEP * frame.NXINT);
    // At least one sample and one trace are needed, and the !(> 0) form also rejects a NaN
    // interval.
    if (traces.NSAMP < 1 || traces.NTRACE < 1 || !(traces.SAMPINT > 0.0f))
        return {};
    int first = 1, last = 0;
    // Page times are turned into sample positions by (time - DELAY) / SAMPINT. Example: DELAY 0,
    // SAMPINT 0.5 and a visible 10 to 20 ms give samples 20 to 40.
    VisibleRange((timeStart - traces.DELAY) / traces.SAMPINT, (timeEnd - traces.DELAY) / traces.SAMPINT,
                 traces.NSAMP, first, last);
    if (last < first)
        return {};
    std::vector<float> stack(static_cast<std::size_t>(last - first + 1), 0.0f);
    const float lo = std::min(traceStart, traceEnd);
    const float hi = std::max(traceStart, traceEnd);
    for (int t = 1; t <= traces.NTRACE; ++t) {
        // With the low bit of byPosition set, a trace is kept when its GEOLOC lies within the
        // visible span, and a trace with no GEOLOC entry is skipped. Otherwise the trace number
        // itself is tested.
        const bool visible =
            (params.byPosition & 1) != 0
                ? traces.GEOLOC.Contains(t) && traces.GEOLOC(t) >= lo && traces.GEOLOC(t) <= hi
                : static_cast<float>(t) >= lo && static_cast<float>(t) <= hi;
        if (!visible)
            continue;
        for (int j = first; j <= last; ++j)
            stack[static_cast<std::size_t>(j - first)] += traces.TRACES(j, t);
    }
    return stack;
}

void FILTER(const TraceRecord& traces, const TRPARMS& params, const GraphFrame& frame, BandpassFreqs& freqs,
            const PlotColors& colours, bool zoom, int& status)
{
    status = -1;
    if (!(traces.SAMPINT > 0.0f))
        return;
    // SAMPINT is in ms, so 0.5 ms gives a nyquist of 1000 Hz.
    freqs.nyquist = 1000.0f / (2.0f * traces.SAMPINT);
    std::vector<float> stack;
    std::vector<float> spectrum;
    // A bad_alloc from either vector is caught here and leaves status at -1.
    try {
        stack = StackVisibleTraces(traces, params, frame);
        spectrum.assign(static_cast<std::size_t>(SpectrumLength(static_cast<int>(stack.size()))), 0.0f);
    } catch (const std::bad_alloc&) {
        ShowInfo("CANNOT ALLOCATE TEMP ARRAYS IN FILTER");
        return;
    }
    if (stack.empty())
        return;
    const int n = static_cast<int>(stack.size());
    // The last argument is the number of values FSmooth makes of the stack length, rounded.
    // Example: 400 samples and FSmooth 0.02 give 8.
    SPECTRUM(stack.data(), spectrum.data(), n,
             static_cast<int>(std::lround(n * static_cast<double>(freqs.FSmooth))));

    WindowSpec spec;
    spec.flags = kWindowOwnedByMain | kWindowStandard;
    spec.x = 342;
    spec.y = 369;
    spec.width = 326;
    spec.height = 289;
    spec.title = "Soldanet Limited Spectrum: " + FixedTextTrim(traces.TRNAME);
    const int window = WindowOpenChild(spec);
    if (window < 0)
        return;
    WindowTitle(spec.title);
    GraphFrame graph{};
    float axisTop = 0.0f;
    SetSpectrumFrame(graph, spectrum, freqs.nyquist, freqs, axisTop);
    // last starts as a copy of graph, so Last Zoom before any zoom redraws the same view.
    GraphFrame last = graph;
    // The redraw makes this window current each time, so other windows drawn in the meantime do
    // not receive the plot.
    auto draw = [&] {
        WindowSetCurrent(window);
        PlotPen(1.0f, 0.0f, 1);
        PlotSpectrumResponse(graph, spectrum, freqs.nyquist, freqs, colours);
    };
    draw();
    // Status becomes 0 only once the window is open and the first drawing is done.
    status = 0;

    int button = 0, ax = 0, ay = 0, cx = 0, cy = 0;
    std::int64_t downTime = 0;
    bool box = false;
    for (;;) {
        int type = 0;
        EventRecord e;
        WEventWait(type, e);
        // Events from other windows are dropped, but menu selections are handled whatever window
        // they report.
        if (e.win != window && type != MenuSelect)
            continue;
        switch (type) {
        case CloseRequest:
            WindowCloseChild(window);
            return;
        case Expose:
        case Resize:
            draw();
            break;
        case MouseButDown:
            button = e.value1;
            downTime = e.time;
            ax = cx = e.x;
            ay = cy = e.y;
            // Button-up events are enabled only while a button is held, and disabled again on
            // release.
            WEventTypeEnable(MouseButUp, true);
            break;
        case MouseMove:
            // A box is drawn only with zoom on, the left button held and the hold time passed. It
            // is drawn in XOR, so drawing the previous box again erases it before the new corner
            // is shown.
            if (zoom && button == 1 && e.time - downTime > kHoldMs) {
                WindowSetCurrent(window);
                if (box)
                    XorBox(ax, ay, cx, cy);
                cx = e.x;
                cy = e.y;
                XorBox(ax, ay, cx, cy);
                box = true;
            }
            break;
        case MouseButUp:
            WEventTypeEnable(MouseButUp, false);
            // The box is erased before the zoom, and the frame is saved to last first so Last Zoom
            // can return to it. The zoom corner is the release point rather than the last move.
            if (box) {
                WindowSetCurrent(window);
                XorBox(ax, ay, cx, cy);
                box = false;
                last = graph;
                ZoomFrame(ax, ay, e.x, e.y, graph);
                draw();
            } else if (button == 3) {
                WindowSetCurrent(window);
                WMenuFloating(kMenuSpectrumViewerPopup, e.x, e.y);
            }
            // Clearing the button stops later mouse moves from drawing a box until the next press.
            button = 0;
            break;
        case MenuSelect:
            if (e.value1 == kCmdUnzoom) {
                last = graph;
                // Unzoom rebuilds the frame from the spectrum; axisTop carries the frequency from
                // the first layout when the spectrum has no power.
                SetSpectrumFrame(graph, spectrum, freqs.nyquist, freqs, axisTop);
                draw();
            } else if (e.value1 == kCmdLastZoom) {
                // Only one earlier frame is kept, and the current one is not saved here, so a
                // second Last Zoom redraws the same view.
                graph = last;
                draw();
            } else if (e.value1 == kCmdExportToAscii) {
                ExportSpectrum(spectrum, freqs.nyquist);
            } else if (e.value1 == kCmdPrint) {
                WHardcopyOptions();
                if (WDialogQuery(4) == 1) {
                    // One page: the graph on the printed page, then the job ends.
                    PlotPen(0.0f, 1.0f, 1);
                    PlotSpectrumResponse(graph, spectrum, freqs.nyquist, freqs, colours);
                    IGrHardCopy("S");
                    IGrResetState("P");
                    // After the page is printed and the print state is reset, the graph is drawn
                    // again in the window.
                    draw();
                }
            }
            break;
        default:
            break;
        }
    }
}

// The pick window and the cursor read-outs.
#include "shots/pick_window.h"

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "shots/trace_display.h"
#include "support/array_stats.h"
#include "support/fortran_edit.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_symbols.h"
#include "support/plot_world_pen.h"
#include "tracefiles/real_to_int.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBoxColour = 13;
constexpr int kStatusWidth = 30;
constexpr int kDefaultHalfWidth = 50;
constexpr int kSmallestHalfWidth = 23;
// Marks a cursor with no trace within reach.
constexpr float kNoDistance = 1e30f;

// The stored box, drawn in exclusive-or: drawing it again removes it.
void DrawBox(PickWindow& window, int shotWindow, GraphFrame& frame)
{
    WindowSetCurrent(shotWindow);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    SetColour(kBoxColour);
    SaveXorMode();
    XorModeOn();
    const int type = frame.ISYMB;
    // ISYMB is saved and restored around the draw so the frame's symbol type is left as it was.
    frame.ISYMB = 0; // a plain rectangle
    DrawSymbol(window.BoxCentreX, window.BoxCentreY, window.BoxHalfWidth, window.BoxHalfHeight, false, frame);
    frame.ISYMB = type;
    RestoreXorMode();
}

void Status(int part, std::string text)
{
    // resize also cuts longer text, so each status part is exactly 30 characters.
    text.resize(kStatusWidth, ' ');
    WStatusBarText(part, text);
}

// The trace under a trace-axis coordinate: by number the nearest number; by position the
// nearest trace closer than the mean spacing (the first of equals). 0 for none.
int TraceAt(float coord, const TraceRecord& record, bool byPosition, float& distance)
{
    const int ntr = std::min(record.NTRACE, record.GEOLOC.Extent());
    if (!byPosition) {
        // By number the coordinate is rounded: 3.4 gives trace 3 at distance 0. A coordinate
        // outside 1 .. ntr gives 0.
        const int trace = NintToInt32(coord);
        distance = trace >= 1 && trace <= ntr ? 0.0f : kNoDistance;
        return distance == 0.0f ? trace : 0;
    }
    distance = kNoDistance;
    if (ntr < 1)
        return 0;
    float lo = 1e20f;
    float hi = -1e20f;
    WidenMinMax(record.GEOLOC.data(), ntr, lo, hi);
    // One trace has no spacing of its own: one distance unit.
    distance = ntr > 1 ? (hi - lo) / static_cast<float>(ntr - 1) : 1.0f;
    int trace = 0;
    for (int i = 1; i <= ntr; ++i) {
        const float d = std::fabs(record.GEOLOC(i) - coord);
        // The comparison is strict, so of two equally near traces the lower-numbered one is kept.
        if (d < distance) {
            trace = i;
            distance = d;
        }
    }
    if (trace == 0)
        distance = kNoDistance;
    return trace;
}

void NoTrace(PickWindow& window, int shotWindow, GraphFrame& frame)
{
    for (int part = 1; part <= 5; ++part)
        Status(part, "No Trace");
    // Clearing the last reported trace and pick makes the next valid cursor rewrite the trace and
    // pick parts.
    window.LastReportedTrace = 0;
    window.LastReportedPick = 0;
    ClosePickWindow(window, shotWindow, frame);
}

// Which half of the frame the pick window leaves free: positive for the far side.
int SideOf(const TraceRecord& record, const GraphFrame& frame, const TRPARMS& params, int trace)
{
    const bool vertical = IsTrue32(params.vertical);
    if (IsTrue32(params.byPosition)) {
        if (vertical) {
            const float half = 0.5f * static_cast<float>(frame.NXINT) * frame.XLEN;
            // The page x of the trace divided by half the axis length, truncated: 0 in the near
            // half and 1 in the far half.
            return half != 0 ? TruncToInt32(WorldToPageX(record.GEOLOC(trace), frame) / half) : 0;
        }
        const float half = 0.5f * static_cast<float>(frame.NYINT) * frame.YLEN;
        // Page y grows upward here, so a trace in the lower half gives 1 and one in the upper half
        // gives 0.
        return half != 0 ? 1 - TruncToInt32(WorldToPageY(record.GEOLOC(trace), frame) / half) : 0;
    }
    const int divisor = vertical ? NintToInt32(0.5f * static_cast<float>(frame.NXINT) * frame.XSTEP)
                                 : NintToInt32(0.5f * static_cast<float>(frame.NYINT) * std::fabs(frame.YSTEP));
    // A frame of less than one trace per half axis puts the window right or at the bottom.
    return divisor != 0 ? trace / divisor : 0;
}

// Half the page width across the traces of the box around a trace.
float BoxAcross(const TraceRecord& record, bool byPosition, int trace, float s)
{
    const int ntr = std::min(record.NTRACE, record.GEOLOC.Extent());
    // s is page length per world unit. By number, the box spans one trace unit, half of it on each
    // side.
    if (!byPosition || ntr < 2)
        return 0.5f * s;
    const auto& g = record.GEOLOC;
    if (trace == 1)
        return 0.5f * s * std::fabs(g(2) - g(1));
    if (trace == ntr)
        return 0.5f * s * std::fabs(g(ntr) - g(ntr - 1));
    // An inner trace gets half the mean of its two gaps. Example: positions 0, 10, 30 give trace 2
    // a half width of 0.25 × 30 × s = 7.5 s.
    return 0.25f * s * std::fabs(g(trace + 1) - g(trace - 1));
}

// The cross-hair in world units of the pick frame, in exclusive-or: a time line across the
// trace and a trace line along the time range shown.
void CrossHair(PickWindow& window, const TraceRecord& record, bool vertical, float across, float time)
{
    const float dt = record.SAMPINT;
    // The line stops one sample inside each edge of the drawn range of samples.
    const float t0 = static_cast<float>(window.DrawnCentre - window.DrawnHalfWidth + 1) * dt + record.DELAY;
    const float t1 = static_cast<float>(window.DrawnCentre + window.DrawnHalfWidth - 1) * dt + record.DELAY;
    const float trace = static_cast<float>(window.DrawnTrace);
    GraphFrame& f = window.PickFrame;
    // The points are given as (trace, time) and swapped for a horizontal display.
    auto line = [&](float a1, float b1, float a2, float b2) {
        if (vertical) {
            MoveToWorld(a1, b1, f);
            DrawToWorld(a2, b2, f);
        } else {
            MoveToWorld(b1, a1, f);
            DrawToWorld(b2, a2, f);
        }
    };
    // The short time line is one trace unit wide, centred on the drawn trace. The second line runs
    // along the time range at the cursor's trace coordinate.
    line(trace - 0.5f, time, trace + 0.5f, time);
    line(across, t0, across, t1);
}

// The pick frame shows one trace by number; a position becomes the trace's own number
// plus the fraction of the spacing the cursor lies off it.
float CrossAcross(const TRPARMS& params, int trace, float traceCoord)
{
    // By position, the line sits on the trace's own number, the pick frame's axis.
    if (!IsTrue32(params.byPosition))
        return traceCoord;
    return static_cast<float>(trace);
}

} // namespace

void ErasePickBox(PickWindow& window, int shotWindow, GraphFrame& frame)
{
    if (!window.BoxShown)
        return;
    // The box is drawn in exclusive-or, so drawing it again over the shown box removes it.
    DrawBox(window, shotWindow, frame);
    window.BoxShown = false;
}

void ClosePickWindow(PickWindow& window, int shotWindow, GraphFrame& frame)
{
    // Without a shot window the box is not erased, but it is still marked as not shown.
    if (shotWindow > 0)
        ErasePickBox(window, shotWindow, frame);
    window.BoxShown = false;
    if (window.handle > 0)
        WindowCloseChild(window.handle);
    // A handle of -1 marks the window as closed. A DrawnTrace of 0 forces a full redraw the next
    // time the window is drawn.
    window.handle = -1;
    window.CrossShown = false;
    window.DrawnTrace = 0;
    if (shotWindow > 0)
        WindowSetCurrent(shotWindow);
}

std::string AmplitudeText(float value)
{
    const double v = value;
    const double a = std::fabs(v);
    // The unit is chosen by magnitude. Example: 0.0032 is written as 3.2 in mV, and 2.5e-5 as 25
    // in uV. Values from 1e5 up to 1e6 are written as whole volts, and values below 1e-9 or from
    // 1e6 up in exponent form.
    if (a < 1.0e-9)
        return EditExponent(v, 13, 5, 1) + " V";
    if (a < 1.0e-7)
        return EditFixed(v * 1.0e9, 9, 2) + " nV";
    if (a < 1.0e-4)
        return EditFixed(v * 1.0e6, 9, 2) + " uV";
    if (a < 0.1)
        return EditFixed(v * 1000.0, 9, 2) + " mV";
    if (a < 100.0)
        return EditFixed(v, 9, 4) + " V";
    if (a < 1.0e5)
        return EditFixed(v / 1000.0, 9, 1) + " kV";
    if (a < 1.0e6)
        return EditInteger(std::llround(v), 9) + " V";
    return EditExponent(v, 13, 5, 1) + " V";
}

void TrackPickCursor(int ix, int iy, CursorWords& cursor, const TraceRecord& record, GraphFrame& frame,
                     const TRPARMS& params, int& trace, int& sample, PickCursor& pickCursor, PickWindow& window,
                     const PickWindowLinks& links)
{
    const bool vertical = IsTrue32(params.vertical);
    // When fromMouse is false, the words were just set by a cursor key and the mouse position is
    // ignored once. It is set back to true so the next event follows the mouse.
    if (cursor.fromMouse) {
        const float wx = PageToWorldX(WindowToPageX(ix), frame);
        const float wy = PageToWorldY(WindowToPageY(iy), frame);
        cursor.traceCoord = vertical ? wx : wy;
        cursor.time = vertical ? wy : wx;
    }
    cursor.fromMouse = true;
    trace = TraceAt(cursor.traceCoord, record, IsTrue32(params.byPosition), cursor.distance);
    const float dt = record.SAMPINT;
    // Example: time 12.3, delay 2 and dt 0.5 give 20.6, rounded to sample 21. A dt of 0 or below
    // gives 0, which counts as outside the trace.
    sample = dt > 0 ? NintToInt32((static_cast<double>(cursor.time) - record.DELAY) / dt) : 0;
    // The bounds are the smallest of the counts and the array extents, so the reads of IBPICK and
    // TRACES below stay inside the arrays.
    const int ntr = std::min({record.NTRACE, record.IBPICK.Extent(), record.TRACES.Extent(2)});
    const int ns = std::min(record.NSAMP, record.TRACES.Extent(1));
    if (trace < 1 || trace > ntr || sample < 1 || sample > ns) {
        NoTrace(window, links.shotWindow, frame);
        return;
    }
    // The cursor follows the mouse also while the pick window is off, so that Space picks
    // where the read-out says.
    pickCursor.Trace = trace;
    pickCursor.Sample = sample;
    Status(3, "Sample:" + EditInteger(sample, 7));
    Status(2, "Time (ms):" + EditFixed(cursor.time, 9, 2));
    const int pick = record.IBPICK(trace);
    // The trace and first-break parts are rewritten only when the trace or its pick changes.
    // Sample, time and amplitude are rewritten on every move.
    if (trace != window.LastReportedTrace || pick != window.LastReportedPick) {
        Status(1, "Trace:" + EditInteger(trace, 5));
        Status(4, pick > 0 ? "First Break:" + EditFixed(static_cast<float>(pick) * dt + record.DELAY, 8, 2)
                           : "No Pick");
    }
    Status(5, AmplitudeText(record.TRACES(sample, trace)));
    window.LastReportedTrace = trace;
    window.LastReportedPick = pick;
    if (!links.wanted)
        return;
    // While the box is being dragged, the pick window is closed instead of following the cursor.
    if (!links.boxDragged)
        DrawPickWindow(record, params, frame, trace, sample, cursor.traceCoord, cursor.time, pickCursor, window,
                       links);
    else
        ClosePickWindow(window, links.shotWindow, frame);
}

void DrawPickWindow(const TraceRecord& record, const TRPARMS& params, GraphFrame& frame, int trace, int sample,
                    float traceCoord, float time, PickCursor& pickCursor, PickWindow& window,
                    const PickWindowLinks& links)
{
    const int ntr = std::min({record.NTRACE, record.GEOLOC.Extent(), record.TRACES.Extent(2)});
    const int ns = std::min(record.NSAMP, record.TRACES.Extent(1));
    if (ntr < 1 || ns < 1 || links.shotWindow <= 0)
        return;
    // A trace or sample out of range falls back to 1.
    pickCursor.Trace = trace >= 1 && trace <= ntr ? trace : 1;
    pickCursor.Sample = sample >= 1 && sample <= ns ? sample : 1;
    const int t = pickCursor.Trace;
    int nw = links.halfWidth ? *links.halfWidth : kDefaultHalfWidth;
    // A half width outside 23 .. ns/3 is reset to 50 and written back to the caller's value.
    if (nw < kSmallestHalfWidth || nw > ns / 3) {
        nw = kDefaultHalfWidth;
        if (links.halfWidth)
            *links.halfWidth = nw;
    }
    const bool vertical = IsTrue32(params.vertical);
    const bool byPosition = IsTrue32(params.byPosition);
    // PlotStep is saved here and put back at the end, so drawing the pick window leaves the shot
    // plot's value as it was.
    const float plotStep = TheTracePlotWork().PlotStep;
    const float dt = record.SAMPINT;
    const float delay = record.DELAY;

    PickWindowPlacement place;
    const int side = SideOf(record, frame, params, t);
    if (vertical) {
        // The pick window opens on the half away from the trace: at x 2150 when the trace lies in
        // the far half, otherwise at 6150.
        place = {side > 0 ? 2150 : 6150, 1240, 3200, 6000};
    } else {
        place = {2150, side > 0 ? 1240 : 5040, 7200, 2400};
    }
    // A window in the wrong place is closed so that it reopens in the new one.
    if (window.handle > 0 && (place.x != window.placement.x || place.y != window.placement.y)) {
        ClosePickWindow(window, links.shotWindow, frame);
    }
    if (window.handle <= 0) {
        // The box on the shot window is erased before the new child window opens. DrawnTrace 0
        // below forces a full plot into that window.
        ErasePickBox(window, links.shotWindow, frame);
        WindowSetCurrent(links.shotWindow);
        WindowSpec spec;
        spec.flags = kWindowOwnerUnits;
        spec.x = place.x;
        spec.y = place.y;
        spec.width = place.width;
        spec.height = place.height;
        window.handle = WindowOpenChild(spec);
        window.placement = place;
        window.DrawnTrace = 0;
        window.CrossShown = false;
        WindowSetCurrent(links.shotWindow);
    }

    // The quick path applies when the same trace is shown and the sample lies strictly inside the
    // drawn range: only the cross-hair moves.
    const bool quick = window.BoxShown && t == window.DrawnTrace &&
                       window.DrawnCentre - window.DrawnHalfWidth < pickCursor.Sample &&
                       pickCursor.Sample < window.DrawnCentre + window.DrawnHalfWidth;
    if (!quick) {
        ErasePickBox(window, links.shotWindow, frame);
        window.DrawnHalfWidth = nw;
        // The centre is clamped so the window stays inside the trace. Example: with ns 1000 and nw
        // 50, sample 20 is centred at 50 and sample 990 at 950.
        window.DrawnCentre = std::max(nw, std::min(pickCursor.Sample, ns - nw));
        window.DrawnTrace = t;
        TRPARMS& p = window.PickPlotParams;
        p = params;
        p.clip = 1.0f;
        p.overlap = links.gain;
        p.gainMethod = 2;
        // The pick frame's trace axis counts traces.
        p.byPosition = kFalse32;
        GraphFrame& f = window.PickFrame;
        f = GraphFrame{};
        const float centreTime = static_cast<float>(window.DrawnCentre) * dt + delay;
        const float span = static_cast<float>(nw) * dt;
        if (vertical) {
            f.XSTART = static_cast<float>(t) - 0.5f, f.XSTEP = 1.0f, f.NXINT = 1, f.XLEN = 10.0f;
            // Two intervals of -span from centreTime + span, so time increases down the window.
            f.YSTART = centreTime + span, f.YSTEP = -span, f.NYINT = 2, f.YLEN = 4.0f;
        } else {
            f.XSTART = centreTime - span, f.XSTEP = span, f.NXINT = 2, f.XLEN = 5.0f;
            // The trace axis runs from t + 0.5 down to t - 0.5, so the one trace fills it.
            f.YSTART = static_cast<float>(t) + 0.5f, f.YSTEP = -1.0f, f.NYINT = 1, f.YLEN = 8.0f;
        }
        XAxisCoefficients(f);
        YAxisCoefficients(f);

        // Page length per world unit of each axis in the shot frame, used to size the box. A zero
        // step gives 0.
        const float sx = frame.XSTEP != 0 ? frame.XLEN / std::fabs(frame.XSTEP) : 0.0f;
        const float sy = frame.YSTEP != 0 ? frame.YLEN / std::fabs(frame.YSTEP) : 0.0f;
        const float acrossValue = byPosition ? record.GEOLOC(t) : static_cast<float>(t);
        if (vertical) {
            window.BoxCentreX = WorldToPageX(acrossValue, frame);
            window.BoxHalfWidth = BoxAcross(record, byPosition, t, sx);
            window.BoxCentreY = WorldToPageY(centreTime, frame);
            // The box covers the same samples as the pick window, centred on its centre and not on
            // the cursor.
            window.BoxHalfHeight = sy * span;
        } else {
            window.BoxCentreX = WorldToPageX(centreTime, frame);
            window.BoxHalfWidth = sx * span;
            window.BoxCentreY = WorldToPageY(acrossValue, frame);
            window.BoxHalfHeight = BoxAcross(record, byPosition, t, sy);
        }

        WindowSetCurrent(window.handle);
        PlotPen(1.0f, 0.0f, 1, f);
        PlotShotTraces(record, f, p, links.colours);
        // The new plot has no cross-hair, so there is no old one to erase.
        window.CrossShown = false;
        DrawBox(window, links.shotWindow, frame);
        window.BoxShown = true;
    }

    WindowSetCurrent(window.handle);
    PlotPen(window.PickFrame.XORIG, window.PickFrame.YORIG, -3, window.PickFrame);
    SetColour(kBoxColour);
    SaveXorMode();
    XorModeOn();
    // The old cross-hair is drawn again in exclusive-or at its stored place, which removes it.
    if (window.CrossShown)
        CrossHair(window, record, vertical, window.CrossTraceCoord, window.CrossTime);
    const float across = CrossAcross(params, t, traceCoord);
    CrossHair(window, record, vertical, across, time);
    window.CrossShown = true;
    window.CrossTime = time;
    window.CrossTraceCoord = across;
    RestoreXorMode();
    WindowSetCurrent(links.shotWindow);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    TheTracePlotWork().PlotStep = plotStep;
}

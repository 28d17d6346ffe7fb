// SimpleRefractionWindow and its fit.
#include "model/simple_refraction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "support/fortran_edit.h"
#include "support/line_fit.h"
#include "support/message_boxes.h"
#include "support/plot_fills.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "views/axis_scaling.h"
#include "views/shot_pair_times_plot.h"

namespace {

constexpr char kTitle[] = "Soldanet Limited Simple Refraction Interpretation";
constexpr char kVspTitle[] = "Soldanet Limited VSP Interpretation";
constexpr int kWindowFlags = kWindowOwnedByMain | kWindowStandard;
constexpr int kVspWindowFlags =
    kWindowOwnedByMain | kWindowSystemMenu | kWindowMinimiseBox | kWindowMaximiseBox;
constexpr int kStatusParts[] = {2500, 2500, 2500};
constexpr char kNoMemory[] = "Allocation error while fitting layers";
// The menu state that greys an item out.
constexpr int kGreyed = 0;

bool Masked(const SpreadShot& shot, int p)
{
    // A pick is masked only when LMASK reaches index p and its lowest bit is set, so a shorter
    // mask masks nothing.
    return shot.LMASK.Contains(p) && (shot.LMASK(p) & 1) != 0;
}

// Fits points first..last (1-based) of the fit; the number of points and the cost
// (points x rms misfit) come back.
float FitSegment(const FlatLayerFit& fit, int first, int last, float& a, float& b)
{
    const int n = last - first + 1;
    float rms = 0;
    FitLine(&fit.X(first), &fit.T(first), n, a, b, rms);
    // Weighting the rms by the point count makes a long poor segment cost more; e.g. 10 points at
    // rms 2 cost 20.
    return static_cast<float>(n) * rms;
}

std::string VelocityMessage(int layer)
{
    return "Error interpreting refraction: V(" + std::to_string(layer) + ") < V(" +
           std::to_string(layer - 1) + ")";
}

// Break search of one layer count: segments[k] = (first, last) of each candidate.
struct Candidate {
    // first[k] and last[k] are the 1-based point indices of the segment of layer k + 1; unused
    // entries stay 0.
    std::array<int, 4> first{}, last{};
};

void TryCandidate(FlatLayerFit& fit, int layers, const Candidate& c, bool nonZero, float& best)
{
    // These are indexed by layer from 1, as the fit's arrays are, so entry 0 stays unused.
    std::array<float, 5> a{}, b{};
    float cost = 0;
    for (int l = 1; l <= layers; ++l)
        cost += FitSegment(fit, c.first[l - 1], c.last[l - 1], a[l], b[l]);
    // Slopes are slownesses, so each deeper segment must be strictly flatter; a NaN slope fails
    // this too.
    for (int l = 2; l <= layers; ++l)
        if (!(b[l] < b[l - 1]))
            return;
    if (nonZero)
        for (int l = 1; l <= layers; ++l)
            if (b[l] == 0)
                return;
    // A tie keeps the earlier candidate, since only a strictly lower cost replaces best.
    if (!(cost < best))
        return;
    best = cost;
    for (int l = 1; l <= layers; ++l) {
        fit.a[l] = a[l];
        fit.b[l] = b[l];
        // A slope b = 0.5 gives V = 2000.
        fit.V[l] = 1000 / b[l];
        fit.breaks[l] = c.last[l - 1];
        if (l > 1)
            fit.ti[l - 1] = a[l];
    }
    fit.breaks[layers] = 0; // set to N after the search
}

// The profile's two segments share their break point, the shot's do not.
void SearchBreaks(FlatLayerFit& fit, int layers, bool shared = false)
{
    const int n = fit.N;
    float best = 1e30f;
    if (layers == 2 && shared) {
        for (int k = 2; k <= n - 2; ++k)
            TryCandidate(fit, 2, {{1, k}, {k, n}}, false, best);
    } else if (layers == 2) {
        for (int k = 2; k <= n - 3; ++k)
            TryCandidate(fit, 2, {{1, k + 1}, {k, n}}, false, best);
    } else if (layers == 3) {
        // The three- and four-layer searches share each break. Their loops keep the breaks
        // strictly rising, and the last segment keeps at least three points. Only the three-layer
        // search also rejects zero slopes.
        for (int k1 = 2; k1 <= n - 3; ++k1)
            for (int k2 = k1 + 1; k2 <= n - 2; ++k2)
                TryCandidate(fit, 3, {{1, k1, k2}, {k1, k2, n}}, true, best);
    } else {
        for (int k1 = 2; k1 <= n - 4; ++k1)
            for (int k2 = k1 + 1; k2 <= n - 3; ++k2)
                for (int k3 = k2 + 1; k3 <= n - 2; ++k3)
                    TryCandidate(fit, 4, {{1, k1, k2, k3}, {k1, k2, k3, n}}, false, best);
    }
}

std::string Thicknesses(FlatLayerFit& fit, int layers)
{
    const auto& v = fit.V;
    auto leg = [&](int upper, int refractor) {
        const double vu = v[upper];
        const double vr = v[refractor];
        // leg is layer upper's share of the intercept time of refractor refractor: 2000 H sqrt(vr²
        // - vu²) / (vu vr).
        return 2000 * fit.H[upper] * std::sqrt(vr * vr - vu * vu) / (vu * vr);
    };
    // Each deeper velocity must exceed every velocity above it, or the square roots would fail;
    // the message names the layer.
    if (!(v[2] > v[1]))
        return VelocityMessage(2);
    // H1 = ti1 V1 V2 / (2 sqrt(V2² - V1²)), with 0.0005 as half of 1/1000. e.g. V1 500, V2 2000
    // and ti1 20 give 0.01 x 1e6 / 1936.5 ≈ 5.16.
    fit.H[1] = static_cast<float>(fit.ti[1] * 0.0005 * v[1] * v[2] /
                                  std::sqrt(double{v[2]} * v[2] - double{v[1]} * v[1]));
    if (layers < 3)
        return "";
    if (!(v[3] > v[2] && v[3] > v[1]))
        return VelocityMessage(3);
    // Deeper thicknesses use the intercept time less the legs of every layer above.
    fit.H[2] =
        static_cast<float>(0.0005 * v[2] * v[3] / std::sqrt(double{v[3]} * v[3] - double{v[2]} * v[2]) *
                           (fit.ti[2] - leg(1, 3)));
    if (layers < 4)
        return "";
    if (!(v[4] > v[3] && v[4] > v[2] && v[4] > v[1]))
        return VelocityMessage(4);
    fit.H[3] =
        static_cast<float>(0.0005 * v[3] * v[4] / std::sqrt(double{v[4]} * v[4] - double{v[3]} * v[3]) *
                           (fit.ti[3] - leg(1, 4) - leg(2, 4)));
    return "";
}

void SetFrame(GraphFrame& frame, const FlatLayerFit& fit)
{
    ScaleCurveDistance(frame, fit.X, fit.N);
    ScaleCurveTimes(frame, fit.T, fit.fitted, fit.reduced, fit.N);
    // The plot area is 8 by 6 units from an origin at (1.25, 1.25). XLEN and YLEN are the length
    // of one axis interval, or the whole length when there are no intervals.
    frame.XORIG = 1.25f;
    frame.YORIG = 1.25f;
    frame.XLEN = frame.NXINT > 0 ? 8.0f / static_cast<float>(frame.NXINT) : 8.0f;
    frame.YLEN = frame.NYINT > 0 ? 6.0f / static_cast<float>(frame.NYINT) : 6.0f;
    frame.XPMIN = 0;
    frame.XPMAX = 8;
    frame.YPMIN = 0;
    frame.YPMAX = 6;
    frame.LBOTTOM = frame.LLEFT = frame.LRIGHT = -1;
    // The coefficients derive from the values just set, so they come last.
    XAxisCoefficients(frame);
    YAxisCoefficients(frame);
}

bool Sized(SpreadShot& shot, int layers)
{
    // An array is reallocated only when it is missing or has another length; after one failure, no
    // later array is touched.
    bool ok = true;
    auto size = [&](auto& a) {
        if (ok && (!a.Allocated() || a.Extent() != layers))
            ok = a.Allocate(layers);
    };
    size(shot.forwardStarts);
    size(shot.forwardEnds);
    size(shot.forwardStartTimes);
    size(shot.forwardEndTimes);
    size(shot.forwardVelocities);
    size(shot.reverseStarts);
    size(shot.reverseEnds);
    size(shot.reverseStartTimes);
    size(shot.reverseEndTimes);
    size(shot.reverseVelocities);
    size(shot.forwardFirstPicks);
    size(shot.reverseFirstPicks);
    return ok;
}

void Store(SpreadShot& shot, const FlatLayerFit& fit, int layers)
{
    const float s = shot.shotInline;
    // The fit's X are distances from the shot; sign turns them back into line positions, forward
    // increasing.
    const float sign = fit.forward ? 1.0f : -1.0f;
    auto& starts = fit.forward ? shot.forwardStarts : shot.reverseStarts;
    auto& ends = fit.forward ? shot.forwardEnds : shot.reverseEnds;
    auto& startTimes = fit.forward ? shot.forwardStartTimes : shot.reverseStartTimes;
    auto& endTimes = fit.forward ? shot.forwardEndTimes : shot.reverseEndTimes;
    auto& velocities = fit.forward ? shot.forwardVelocities : shot.reverseVelocities;
    auto& breaks = fit.forward ? shot.forwardFirstPicks : shot.reverseFirstPicks;
    for (int l = 1; l <= layers; ++l) {
        const int previous = fit.breaks[l - 1];
        const int last = fit.breaks[l];
        // Layer 1 starts at the shot, and layer l at the point after the previous break, clamped
        // to N. e.g. a forward shot at 100 with X(5) = 15 after break 4 starts layer 2 at 115.
        starts(l) = l == 1 ? s : s + sign * fit.X(std::min(previous + 1, fit.N));
        ends(l) = s + sign * fit.X(last);
        // The start time is taken at the previous break itself, not at the point after it.
        startTimes(l) = l == 1 ? fit.fitted(1) : fit.fitted(previous);
        endTimes(l) = fit.fitted(last);
        velocities(l) = fit.V[l];
        breaks(l) = last;
    }
}

// The graph of the fit; the plotting layer's start resets the frame, which is set again.
void DrawFit(GraphFrame& frame, const FlatLayerFit& fit, int layers, const GraphSettings& settings)
{
    SetFrame(frame, fit);
    // The fit's 1-based layer arrays are copied into FArrays for the plot; h and ti hold one entry
    // per boundary.
    FArray<float> v(layers), h(std::max(layers - 1, 1)), ti(std::max(layers - 1, 1));
    for (int l = 1; l <= layers; ++l)
        v(l) = fit.V[l];
    for (int l = 1; l < layers; ++l) {
        h(l) = fit.H[l];
        ti(l) = fit.ti[l];
    }
    PlotShotPairTimes(frame, fit.T, fit.X, fit.fitted, fit.reduced, fit.N, v, h, ti, layers, settings);
}

// Opens the window when it is closed, else makes it current; false when it cannot open.
bool OpenWindow(const RefractionWindowState& w, int owner, int flags, const char* title)
{
    // A handle of 0 or less means the window is closed. It is then opened under its owner, given
    // the saved placement and the toolbar.
    if (w.window <= 0) {
        WindowSpec spec;
        spec.flags = flags;
        spec.x = w.placement.x;
        spec.y = w.placement.y;
        spec.width = w.placement.width;
        spec.height = w.placement.height;
        spec.menu = kMenuSimpleRefraction;
        spec.title = title;
        if (owner > 0)
            WindowSetCurrent(owner);
        w.window = WindowOpenChild(spec);
        if (w.window <= 0)
            return false;
        WindowReposition(w.placement.width, w.placement.height, w.placement.x, w.placement.y,
                         w.placement.state);
        WMenuToolbar(kToolbarSimpleRefraction);
    }
    // An already open window is made current and retitled on every call.
    WindowSetCurrent(w.window);
    WindowTitle(title);
    return true;
}

void ShowInWindow(SpreadShot& shot, const FlatLayerFit& fit, const RefractionWindowState& w, int owner,
                  GraphFrame& frame, int layers, const GraphSettings& settings)
{
    if (!OpenWindow(w, owner, kWindowFlags, kTitle))
        return;
    // The status bar shows the side, the shot position and the shot number.
    WStatusBarLayout(3, kStatusParts);
    WStatusBarText(1, fit.forward ? "Forward Shot" : "Reverse Shot");
    WStatusBarText(2, EditFixed(shot.shotInline, 10, 1));
    WStatusBarText(3, EditInteger(shot.shotNumber, 8));
    PlotPen(1, 0, 1, frame);
    DrawFit(frame, fit, layers, settings);
    // The window's placement is saved back for the next opening.
    RecordPlacement(w.window, w.placement);
}

void SetLayerMenu(const RefractionWindowState& w, int layers)
{
    if (w.window <= 0)
        return;
    WindowSetCurrent(w.window);
    // This keeps the layer count within 2 to 4: removing works only above 2, adding only below 4.
    WMenuSetState(kCmdRemoveFlatLayer, 1, layers > 2 ? kEnabled : kGreyed);
    WMenuSetState(kCmdAddFlatLayer, 1, layers < 4 ? kEnabled : kGreyed);
}

// Below 3 layers means 2 (written back); false above 4, or with too few points (said).
bool UsableLayerCount(int& layers, const FlatLayerFit& fit)
{
    if (layers < 3)
        layers = 2;
    if (layers > 4)
        return false;
    // N counts the origin point, so layers + 1 picks are needed; e.g. 3 layers need N of at least
    // 5.
    if (fit.N - 1 < layers + 1) {
        ShowInfo("Need at least " + std::to_string(layers + 1) + " points for " + std::to_string(layers) +
                 " layers");
        return false;
    }
    return true;
}

void DrawVsp(GraphFrame& frame, const FlatLayerFit& fit, int layers, const GraphSettings& settings)
{
    SetFrame(frame, fit);
    FArray<float> v(layers), d(std::max(layers - 1, 1));
    for (int l = 1; l <= layers; ++l)
        v(l) = fit.V[l];
    for (int l = 1; l < layers; ++l)
        d(l) = fit.H[l];
    PlotVSPTimes(frame, fit.T, fit.X, fit.fitted, fit.N, v, d, layers, settings);
}

} // namespace

void GatherShotSide(const SpreadShot& shot, int pickIndex, FlatLayerFit& fit)
{
    const int n = shot.pickCount;
    const float s = shot.shotInline;
    // A pick index outside the shot's picks takes the side of its last pick.
    const int side = pickIndex >= 1 && pickIndex <= n ? pickIndex : n;
    // Forward means that side's pick lies beyond the shot. A shot with no picks gets side 0 and a
    // reverse fit.
    fit.forward = side >= 1 && s < shot.OFFSETS(side);
    const bool ascending = n >= 1 && shot.OFFSETS(1) < shot.OFFSETS(n);
    // Picks are walked so that distance from the shot grows. Index order is used when the offsets
    // ascend on a forward side or descend on a reverse one.
    const bool inOrder = fit.forward == ascending;
    fit.X.Allocate(n + 1);
    fit.T.Allocate(n + 1);
    fit.N = 1;
    // Point 1 is the shot itself at distance 0 and time 0, hence the n + 1 room.
    fit.X(1) = 0;
    fit.T(1) = 0;
    for (int q = 1; q <= n; ++q) {
        const int p = inOrder ? q : n + 1 - q;
        const float x = shot.OFFSETS(p);
        // Masked picks and picks on the far side are left out; a pick at the shot position stays.
        if (Masked(shot, p) || (fit.forward ? x < s : x > s))
            continue;
        ++fit.N;
        fit.X(fit.N) = std::abs(s - x);
        fit.T(fit.N) = shot.TRTIMES(p);
    }
    fit.fitted.Allocate(fit.N);
    fit.reduced.Allocate(fit.N);
}

std::string FitFlatLayers(FlatLayerFit& fit, int layers)
{
    // The breaks are cleared so no entry from an earlier layer count survives.
    fit.breaks = {};
    SearchBreaks(fit, layers);
    // This replaces the 0 the search left. When no candidate passed, the inner breaks stay 0.
    fit.breaks[layers] = fit.N;
    // The velocity message comes back, or an empty string.
    return Thicknesses(fit, layers);
}

void RefitFlatLayers(FlatLayerFit& fit, int layers)
{
    fit.breaks[layers] = fit.N;
    for (int l = 1; l <= layers; ++l) {
        const int first = l == 1 ? 1 : fit.breaks[l - 1];
        // A layer after a 0 break keeps the line it had before.
        if (first < 1 || fit.breaks[l] < first)
            continue; // its start was never found
        FitSegment(fit, first, fit.breaks[l], fit.a[l], fit.b[l]);
    }
    for (int p = 1; p <= fit.N; ++p) {
        int l = 1;
        // A point at or past a break belongs to the next layer, so a shared break lies on the
        // deeper line. A 0 break stops the walk.
        while (l < layers && p >= fit.breaks[l] && fit.breaks[l] >= 1)
            ++l;
        // The last point always lies on the deepest line.
        if (p == fit.N)
            l = layers;
        fit.fitted(p) = fit.a[l] + fit.b[l] * fit.X(p);
        // The reduced time takes away the layer's slope, leaving its intercept plus the misfit.
        fit.reduced(p) = fit.T(p) - fit.b[l] * fit.X(p);
    }
}

void SimpleRefractionWindow(SpreadShot& shot, int pickIndex, std::array<int, 4>& breaks,
                            const RefractionWindowState& windowState, int ownerWindow, int& layers, int mode,
                            const GraphSettings& settings)
{
    // The breaks are cleared first, so an early return leaves them all 0.
    breaks = {};
    FlatLayerFit fit;
    // After a velocity error the points are gathered again and fitted with one layer fewer, down
    // to 2. Store mode keeps the first fit even when it has an error.
    for (;;) {
        GatherShotSide(shot, pickIndex, fit);
        if (!UsableLayerCount(layers, fit))
            return;
        const std::string error = FitFlatLayers(fit, layers);
        if (error.empty() || mode == kRefractionStore)
            break;
        ShowInfo(error);
        if (layers <= 2)
            break;
        --layers;
        breaks = {};
    }
    // The final breaks give the fitted and reduced times and refresh a and b.
    RefitFlatLayers(fit, layers);
    for (int l = 1; l <= layers; ++l)
        breaks[static_cast<std::size_t>(l) - 1] = fit.breaks[l];

    GraphFrame frame;
    SetFrame(frame, fit);
    // Every mode needs the shot's twelve per-layer arrays at this count; on failure nothing is
    // drawn or stored.
    if (!Sized(shot, layers)) {
        ShowInfo(kNoMemory);
        return;
    }
    if (mode == kRefractionDraw) {
        PlotPen(0, 1, 1, frame);
        ClearPage();
        DrawFit(frame, fit, layers, settings);
    } else if (mode == kRefractionShow) {
        ShowInWindow(shot, fit, windowState, ownerWindow, frame, layers, settings);
    } else {
        bool found = true;
        // The fit is stored only when every layer has a break; 0 means no candidate passed the
        // search.
        for (int l = 1; l <= layers; ++l)
            found = found && fit.breaks[l] >= 1;
        if (found)
            Store(shot, fit, layers);
    }
    // This runs in every mode, but changes the menu only while the window is open.
    SetLayerMenu(windowState, layers);
}

void GatherVspPoints(const SpreadShot& shot, FlatLayerFit& fit)
{
    const int n = shot.pickCount;
    fit.forward = true;
    fit.X.Allocate(n + 1);
    fit.T.Allocate(n + 1);
    fit.N = 1;
    fit.X(1) = 0;
    fit.T(1) = 0;
    for (int p = 1; p <= n; ++p) {
        // Only picks whose receiver depth is known and at least the shot depth are kept; a NaN
        // depth fails the test.
        if (Masked(shot, p) || !shot.GEOLOCZ.Contains(p) || !(shot.GEOLOCZ(p) >= shot.shotDepth))
            continue;
        ++fit.N;
        // X is the depth distance from the shot, so the fit runs time against depth.
        fit.X(fit.N) = std::abs(shot.shotDepth - shot.GEOLOCZ(p));
        fit.T(fit.N) = shot.TRTIMES(p);
    }
    fit.fitted.Allocate(fit.N);
    fit.reduced.Allocate(fit.N);
}

void FitVspLayers(FlatLayerFit& fit, int layers)
{
    fit.breaks = {};
    SearchBreaks(fit, layers, true);
    fit.breaks[layers] = fit.N;
    for (int l = 1; l < layers; ++l)
        fit.H[l] = fit.breaks[l] >= 1 ? fit.X(fit.breaks[l]) : 0.0f;
    RefitFlatLayers(fit, layers);
}

void VspInterpretation(SpreadShot& shot, std::array<int, 4>& breaks, const RefractionWindowState& windowState,
                       int ownerWindow, int& layers, bool print, const GraphSettings& settings)
{
    breaks = {};
    FlatLayerFit fit;
    GatherVspPoints(shot, fit);
    if (!UsableLayerCount(layers, fit))
        return;
    FitVspLayers(fit, layers);
    for (int l = 1; l <= layers; ++l)
        breaks[static_cast<std::size_t>(l) - 1] = fit.breaks[l];
    GraphFrame frame;
    // Print mode draws on a cleared page. Otherwise the VSP window is opened or reused, and
    // nothing is drawn when it cannot open.
    if (print) {
        PlotPen(0, 1, 1, frame);
        ClearPage();
        DrawVsp(frame, fit, layers, settings);
    } else if (OpenWindow(windowState, ownerWindow, kVspWindowFlags, kVspTitle)) {
        PlotPen(1, 0, 1, frame);
        DrawVsp(frame, fit, layers, settings);
        RecordPlacement(windowState.window, windowState.placement);
    }
    SetLayerMenu(windowState, layers);
}

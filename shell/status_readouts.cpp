// Status-bar read-outs.
#include "shell/status_readouts.h"

#include "kit/kit_menus.h"
#include "support/fortran_edit.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/text_edit.h"

#include <cmath>
#include <string>

namespace {

constexpr std::size_t kShortReadout = 20;
constexpr int kArrow = 0;
constexpr int kCrossHair = 3;
constexpr int kNorthSouth = 7;
constexpr int kWestEast = 8;

std::string I(long long value, int w)
{
    return EditInteger(value, w);
}

std::string F(float value, int w, int d)
{
    return EditFixed(value, w, d);
}

float Distance(float dx, float dy)
{
    return std::sqrt(dx * dx + dy * dy + 1e-30f);
}

// The pointer relative to a frame's page origin, and its absolute page position.
struct Pointer {
    float pageX;
    float pageY;
    float px;
    float py;
};

Pointer PointerIn(int ix, int iy, const GraphFrame& frame)
{
    const float pageX = WindowToPageX(ix);
    const float pageY = WindowToPageY(iy);
    return {pageX, pageY, pageX - frame.XORIG, pageY - frame.YORIG};
}

// Candidate visitor of the nearest-point read-outs: a point is kept only when strictly
// nearer than the best so far, so of equal ones the first met wins.
struct Nearest {
    float best = kReadoutTolerance;
    bool Offer(const Pointer& p, float x, float y, const GraphFrame& frame)
    {
        const float d = Distance(WorldToPageX(x, frame) - p.px, WorldToPageY(y, frame) - p.py);
        if (d < best) {
            best = d;
            return true;
        }
        return false;
    }
};

std::string Trimmed(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void ReplaceAllOf(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool Flag(const FArray<std::int32_t>& flags, int i)
{
    return flags.Contains(i) && (flags(i) & 1) != 0;
}

} // namespace

void ReadoutTexts::Set(int part, std::string text)
{
    if (text.size() < width)
        text.resize(width, ' ');
    parts.emplace_back(part, std::move(text));
}

std::string ReadoutTexts::Part(int part) const
{
    std::string text;
    for (const auto& [p, t] : parts)
        if (p == part)
            text = t;
    return text;
}

void WriteReadout(const ReadoutTexts& texts)
{
    if (texts.shape >= 0)
        WCursorShape(texts.shape);
    for (const auto& [part, text] : texts.parts)
        WStatusBarText(part, text);
}

TravelTimeHit FindTravelTimePoint(int ix, int iy, const Spread& spread, const GraphFrame& frame,
                                  bool viewMasked)
{
    TravelTimeHit hit;
    const Pointer p = PointerIn(ix, iy, frame);
    Nearest nearest;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& sh = spread.shots(s);
        if (sh.hidden && !viewMasked)
            continue;
        for (int j = 1; j <= sh.pickCount; ++j)
            if (nearest.Offer(p, sh.OFFSETS(j), sh.TRTIMES(j), frame)) {
                hit.shot = s;
                hit.pick = j;
            }
    }
    hit.distance = nearest.best;
    ReadoutTexts& t = hit.texts;
    if (hit.shot > 0) {
        const SpreadShot& sh = spread.shots(hit.shot);
        t.shape = kCrossHair;
        t.Set(1, "Shot: " + I(hit.shot, 5) + " ID: " + I(sh.shotNumber, 5));
        t.Set(2, "Gphone: " + I(hit.pick, 5) + " Layr: " + I(sh.ILAYER(hit.pick), 2));
        t.Set(3, "Dist: " + F(sh.OFFSETS(hit.pick), 7, 1));
        t.Set(4, "Time: " + F(sh.TRTIMES(hit.pick), 7, 1));
        t.Set(5, " File: " + Trimmed(sh.tracePath));
        return hit;
    }
    t.shape = kArrow;
    t.Set(1, I(spread.shotCount, 5) + " Shots");
    t.Set(2, I(spread.pickCapacity, 5) + " Receivers");
    t.Set(5, "");
    t.Set(3, "Dist: " + F(PageToWorldX(p.pageX, frame), 8, 2));
    t.Set(4, "Time: " + F(PageToWorldY(p.pageY, frame), 8, 2));
    return hit;
}

void ShowTravelTimeReadout(int ix, int iy, float& distance, const Spread& spread, const GraphFrame& frame,
                           int& shot, int& pick, bool viewMasked)
{
    const TravelTimeHit hit = FindTravelTimePoint(ix, iy, spread, frame, viewMasked);
    shot = hit.shot;
    pick = hit.pick;
    distance = hit.distance;
    WriteReadout(hit.texts);
}

ReadoutTexts VelocityReadoutTexts(int ix, int iy, const Spread& spread, const GraphFrame& frame)
{
    const Pointer p = PointerIn(ix, iy, frame);
    ReadoutTexts t;
    t.Set(1, I(spread.shotCount, 5) + " Shots");
    t.Set(2, I(spread.pickCapacity, 5) + " Receivers");
    t.Set(5, "");
    t.Set(3, "Dist: " + F(PageToWorldX(p.pageX, frame), 8, 2));
    t.Set(4, "Vel: " + F(PageToWorldY(p.pageY, frame), 8, 2));
    return t;
}

void ShowVelocityReadout(int ix, int iy, float& distance, const Spread& spread, const GraphFrame& frame)
{
    distance = kReadoutTolerance;
    WriteReadout(VelocityReadoutTexts(ix, iy, spread, frame));
}

FitSegmentHit FindFitSegmentEnd(const Spread& spread, int ix, int iy, const GraphFrame& frame)
{
    FitSegmentHit hit;
    const Pointer p = PointerIn(ix, iy, frame);
    Nearest nearest;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& sh = spread.shots(s);
        for (int L = 1; L <= spread.layerCount; ++L) {
            struct Branch {
                const FArray<float>& starts;
                const FArray<float>& ends;
                const FArray<float>& startTimes;
                const FArray<float>& endTimes;
                int pair;
            };
            for (const Branch& b :
                 {Branch{sh.forwardStarts, sh.forwardEnds, sh.forwardStartTimes, sh.forwardEndTimes, -1},
                  Branch{sh.reverseStarts, sh.reverseEnds, sh.reverseStartTimes, sh.reverseEndTimes, 0}}) {
                if (!b.starts.Contains(L) || !b.ends.Contains(L) || !b.startTimes.Contains(L) ||
                    !b.endTimes.Contains(L))
                    continue;
                const ApparentVelocityLine line{b.starts(L), b.ends(L), b.startTimes(L), b.endTimes(L), 0};
                for (int end = 1; end <= 2; ++end)
                    if (nearest.Offer(p, end == 1 ? line.X1 : line.X2, end == 1 ? line.T1 : line.T2, frame)) {
                        hit.shot = s;
                        hit.layer = L;
                        hit.pair = b.pair;
                        hit.end = end;
                        hit.line = line;
                    }
            }
        }
    }
    ReadoutTexts& t = hit.texts;
    if (hit.shot > 0) {
        t.shape = kNorthSouth;
        t.Set(1, "Shot: " + I(hit.shot, 5));
        t.Set(2, "Layer: " + I(hit.layer, 2));
        t.Set(3, "Dist: " + F(hit.end == 1 ? hit.line.X1 : hit.line.X2, 7, 1));
        t.Set(4, "Time: " + F(hit.end == 1 ? hit.line.T1 : hit.line.T2, 7, 1));
        t.Set(5, " ");
        return hit;
    }
    t.shape = kArrow;
    t.Set(5, "");
    t.Set(3, "Dist: " + F(PageToWorldX(p.pageX, frame), 8, 2));
    t.Set(4, "Time: " + F(PageToWorldY(p.pageY, frame), 8, 2));
    return hit;
}

void ShowFitSegmentReadout(const Spread& spread, int ix, int iy, GraphFrame& frame, int& shot, int& layer,
                           int& pair, int& end, ApparentVelocityLine& line, GraphFrame& cursorFrame)
{
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    cursorFrame = frame;
    const FitSegmentHit hit = FindFitSegmentEnd(spread, ix, iy, frame);
    shot = hit.shot;
    layer = hit.layer;
    pair = hit.pair;
    end = hit.end;
    if (hit.shot > 0) {
        line.X1 = hit.line.X1;
        line.X2 = hit.line.X2;
        line.T1 = hit.line.T1;
        line.T2 = hit.line.T2;
    }
    WriteReadout(hit.texts);
}

ModelHit FindModelVertex(int ix, int iy, const LayeredModel& model, const GraphFrame& frame)
{
    ModelHit hit;
    hit.texts.width = kShortReadout;
    const Pointer p = PointerIn(ix, iy, frame);
    Nearest nearest;
    for (int b = 1; b <= model.NBOD && model.IV1.Contains(b) && model.IV2.Contains(b); ++b) {
        for (int v = model.IV1(b); v <= model.IV2(b); ++v) {
            if (!model.XVRT.Contains(v) || !model.ZVRT.Contains(v))
                break;
            if (nearest.Offer(p, model.XVRT(v), model.ZVRT(v), frame)) {
                hit.layer = b;
                hit.vertex = v;
                hit.firstVertex = model.IV1(b) - 1;
            }
        }
    }
    ReadoutTexts& t = hit.texts;
    if (hit.layer > 0) {
        t.shape = kCrossHair;
        t.Set(1, " Layer: " + I(hit.layer, 5));
        t.Set(2, " Vrtx: " + I(hit.vertex - hit.firstVertex, 5));
        t.Set(3, " Dist: " + F(model.XVRT(hit.vertex), 7, 1));
        t.Set(4, " Elev: " + F(model.ZVRT(hit.vertex), 7, 1));
        t.Set(5, "");
        return hit;
    }
    t.shape = kArrow;
    t.Set(1, I(model.NBOD, 5) + " Layers");
    if (model.NBOD >= 1 && model.IV1.Contains(model.NBOD) && model.IV2.Contains(model.NBOD))
        t.Set(2, I(model.IV2(model.NBOD) - model.IV1(model.NBOD) + 1, 5) + " Vertices");
    t.Set(5, "");
    t.Set(3, " Dist: " + F(PageToWorldX(p.pageX, frame), 7, 1));
    t.Set(4, " Elev: " + F(PageToWorldY(p.pageY, frame), 7, 1));
    return hit;
}

void ShowModelReadout(int ix, int iy, const LayeredModel& model, const GraphFrame& frame, int& layer,
                      int& vertex, int& firstVertex)
{
    const ModelHit hit = FindModelVertex(ix, iy, model, frame);
    layer = hit.layer;
    vertex = hit.vertex;
    firstVertex = hit.firstVertex;
    WriteReadout(hit.texts);
}

DepthModelHit FindDepthModelPoint(int ix, int iy, const CompositeSection& section, const GraphFrame& frame,
                                  bool& shown)
{
    DepthModelHit hit;
    hit.texts.width = kShortReadout;
    const Pointer p = PointerIn(ix, iy, frame);
    Nearest nearest;
    for (int L = 1; L <= section.DDNL; ++L)
        for (int st = 1; st <= section.DDNP; ++st) {
            if (!section.DDPOS.Contains(st) || !section.DDDPTH.Contains(st, L))
                continue;
            if (nearest.Offer(p, section.DDPOS(st), section.DDDPTH(st, L), frame)) {
                hit.layer = L;
                hit.station = st;
            }
        }
    ReadoutTexts& t = hit.texts;
    if (hit.layer > 0) {
        t.shape = kCrossHair;
        t.Set(1, " Layer: " + I(hit.layer, 5));
        t.Set(2, " Vrtx: " + I(hit.station, 5));
        t.Set(3, " Dist: " + F(section.DDPOS(hit.station), 7, 1));
        t.Set(4, " Depth: " + F(section.DDDPTH(hit.station, hit.layer), 7, 1));
        t.Set(5, "");
        shown = true;
        return hit;
    }
    t.shape = kArrow;
    if (shown) {
        t.Set(1, I(section.DDNL, 5) + " Layers");
        t.Set(2, I(section.DDNP, 5) + " Vertices");
        t.Set(5, "");
        shown = false;
    }
    t.Set(3, "Dist: " + F(PageToWorldX(p.pageX, frame), 8, 2));
    t.Set(4, "Depth: " + F(PageToWorldY(p.pageY, frame), 8, 2));
    return hit;
}

void ShowDepthModelReadout(int ix, int iy, const CompositeSection& section, const GraphFrame& frame,
                           int& layer, int& station, bool& shown)
{
    const DepthModelHit hit = FindDepthModelPoint(ix, iy, section, frame, shown);
    layer = hit.layer;
    station = hit.station;
    WriteReadout(hit.texts);
}

SectionPoint SectionLayerAt(float x, float y, const LayeredModel& model, const CompositeSection& section,
                            int kind)
{
    SectionPoint at;
    float depth = y;
    if (kind == 3 && model.NTOPO >= 1 && model.XTOPO.Contains(model.NTOPO) &&
        model.ZTOPO.Contains(model.NTOPO))
        depth = InterpLinear(&model.XTOPO(1), &model.ZTOPO(1), model.NTOPO, x) - y;
    const int np = section.DDNP;
    const int nl = section.DDNL;
    if (!section.DDVALID || np < 2 || !section.DDPOS.Contains(np) || !section.DDVEL.Contains(np, nl + 1) ||
        !section.DDTD.Contains(np, nl) || !section.DDDPTH.Contains(np, nl))
        return at;
    at.searched = true;
    if (x < section.DDPOS(1) || x > section.DDPOS(np) || !(depth > 0))
        return at;
    int nearest = 1;
    for (int st = 2; st <= np; ++st)
        if (std::fabs(section.DDPOS(st) - x) < std::fabs(section.DDPOS(nearest) - x))
            nearest = st;
    at.layer = 0;
    at.velocity = section.DDVEL(nearest, 1);
    for (int b = 1; b <= nl; ++b) {
        const float boundary = kind == 1 ? section.DDTD(nearest, b) : section.DDDPTH(nearest, b);
        if (boundary <= depth) {
            at.layer = b;
            at.velocity = section.DDVEL(nearest, b + 1);
        }
    }
    return at;
}

CompositeHit FindCompositePoint(int ix, int iy, const LayeredModel& model, const CompositeSection& section,
                                const GraphFrame& frame, int kind)
{
    CompositeHit hit;
    const Pointer p = PointerIn(ix, iy, frame);
    const float x = PageToWorldX(p.pageX, frame);
    const float y = PageToWorldY(p.pageY, frame);
    if (!InsideFrame(x, y, frame))
        return hit;
    const SectionPoint at = SectionLayerAt(x, y, model, section, kind);
    ReadoutTexts& t = hit.texts;
    if (!at.searched) {
        t.Set(1, "");
        t.Set(2, "");
    } else if (at.layer >= 0) {
        hit.layer = at.layer;
        hit.velocity = at.velocity;
        t.Set(1, I(at.layer, 5) + ": Layer");
        t.Set(2, F(at.velocity, 7, 0) + ": Velocity");
    }
    // Outside the stations or above the surface parts 1 and 2 keep what they showed.
    t.Set(3, "Dist: " + F(x, 8, 2));
    t.Set(4, "Depth: " + F(y, 8, 2));
    return hit;
}

void ShowCompositeReadout(int ix, int iy, const LayeredModel& model, const CompositeSection& section,
                          const GraphFrame& frame, int& layer, float& velocity, int kind)
{
    const CompositeHit hit = FindCompositePoint(ix, iy, model, section, frame, kind);
    layer = hit.layer;
    velocity = hit.velocity;
    WriteReadout(hit.texts);
}

void SectionVelocityText(float x, float y, std::string& text, const LayeredModel& model,
                         const CompositeSection& section, int& layer, float& velocity,
                         const std::string& unitCaption, int kind)
{
    const SectionPoint at = SectionLayerAt(x, y, model, section, kind);
    layer = at.layer;
    velocity = at.velocity;
    text.clear();
    if (at.layer < 0)
        return;
    text = F(at.velocity, 7, 0);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, Trimmed(unitCaption) == "(ft)" ? " ft/S" : " m/S");
    text.erase(0, text.find_first_not_of(' '));
}

void ShowFaultCursor(int ix, int iy, const LayeredModel& model, const GraphFrame& frame, float& tolerance,
                     int& fault, int keepShape)
{
    fault = 0;
    const Pointer p = PointerIn(ix, iy, frame);
    const float width = frame.XLEN * static_cast<float>(frame.NXINT);
    const float height = frame.YLEN * static_cast<float>(frame.NYINT);
    const float xEnd = frame.XSTART + static_cast<float>(frame.NXINT) * frame.XSTEP;
    const bool pointerInside = p.px >= 0 && p.px <= width && p.py >= 0 && p.py <= height;
    for (int i = 1; pointerInside && i <= model.NFAULTS && model.FAULTPOS.Contains(i); ++i) {
        const float x = model.FAULTPOS(i);
        if (x < std::fmin(frame.XSTART, xEnd) || x > std::fmax(frame.XSTART, xEnd))
            continue;
        const float d = std::fabs(WorldToPageX(x, frame) - p.px);
        if (d <= tolerance) {
            fault = i;
            tolerance = d;
        }
    }
    if (fault > 0)
        WCursorShape(kWestEast);
    else if (keepShape < 1)
        WCursorShape(kArrow);
}

std::string PickInfoText(const Spread& spread, int shot, int pick)
{
    if (shot < 1 || shot > spread.shotCount)
        return "";
    const SpreadShot& sh = spread.shots(shot);
    if (pick < 1 || pick > sh.pickCount)
        return "";
    std::string path = sh.tracePath;
    CleanText(path, static_cast<int>(path.size()));
    path = Trimmed(path);
    std::string text =
        "Shot: " + I(shot, 7) + " Geophone: " + I(pick, 7) + " Position: " + F(sh.OFFSETS(pick), 9, 1) +
        " TravelTime: " + F(sh.TRTIMES(pick), 9, 1) + " Masked: /" + " Layer: " + I(sh.ILAYER(pick), 3) +
        " ;;Shot ID: " + I(sh.shotNumber, 7) + " Shot File: \\ ;;Shot Position: " + F(sh.shotInline, 7, 1) +
        " Shot Depth: " + F(sh.shotDepth, 7, 1) + " Uphole Time: " + F(sh.upholeTime, 7, 1);
    ReplaceAllOf(text, ";", "\r\n");
    ReplaceAllOf(text, "\\", path.empty() ? "(no shot file)" : path);
    ReplaceAllOf(text, "/", Flag(sh.LMASK, pick) ? "YES" : "NO");
    return text;
}

std::string VertexInfoText(const LayeredModel& model, int layer, int vertex, int firstVertex)
{
    if (vertex < 1 || layer < 1 || layer > model.NBOD || !model.XVRT.Contains(vertex) ||
        !model.ZVRT.Contains(vertex) || !model.VBOD.Contains(layer))
        return "";
    std::string text = "Layer: " + I(layer, 7) + " Vertex: " + I(vertex - firstVertex, 7) +
                       " Position: " + F(model.XVRT(vertex), 9, 1) +
                       "  Elevation: " + F(model.ZVRT(vertex), 9, 1) +
                       ";Velocity: " + F(model.VBOD(layer), 9, 1) + "  Free: \\  Free in X: /  Free in Z: |";
    ReplaceAllOf(text, ";", "\r\n");
    ReplaceAllOf(text, "\\", Flag(model.LVFIX, layer) ? "YES" : "NO");
    ReplaceAllOf(text, "/", Flag(model.LXFIX, vertex) ? "YES" : "NO");
    ReplaceAllOf(text, "|", Flag(model.LZFIX, vertex) ? "YES" : "NO");
    return text;
}

void ShowPickInfo(const Spread& spread, int shot, int pick)
{
    const std::string text = PickInfoText(spread, shot, pick);
    if (text.empty())
        return;
    ShowInfo(text);
    WCursorShape(kArrow);
}

void ShowVertexInfo(const LayeredModel& model, int layer, int vertex, int firstVertex)
{
    const std::string text = VertexInfoText(model, layer, vertex, firstVertex);
    if (text.empty())
        return;
    ShowInfo(text);
    WCursorShape(kArrow);
}

void ShowVelAnalReadout(int ix, int iy, float& distance, GraphFrame& frame, float x1, float x2, float y1,
                        float y2, int& which)
{
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    which = 0;
    const Pointer p = PointerIn(ix, iy, frame);
    Nearest nearest;
    if (nearest.Offer(p, x1, y1, frame))
        which = 1;
    if (nearest.Offer(p, x2, y2, frame))
        which = 2;
    distance = nearest.best;
    ReadoutTexts t;
    if (which > 0) {
        t.shape = kNorthSouth;
        t.Set(2, "");
        t.Set(3, "Dist: " + F(which == 1 ? x1 : x2, 7, 1));
        t.Set(4, "Time: " + F(which == 1 ? y1 : y2, 7, 1));
        t.Set(5, " ");
    } else {
        t.shape = kArrow;
        t.Set(5, "");
        t.Set(3, "Dist: " + F(PageToWorldX(p.pageX, frame), 8, 2));
        t.Set(4, "Time: " + F(PageToWorldY(p.pageY, frame), 8, 2));
    }
    WriteReadout(t);
}

void ShowRecipTimeReadout(int ix, int iy, const GraphFrame& frame, float recipTime)
{
    const Pointer p = PointerIn(ix, iy, frame);
    ReadoutTexts t;
    t.Set(3, "Recip Time:" + F(recipTime, 7, 1));
    t.Set(1, "Dist: " + F(PageToWorldX(p.pageX, frame), 8, 2));
    t.Set(2, "T-D: " + F(PageToWorldY(p.pageY, frame), 8, 2));
    for (int part : {4, 5, 6})
        t.Set(part, "");
    WriteReadout(t);
}

void ShowSectionReadout(int ix, int iy, bool fromOwnWindow, const GraphFrame& upper, const GraphFrame& lower,
                        int kind)
{
    if (!fromOwnWindow)
        return;
    const float pageX = WindowToPageX(ix);
    const float pageY = WindowToPageY(iy);
    const float ux = PageToWorldX(pageX, upper);
    const float uy = PageToWorldY(pageY, upper);
    const float lx = PageToWorldX(pageX, lower);
    const float ly = PageToWorldY(pageY, lower);
    ReadoutTexts t;
    t.width = kShortReadout;
    if (InsideFrame(ux, uy, upper)) {
        t.Set(3, "Dist: " + F(ux, 8, 2));
        t.Set(4, "Vel: " + F(uy, 8, 2));
    } else if (InsideFrame(lx, ly, lower)) {
        t.Set(3, "Dist: " + F(ux, 8, 2));
        t.Set(4, std::string(kind == 1 ? "T-Dpth: " : kind == 2 ? "Depth: " : "Elev: ") + F(ly, 8, 2));
    } else {
        t.Set(3, "");
        t.Set(4, "");
    }
    WriteReadout(t);
}

void ShowFitErrors(const Spread& spread)
{
    ReadoutTexts t;
    t.Set(3, "RMS: " + F(spread.rmsError, 8, 2) + " ms");
    t.Set(4, "AVG: " + F(spread.averageError, 8, 2) + " ms");
    WriteReadout(t);
}

// Status-bar read-outs.
#include "shell/status_readouts.h"

#include "grm/grm_segment_access.h"
#include "kit/kit_menus.h"
#include "support/fortran_edit.h"
#include "support/interpolation.h"
#include "support/message_boxes.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/text_edit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Pad width for the read-outs that set ReadoutTexts::width to it; each text shorter than the width
// is filled with spaces.
constexpr std::size_t kShortReadout = 20;
// Cursor shapes passed to WCursorShape: the arrow off any item, the cross-hair on a point, the
// north-south shape on a fit end, the west-east shape on a fault, and the up arrow on a time or
// intercept bar.
constexpr int kArrow = 0;
constexpr int kCrossHair = 3;
constexpr int kNorthSouth = 7;
constexpr int kWestEast = 8;
constexpr int kUpArrow = 11;

// Short names for the fixed-width number edits used in every read-out text.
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
    // The tiny term keeps the square root's argument above zero, so the distance is never exactly
    // zero.
    return std::sqrt(dx * dx + dy * dy + 1e-30f);
}

// The pointer relative to a frame's page origin, and its absolute page position.
struct Pointer {
    float pageX;
    float pageY;
    // px and py are relative to the frame's origin, the same space the Nearest visitor compares
    // WorldToPage results in. pageX and pageY stay absolute for PageToWorld.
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
    // Starts at the tolerance, so only points nearer than kReadoutTolerance in page units are ever
    // kept. When nothing is found, the distance reported is the tolerance itself.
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

// The pick of shot s nearer than the best so far (0 none); a hidden shot only with
// viewMasked.
int NearestPick(const Pointer& p, const Spread& spread, int s, const GraphFrame& frame, bool viewMasked,
                Nearest& nearest)
{
    // A shot number outside the spread gives 0 instead of indexing.
    if (!spread.shots.Contains(s))
        return 0;
    const SpreadShot& sh = spread.shots(s);
    if (sh.hidden && !viewMasked)
        return 0;
    int found = 0;
    // The loop stops at the first index missing from either OFFSETS or TRTIMES, so pickCount never
    // reads past the held arrays.
    for (int j = 1; j <= sh.pickCount && sh.OFFSETS.Contains(j) && sh.TRTIMES.Contains(j); ++j)
        if (nearest.Offer(p, sh.OFFSETS(j), sh.TRTIMES(j), frame))
            found = j;
    // Returns the last pick of this shot that beat the shared best. A later shot therefore wins
    // only when it is strictly nearer than every earlier one.
    return found;
}

// With nothing under the pointer: part 5 blank, the pointer's distance and time in 3 and 4.
void SetPointerTime(ReadoutTexts& t, const Pointer& p, const GraphFrame& frame)
{
    // The coordinates come from the absolute page position through the frame, so they are in the
    // plot's world units.
    t.Set(5, "");
    t.Set(3, "Dist: " + F(PageToWorldX(p.pageX, frame), 8, 2));
    t.Set(4, "Time: " + F(PageToWorldY(p.pageY, frame), 8, 2));
}

std::string Trimmed(std::string text)
{
    // find_last_not_of gives npos for an empty or all-blank text, and npos + 1 wraps to 0, so such
    // a text becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void ReplaceAllOf(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again. For example, ";" to "\r\n" in "a;b;" gives "a\r\nb\r\n".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool Flag(const FArray<std::int32_t>& flags, int i)
{
    // Only bit 0 of a flag word counts. An index outside the array reads as not set.
    return flags.Contains(i) && (flags(i) & 1) != 0;
}

} // namespace

void ReadoutTexts::Set(int part, std::string text)
{
    // Shorter texts are padded, but longer ones are not cut. Each part is appended, not replaced,
    // so a part set twice stays in the list twice.
    if (text.size() < width)
        text.resize(width, ' ');
    parts.emplace_back(part, std::move(text));
}

std::string ReadoutTexts::Part(int part) const
{
    // Gives the text last set for the part, or an empty string when the part was never set.
    std::string text;
    for (const auto& [p, t] : parts)
        if (p == part)
            text = t;
    return text;
}

void WriteReadout(const ReadoutTexts& texts)
{
    // A negative shape leaves the cursor as it is.
    if (texts.shape >= 0)
        WCursorShape(texts.shape);
    // Writes the entries in the order they were set, so when a part is set twice the later text is
    // the one left on the bar. Parts never set are not written and keep what they showed.
    for (const auto& [part, text] : texts.parts)
        WStatusBarText(part, text);
}

TravelTimeHit FindTravelTimePoint(int ix, int iy, const Spread& spread, const GraphFrame& frame,
                                  bool viewMasked)
{
    TravelTimeHit hit;
    const Pointer p = PointerIn(ix, iy, frame);
    Nearest nearest;
    // One Nearest is shared across all shots, so the result is the nearest pick in the whole
    // spread. Of equally near picks, the one in the earlier shot is kept.
    for (int s = 1; s <= spread.shotCount; ++s)
        if (const int j = NearestPick(p, spread, s, frame, viewMasked, nearest); j > 0) {
            hit.shot = s;
            hit.pick = j;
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
    // With no pick in tolerance, the bar shows the shot and receiver counts and the pointer's own
    // distance and time.
    t.shape = kArrow;
    t.Set(1, I(spread.shotCount, 5) + " Shots");
    t.Set(2, I(spread.pickCapacity, 5) + " Receivers");
    SetPointerTime(t, p, frame);
    return hit;
}

void ShowTravelTimeReadout(int ix, int iy, float& distance, const Spread& spread, const GraphFrame& frame,
                           int& shot, int& pick, bool viewMasked)
{
    // Each Show function copies its hit into the caller's out-parameters and then writes the
    // texts. The Find functions do the same search without touching the bar.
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
    // The velocity plot has no point to pick, so the distance is always the tolerance.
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
            // Each layer of a shot offers two branches with two ends each, four candidate points
            // in all. pair is -1 for the forward branch and 0 for the reverse one.
            for (const Branch& b :
                 {Branch{sh.forwardStarts, sh.forwardEnds, sh.forwardStartTimes, sh.forwardEndTimes, -1},
                  Branch{sh.reverseStarts, sh.reverseEnds, sh.reverseStartTimes, sh.reverseEndTimes, 0}}) {
                // A layer missing from any of a branch's four arrays is skipped for that branch
                // only.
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
    SetPointerTime(t, p, frame);
    return hit;
}

void ShowFitSegmentReadout(const Spread& spread, int ix, int iy, GraphFrame& frame, int& shot, int& layer,
                           int& pair, int& end, ApparentVelocityLine& line, GraphFrame& cursorFrame)
{
    // PlotPen is called at the frame's origin before the frame is copied to cursorFrame, so the
    // copy holds the frame as that call leaves it.
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    cursorFrame = frame;
    const FitSegmentHit hit = FindFitSegmentEnd(spread, ix, iy, frame);
    shot = hit.shot;
    layer = hit.layer;
    pair = hit.pair;
    end = hit.end;
    // On a miss the caller's line keeps its values; only shot, layer, pair and end are cleared
    // from the hit.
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
    // The layer loop stops at the first layer missing IV1 or IV2. The vertex loop of a layer stops
    // at its first vertex missing XVRT or ZVRT.
    for (int b = 1; b <= model.NBOD && model.IV1.Contains(b) && model.IV2.Contains(b); ++b) {
        for (int v = model.IV1(b); v <= model.IV2(b); ++v) {
            if (!model.XVRT.Contains(v) || !model.ZVRT.Contains(v))
                break;
            if (nearest.Offer(p, model.XVRT(v), model.ZVRT(v), frame)) {
                hit.layer = b;
                hit.vertex = v;
                // One less than the layer's first vertex, so vertex - firstVertex numbers the
                // vertex within its layer. For example, IV1 = 11 and vertex 13 give 13 - 10 = 3.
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
    // Counts the vertices of the last layer only, as IV2 - IV1 + 1. For example, vertices 11 to 20
    // give 10.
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
            // A station without a position, or a layer-station pair without a depth, is skipped
            // rather than read.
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
    // shown records whether a point was on the bar. The counts are written only on the first miss
    // after a hit; later misses leave parts 1, 2 and 5 as they are.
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
    // For kind 3, y is an elevation, and depth becomes the surface elevation at x minus y. For
    // example, a surface at 100 and y 92 give depth 8. Other kinds use y as the depth.
    if (kind == 3 && model.NTOPO >= 1 && model.XTOPO.Contains(model.NTOPO) &&
        model.ZTOPO.Contains(model.NTOPO))
        depth = InterpLinear(&model.XTOPO(1), &model.ZTOPO(1), model.NTOPO, x) - y;
    const int np = section.DDNP;
    const int nl = section.DDNL;
    // Any invalid section, fewer than two stations, or arrays that do not reach station np
    // (velocities to layer nl + 1) returns with searched false.
    if (!section.DDVALID || np < 2 || !section.DDPOS.Contains(np) || !section.DDVEL.Contains(np, nl + 1) ||
        !section.DDTD.Contains(np, nl) || !section.DDDPTH.Contains(np, nl))
        return at;
    at.searched = true;
    // Outside the stations' span, or at a depth not above zero, the search counts as done but the
    // layer keeps SectionPoint's default.
    if (x < section.DDPOS(1) || x > section.DDPOS(np) || !(depth > 0))
        return at;
    int nearest = 1;
    // Finds the nearest station by absolute x difference. Of equally near stations, the first is
    // kept.
    for (int st = 2; st <= np; ++st)
        if (std::fabs(section.DDPOS(st) - x) < std::fabs(section.DDPOS(nearest) - x))
            nearest = st;
    at.layer = 0;
    at.velocity = section.DDVEL(nearest, 1);
    // Kind 1 compares time-depths and the others compare depths. Each boundary at or above the
    // depth moves the layer to b and the velocity to column b + 1. For example, boundaries 5 and
    // 12 with depth 8 give layer 1 and DDVEL(n, 2); depth 3 gives layer 0 and DDVEL(n, 1).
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
    // Outside the frame the hit comes back with no texts, so the bar is not changed.
    if (!InsideFrame(x, y, frame))
        return hit;
    const SectionPoint at = SectionLayerAt(x, y, model, section, kind);
    ReadoutTexts& t = hit.texts;
    // A section that could not be searched clears parts 1 and 2. A negative layer sets neither
    // part.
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
    // The decimal point of the edited velocity becomes the unit, and leading blanks are dropped.
    // For example, "  1500." becomes "1500 m/S", or "1500 ft/S" when the unit caption is "(ft)".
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
    // The frame's page width and height are the axis length per interval times the interval count.
    const float width = frame.XLEN * static_cast<float>(frame.NXINT);
    const float height = frame.YLEN * static_cast<float>(frame.NYINT);
    const float xEnd = frame.XSTART + static_cast<float>(frame.NXINT) * frame.XSTEP;
    const bool pointerInside = p.px >= 0 && p.px <= width && p.py >= 0 && p.py <= height;
    for (int i = 1; pointerInside && i <= model.NFAULTS && model.FAULTPOS.Contains(i); ++i) {
        const float x = model.FAULTPOS(i);
        // fmin and fmax accept an x axis running either way. A fault outside the axis range is
        // never offered.
        if (x < std::fmin(frame.XSTART, xEnd) || x > std::fmax(frame.XSTART, xEnd))
            continue;
        const float d = std::fabs(WorldToPageX(x, frame) - p.px);
        // tolerance is in and out: it shrinks to each fault found. Because the test is <=, the
        // later of equally near faults wins, unlike the Nearest visitor.
        if (d <= tolerance) {
            fault = i;
            tolerance = d;
        }
    }
    // keepShape of 1 or more leaves the cursor untouched when no fault is near.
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
    // The path is cleaned and trimmed before it goes into the text; an empty result shows as "(no
    // shot file)".
    CleanText(path, static_cast<int>(path.size()));
    path = Trimmed(path);
    // Placeholders in the template: ';' for line breaks, '/' for the mask flag, and '\' for the
    // path. They are replaced in that order.
    std::string text =
        "Shot: " + I(shot, 7) + " Geophone: " + I(pick, 7) + " Position: " + F(sh.OFFSETS(pick), 9, 1) +
        " TravelTime: " + F(sh.TRTIMES(pick), 9, 1) + " Masked: /" + " Layer: " + I(sh.ILAYER(pick), 3) +
        " ;;Shot ID: " + I(sh.shotNumber, 7) + " Shot File: \\ ;;Shot Position: " + F(sh.shotInline, 7, 1) +
        " Shot Depth: " + F(sh.shotDepth, 7, 1) + " Uphole Time: " + F(sh.upholeTime, 7, 1);
    ReplaceAllOf(text, ";", "\r\n");
    // The flag before the path: a path's own slashes are not the mask's place holder.
    ReplaceAllOf(text, "/", Flag(sh.LMASK, pick) ? "YES" : "NO");
    // The path goes in last, so its own ';', '/' or '\' characters are not replaced.
    ReplaceAllOf(text, "\\", path.empty() ? "(no shot file)" : path);
    return text;
}

std::string VertexInfoText(const LayeredModel& model, int layer, int vertex, int firstVertex)
{
    if (vertex < 1 || layer < 1 || layer > model.NBOD || !model.XVRT.Contains(vertex) ||
        !model.ZVRT.Contains(vertex) || !model.VBOD.Contains(layer))
        return "";
    // Placeholders: '\' for the layer's velocity-fixed flag, '/' and '|' for the vertex's X and Z
    // flags. Line breaks are made first, as in PickInfoText.
    std::string text = "Layer: " + I(layer, 7) + " Vertex: " + I(vertex - firstVertex, 7) +
                       " Position: " + F(model.XVRT(vertex), 9, 1) +
                       "  Elevation: " + F(model.ZVRT(vertex), 9, 1) +
                       ";Velocity: " + F(model.VBOD(layer), 9, 1) + "  Free: \\  Free in X: /  Free in Z: |";
    ReplaceAllOf(text, ";", "\r\n");
    // LVFIX is indexed by layer, while LXFIX and LZFIX are indexed by vertex.
    ReplaceAllOf(text, "\\", Flag(model.LVFIX, layer) ? "YES" : "NO");
    ReplaceAllOf(text, "/", Flag(model.LXFIX, vertex) ? "YES" : "NO");
    ReplaceAllOf(text, "|", Flag(model.LZFIX, vertex) ? "YES" : "NO");
    return text;
}

void ShowPickInfo(const Spread& spread, int shot, int pick)
{
    const std::string text = PickInfoText(spread, shot, pick);
    // An out-of-range pick or vertex gives an empty text, so no box appears and the cursor is left
    // alone.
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
    // End 2 is chosen only when it is strictly nearer than end 1 and within tolerance. With both
    // ends at the same distance, which stays 1.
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
        SetPointerTime(t, p, frame);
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
    // Parts 4 to 6 are blanked, so no earlier read-out is left in them.
    for (int part : {4, 5, 6})
        t.Set(part, "");
    WriteReadout(t);
}

void ShowSectionReadout(int ix, int iy, bool fromOwnWindow, const GraphFrame& upper, const GraphFrame& lower,
                        int kind)
{
    // Only a pointer over the section's own window writes the read-out.
    if (fromOwnWindow)
        WriteReadout(SectionReadoutTexts(ix, iy, upper, lower, kind));
}

ReadoutTexts SectionReadoutTexts(int ix, int iy, const GraphFrame& upper, const GraphFrame& lower, int kind)
{
    const float pageX = WindowToPageX(ix);
    const float pageY = WindowToPageY(iy);
    const float ux = PageToWorldX(pageX, upper);
    const float uy = PageToWorldY(pageY, upper);
    const float lx = PageToWorldX(pageX, lower);
    const float ly = PageToWorldY(pageY, lower);
    ReadoutTexts t;
    t.width = kShortReadout;
    // The upper frame is tested first, so a point inside both frames reads as a velocity.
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
    return t;
}

CurveHit FindCurvePoint(int ix, int iy, const Spread& curves, const GraphFrame& frame, bool viewMasked)
{
    CurveHit hit;
    const Pointer p = PointerIn(ix, iy, frame);
    Nearest nearest;
    for (int c = 1; c <= curves.shotCount; ++c)
        if (const int j = NearestPick(p, curves, c, frame, viewMasked, nearest); j > 0) {
            hit.curve = c;
            hit.point = j;
        }
    hit.distance = nearest.best;
    ReadoutTexts& t = hit.texts;
    if (hit.curve > 0) {
        const SpreadShot& sh = curves.shots(hit.curve);
        t.shape = kCrossHair;
        t.Set(1, "Curve: " + I(hit.curve, 5));
        t.Set(2, "Point: " + I(hit.point, 5));
        t.Set(3, "Dist: " + F(sh.OFFSETS(hit.point), 7, 1));
        t.Set(4, "Time: " + F(sh.TRTIMES(hit.point), 7, 1));
        t.Set(5, " ");
        return hit;
    }
    t.shape = kArrow;
    t.Set(1, I(curves.shotCount, 5) + " Curves");
    t.Set(2, I(curves.pickCapacity, 5) + " Points");
    SetPointerTime(t, p, frame);
    return hit;
}

void ShowCurveReadout(int ix, int iy, float& distance, const Spread& curves, const GraphFrame& frame,
                      int& curve, int& point, bool viewMasked)
{
    const CurveHit hit = FindCurvePoint(ix, iy, curves, frame, viewMasked);
    curve = hit.curve;
    point = hit.point;
    distance = hit.distance;
    WriteReadout(hit.texts);
}

CurveHit FindShotPairPoint(int ix, int iy, const Spread& pair, const GraphFrame& upper,
                           const GraphFrame& lower, bool viewMasked)
{
    CurveHit hit;
    Nearest nearest;
    // At most two curves are read: curve 1 against the upper frame and curve 2 against the lower
    // one. The pointer is recomputed for each frame, and one Nearest compares page distances
    // across both.
    for (int c = 1; c <= std::min(pair.shotCount, 2); ++c) {
        const GraphFrame& frame = c == 1 ? upper : lower;
        if (const int j = NearestPick(PointerIn(ix, iy, frame), pair, c, frame, viewMasked, nearest); j > 0) {
            hit.curve = c;
            hit.point = j;
        }
    }
    hit.distance = nearest.best;
    ReadoutTexts& t = hit.texts;
    if (hit.curve > 0) {
        const SpreadShot& sh = pair.shots(hit.curve);
        t.shape = kCrossHair;
        t.Set(1, hit.curve == 1 ? "V Analysis" : "TimeDepth");
        t.Set(2, "Point: " + I(hit.point, 5));
        t.Set(3, "Dist: " + F(sh.OFFSETS(hit.point), 7, 1));
        t.Set(4, "Time: " + F(sh.TRTIMES(hit.point), 7, 1));
        t.Set(5, " ");
        return hit;
    }
    // With nothing in tolerance, the pointer's distance and time are read in the upper frame.
    const Pointer p = PointerIn(ix, iy, upper);
    t.shape = kArrow;
    t.Set(1, I(pair.shotCount, 5) + " Curves");
    t.Set(2, I(pair.pickCapacity, 5) + " Points");
    SetPointerTime(t, p, upper);
    return hit;
}

void ShowShotPairReadout(int ix, int iy, float& distance, const Spread& pair, const GraphFrame& upper,
                         const GraphFrame& lower, int& curve, int& point, bool viewMasked)
{
    const CurveHit hit = FindShotPairPoint(ix, iy, pair, upper, lower, viewMasked);
    curve = hit.curve;
    point = hit.point;
    distance = hit.distance;
    WriteReadout(hit.texts);
}

namespace {

std::string RecipStatusText(int status)
{
    // Only these four status codes have a text; any other code gives an empty string.
    switch (status) {
    case 3:
        return "Average of 2 values";
    case 4:
        return "Set to single value";
    case 6:
        return "Estimate from model";
    case 8:
        return "Edited by user";
    default:
        return "";
    }
}

// Pointer page x between the page x of two world distances, in either order.
bool Between(float px, float x1, float x2, const GraphFrame& frame)
{
    const float a = WorldToPageX(x1, frame);
    const float b = WorldToPageX(x2, frame);
    return px >= std::fmin(a, b) && px <= std::fmax(a, b);
}

float Cell(const FArray<float, 2>& table, int e, int d)
{
    // A missing cell reads as 1e20, above kBlankValue, so it is treated like a blank cell.
    return table.Contains(e, d) ? table(e, d) : 1e20f;
}

} // namespace

SegmentHit FindSegmentItem(int ix, int iy, const TimeInterceptResults& results, const GraphFrame& upper,
                           const GraphFrame& lower, int kind, bool splitWindow, int layer, bool& shown)
{
    constexpr float kBlankValue = 1e10f;
    SegmentHit hit;
    hit.layer = layer;
    hit.texts.width = kShortReadout;
    const int segments = HeldSegments(results);
    // What was found: 1 a curve point, 2 a velocity piece, 3 a time/intercept bar.
    int found = 0;
    float barVelocity = 0;
    float barTimeDepth = 0;
    float from = 0;
    float to = 0;
    // In the combined window, kinds 1 and 2 search the curve points in the lower frame:
    // time-depths for kind 1, depths for kind 2.
    if (!splitWindow && (kind == 1 || kind == 2)) {
        const Pointer p = PointerIn(ix, iy, lower);
        Nearest nearest;
        for (int c = 1; c <= segments; ++c) {
            const GrmSegment& g = results.Segments(c);
            const FArray<float>& y = kind == 1 ? g.TimeDepths : g.Depths;
            for (int i = 1; i <= HeldPoints(g); ++i)
                if (nearest.Offer(p, g.Positions(i), y(i), lower)) {
                    hit.segment = c;
                    hit.point = i;
                    found = 1;
                }
        }
    } else if (splitWindow) {
        // The split window uses one best distance for the velocity pieces, the velocity bars and
        // the time-depth bars. The last candidate that is strictly nearer wins across all three
        // kinds.
        const Pointer p = PointerIn(ix, iy, upper);
        float best = kReadoutTolerance;
        for (int c = 1; c <= segments; ++c) {
            const GrmSegment& g = results.Segments(c);
            const int points = HeldPoints(g);
            for (int j = 1; j <= HeldPieces(g); ++j) {
                const int first = g.PieceFirst(j);
                const int last = g.PieceLast(j);
                // A piece whose first or last point lies outside the segment's held points is
                // skipped.
                if (first < 1 || first > points || last < 1 || last > points)
                    continue;
                // The pointer's x must lie within the piece's x span; only the vertical page
                // distance to its velocity is measured.
                if (!Between(p.px, g.Positions(first), g.Positions(last), upper))
                    continue;
                const float d = std::fabs(WorldToPageY(g.PieceVelocities(j), upper) - p.py);
                if (d < best) {
                    best = d;
                    hit.segment = c;
                    hit.piece = j;
                    from = g.Positions(first);
                    to = g.Positions(last);
                    found = 2;
                }
            }
        }
        // The time-depth bars lie in the lower panel: the pointer is taken against its frame.
        const Pointer q = PointerIn(ix, iy, lower);
        // A time-depth bar spans one station spacing on each side of its centre. For example,
        // centre 50 with spacing 5 gives 45 to 55.
        const float half = results.StationSpacing;
        for (int d = 1; d <= FlatColumns(results); ++d) {
            const int rows = FlatRows(results, results.VELFLAT, d);
            for (int e = 1; e <= rows; ++e) {
                const float v = results.VELFLAT(e, d);
                const float x1 = Cell(results.POSFIRST, e, d);
                const float x2 = Cell(results.POSLAST, e, d);
                // Any value at or above 1e10 marks a blank cell and is skipped.
                if (v < kBlankValue && x1 < kBlankValue && x2 < kBlankValue && Between(p.px, x1, x2, upper)) {
                    const float dv = std::fabs(WorldToPageY(v, upper) - p.py);
                    if (dv < best) {
                        best = dv;
                        // The hit is replaced whole, which drops any segment or piece found
                        // before, the layer passed in, and the text width.
                        hit = SegmentHit{e, 0, d, 0, 0, {}};
                        barVelocity = v;
                        from = x1;
                        to = x2;
                        found = 3;
                    }
                }
                const float td = Cell(results.TDEPTH, e, d);
                const float xc = Cell(results.POSC, e, d);
                // Time-depth bars are read only for kind 1, against the lower frame's pointer.
                if (kind == 1 && td < kBlankValue && xc < kBlankValue &&
                    Between(q.px, xc - half, xc + half, lower)) {
                    const float dt = std::fabs(WorldToPageY(td, lower) - q.py);
                    if (dt < best) {
                        best = dt;
                        hit = SegmentHit{e, 0, d, 0, 0, {}};
                        // barVelocity is reset to 0, so the read-out below shows the time-depth.
                        barVelocity = 0;
                        barTimeDepth = td;
                        from = xc - half;
                        to = xc + half;
                        found = 3;
                    }
                }
            }
        }
        // A bar hit may have replaced the hit and reset its width, so the width is set again here.
        hit.texts.width = kShortReadout;
    }
    ReadoutTexts& t = hit.texts;
    if (found == 1) {
        const GrmSegment& g = results.Segments(hit.segment);
        t.shape = kCrossHair;
        t.Set(1, " Segment: " + I(hit.segment, 5));
        t.Set(2, " Point: " + I(hit.point, 5));
        t.Set(3, " Layer: " + I(g.Layer, 5));
        t.Set(4, " Dist: " + F(g.Positions(hit.point), 7, 1));
        if (kind == 1)
            t.Set(5, " Time-Depth: " + F(g.TimeDepths(hit.point), 7, 1));
        else
            t.Set(5, " Depth: " + F(g.Depths(hit.point), 7, 1));
        // The status text is padded to 20 characters, so a shorter status overwrites a longer one
        // left in part 6.
        std::string status = RecipStatusText(g.RecipStatus);
        status.resize(20, ' ');
        t.Set(6, "Recip Time: " + F(g.RecipTime, 7, 1) + ": " + status);
    } else if (found == 2) {
        const GrmSegment& g = results.Segments(hit.segment);
        t.shape = kCrossHair;
        t.Set(1, " Segment V: " + I(hit.piece, 5));
        t.Set(2, " Velocity: " + F(g.PieceVelocities(hit.piece), 8, 1));
        t.Set(3, " From: " + F(from, 7, 1));
        t.Set(4, " To: " + F(to, 7, 1));
        t.Set(5, "");
        t.Set(6, "");
    } else if (found == 3) {
        t.shape = kUpArrow;
        t.Set(1, (hit.layer == 1 ? " Surface V: " : " Refractor V: ") + I(hit.flatSegment, 5));
        t.Set(2, " Layer: " + I(hit.layer, 5));
        if (barVelocity > 0)
            t.Set(3, " Velocity: " + F(barVelocity, 8, 1));
        else
            t.Set(3, " TimeDepth: " + F(barTimeDepth, 8, 1));
        t.Set(4, " From: " + F(from, 7, 1));
        t.Set(5, " To: " + F(to, 7, 1));
        t.Set(6, "");
    }
    if (found > 0) {
        shown = true;
        return hit;
    }
    t.shape = kArrow;
    if (shown) {
        t.Set(1, I(results.SegmentCount, 5) + " Segments");
        t.Set(2, I(FlatRows(results, results.VELFLAT, 1), 5) + " Surface Vs");
        t.Set(5, "");
        t.Set(6, "");
        shown = false;
    }
    // The position parts come from SectionReadoutTexts and are copied through Set, so they are
    // padded to this hit's width. They are appended after the counts.
    const ReadoutTexts position = SectionReadoutTexts(ix, iy, upper, lower, kind);
    for (const auto& [part, text] : position.parts)
        t.Set(part, text);
    return hit;
}

void ShowSegmentReadout(int ix, int iy, const TimeInterceptResults& results, const GraphFrame& upper,
                        const GraphFrame& lower, int& flatSegment, int& segment, int& layer, int& point,
                        int& piece, int kind, bool splitWindow, bool& shown)
{
    const SegmentHit hit = FindSegmentItem(ix, iy, results, upper, lower, kind, splitWindow, layer, shown);
    flatSegment = hit.flatSegment;
    segment = hit.segment;
    layer = hit.layer;
    point = hit.point;
    piece = hit.piece;
    WriteReadout(hit.texts);
}

void ShowFitErrors(const Spread& spread)
{
    ReadoutTexts t;
    // The fit errors go into parts 3 and 4 only; the other parts keep what they showed.
    t.Set(3, "RMS: " + F(spread.rmsError, 8, 2) + " ms");
    t.Set(4, "AVG: " + F(spread.averageError, 8, 2) + " ms");
    WriteReadout(t);
}

// Graphics calls into the current target: one drawing state, the pen's pending
// polyline, the palette, and the recording alongside.
#include "kit/kit_graphics.h"

#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_recording.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"

#include <QColor>
#include <QFontMetricsF>
#include <array>
#include <cctype>
#include <cmath>

namespace {

// The single graphics record, held by Gr(), that every call here works on. The drawing state, the
// pending path and the recording are shared by whichever target is current, so switching targets
// never resets colour or text settings.
struct KitGraphics {
    KitGrState state;
    std::array<std::uint32_t, 256> palette{};
    KitGrPoint pen;
    // Empty while no line is pending. Otherwise its first point is the pen position the lines
    // started from.
    std::vector<KitGrPoint> path; // lines since the last move, drawn as one polyline
    KitGrTarget* hardCopy = nullptr;
    KitGrTarget detached; // where drawing goes while no window is open
    bool recording = false;
    std::vector<KitGrPrimitive> recorded;
};

// The kit's colours before the program defines its own: the sixteen named colours,
// then black.
void DefaultPalette(std::array<std::uint32_t, 256>& palette)
{
    // Each row is hue, lightness and saturation in the order WColourFromHls takes them, for
    // palette entries 0 to 15.
    static const int hls[16][3] = {{0, 0, 100},    {300, 50, 100}, {60, 25, 100},  {60, 50, 100},
                                   {0, 50, 100},   {300, 25, 100}, {0, 25, 100},   {240, 25, 100},
                                   {240, 50, 100}, {180, 50, 100}, {180, 25, 100}, {120, 50, 100},
                                   {120, 25, 100}, {0, 33, 0},     {0, 94, 0},     {0, 100, 0}};
    // Entries 16 to 255 stay 0, which is black, until the program sets them.
    palette.fill(0);
    for (int i = 0; i < 16; ++i)
        palette[i] = static_cast<std::uint32_t>(WColourFromHls(hls[i][0], hls[i][1], hls[i][2]));
}

// Built on first use with the default palette, selecting index 0. The state's rgb therefore
// matches palette[0] from the start rather than KitGrState's own default of 15.
KitGraphics& Gr()
{
    static KitGraphics gr = [] {
        KitGraphics g;
        DefaultPalette(g.palette);
        g.state.colour = 0;
        g.state.rgb = g.palette[0];
        return g;
    }();
    return gr;
}

// A hard-copy target takes precedence, then the current window's target, then the detached one.
// Frame calls such as IGrUnits change whichever target wins at that moment.
KitGrTarget& Target()
{
    KitGraphics& g = Gr();
    if (g.hardCopy)
        return *g.hardCopy;
    if (KitWindow* w = KitCurrentWindowRecord())
        return w->target;
    return g.detached;
}

// Copies the colour, write mode, clip and text settings in force at the call. The height comes
// from IGrStateQuery(4), which reads the frame of Target().
void Record(KitGrKind kind, const KitGrTarget& target, const std::vector<KitGrPoint>& points,
            const std::string& text = std::string())
{
    KitGraphics& g = Gr();
    if (!g.recording)
        return;
    KitGrPrimitive p;
    p.kind = kind;
    p.target = target.number;
    for (const KitGrPoint& q : points) {
        p.x.push_back(q.x);
        p.y.push_back(q.y);
    }
    p.colour = g.state.colour;
    p.rgb = g.state.rgb;
    p.xorMode = g.state.xorMode;
    p.clipped = target.frame.clipped;
    std::copy(std::begin(target.frame.clip), std::end(target.frame.clip), p.clip);
    p.text = text;
    p.justify = g.state.justify;
    p.angle = g.state.angle;
    p.height = IGrStateQuery(4);
    g.recorded.push_back(std::move(p));
}

// The state to draw with on a target.
const KitGrState& StateFor(const KitGrTarget& target)
{
    // The frame is copied into the one shared state, so the returned reference reflects only the
    // most recent target passed in.
    KitGraphics& g = Gr();
    g.state.frame = target.frame;
    return g.state;
}

// Draws the pending lines as one polyline and records them. The path is swapped out first so that
// g.path is empty while the device draws. Its storage is taken back only if nothing refilled
// g.path meanwhile.
void EndPath()
{
    KitGraphics& g = Gr();
    if (g.path.empty())
        return;
    std::vector<KitGrPoint> path;
    path.swap(g.path);
    KitGrTarget& t = Target();
    if (t.device)
        t.device->Polyline(StateFor(t), path);
    Record(KitGrKind::Polyline, t, path);
    // The next path reuses the storage: a plot of many short lines allocates once.
    path.clear();
    if (g.path.empty())
        g.path.swap(path);
}

// Pending lines are drawn before the fill, so the picture keeps the order of the calls.
void Fill(const std::vector<KitGrPoint>& points)
{
    EndPath();
    KitGrTarget& t = Target();
    if (t.device)
        t.device->Fill(StateFor(t), points);
    Record(KitGrKind::Fill, t, points);
}

// A target without a device converts coordinates as if it were 1000 by 800 pixels.
int TargetWidth(const KitGrTarget& t)
{
    return t.device ? t.device->Width() : 1000;
}

int TargetHeight(const KitGrTarget& t)
{
    return t.device ? t.device->Height() : 800;
}

} // namespace

// Flushing first sends any pending polyline to the old target, not the new one.
void KitGrSetHardCopyTarget(KitGrTarget* target)
{
    KitGrFlush();
    Gr().hardCopy = target;
}

void KitGrFlush()
{
    EndPath();
    KitGrTarget& t = Target();
    if (t.device)
        t.device->Flush();
}

KitGrTarget& KitGrCurrentTarget()
{
    EndPath();
    return Target();
}

const KitGrState& KitGrCurrentState()
{
    return StateFor(KitGrCurrentTarget());
}

// The index is clamped, so -1 (a named colour) reads palette[0] and 300 reads palette[255].
std::uint32_t KitGrPaletteRgb(int index)
{
    return Gr().palette[static_cast<std::size_t>(std::clamp(index, 0, 255))];
}

// The recording check comes first: Record returns without adding anything when not recording, and
// back() would then touch an older primitive. The columns and cells are set on the Cells primitive
// just added.
void KitGrRecordCells(KitGrPoint a, KitGrPoint b, int columns, const std::vector<int>& cells)
{
    KitGraphics& g = Gr();
    if (!g.recording)
        return;
    Record(KitGrKind::Cells, Target(), {a, b});
    g.recorded.back().columns = columns;
    g.recorded.back().cells = cells;
}

// Restores everything, including the palette, the recording and the hard-copy selection.
// IGrResetState, by contrast, keeps the palette.
void KitGrReset()
{
    KitGraphics& g = Gr();
    g.path.clear();
    g.hardCopy = nullptr;
    g.detached = KitGrTarget{};
    g.recording = false;
    g.recorded.clear();
    DefaultPalette(g.palette);
    g.state = KitGrState{};
    g.state.colour = 0;
    g.state.rgb = g.palette[0];
}

// Flushing first keeps lines drawn before the start out of the recording.
void KitRecordingStart()
{
    KitGrFlush();
    Gr().recorded.clear();
    Gr().recording = true;
}

void KitRecordingStop()
{
    KitGrFlush();
    Gr().recording = false;
}

const std::vector<KitGrPrimitive>& KitRecording()
{
    KitGrFlush();
    return Gr().recorded;
}

// The pending path is in the old units and is mapped only when it ends, so it must end before the
// frame changes. A new frame also drops the clip.
void IGrUnits(float x1, float y1, float x2, float y2)
{
    EndPath();
    KitGrFrame& f = Target().frame;
    f.units[0] = x1;
    f.units[1] = y1;
    f.units[2] = x2;
    f.units[3] = y2;
    f.clipped = false;
}

// Each value is clamped to 0..1, so -0.2 becomes 0. The order of the corners is not checked.
void IGrArea(float x1, float y1, float x2, float y2)
{
    EndPath();
    KitGrFrame& f = Target().frame;
    f.area[0] = std::clamp(x1, 0.0f, 1.0f);
    f.area[1] = std::clamp(y1, 0.0f, 1.0f);
    f.area[2] = std::clamp(x2, 0.0f, 1.0f);
    f.area[3] = std::clamp(y2, 0.0f, 1.0f);
    f.clipped = false;
}

// Corners are put in order: (5,1) and (2,3) give left 2, lower 1, right 5, upper 3.
void IGrClipRectangle(float x1, float y1, float x2, float y2)
{
    EndPath();
    KitGrFrame& f = Target().frame;
    f.clipped = true;
    f.clip[0] = std::min(x1, x2);
    f.clip[1] = std::min(y1, y2);
    f.clip[2] = std::max(x1, x2);
    f.clip[3] = std::max(y1, y2);
}

// Ends the current polyline; the next IGrPenLineTo starts a new one from this point.
void IGrPenMoveTo(float x, float y)
{
    EndPath();
    Gr().pen = {x, y};
}

// MoveTo(0,0), LineTo(1,0), LineTo(1,0), LineTo(1,1) leaves the path as (0,0), (1,0), (1,1). The
// pen itself is not drawn until the path ends.
void IGrPenLineTo(float x, float y)
{
    KitGraphics& g = Gr();
    if (g.path.empty())
        g.path.push_back(g.pen);
    // A repeated point would draw its pixel twice, which undoes it in exclusive or.
    if (g.path.back().x != x || g.path.back().y != y)
        g.path.push_back({x, y});
    g.pen = {x, y};
}

namespace {

// Selecting the colour or mode already in use keeps the pending polyline open: callers
// select them before every line, and lines split into separate polylines would lose
// their shared corners in exclusive or.
void SetColour(int index, std::uint32_t rgb)
{
    KitGraphics& g = Gr();
    if (g.state.colour == index && g.state.rgb == rgb)
        return;
    EndPath();
    g.state.colour = index;
    g.state.rgb = rgb;
}

} // namespace

// Indices outside 0..255 are ignored and leave the colour as it was.
void IGrColourN(int index)
{
    if (index < 0 || index > 255)
        return;
    SetColour(index, Gr().palette[static_cast<std::size_t>(index)]);
}

// Spaces are dropped and letters upper-cased before matching, so "grey" and "G R E Y" both match
// GREY. An unknown name changes nothing. A match selects index -1 with the listed rgb.
void IGrColour(const std::string& name)
{
    static const std::pair<const char*, std::uint32_t> named[] = {
        {"BLACK", 0x000000}, {"WHITE", 0xFFFFFF}, {"RED", 0xFF0000},     {"GREEN", 0x00FF00},
        {"BLUE", 0x0000FF},  {"CYAN", 0x00FFFF},  {"MAGENTA", 0xFF00FF}, {"YELLOW", 0xFFFF00},
        {"GREY", 0x808080},  {"GRAY", 0x808080}};
    std::string upper;
    for (char c : name)
        if (c != ' ')
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [n, rgb] : named) {
        if (upper == n) {
            SetColour(-1, rgb);
            return;
        }
    }
}

// Hue -60 gives (-60 + 360 + 240) % 360 = 180 on Qt's circle, and hue 0 gives 240. QColor takes
// saturation before lightness. The mask drops the alpha.
int WColourFromHls(int hue, int lightness, int saturation)
{
    // The kit's hue circle starts at blue; Qt's at red.
    int h = ((hue % 360) + 360 + 240) % 360;
    QColor c = QColor::fromHslF(h / 360.0f, std::clamp(saturation, 0, 100) / 100.0f,
                                std::clamp(lightness, 0, 100) / 100.0f);
    return static_cast<int>(c.rgb() & 0xFFFFFF);
}

void IGrPaletteSetHls(int index, int hue, int lightness, int saturation)
{
    IGrPaletteSetRgb(index, WColourFromHls(hue, lightness, saturation));
}

// The third argument is ignored. The pending path ends first so that lines already drawn keep the
// old colour. When the current colour is this index, later drawing takes the new rgb.
void IGrPaletteSetRgb(int index, int rgb, int)
{
    if (index < 0 || index > 255)
        return;
    EndPath();
    KitGraphics& g = Gr();
    g.palette[static_cast<std::size_t>(index)] = static_cast<std::uint32_t>(rgb) & 0xFFFFFF;
    if (g.state.colour == index)
        g.state.rgb = g.palette[static_cast<std::size_t>(index)];
}

// Only the first letter counts, so "Exclusive" selects exclusive or. Any letter other than E or N
// is ignored.
void IGrWriteMode(const std::string& mode)
{
    if (mode.empty())
        return;
    char m = static_cast<char>(std::toupper(static_cast<unsigned char>(mode[0])));
    if (m != 'E' && m != 'N')
        return;
    if (Gr().state.xorMode == (m == 'E'))
        return;
    EndPath();
    Gr().state.xorMode = m == 'E';
}

// Accepted and discarded; lines and fills are drawn the same whatever is passed.
void IGrDashStyle(int, int, int) {}

// Width and flag are unused; the four corners go anticlockwise from (xlo, ylo).
void IGrTrapezium(float xlo, float ylo, float xhi, float yhi, float, int)
{
    Fill({{xlo, ylo}, {xhi, ylo}, {xhi, yhi}, {xlo, yhi}});
}

void IGrTriangle(float x1, float y1, float x2, float y2, float x3, float y3)
{
    Fill({{x1, y1}, {x2, y2}, {x3, y3}});
}

// The count is the smallest of n (negative taken as 0) and both span sizes, so n = 10 with
// four-element spans fills four points.
void IGrPolygonSimple(std::span<const float> x, std::span<const float> y, int n)
{
    std::size_t count = std::min({static_cast<std::size_t>(std::max(n, 0)), x.size(), y.size()});
    std::vector<KitGrPoint> points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({x[i], y[i]});
    Fill(points);
}

// std::lround rounds halves away from zero, so 2.5 becomes 3.
void IGrUnitsToPixels(float ux, float uy, int& px, int& py)
{
    const KitGrTarget& t = Target();
    KitGrPoint p = KitGrToPixels(t.frame, TargetWidth(t), TargetHeight(t), {ux, uy});
    px = static_cast<int>(std::lround(p.x));
    py = static_cast<int>(std::lround(p.y));
}

void IGrPixelToUnits(int px, int py, float& ux, float& uy)
{
    const KitGrTarget& t = Target();
    KitGrPoint u = KitGrFromPixels(t.frame, TargetWidth(t), TargetHeight(t),
                                   {static_cast<float>(px), static_cast<float>(py)});
    ux = u.x;
    uy = u.y;
}

// Zero or negative values keep the current setting. The kind, face and flag arguments are ignored.
void WGrTextFont(int, int family, float width, float height, const std::string&, int)
{
    EndPath();
    KitGrState& s = Gr().state;
    if (family > 0)
        s.fontFamily = family;
    if (width > 0)
        s.charWidth = width;
    if (height > 0)
        s.charHeight = height;
}

// Justify values outside 0..2 are clamped, so 5 becomes right.
void IGrTextAlign(int justify, float angle)
{
    EndPath();
    Gr().state.justify = std::clamp(justify, 0, 2);
    Gr().state.angle = angle;
}

void IGrTextDraw(float x, float y, const std::string& text)
{
    EndPath();
    KitGrTarget& t = Target();
    if (t.device)
        t.device->Text(StateFor(t), {x, y}, text);
    Record(KitGrKind::Text, t, {{x, y}}, text);
}

// Works on a copy with a default frame and height 1, leaving the shared state untouched.
float IGrTextExtent(const std::string& text)
{
    // In digit advances, which the drawing scales to the character width: a number's
    // extent is its character count. Measured at a fixed size, so that it is the same
    // on every target.
    KitGrState s = Gr().state;
    s.frame = KitGrFrame{};
    s.charHeight = 1;
    QFont font = KitGrFont(s, 100);
    QFontMetricsF metrics(font);
    return static_cast<float>(metrics.horizontalAdvance(KitText(text)) / KitGrDigitAdvance(font));
}

// The plot font is the only graphics font, so selecting it changes nothing.
void IGrFontNumber(int) {}

void IGrFontKind(const std::string&) {}

// Any code other than 4 returns 0. A character height of 0.032 with units from 0 to 1000 gives 32.
float IGrStateQuery(int code)
{
    if (code != 4)
        return 0;
    const KitGrFrame& f = Target().frame;
    return Gr().state.charHeight * std::fabs(f.units[3] - f.units[1]);
}

// The palette is kept. The hard copy is told first, so Target() below may already be the window
// whose frame is reset.
void IGrResetState(const std::string& what)
{
    EndPath();
    KitHardCopyReset(what);
    KitGraphics& g = Gr();
    KitGrState fresh;
    fresh.colour = 0;
    fresh.rgb = g.palette[0];
    g.state = fresh;
    Target().frame = KitGrFrame{};
}

// During a hard copy only the page device is cleared. The window's texts stay, and nothing is
// recorded. Otherwise the window is cleared, its texts dropped, and a Clear primitive recorded
// with the fill colour set afterwards.
void WindowFillRect(int rgb)
{
    KitGraphics& hc = Gr();
    if (hc.hardCopy) {
        // While a hard copy runs the page is cleared, never the window.
        EndPath();
        if (hc.hardCopy->device)
            hc.hardCopy->device->Clear(StateFor(*hc.hardCopy), static_cast<std::uint32_t>(rgb) & 0xFFFFFF);
        return;
    }
    KitWindow* w = KitCurrentWindowRecord();
    if (!w)
        return;
    EndPath();
    w->target.device->Clear(StateFor(w->target), static_cast<std::uint32_t>(rgb) & 0xFFFFFF);
    w->texts.clear();
    KitGraphics& g = Gr();
    if (g.recording) {
        Record(KitGrKind::Clear, w->target, {});
        g.recorded.back().rgb = static_cast<std::uint32_t>(rgb) & 0xFFFFFF;
    }
}

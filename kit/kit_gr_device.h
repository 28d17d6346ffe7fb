// The drawing-device interface under the graphics calls (kit-internal). A device gets
// primitives in user units together with the state to draw them in, and maps them to
// its own pixels or file units; the screen image, the recording and the hard-copy
// devices all take the same calls.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct KitGrPoint {
    float x = 0;
    float y = 0;
};

// Where user units lie on a target: units over an area (fractions, y up), and the clip.
struct KitGrFrame {
    float units[4] = {0, 0, 1, 1}; // left, lower, right, upper
    float area[4] = {0, 0, 1, 1};  // left, lower, right, upper
    bool clipped = false;
    float clip[4] = {0, 0, 0, 0}; // user units: left, lower, right, upper
};

// Everything a primitive is drawn with.
struct KitGrState {
    KitGrFrame frame;
    int colour = 15; // palette index, -1 for a named colour
    std::uint32_t rgb = 0xFFFFFF;
    bool xorMode = false;
    int fontFamily = 1;
    float charWidth = 0.012f; // fractions of the drawing area
    float charHeight = 0.032f;
    int justify = 0; // 0 left, 1 centre, 2 right
    float angle = 0; // degrees anticlockwise
};

class KitGrDevice {
  public:
    virtual ~KitGrDevice() = default;
    virtual void Polyline(const KitGrState& state, const std::vector<KitGrPoint>& points) = 0;
    virtual void Fill(const KitGrState& state, const std::vector<KitGrPoint>& points) = 0;
    virtual void Text(const KitGrState& state, KitGrPoint at, const std::string& text) = 0;
    virtual void Clear(const KitGrState& state, std::uint32_t rgb) = 0;
    // A raster of nx x ny cells, 0xAARRGGBB row by row: row 0 lies at corner a's y edge
    // and column 0 at its x edge; cells of alpha 0 stay unpainted. By default runs of
    // equal cells in a row become fills.
    virtual void Cells(const KitGrState& state, KitGrPoint a, KitGrPoint b, int nx, int ny,
                       const std::vector<std::uint32_t>& argb);
    // Ends pending drawing so that it can be shown or written.
    virtual void Flush() {}
    // Size in pixels (or device units) that user units map onto.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// A drawing target: its device, the frame its user units lie in, and the window number
// it stands for (-1 for a hard-copy device).
struct KitGrTarget {
    KitGrDevice* device = nullptr;
    KitGrFrame frame;
    int number = -1;
};

// Makes later graphics go to a hard-copy target; nullptr returns to the current window.
void KitGrSetHardCopyTarget(KitGrTarget* target);

// Ends the pen's pending polyline and flushes every device so the pictures are current.
void KitGrFlush();

// For the kit's drawing modules beyond the primitives: ends the pen's pending polyline
// and gives the current target and the state to draw on it with.
KitGrTarget& KitGrCurrentTarget();
const KitGrState& KitGrCurrentState();
// The colour of a palette index, 0xRRGGBB.
std::uint32_t KitGrPaletteRgb(int index);
// Adds a raster to the recording when one runs: its corners and palette indices.
void KitGrRecordCells(KitGrPoint a, KitGrPoint b, int columns, const std::vector<int>& cells);

// Hard copy's part in IGrResetState: a return to the screen ends the print run.
void KitHardCopyReset(const std::string& what);

// User units of a frame to device pixels (y down) of a width x height target.
KitGrPoint KitGrToPixels(const KitGrFrame& frame, int width, int height, KitGrPoint user);
KitGrPoint KitGrFromPixels(const KitGrFrame& frame, int width, int height, KitGrPoint pixel);

// PlotState: the one state of the plotting layer, shared by the pen, frame, axis, curve
// and text routines. It lives in plot_state.cpp; routines reach it through ThePlotState()
// and no caller keeps a copy.
#pragma once
#include <cstdint>

// The scale part of a GraphFrame, kept by SaveFrameScales.
struct FrameScales {
    float XLEN = 0;
    float YLEN = 0;
    float XSTART = 0;
    float YSTART = 0;
    float XSTEP = 0;
    float YSTEP = 0;
    float XOFF = 0;
    float YOFF = 0;
    float XFACT = 0;
    float YFACT = 0;
    std::int32_t NXINT = 0;
    std::int32_t NYINT = 0;
    std::int32_t NXMINOR = 0;
    std::int32_t NYMINOR = 0;
};

struct PlotState {
    FrameScales savedScales;

    // Clip window in plot units, and the clipping pen's last point.
    float clipXMin = 0;
    float clipXMax = 0;
    float clipYMin = 0;
    float clipYMax = 0;
    float clipLastX = 0;
    float clipLastY = 0;
    bool clipLastInside = false;
    bool clipWindowOn = false;
    bool clippingOff = false;

    // Axis bookkeeping while a frame's axes are drawn (frame units).
    float tickLength = 0;
    float labelXMin = 0;
    float labelXMax = 0;
    float labelYMin = 0;
    bool useTickLength = false;

    // Plot point (x, y) lies at page ((x + x0) * sx, (y + y0) * sy).
    float x0 = 0;
    float y0 = 0;
    float sx = 0;
    float sy = 0;
    // Text stretching factors, applied while aspectOn.
    float ax = 0;
    float ay = 0;
    bool aspectOn = false;

    bool whiteMode = false;
    bool xorMode = false;
    // Symbol size factor of the curve routines; 0 until set.
    float symbolSize = 0;

    // Kept beside the record in the library's data.
    int currentColour = 15;
    bool palettePending = true; // the palette is defined once per run
    float lastX = 0;            // last page position reached by the pen
    float lastY = 0;
    bool savedXorMode = false; // one save slot, no stack
    float crossHairX = 0.3f;   // cross-hair half sizes in frame units
    float crossHairY = 0.3f;
    int crossHairColour = 0;
};

PlotState& ThePlotState();

// GraphFrame: the frame of one graph panel (page placement, world-to-page mapping, axis
// divisions, drawing switches). The first 144 bytes are stored byte for byte in the
// project file and the binary trace file, so their order and widths are fixed;
// logicals are 4-byte words, true -1 and false 0, tested on bit 0.
#pragma once
#include <cstddef>
#include <cstdint>

struct GraphFrame {
    float XORIG = 0;   // page x of the plot origin
    float YORIG = 0;   // page y of the plot origin
    float XLEN = 0;    // page length of one x interval (one decade on a log axis)
    float YLEN = 0;    // page length of one y interval
    float XSTART = 0;  // world x at the origin
    float YSTART = 0;  // world y at the origin
    float XSTEP = 0;   // world units per x interval; negative reverses the axis
    float YSTEP = 0;   // world units per y interval
    float XOFF = 0;    // derived: plot x of world 0
    float YOFF = 0;    // derived: plot y of world 0
    float XFACT = 0;   // derived: plot units per world unit in x
    float YFACT = 0;   // derived: plot units per world unit in y
    float TICKLEN = 0; // tick size cap, used when LTICK is on
    float XLABMIN = 0; // leftmost plot x reached by frame lines and y labels
    float XLABMAX = 0; // rightmost plot x reached by frame lines and y labels
    float YLABMIN = 0; // lowest plot y reached by x labels
    float XPMIN = 0;   // clip limits in plot units
    float XPMAX = 0;
    float YPMIN = 0;
    float YPMAX = 0;
    std::int32_t NXINT = 0;   // x intervals (decades on a log axis)
    std::int32_t NYINT = 0;   // y intervals
    std::int32_t NXMINOR = 0; // minor subdivisions, or first decade exponent on a log axis
    std::int32_t NYMINOR = 0;
    std::int32_t ISYMB = 0;   // symbol type for curves drawn as symbols
    std::int32_t YSPARE1 = 0; // copied with the y axis, not interpreted
    std::int32_t YSPARE2 = 0;
    std::int32_t LXLOG = 0;    // logical: x axis logarithmic
    std::int32_t LYLOG = 0;    // logical: y axis logarithmic
    std::int32_t LTICK = 0;    // logical: cap ticks at TICKLEN
    std::int32_t LSYMB = 0;    // logical: alternate symbol form
    std::int32_t LNOBREAK = 0; // logical: curves do not break where x turns back
    std::int32_t LSINGLE = 0;  // logical: single frame line on large frames
    std::int32_t LBOTTOM = 0;  // logical: tick labels along the bottom
    std::int32_t LLEFT = 0;    // logical: tick labels along the left
    std::int32_t LRIGHT = 0;   // logical: tick labels along the right
    // Not stored: lies after the 144 bytes that the files keep.
    std::int32_t LTOP = 0; // logical: tick labels along the top
};

// Bytes of a GraphFrame that the files store.
constexpr std::size_t kGraphFrameStoredBytes = 144;

static_assert(offsetof(GraphFrame, XPMIN) == 64 && offsetof(GraphFrame, NXINT) == 80 &&
                  offsetof(GraphFrame, LXLOG) == 108 && offsetof(GraphFrame, LRIGHT) == 140 &&
                  offsetof(GraphFrame, LTOP) == kGraphFrameStoredBytes,
              "GraphFrame's stored part must keep the file layout");

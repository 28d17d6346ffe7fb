// Axis copies and the saved frame scales.
#include "support/plot_frame_copies.h"

#include "support/plot_state.h"

namespace {

// The nine words of one axis.
struct AxisWords {
    // Each field points into one GraphFrame, so an AxisWords is only usable while that frame
    // lives, and CopyAxis writes through these pointers.
    std::int32_t* log;
    float* origin;
    float* length;
    float* step;
    std::int32_t* count;
    std::int32_t* minor;
    float* start;
    float* offset;
    float* factor;
};

// Same field order as YWords, so CopyAxis can pair an x word with the matching y word and copy
// between axes.
AxisWords XWords(GraphFrame& f)
{
    return {&f.LXLOG, &f.XORIG, &f.XLEN, &f.XSTEP, &f.NXINT, &f.NXMINOR, &f.XSTART, &f.XOFF, &f.XFACT};
}

AxisWords YWords(GraphFrame& f)
{
    return {&f.LYLOG, &f.YORIG, &f.YLEN, &f.YSTEP, &f.NYINT, &f.NYMINOR, &f.YSTART, &f.YOFF, &f.YFACT};
}

// Copies field by field through the pointers, so dst and src may name different axes; CopyYToX and
// CopyXToY swap axes this way.
void CopyAxis(AxisWords dst, AxisWords src)
{
    *dst.log = *src.log;
    *dst.origin = *src.origin;
    *dst.length = *src.length;
    *dst.step = *src.step;
    *dst.count = *src.count;
    *dst.minor = *src.minor;
    *dst.start = *src.start;
    *dst.offset = *src.offset;
    *dst.factor = *src.factor;
}

} // namespace

void CopyXAxis(GraphFrame& dst, const GraphFrame& src)
{
    // XWords needs a non-const frame, so a local copy of src supplies the pointers; src itself is
    // only read, and dst being src does no harm.
    GraphFrame from = src;
    CopyAxis(XWords(dst), XWords(from));
}

void CopyYAxis(GraphFrame& dst, const GraphFrame& src)
{
    GraphFrame from = src;
    CopyAxis(YWords(dst), YWords(from));
    // The spare y words are not among the nine axis words, so they are copied here directly.
    dst.YSPARE1 = src.YSPARE1;
    dst.YSPARE2 = src.YSPARE2;
}

void CopyYToX(GraphFrame& dst, const GraphFrame& src)
{
    GraphFrame from = src;
    CopyAxis(XWords(dst), YWords(from));
}

void CopyXToY(GraphFrame& dst, const GraphFrame& src)
{
    GraphFrame from = src;
    CopyAxis(YWords(dst), XWords(from));
}

void SaveFrameScales(const GraphFrame& f)
{
    // Overwrites the single slot. Log switches, origins and spare words are not kept, so
    // RestoreFrameScales leaves them as they are.
    ThePlotState().savedScales = {f.XLEN, f.YLEN,  f.XSTART, f.YSTART, f.XSTEP, f.YSTEP,   f.XOFF,
                                  f.YOFF, f.XFACT, f.YFACT,  f.NXINT,  f.NYINT, f.NXMINOR, f.NYMINOR};
}

void RestoreFrameScales(GraphFrame& f)
{
    // Before any save the slot holds its zero defaults, so restoring then sets every scale field
    // to 0.
    const FrameScales& s = ThePlotState().savedScales;
    f.XLEN = s.XLEN;
    f.YLEN = s.YLEN;
    f.XSTART = s.XSTART;
    f.YSTART = s.YSTART;
    f.XSTEP = s.XSTEP;
    f.YSTEP = s.YSTEP;
    f.XOFF = s.XOFF;
    f.YOFF = s.YOFF;
    f.XFACT = s.XFACT;
    f.YFACT = s.YFACT;
    f.NXINT = s.NXINT;
    f.NYINT = s.NYINT;
    f.NXMINOR = s.NXMINOR;
    f.NYMINOR = s.NYMINOR;
}

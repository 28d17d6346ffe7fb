// A fresh kit and plotting state for each drawing test: a 400 x 320 main window
// with the layer initialised on it, and the recording started.
// Pen lines are read back as segments, so the checks do not depend on how the kit joins
// consecutive lines into polylines.
#pragma once
#include "kit/kit.h"
#include "kit/kit_recording.h"
#include "kit/kit_testing.h"
#include "support/plot_frames.h"
#include "support/plot_pen.h"
#include "support/plot_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

struct Segment {
    float x1, y1, x2, y2;
    int colour;
    bool xorMode;
};

class PlotTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        ThePlotState() = PlotState{};
        WindowSpec spec;
        spec.flags = kWindowStandard;
        spec.x = 10;
        spec.y = 10;
        spec.width = 400;
        spec.height = 320;
        spec.title = "Plot";
        WindowOpenMain(spec);
        PlotPen(1, 0, 1);
        KitRecordingStart();
    }
    void TearDown() override { KitTestReset(); }

  public:
    static std::vector<KitGrPrimitive> Primitives(KitGrKind kind)
    {
        std::vector<KitGrPrimitive> found;
        for (const KitGrPrimitive& p : KitRecording())
            if (p.kind == kind)
                found.push_back(p);
        return found;
    }

    // Every pen line drawn since the recording started, zero-length ones left out.
    static std::vector<Segment> Segments()
    {
        std::vector<Segment> segments;
        for (const KitGrPrimitive& p : Primitives(KitGrKind::Polyline))
            for (std::size_t i = 1; i < p.x.size(); ++i)
                if (p.x[i - 1] != p.x[i] || p.y[i - 1] != p.y[i])
                    segments.push_back({p.x[i - 1], p.y[i - 1], p.x[i], p.y[i], p.colour, p.xorMode});
        return segments;
    }

    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const KitGrPrimitive& p : Primitives(KitGrKind::Text))
            texts.push_back(p.text);
        return texts;
    }

    static bool Near(float a, float b, float tolerance = 1e-4f) { return std::fabs(a - b) <= tolerance; }

    static bool HasSegment(const std::vector<Segment>& segments, float x1, float y1, float x2, float y2)
    {
        for (const Segment& s : segments)
            if ((Near(s.x1, x1) && Near(s.y1, y1) && Near(s.x2, x2) && Near(s.y2, y2)) ||
                (Near(s.x1, x2) && Near(s.y1, y2) && Near(s.x2, x1) && Near(s.y2, y1)))
                return true;
        return false;
    }
};

// A frame at page origin (1, 1) with 0..100 across 5 intervals of 1.6 and 0..50 up 5
// intervals of 1.0, coefficients computed.
inline GraphFrame TestFrame()
{
    GraphFrame f;
    f.XORIG = 1;
    f.YORIG = 1;
    f.XLEN = 1.6f;
    f.YLEN = 1.0f;
    f.XSTART = 0;
    f.YSTART = 0;
    f.XSTEP = 20;
    f.YSTEP = 10;
    f.NXINT = 5;
    f.NYINT = 5;
    f.NXMINOR = 5;
    f.NYMINOR = 5;
    f.ISYMB = 1;
    XAxisCoefficients(f);
    YAxisCoefficients(f);
    return f;
}

// Drawing tests of the views: the plotting layer's test fixture (a fresh 400 x 320 main
// window, the layer initialised, the recording started) with helpers that find what was
// drawn at world points of a frame.
#pragma once
#include "support/plot_test_fixture.h"

#include <set>
#include <string>
#include <vector>

#include "spread_fixture.h"
#include "support/plot_modes.h"
#include "views/graph_settings.h"

class ViewTest : public PlotTest {
  protected:
    // The grid gets a colour of its own, so that curve colours (2 to 11) stand apart.
    static GraphSettings Settings()
    {
        GraphSettings s;
        s.KGRID = 1;
        return s;
    }

    // Page position of a world point of the frame.
    static float PageX(float x, const GraphFrame& f) { return f.XORIG + WorldToPageX(x, f); }
    static float PageY(float y, const GraphFrame& f) { return f.YORIG + WorldToPageY(y, f); }

    // Pen lines lying wholly within r page units of (px, py): the strokes of the symbol
    // drawn there (a square has 4, a cross 2).
    static std::vector<Segment> FiguresAt(float px, float py, float r = 0.05f)
    {
        std::vector<Segment> found;
        for (const Segment& s : Segments())
            if (std::fabs(s.x1 - px) <= r && std::fabs(s.x2 - px) <= r && std::fabs(s.y1 - py) <= r &&
                std::fabs(s.y2 - py) <= r)
                found.push_back(s);
        return found;
    }

    // Line segments of one colour.
    static std::vector<Segment> SegmentsOf(int colour)
    {
        std::vector<Segment> out;
        for (const Segment& s : Segments())
            if (s.colour == colour)
                out.push_back(s);
        return out;
    }

    // Whether a line of the colour joins the two world points of the frame.
    static bool HasWorldSegment(int colour, float x1, float y1, float x2, float y2, const GraphFrame& f)
    {
        return HasSegment(SegmentsOf(colour), PageX(x1, f), PageY(y1, f), PageX(x2, f), PageY(y2, f));
    }

    static bool HasText(const std::string& text)
    {
        for (const std::string& t : Texts())
            if (t == text)
                return true;
        return false;
    }

    static std::set<int> ColoursDrawn()
    {
        std::set<int> colours;
        for (const KitGrPrimitive& p : KitRecording())
            colours.insert(p.colour);
        return colours;
    }
};

// The travel-time frame of the tests: origin (1, 1), distance 0..100 over 8 page units,
// time 0..50 ms over 5, labels on the left and the bottom.
inline GraphFrame CurveFrame()
{
    GraphFrame f = TestFrame();
    f.ISYMB = 0;
    f.LLEFT = -1;
    f.LBOTTOM = -1;
    return f;
}

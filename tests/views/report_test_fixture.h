// Tests of the printed report: the plotting layer's fixture with the texts of the
// recording read back as report lines, each with the page it fell on (counted by the
// page footers written before it). No print run is chosen, so the jobs draw on no
// paper and only the recording sees them.
#pragma once
#include "support/plot_test_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/kit_graphics.h"
#include "views/report_page.h"

struct ReportText {
    float x = 0;
    float y = 0;
    std::string text;
    int justify = 0; // 0 left, 1 centre, 2 right
    float height = 0;
    int page = 1;
};

class ReportTest : public PlotTest {
  public:
    static constexpr float kH = 0.264f; // table character height

  protected:
    // The state of a report page just begun with its first content line at y.
    ReportState StartPage(float y = 11.34f, const std::string& client = "")
    {
        BeginReportPage();
        KitRecordingStart();
        ReportState r;
        r.y = y;
        r.ReportClientName = client;
        return r;
    }

    static bool IsFooter(const std::string& text) { return text.rfind("Prepared for ", 0) == 0; }

    static std::vector<ReportText> Lines()
    {
        std::vector<ReportText> lines;
        int page = 1;
        for (const KitGrPrimitive& p : Primitives(KitGrKind::Text)) {
            lines.push_back({p.x[0], p.y[0], p.text, p.justify, p.height, page});
            if (IsFooter(p.text))
                ++page;
        }
        return lines;
    }

    // The texts drawn on the line at y, left to right by anchor.
    static std::vector<ReportText> Row(float y)
    {
        std::vector<ReportText> row;
        for (const ReportText& t : Lines())
            if (Near(t.y, y, 1e-3f))
                row.push_back(t);
        std::sort(row.begin(), row.end(), [](const ReportText& a, const ReportText& b) { return a.x < b.x; });
        return row;
    }

    // The text at (x, y), or "<none>".
    static std::string At(float x, float y)
    {
        for (const ReportText& t : Lines())
            if (Near(t.x, x, 1e-3f) && Near(t.y, y, 1e-3f))
                return t.text;
        return "<none>";
    }

    static std::vector<ReportText> Find(const std::string& text)
    {
        std::vector<ReportText> found;
        for (const ReportText& t : Lines())
            if (t.text == text)
                found.push_back(t);
        return found;
    }

    static int Footers()
    {
        int n = 0;
        for (const ReportText& t : Lines())
            n += IsFooter(t.text) ? 1 : 0;
        return n;
    }
};

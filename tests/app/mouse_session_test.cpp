// A user's session with the mouse, end to end: on the example survey, read a pick in the
// status bar, mask it from its pop-up menu, put a fault into the model and a label on the
// travel times, zoom with a box, save under a new name and leave; the saved project holds
// every change.
#include <gtest/gtest.h>

#include "kit/kit_testing.h"
#include "shell/main_display.h"
#include "shell/main_program.h"
#include "shell/project_steps.h"
#include "support/plot_frames.h"
#include "temp_folder.h"

#include "program_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Point = ScriptPoint;

float WorldXAt(const Point& p, const GraphFrame& f)
{
    return PageToWorldX(WindowToPageX(p.x), f);
}

class MouseSession : public TempFolderTest {
  protected:
    // The example as the program lays it out with fresh settings: its frames placed on
    // the page.
    void LayOut(MainState& state, const std::string& project)
    {
        ASSERT_TRUE(LayOutProject(state, project, PathOf("layout.INI")));
    }
};

} // namespace

TEST_F(MouseSession, MaskAFaultALabelAndAZoomReachTheSavedProject)
{
    const std::string example =
        (std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq").string();
    MainState layout;
    LayOut(layout, example);
    const ProjectData& p = layout.project;
    const GraphFrame& tt = p.travelTimeFrame;
    const GraphFrame& model = p.modelFrame;
    const SpreadShot& two = p.spread.shots(2);
    const Point pick = ScriptPointAt(two.OFFSETS(5), two.TRTIMES(5), tt);
    // Model panel: in the ground over the middle of the line, away from the body's top.
    const float middle = 0.5f * (p.spread.lineStart + p.spread.lineEnd);
    const Point inModel = ScriptPointAt(middle, 97, model);
    // Travel-time panel: high on the time axis near the line's start, away from the picks.
    const Point beside = ScriptPointAt(tt.XSTART + 0.05f * tt.XSTEP * static_cast<float>(tt.NXINT),
                                       tt.YSTART + 0.95f * tt.YSTEP * static_cast<float>(tt.NYINT), tt);
    const Point box1 = ScriptPointAt(tt.XSTART + 0.3f * tt.XSTEP * static_cast<float>(tt.NXINT),
                                     tt.YSTART + 0.6f * tt.YSTEP * static_cast<float>(tt.NYINT), tt);
    const Point box2 = ScriptPointAt(tt.XSTART + 0.7f * tt.XSTEP * static_cast<float>(tt.NXINT),
                                     tt.YSTART + 0.2f * tt.YSTEP * static_cast<float>(tt.NYINT), tt);
    const std::filesystem::path docs = std::filesystem::path(KESTRAIL_SOURCE_DIR) / "docs";
    const bool writeDocs = std::getenv("KESTRAIL_WRITE_DOCS") != nullptr;
    const std::string shot = writeDocs ? (docs / "mouse-readout.png").string() : PathOf("readout.png");
    const std::string saved = PathOf("e2e.kvq");

    const ProgramOutcome run = RunProgram(
        dir.string(),
        {"move " + pick.Text(), "snapshot 0 " + shot, "click " + pick.Text() + " 3", "command 40056",
         "move " + inModel.Text(), "click " + inModel.Text() + " 3", "command 40169", "move " + beside.Text(),
         "click " + beside.Text() + " 3", "command 40139", "field 1136 Refractor", "button 1",
         "command 40017", "drag " + box1.Text() + " " + box2.Text(), "command 40003", "file " + saved,
         "command 40007"},
        {example}, true);
    EXPECT_EQ(run.code, 0) << run.raw;
    const auto has = [&](const std::string& start) {
        return std::any_of(run.transcript.begin(), run.transcript.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(has("status 0 1 Shot:     2 ID:     2")) << run.raw;
    EXPECT_TRUE(has("status 0 2 Gphone:     5")) << run.raw;
    EXPECT_TRUE(has("dialog 201 shown"));
    EXPECT_TRUE(has("dialog 201 hidden"));
    EXPECT_FALSE(has("message ")) << run.raw;
    EXPECT_FALSE(has("dialog 186 shown")) << "saved: no question on leaving";
    EXPECT_TRUE(has("exit 0"));

    MainState reopened;
    LayOut(reopened, saved);
    const ProjectData& q = reopened.project;
    for (int s = 1; s <= q.spread.shotCount; ++s)
        for (int j = 1; j <= q.spread.shots(s).pickCount; ++j)
            EXPECT_EQ(q.spread.shots(s).LMASK(j) & 1, s == 2 && j == 5 ? 1 : 0) << s << " " << j;
    ASSERT_EQ(q.model.NFAULTS, 1);
    EXPECT_FLOAT_EQ(q.model.FAULTPOS(1), WorldXAt(inModel, model));
    ASSERT_EQ(q.labels.LabelCount, 1);
    EXPECT_EQ(q.labels.CMODL[0], "Refractor");
    EXPECT_EQ(q.labels.IWINDOW[0], 1);
    EXPECT_FLOAT_EQ(q.labels.XCLAB[0], WorldXAt(beside, tt));
    EXPECT_GT(q.travelTimeFrame.XSTART, tt.XSTART) << "zoomed";
    EXPECT_LT(q.travelTimeFrame.XSTEP, tt.XSTEP);
}

// A user's session in the GRM window with the mouse, end to end: on the example survey,
// hover over and click a point of GRM segment 1, step to segment 2 in the Shot Pair
// window, set its X-Y value in X-Y Analysis, mask a segment and place a fault from the
// pop-up menus, Refresh, make the composite section, close, save under a new name and
// leave; the saved project holds the fault, the X-Y value and the composite section, and
// the picks as they were. And a segment's curve dragged, which sets its pair's reciprocal
// time, then Refresh: the new segment of that pair still says the user set it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grm/auto_grm.h"
#include "grm/grm_pass.h"
#include "grm/grm_segment_access.h"
#include "grm/grm_window.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "shell/status_readouts.h"
#include "support/plot_frames.h"
#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

namespace {

using Point = ScriptPoint;

bool HasStatusPart(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.rfind("status ", 0) == 0 && line.find(text) != std::string::npos;
    });
}

// The GRM window's frames as its set-up lays them out over the first pass's results.
struct GrmLayout {
    GraphFrame travelTime, velocity, timeDepth, secondTimeDepth, depth, elevation;
};

class GrmSessionRun : public TempFolderTest {
  protected:
    // The answers that take 40078 through its parameters (graphs off) and the review.
    static std::vector<std::string> GrmAnswers()
    {
        return {"button 1", "check 1039 0", "button 1", "button 1"};
    }

    // In process, as the program will do it: the layers assigned, the reciprocal times
    // estimated, the frames taken as the GRM window finds them, and the command run with
    // the same answers, which sorts the shots and sets the parameters; then the first
    // pass's results and the GRM window's frames over them.
    void LayOutFirstPass()
    {
        ASSERT_TRUE(LayOutProject(before, Example(), PathOf("layout.INI")));
        RunCommand(before, kCmdEstimateLayerAssignments, 0);
        RunCommand(before, kCmdEstimateReciprocalTimes, 0);
        f = {before.project.travelTimeFrame, before.project.velocityFrame, before.project.timeDepthFrame,
             before.project.timeDepthFrame,  before.project.depthFrame,    before.project.elevationFrame};
        std::vector<std::string> inProcess = GrmAnswers();
        inProcess.insert(inProcess.end(), {"command 1", "button 1"}); // Close; no composite: OK
        KitScriptQueue(inProcess);
        RunCommand(before, kCmdGrmInterpretation, 0);
        // The window frees the segments when it closes: the pass once more, with the
        // parameters as the dialog left them, over the survey as the command sorted it.
        results.StationSpacing = before.project.spread.stationSpacing;
        CompositeSection composite;
        CompositeSection averaged;
        GrmCallContext context(before.project.spread, before.project.model, before.grm, results, {});
        ASSERT_TRUE(context.Create({}));
        CompositeSectionHooks hooks;
        hooks.parameters = [](DepthSectionParams&) { return true; };
        hooks.velocityRange = &before.velRange;
        ASSERT_EQ(context.Pass().Run(composite, averaged, before.depthSection, hooks), GrmPassOutcome::Stored);
        ASSERT_GE(HeldSegments(results), 2);
        SetUpGrmFrames({f.travelTime, f.velocity, f.timeDepth, f.secondTimeDepth, f.depth, f.elevation},
                       before.project.spread, results, before.project.model, before.project.grid);
    }

    // A point of segment 1 past its first third that the read-out finds as such; its
    // index in point, x -1 when there is none.
    Point SegmentOnePoint(int& point) const
    {
        const GrmSegment& one = results.Segments(1);
        for (int i = HeldPoints(one) / 3 + 1; i <= HeldPoints(one); ++i) {
            const Point p = ScriptPointAt(one.Positions(i), one.TimeDepths(i), f.timeDepth);
            bool shown = false;
            const SegmentHit hit = FindSegmentItem(p.x, p.y, results, f.velocity, f.timeDepth, 1, false, 0, shown);
            if (hit.segment == 1) {
                point = i;
                return p;
            }
        }
        return {-1, -1};
    }

    static std::string Example() { return std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq"; }

    MainState before;
    TimeInterceptResults results;
    GrmLayout f;
};

} // namespace

TEST_F(GrmSessionRun, ClicksAndPopUpsInTheGrmWindowReachTheSavedProject)
{
    const std::string example = Example();
    ASSERT_NO_FATAL_FAILURE(LayOutFirstPass());

    // A point of segment 1 that the read-out finds as such, and a spot in the time-depth
    // panel where it finds nothing.
    int point = 0;
    const Point onPoint = SegmentOnePoint(point);
    ASSERT_GE(onPoint.x, 0) << "no point of segment 1 is found by the read-out";
    const GraphFrame& td = f.timeDepth;
    Point empty{-1, -1};
    for (float fx : {0.5f, 0.3f, 0.7f, 0.4f, 0.6f})
        for (float fy : {0.9f, 0.1f, 0.5f, 0.7f, 0.3f}) {
            const Point p = ScriptPointAt(td.XSTART + fx * td.XSTEP * static_cast<float>(td.NXINT),
                                          td.YSTART + fy * td.YSTEP * static_cast<float>(td.NYINT), td);
            bool shown = false;
            const SegmentHit hit = FindSegmentItem(p.x, p.y, results, f.velocity, td, 1, false, 0, shown);
            if (empty.x < 0 && hit.segment == 0 && hit.flatSegment == 0)
                empty = p;
        }
    ASSERT_GE(empty.x, 0) << "no empty spot in the time-depth panel";
    const float faultX = PageToWorldX(WindowToPageX(empty.x), td);

    const GrmSegment& two = results.Segments(2);
    const float spacing = before.project.spread.stationSpacing;
    ASSERT_GT(spacing, 0);
    const Spread& sorted = before.project.spread;
    ASSERT_TRUE(sorted.XYVALUES.Contains(two.ForwardIndex, two.ReverseIndex, two.Layer));
    ASSERT_NE(sorted.XYVALUES(two.ForwardIndex, two.ReverseIndex, two.Layer), 2 * spacing)
        << "the typed value must be new";

    const std::string saved = PathOf("session.kvq");
    std::vector<std::string> script = {"command 40076", "command 40098", "command 40078"};
    for (const std::string& a : GrmAnswers())
        script.push_back(a);
    script.insert(script.end(), {
                                    "move " + onPoint.Text(),
                                    "click " + onPoint.Text(), // the Shot Pair window
                                    "key 78",                  // N: segment 2
                                    "command 40125",           // X-Y Analysis
                                    "field 1301 2.0",
                                    "button 1",
                                    "move " + onPoint.Text() + " 0",
                                    "click " + onPoint.Text() + " 3 0",
                                    "command 40107", // Mask
                                    "move " + empty.Text() + " 0",
                                    "click " + empty.Text() + " 3 0",
                                    "command 40169", // New Fault
                                    "command 40026", // Refresh
                                    "button 1",      // the review
                                    "command 40110", // Make Composite Section
                                    "button 1",      // its parameters
                                    "command 1",     // the Time Depth editor accepted
                                    "command 1",     // Close
                                    "command 40003",
                                    "file " + saved,
                                    "command 40007",
                                });
    const ProgramOutcome run = RunProgram(dir.string(), script, {example});
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string>& t = run.transcript;
    // Hovering in the GRM window (window 0) reads the point out; the click opens the Shot
    // Pair window on segment 1 and N steps it to segment 2.
    EXPECT_TRUE(HasLineStarting(t, "status 0 1  Segment:     1")) << run.raw;
    EXPECT_TRUE(HasLineStarting(t, "status 0 2  Point: ")) << run.raw;
    EXPECT_TRUE(HasLineContaining(t, "Soldanet Limited GRM Shot Pair")) << run.raw;
    EXPECT_TRUE(HasStatusPart(t, " Segment:    1")) << "the Shot Pair window's status";
    EXPECT_TRUE(HasStatusPart(t, " Segment:    2")) << "N steps on";
    EXPECT_TRUE(HasLineContaining(t, "Soldanet Limited GRM X-Y Analysis")) << run.raw;
    EXPECT_TRUE(HasLine(t, "dialog 192 shown"));
    // The review is shown again only if New Fault enabled Refresh.
    EXPECT_EQ(std::count(t.begin(), t.end(), "dialog 153 shown"), 2) << run.raw;
    EXPECT_TRUE(HasLine(t, "dialog 160 shown"));
    EXPECT_TRUE(HasLine(t, "dialog 161 shown"));
    EXPECT_FALSE(HasLine(t, "dialog 182 shown")) << "the composite section was made after Refresh";
    EXPECT_FALSE(HasLineStarting(t, "ask ")) << "Close asks nothing";
    EXPECT_FALSE(HasLineStarting(t, "message ")) << run.raw;

    MainState after;
    after.ProjectPath = saved;
    ASSERT_EQ(RunProjectFile(after, "LOAD"), ProjectFileOutcome::Ok);
    const ProjectData& q = after.project;
    const LayeredModel& model = before.project.model;
    ASSERT_EQ(q.model.NFAULTS, model.NFAULTS + 1);
    int atClick = 0;
    for (int k = 1; k <= q.model.NFAULTS; ++k)
        atClick += q.model.FAULTPOS(k) == faultX ? 1 : 0;
    EXPECT_EQ(atClick, 1) << "the new fault lies at the clicked distance " << faultX;
    ASSERT_TRUE(q.spread.XYVALUES.Contains(two.ForwardIndex, two.ReverseIndex, two.Layer));
    EXPECT_FLOAT_EQ(q.spread.XYVALUES(two.ForwardIndex, two.ReverseIndex, two.Layer), 2.0f * spacing)
        << "the half offset typed in station spacings";
    EXPECT_TRUE(q.composite.DDVALID);
    EXPECT_GT(q.composite.DDNP, 0);
    ASSERT_EQ(q.spread.shotCount, sorted.shotCount);
    for (int s = 1; s <= sorted.shotCount; ++s) {
        const SpreadShot& was = sorted.shots(s);
        const SpreadShot& is = q.spread.shots(s);
        ASSERT_EQ(is.pickCount, was.pickCount) << s;
        for (int j = 1; j <= was.pickCount; ++j) {
            EXPECT_EQ(is.OFFSETS(j), was.OFFSETS(j)) << s << ", " << j;
            EXPECT_EQ(is.TRTIMES(j), was.TRTIMES(j)) << s << ", " << j;
            EXPECT_EQ(is.ILAYER(j), was.ILAYER(j)) << s << ", " << j;
            EXPECT_EQ(is.LMASK(j), was.LMASK(j)) << s << ", " << j;
        }
    }
}

TEST_F(GrmSessionRun, AReciprocalTimeDraggedInTheWindowIsStillTheUsersAfterRefresh)
{
    ASSERT_NO_FATAL_FAILURE(LayOutFirstPass());
    int point = 0;
    const Point onPoint = SegmentOnePoint(point);
    ASSERT_GE(onPoint.x, 0) << "no point of segment 1 is found by the read-out";
    const GrmSegment& one = results.Segments(1);
    ASSERT_NE(one.RecipStatus, kRecipEditedByUser);
    // Two milliseconds of time-depth down the panel: the pair's reciprocal time 4 ms less.
    const Point dropped = ScriptPointAt(one.Positions(point), one.TimeDepths(point) + 2, f.timeDepth);
    ASSERT_NE(dropped.y, onPoint.y);

    std::vector<std::string> script = {"command 40076", "command 40098", "command 40078"};
    for (const std::string& a : GrmAnswers())
        script.push_back(a);
    script.insert(script.end(), {
                                    "move " + onPoint.Text(),
                                    "click " + onPoint.Text(), // the Shot Pair window (1)
                                    "command 40107 1",         // Toggle Mask twice: the mask as it
                                    "command 40107 1",         // was, and Refresh enabled
                                    "move " + onPoint.Text() + " 0",
                                    "drag " + onPoint.Text() + " " + dropped.Text() + " 1 0",
                                    "command 40026", // Refresh
                                    "button 1",      // the review
                                });
    // Down the time-depth panel at the point's distance: the read-out of every segment
    // point met on the way.
    const GraphFrame& td = f.timeDepth;
    const Point top = ScriptPointAt(one.Positions(point), td.YSTART, td);
    const Point bottom = ScriptPointAt(one.Positions(point), td.YSTART + td.YSTEP * static_cast<float>(td.NYINT), td);
    for (int y = std::min(top.y, bottom.y); y <= std::max(top.y, bottom.y); y += 40)
        script.push_back("move " + std::to_string(onPoint.x) + " " + std::to_string(y) + " 0");
    script.insert(script.end(), {"command 1", "button 1", "command 40007", "button 7"});
    const ProgramOutcome run = RunProgram(dir.string(), script, {Example()});
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string>& t = run.transcript;
    const auto review = std::find(t.rbegin(), t.rend(), "dialog 153 shown");
    ASSERT_NE(review, t.rend()) << run.raw;
    ASSERT_GE(std::count(t.begin(), t.end(), "dialog 153 shown"), 2) << "Refresh ran the pass again";
    const std::vector<std::string> after(review.base(), t.end());
    EXPECT_TRUE(HasLineStarting(after, "status 0 1  Segment:     1")) << run.raw;
    EXPECT_TRUE(HasStatusPart(after, "Edited by user")) << run.raw;
}

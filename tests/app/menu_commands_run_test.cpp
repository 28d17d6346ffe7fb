// Menu commands of the main window run through the built program on the example survey:
// the data written as a GRM file and read back as a new spread, the flat-layer
// refraction window opened on a pick (its layers changed, a zoom box refused, another
// shot shown, closed), and Help > About.
#include <gtest/gtest.h>

#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "temp_folder.h"

#include "png_image.h"
#include "program_run.h"
#include "transcript_lines.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Example()
{
    return (std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq").string();
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MenuCommandsRun : public TempFolderTest {
  protected:
    ProgramOutcome Run(const std::vector<std::string>& script)
    {
        return RunProgram(dir.string(), script, {Example()}, true);
    }
};

} // namespace

// Data as GRM File, then Create Spread from that GRM file: the new spread holds the
// example's shots and picks, and written again it gives the same file.
TEST_F(MenuCommandsRun, AGrmFileTheProgramWritesCreatesTheSameSpread)
{
    const std::string grm = PathOf("line.GRM");
    const std::string again = PathOf("again.GRM");
    const std::string saved = PathOf("fromgrm.kvq");
    const ProgramOutcome run = Run({"command 40112", "file " + grm, "command 40055", "radio 1210",
                                    "radio 1127", "button 1", "file " + grm, "command 40112", "file " + again,
                                    "command 40003", "file " + saved, "command 40007"});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
    ASSERT_FALSE(Bytes(grm).empty());
    EXPECT_EQ(Bytes(again), Bytes(grm));

    MainState example;
    example.ProjectPath = Example();
    ASSERT_EQ(RunProjectFile(example, "LOAD"), ProjectFileOutcome::Ok);
    MainState imported;
    imported.ProjectPath = saved;
    ASSERT_EQ(RunProjectFile(imported, "LOAD"), ProjectFileOutcome::Ok);
    const Spread& a = example.project.spread;
    const Spread& b = imported.project.spread;
    ASSERT_EQ(b.shotCount, a.shotCount);
    EXPECT_EQ(b.unitCaption, "(m)");
    for (int s = 1; s <= a.shotCount; ++s) {
        const SpreadShot& x = a.shots(s);
        const SpreadShot& y = b.shots(s);
        EXPECT_FLOAT_EQ(y.shotInline, x.shotInline) << s;
        ASSERT_EQ(y.pickCount, x.pickCount) << s;
        for (int p = 1; p <= x.pickCount; ++p) {
            EXPECT_FLOAT_EQ(y.OFFSETS(p), x.OFFSETS(p)) << s << " " << p;
            EXPECT_NEAR(y.TRTIMES(p), x.TRTIMES(p), 0.01) << s << " " << p;
        }
    }
}

// The flat-layer refraction window on shot 2's side of its fifth pick, opened from the
// pick's pop-up menu. With Zoom on, a box too small to zoom is a click and says nothing;
// a larger one is refused and leaves the picture as it was. Add Layer finds no three
// layers in these picks and shows the two again. A click on shot 3's pick in the main
// window shows that shot; Close ends the window.
TEST_F(MenuCommandsRun, TheRefractionWindowShowsAShotAndRefusesAZoom)
{
    MainState layout;
    ASSERT_TRUE(LayOutProject(layout, Example(), PathOf("layout.INI")));
    const GraphFrame& tt = layout.project.travelTimeFrame;
    const SpreadShot& two = layout.project.spread.shots(2);
    const SpreadShot& three = layout.project.spread.shots(3);
    const ScriptPoint pick = ScriptPointAt(two.OFFSETS(5), two.TRTIMES(5), tt);
    const ScriptPoint other = ScriptPointAt(three.OFFSETS(5), three.TRTIMES(5), tt);
    const std::string shown = PathOf("shown.png");
    const std::string refused = PathOf("refused.png");
    const std::string added = PathOf("added.png");
    const ProgramOutcome run =
        Run({"move " + pick.Text(), "click " + pick.Text() + " 3", "command 40053", "snapshot 1 " + shown,
             "command 40017 0", "drag 5000 5000 5015 5015 1 1", "drag 2000 3000 7000 7000 1 1",
             "snapshot 1 " + refused, "command 40030 1", "snapshot 1 " + added, "move " + other.Text() + " 0",
             "click " + other.Text() + " 1 0", "command 40111 1", "command 40007"});
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string>& t = run.transcript;
    EXPECT_TRUE(HasLine(t, "title 1 Soldanet Limited Simple Refraction Interpretation")) << run.raw;
    EXPECT_EQ(
        LinesStarting(t, "message "),
        (std::vector<std::string>{
            "message Soldanet Library Message | Zoom not available on refraction interpretation display",
            "message Soldanet Library Message | Error interpreting refraction: V(2) < V(1)"}))
        << run.raw;
    const std::vector<std::string> shots = LinesStarting(t, "status 1 ");
    ASSERT_GE(shots.size(), 6u) << run.raw;
    EXPECT_EQ(std::vector<std::string>(shots.begin(), shots.begin() + 3),
              (std::vector<std::string>{"status 1 1 Reverse Shot", "status 1 2       30.0",
                                        "status 1 3        2"}));
    EXPECT_EQ(std::vector<std::string>(shots.end() - 3, shots.end()),
              (std::vector<std::string>{"status 1 1 Reverse Shot", "status 1 2       60.0",
                                        "status 1 3        3"}));

    PngImage first;
    ASSERT_TRUE(ReadPng(shown, first));
    for (const std::string& path : {refused, added}) {
        PngImage later;
        ASSERT_TRUE(ReadPng(path, later)) << path;
        EXPECT_EQ(later.pixels, first.pixels) << path;
    }
}

// Help > About: the dialog shows and its OK closes it; the program goes on.
TEST_F(MenuCommandsRun, AboutShowsItsDialogUntilOk)
{
    const ProgramOutcome run = Run({"command 40042", "button 1", "command 40007"});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_EQ(LinesStarting(run.transcript, "dialog 114"),
              (std::vector<std::string>{"dialog 114 shown", "dialog 114 hidden"}));
}

// View Properties as a user meets it: change the station axis of the example survey,
// apply, cancel, and leave saving the project.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "survey/project_file_io.h"
#include "temp_folder.h"

#include "png_image.h"
#include "program_run.h"

namespace {

// Adds nothing of its own; the tests use the per-test folder dir and PathOf from TempFolderTest.
class ViewPropertiesSession : public TempFolderTest {};

// Reads a project with the services replaced by no-op lambdas and an empty layout report. A failed
// load is only a non-fatal expectation naming the path, so the project is still returned and later
// checks run on it.
ProjectData Load(const std::string& path)
{
    ProjectData project;
    std::string file = path;
    std::string last;
    ProjectFileServices services;
    services.scaleVelocityAxis = [](GraphFrame&, const CompositeSection&) {};
    services.buildStationTable = [](Spread&, LayeredModel&) {};
    services.checkModelLayout = [](const LayeredModel&) { return std::string(); };
    EXPECT_EQ(ProjectFileIO(project, "LOAD", file, last, services), ProjectFileOutcome::Ok) << path;
    return project;
}

} // namespace

TEST_F(ViewPropertiesSession, ApplyThenCancelKeepsTheAppliedAxisAndOffersToSave)
{
    const std::filesystem::path example =
        std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq";
    // The program runs on a copy, so the example itself stays the baseline that the saved result
    // is compared with.
    const std::string copy = PathOf("example.kvq");
    std::filesystem::copy_file(example, copy);

    // Snapshot b is taken after Apply but before button 2 closes the dialog, so any pixel
    // difference from a.png comes from Apply and not from closing.
    const ProgramOutcome run = RunProgram(dir.string(),
                                          {"snapshot 0 " + PathOf("a.png"), "command 40010",
                                           // the Station page is shown first: ten major divisions, Apply
                                           "field 1112 10", "button 1090", "snapshot 0 " + PathOf("b.png"),
                                           "button 2", "command 40007",
                                           // Yes in the save question
                                           "button 6"},
                                          {copy}, true);
    EXPECT_EQ(run.code, 0);
    // Matches whole transcript lines only, not prefixes.
    auto has = [&run](const std::string& line) {
        return std::find(run.transcript.begin(), run.transcript.end(), line) != run.transcript.end();
    };
    EXPECT_TRUE(has("dialog 176 shown"));
    EXPECT_TRUE(has("dialog 176 hidden"));
    // The save question appears on exit even though the dialog was left with button 2, which the
    // test takes as Apply having marked the project changed.
    EXPECT_TRUE(has("dialog 186 shown")) << "Apply changed the project's frames";
    EXPECT_TRUE(has("exit 0"));

    PngImage a;
    PngImage b;
    ASSERT_TRUE(ReadPng(PathOf("a.png"), a));
    ASSERT_TRUE(ReadPng(PathOf("b.png"), b));
    EXPECT_NE(a.pixels, b.pixels) << "Apply repaints the main window";

    const ProjectData before = Load(example.string());
    const ProjectData after = Load(copy);
    for (auto frame : {&ProjectData::travelTimeFrame, &ProjectData::modelFrame}) {
        const GraphFrame& old = before.*frame;
        const GraphFrame& now = after.*frame;
        EXPECT_EQ(now.NXINT, 10);
        // The product of division count and division length must stay the same. For example, 5
        // divisions of 20 become 10 divisions of 10, and both give an axis of 100.
        EXPECT_NEAR(now.NXINT * now.XLEN, old.NXINT * old.XLEN, 1e-4);
    }
}

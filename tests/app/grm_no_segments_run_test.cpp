// A GRM interpretation that keeps no GRM segment, on the built program: the nine raw
// records of examples/field-example-02 with the program's own automatic picks, the
// surveyed topography and the estimated and inverted model, then GRM Interpretation with
// its default parameters. The pass discards every velocity-analysis segment, and the user
// is told so before the window shows a section without depths.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";
constexpr char kNoSegments[] = "message Soldanet Library Message | No GRM segments were used - ";

class GrmNoSegmentsRun : public TempFolderTest {};

// GRM Interpretation: its parameters (graphs off) and the fitting-error review, both with
// OK; Make Composite Section (its parameters and the Time Depth editor); Close; Exit
// without saving.
std::vector<std::string> GrmToExit()
{
    return {"command 40078", "button 1",  "check 1039 0", "button 1",      "button 1", "command 40110",
            "button 1",      "command 1", "command 1",    "command 40007", "button 7"};
}

} // namespace

TEST_F(GrmNoSegmentsRun, AutomaticPicksKeepNoSegmentAndTheUserIsTold)
{
    // The records alone, without the published picks: Create Spread picks them itself.
    const char* records[] = {"1.dat", "3.dat", "4.dat", "5.dat", "6.dat",
                             "7.dat", "8.dat", "9.dat", "10.dat"};
    std::string files;
    for (const char* record : records) {
        fs::copy_file(kExample / record, dir / record);
        files += (files.empty() ? "" : "|") + (dir / record).string();
    }
    const std::string topography = (kExample / "field_example_02_topography.txt").string();
    std::vector<std::string> script;
    const auto then = [&script](const std::vector<std::string>& lines) {
        script.insert(script.end(), lines.begin(), lines.end());
    };
    then({"command 40055", "radio 1209", "radio 1127", "button 1", "file " + files});
    // Import Topography: position in column 1, elevation in column 2.
    then({"command 40093", "file " + topography, "field 1240 1", "field 1239 2", "field 1334 0",
          "field 1335 0", "button 1"});
    // Estimate Model with its defaults, Invert, Estimate Layer Assignments, Estimate
    // Reciprocal Times, Invert.
    then({"command 40073", "button 1", "button 1", "button 1", "button 1", "command 40082", "command 40076",
          "command 40098", "command 40082"});
    then(GrmToExit());
    const ProgramOutcome run = RunProgram(dir.string(), script);
    ASSERT_EQ(run.code, 0) << run.raw;

    const std::vector<std::string> told = LinesStarting(run.transcript, kNoSegments);
    ASSERT_EQ(told.size(), 1u) << run.raw;
    EXPECT_NE(told[0].find(" found were discarded.\\nThe composite section will have no depths."),
              std::string::npos)
        << told[0];
    // Said after the review, before the GRM window's section is drawn.
    const auto at = std::find(run.transcript.begin(), run.transcript.end(), told[0]);
    const auto review = std::find(run.transcript.begin(), run.transcript.end(), "dialog 153 hidden");
    ASSERT_NE(review, run.transcript.end());
    EXPECT_LT(review - run.transcript.begin(), at - run.transcript.begin());
}

// The example's own project, with its published picks, keeps its GRM segments and shows
// no such message.
TEST_F(GrmNoSegmentsRun, ThePublishedPicksKeepTheirSegmentsWithoutTheMessage)
{
    const fs::path project = dir / "field-example-02.kvq";
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat" || entry.path().extension() == ".kvq")
            fs::copy_file(entry.path(), dir / entry.path().filename());
    std::vector<std::string> script = {"command 40076", "command 40098"};
    const std::vector<std::string> grm = GrmToExit();
    script.insert(script.end(), grm.begin(), grm.end());
    const ProgramOutcome run = RunProgram(dir.string(), script, {project.string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(HasLine(run.transcript, "dialog 153 hidden")) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, kNoSegments)) << run.raw;
}

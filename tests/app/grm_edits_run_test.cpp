// The GRM window's segment commands as a user reaches them: the example survey
// interpreted, X-Y Analysis from the GRM window, N to the next segment, Make Composite
// Section through its dialog and the Time Depth editor, then Close (which asks nothing
// now), Save As and Exit; the saved project holds a valid composite section.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

namespace {

using GrmEditsRun = TempFolderTest;

bool HasStatus(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.rfind("status ", 0) == 0 && line.find(text) != std::string::npos;
    });
}

} // namespace

TEST_F(GrmEditsRun, SegmentsAreSteppedAndTheCompositeSectionIsMadeAndSaved)
{
    const std::string example = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const std::string saved = PathOf("edited.kvq");
    const ProgramOutcome outcome =
        RunProgram(dir.string(),
                   {"command 40076", "command 40098", "command 40078", "button 1", "check 1039 0", "button 1",
                    "button 1",
                    "command 40125",                          // X-Y Analysis: GRM segment 1
                    "key 78",                                 // N: segment 2
                    "command 40110", "button 1", "command 1", // Make Composite Section, the editor's OK
                    "command 1",                              // Close
                    "command 40003", "file " + saved, "command 40007"},
                   {example});
    ASSERT_EQ(outcome.code, 0) << outcome.raw;
    const std::vector<std::string>& t = outcome.transcript;
    EXPECT_TRUE(HasLineStarting(t, "title ")) << outcome.raw;
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& line) {
        return line.ends_with("Soldanet Limited GRM X-Y Analysis");
    }));
    EXPECT_TRUE(HasStatus(t, " Segment:    1")) << "X-Y Analysis starts at segment 1";
    EXPECT_TRUE(HasStatus(t, " Segment:    2")) << "N steps on";
    EXPECT_TRUE(HasLine(t, "dialog 160 shown")) << "the depth-section parameters";
    EXPECT_TRUE(HasLine(t, "dialog 161 shown")) << "the Time Depth editor";
    EXPECT_FALSE(HasLine(t, "dialog 182 shown")) << "a composite section was made";

    MainState state;
    state.ProjectPath = saved;
    ASSERT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
    EXPECT_TRUE(state.project.composite.DDVALID);
    EXPECT_GT(state.project.composite.DDNP, 0);
}

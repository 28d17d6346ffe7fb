// Where the program writes the files a user names: through symbolic links the files the
// links name are replaced and the links stay links.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "support/temp_folder.h"

#include "program_run.h"
#include "seg2_shot_spread.h"
#include "trace_file_read.h"
#include "transcript_lines.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string kShot = (fs::path(KESTRAIL_TESTDATA) / "refrapy" / "field_example_02" / "1.dat").string();

using ProjectPathsRun = TempFolderTest;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ino_t Inode(const fs::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A project of one real SEG-2 shot, saved as path.
void SaveOneShotProject(const std::string& path, const std::string& name)
{
    MainState state;
    MakeSeg2ShotSpread(state.project.spread, {kShot}, 24, name);
    state.project.spread.stationSpacing = 5.0f;
    state.ProjectPath = path;
    ASSERT_EQ(RunProjectFile(state, "SAVE"), ProjectFileOutcome::Ok);
}

} // namespace

// The project, the settings file, a SEG-2 export and a DXF drawing, each named through a
// link (one relative, into another folder; one absolute): each lands in the file the link
// names, and every link is still a link afterwards.
TEST_F(ProjectPathsRun, WritingThroughALinkReplacesTheFileItNamesAndKeepsTheLink)
{
    const fs::path real = dir / "real";
    const fs::path links = dir / "links";
    fs::create_directories(real);
    fs::create_directories(links);
    SaveOneShotProject((real / "one.kvq").string(), "one");
    std::ofstream(real / "shot.sg2") << "an earlier recording";
    std::ofstream(real / "view.DXF") << "an earlier drawing";
    fs::create_symlink("../real/one.kvq", links / "one.kvq");
    fs::create_symlink("../real/settings.INI", links / "Kestrail.INI"); // made by the run
    fs::create_symlink(real / "shot.sg2", links / "shot.sg2");
    fs::create_symlink(real / "view.DXF", links / "view.DXF");
    const ino_t projectBefore = Inode(real / "one.kvq");

    const ProgramOutcome run =
        RunProgram(links.string(),
                   {"command " + std::to_string(kCmdDxfGraphicsFile), "file " + (links / "view.DXF").string(),
                    "command " + std::to_string(kCmdPickBreaks), "file " + (links / "shot.sg2").string(),
                    "command " + std::to_string(kCmdExportToSeg2) + " 1", "radio 1169", "check 1193 0",
                    "button 1", "command " + std::to_string(kCmdClose) + " 1",
                    "command " + std::to_string(kCmdSave), "command " + std::to_string(kCmdExit)},
                   {(links / "one.kvq").string()});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;

    for (const char* link : {"one.kvq", "Kestrail.INI", "shot.sg2", "view.DXF"}) {
        SCOPED_TRACE(link);
        EXPECT_TRUE(fs::is_symlink(links / link)) << "the link was replaced by a file";
    }
    EXPECT_NE(Inode(real / "one.kvq"), projectBefore) << "the project the link names was not saved";
    EXPECT_EQ(fs::read_symlink(links / "one.kvq"), "../real/one.kvq");
    EXPECT_NE(Contents(real / "settings.INI").find("Shot Window"), std::string::npos);
    EXPECT_EQ(ReadWholeTraceFile((real / "shot.sg2").string()).NTRACE, 24);
    EXPECT_NE(Contents(real / "view.DXF"), "an earlier drawing");
    EXPECT_EQ(std::distance(fs::directory_iterator(real), fs::directory_iterator()), 4)
        << "a working file was left beside the files";
}

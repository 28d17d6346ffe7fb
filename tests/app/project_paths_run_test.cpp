// Where a project finds its files, in sessions of the real program on copies of the field
// example: a "../" path under a linked folder is read where the system reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/command_ids.h"
#include "support/temp_folder.h"
#include "survey/project_file_io.h"

#include "png_image.h"
#include "program_run.h"
#include "transcript_lines.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";
constexpr char kProject[] = "field-example-02.kvq";

std::string Command(int id, int window = 0)
{
    return "command " + std::to_string(id) + (window > 0 ? " " + std::to_string(window) : "");
}

// The example's records (and, with project, its project file under that name) in a folder.
fs::path CopyExample(const fs::path& to, const std::string& project = kProject)
{
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat")
            fs::copy_file(entry.path(), to / entry.path().filename());
    if (!project.empty())
        fs::copy_file(kExample / kProject, to / project);
    return to / project;
}

// A project as its file holds it, read without the program around it.
ProjectData LoadProject(const fs::path& file)
{
    ProjectData project;
    std::string path = file.string(), last;
    EXPECT_EQ(ProjectFileIO(project, "LOAD", path, last, ProjectFileServices{}), ProjectFileOutcome::Ok)
        << path;
    return project;
}

std::string StoredPath(const SpreadShot& shot)
{
    return shot.tracePath.substr(0, shot.tracePath.find_last_not_of(' ') + 1);
}

using ProjectPathsRun = TempFolderTest;

} // namespace

// Paths "../data/N.dat" of a project in a linked folder are read where the link leads: the
// record found is the one the same project finds from its real folder, not one placed
// where the text of the path points.
TEST_F(ProjectPathsRun, DotDotUnderALinkedFolderFollowsTheLink)
{
    const fs::path real = dir / "real";
    CopyExample(real / "data", "");
    fs::create_directories(real / "project");
    ProjectData project = LoadProject(kExample / kProject);
    for (int s = 1; s <= project.spread.shotCount; ++s) {
        SpreadShot& shot = project.spread.shots(s);
        shot.tracePath = "../data/" + fs::path(StoredPath(shot)).filename().string();
    }
    project.spread.projectName = "line";
    std::string path = (real / "project" / "line.kvq").string(), last;
    ASSERT_EQ(ProjectFileIO(project, "SAVE", path, last, ProjectFileServices{}), ProjectFileOutcome::Ok);
    fs::create_directory_symlink(real / "project", dir / "link");
    // Where the text of the path points from the link: another shot's record.
    fs::create_directories(dir / "data");
    fs::copy_file(kExample / "8.dat", dir / "data" / "1.dat");

    std::vector<std::string> pictures;
    for (const fs::path& opened : {real / "project" / "line.kvq", dir / "link" / "line.kvq"}) {
        const fs::path work = dir / ("work" + std::to_string(pictures.size()));
        fs::create_directories(work);
        pictures.push_back((work / "shot.png").string());
        const ProgramOutcome run = RunProgram(work.string(),
                                              {Command(kCmdPickBreaks), "snapshot 1 " + pictures.back(),
                                               Command(kCmdCancel, 1), Command(kCmdExit)},
                                              {opened.string()}, true);
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
    }
    PngImage fromReal, throughLink;
    ASSERT_TRUE(ReadPng(pictures[0], fromReal));
    ASSERT_TRUE(ReadPng(pictures[1], throughLink));
    EXPECT_TRUE(fromReal.width == throughLink.width && fromReal.height == throughLink.height &&
                fromReal.pixels == throughLink.pixels)
        << "shot 1 through the link shows another record";
}

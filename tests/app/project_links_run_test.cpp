// Where the program reads and writes the files a user names: through symbolic links the
// files the links name are replaced and the links stay links, and a relative project
// name on the command line is read in the folder the program was started in.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "temp_folder.h"

#include "program_run.h"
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
    ASSERT_TRUE(SaveOneShotProject((real / "one.kvq").string(), kShot, "one"));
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

// Two sessions share one settings file: the first works in folder A, the second starts in
// folder B with "./field.kvq", and opens, changes and saves B's project, not A's.
TEST_F(ProjectPathsRun, ARelativeProjectNameIsReadInTheFolderTheProgramStartedIn)
{
    const fs::path a = dir / "A";
    const fs::path b = dir / "B";
    fs::create_directories(a);
    fs::create_directories(b);
    fs::copy_file(fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq", a / "field.kvq");
    ASSERT_TRUE(SaveOneShotProject((b / "field.kvq").string(), kShot, "field"));
    const ino_t aBefore = Inode(a / "field.kvq");
    const ino_t bBefore = Inode(b / "field.kvq");

    const ProgramOutcome first =
        RunProgram(a.string(), {"command " + std::to_string(kCmdExit)}, {"field.kvq"}, true);
    ASSERT_EQ(first.code, 0) << first.raw;
    ASSERT_NE(Contents(a / "Kestrail.INI").find("LastDir=" + a.string()), std::string::npos);
    fs::copy_file(a / "Kestrail.INI", b / "Kestrail.INI");

    // File > Save writes the project the session opened.
    const ProgramOutcome second =
        RunProgram(b.string(), {"command " + std::to_string(kCmdSave), "command " + std::to_string(kCmdExit)},
                   {"./field.kvq"}, true);
    ASSERT_EQ(second.code, 0) << second.raw;
    EXPECT_FALSE(HasLineStarting(second.transcript, "message ")) << second.raw;
    EXPECT_EQ(Inode(a / "field.kvq"), aBefore) << "the other folder's project was saved";
    EXPECT_NE(Inode(b / "field.kvq"), bBefore) << "the project named was not saved";
    EXPECT_NE(Contents(b / "Kestrail.INI").find("Last File=" + (b / "field.kvq").string()),
              std::string::npos);
}

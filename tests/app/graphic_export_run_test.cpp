// File > Export's DXF, CGM and WMF graphics files where the disk cannot take them: on a
// full file system and past a file-size limit the program reports each file with the
// system's reason, goes on running, and keeps the drawings that were there before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

#include "resources/command_ids.h"
#include "support/temp_folder.h"
#include "test_paths.h"

#include "program_run.h"
#include "transcript_lines.h"

namespace {

using GraphicExportRun = TempFolderTest;

struct Format {
    int command;
    const char* name;
};

constexpr Format kFormats[] = {
    {kCmdDxfGraphicsFile, "view.DXF"},
    {kCmdCgmGraphicsFile, "view.CGM"},
    {kCmdWmfGraphicsFile, "view.WMF"},
};

constexpr char kEarlier[] = "earlier drawing";

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The example survey on screen, each format exported into folder (a fresh name as well
// as one that holds an earlier drawing), then Exit.
std::vector<std::string> ExportScript(const std::string& folder)
{
    std::vector<std::string> script;
    for (const Format& f : kFormats) {
        script.push_back("command " + std::to_string(f.command));
        script.push_back("file " + folder + "/" + f.name);
        script.push_back("command " + std::to_string(f.command));
        script.push_back("file " + folder + "/new." + f.name);
    }
    script.push_back("command 40007");
    return script;
}

void WriteEarlierDrawings(const std::string& folder)
{
    for (const Format& f : kFormats)
        std::ofstream(folder + "/" + f.name) << kEarlier;
}

// Every export was refused with the reason, and nothing but the earlier drawings is left.
void ExpectEveryExportRefused(const ProgramOutcome& run, const std::string& folder, const std::string& reason)
{
    ASSERT_EQ(run.code, 0) << "the program goes on after the failures\n" << run.raw;
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        for (const std::string& file : {folder + "/" + f.name, folder + "/new." + f.name}) {
            EXPECT_TRUE(HasLine(run.transcript, "message Hard copy | Cannot write the graphics file\\n" +
                                                    file + ": " + reason))
                << run.raw;
            EXPECT_FALSE(HasLineStarting(run.transcript, "hardcopy " + file)) << "recorded as written";
            EXPECT_THAT(WorkingFilesBeside(file), ::testing::IsEmpty());
        }
        EXPECT_EQ(Contents(folder + "/" + f.name), kEarlier);
        EXPECT_FALSE(std::filesystem::exists(folder + "/new." + f.name));
    }
}

// A small tmpfs mounted over a folder, filled to the last block, unmounted at the end.
class FullFileSystem {
  public:
    explicit FullFileSystem(const std::string& folder) : folder_(folder)
    {
        std::filesystem::create_directories(folder);
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullFileSystem()
    {
        if (mounted_)
            ::umount(folder_.c_str());
    }
    bool Mounted() const { return mounted_; }
    // Takes every block left.
    void Fill() const
    {
        std::ofstream filler(folder_ + "/filler", std::ios::binary);
        const std::string block(512, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

  private:
    std::string folder_;
    bool mounted_ = false;
};

} // namespace

TEST_F(GraphicExportRun, AFullFileSystemKeepsTheEarlierDrawings)
{
    const std::string folder = PathOf("full");
    const FullFileSystem disk(folder);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    WriteEarlierDrawings(folder);
    disk.Fill();
    const std::string example = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const ProgramOutcome run = RunProgram(dir.string(), ExportScript(folder), {example});
    ExpectEveryExportRefused(run, folder, "No space left on device");
}

TEST_F(GraphicExportRun, AFileSizeLimitIsReportedAndKeepsTheEarlierDrawings)
{
    const std::string folder = PathOf("limited");
    std::filesystem::create_directories(folder);
    WriteEarlierDrawings(folder);
    // Room for the transcript and the settings, not for a drawing of the survey.
    constexpr long kLimit = 4096;
    const std::string example = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const ProgramOutcome run = RunProgram(dir.string(), ExportScript(folder), {example}, false, kLimit);
    ExpectEveryExportRefused(run, folder, "File too large");
}

TEST_F(GraphicExportRun, ADrawingThatFitsReplacesTheEarlierOne)
{
    const std::string folder = PathOf("room");
    std::filesystem::create_directories(folder);
    WriteEarlierDrawings(folder);
    const std::string example = std::string(KESTRAIL_SOURCE_DIR) + "/examples/example.kvq";
    const ProgramOutcome run = RunProgram(dir.string(), ExportScript(folder), {example});
    ASSERT_EQ(run.code, 0) << run.raw;
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        const std::string file = folder + "/" + f.name;
        EXPECT_TRUE(HasLine(run.transcript, "hardcopy " + file));
        EXPECT_TRUE(HasLine(run.transcript, "hardcopy " + folder + "/new." + f.name));
        EXPECT_GT(Contents(file).size(), 4096u) << "larger than the limit above";
        EXPECT_EQ(Contents(file), Contents(folder + "/new." + f.name));
        EXPECT_THAT(WorkingFilesBeside(file), ::testing::IsEmpty());
    }
    EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
}

// File > Export's DXF, CGM and WMF graphics files and File > Print's PDF files where the
// disk cannot take them: on a full file system and past a file-size limit the program
// reports each file with the system's reason, goes on running, and keeps the drawings
// that were there before. A PDF needs no temporary folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "temp_folder.h"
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

namespace {

constexpr char kEarlierPrint[] = "earlier print";

// File > Print of the field example's graphic and data listing into pdf, then Exit.
std::vector<std::string> PrintScript(const std::string& pdf)
{
    return {"command " + std::to_string(kCmdPrint),
            "print " + pdf,
            "check " + std::to_string(PrintSelectionField::kPrintGraphic) + " 1",
            "check " + std::to_string(PrintSelectionField::kPrintDataListing) + " 1",
            "button " + std::to_string(kButtonOk),
            "command " + std::to_string(kCmdExit)};
}

std::string FieldExample()
{
    return std::string(KESTRAIL_SOURCE_DIR) + "/examples/field-example-02/field-example-02.kvq";
}

// A PDF's last line is its end-of-file marker.
bool EndsAsAPdf(const std::string& bytes)
{
    std::string end = bytes.substr(bytes.size() < 8 ? 0 : bytes.size() - 8);
    while (!end.empty() && (end.back() == '\n' || end.back() == '\r'))
        end.pop_back();
    return bytes.rfind("%PDF-", 0) == 0 && end.size() >= 5 && end.substr(end.size() - 5) == "%%EOF";
}

// TMPDIR for the program started within a scope, the test's own given back after.
class TemporaryFolderSetting {
  public:
    explicit TemporaryFolderSetting(const std::string& folder)
    {
        if (const char* before = std::getenv("TMPDIR"))
            before_ = before;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderSetting()
    {
        if (before_)
            ::setenv("TMPDIR", before_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

  private:
    std::optional<std::string> before_;
};

} // namespace

// A PDF that the disk cannot take whole never takes the place of the earlier one: the
// earlier file stays byte for byte, and one message names the file and the reason, also
// when only the document's last part finds no room.
TEST_F(GraphicExportRun, ACutPdfKeepsTheEarlierPrint)
{
    const std::string whole = PathOf("whole.PDF");
    const ProgramOutcome printed = RunProgram(dir.string(), PrintScript(whole), {FieldExample()});
    ASSERT_TRUE(HasLine(printed.transcript, "hardcopy " + whole)) << printed.raw;
    const long size = static_cast<long>(Contents(whole).size());
    struct Case {
        const char* what;
        const char* reason;
        long limit; // the largest file the program may write; 0 on the full disk
    };
    // Room for the transcript and the settings but not for the printed survey, or for
    // all of the print but its last part.
    const Case cases[] = {{"limited", "File too large", 8192},
                          {"limited in its last part", "File too large", size - 1024},
                          {"full", "No space left on device", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = PathOf(c.what);
        const bool full = c.limit == 0;
        std::optional<FullFileSystem> disk;
        if (full) {
            disk.emplace(folder);
            if (!disk->Mounted()) {
                std::cout << "the full disk is not tried: mounting a small file system needs root\n";
                continue;
            }
        }
        std::filesystem::create_directories(folder);
        const std::string pdf = folder + "/o.PDF";
        std::ofstream(pdf) << kEarlierPrint;
        if (full)
            disk->Fill();
        const ProgramOutcome run =
            RunProgram(dir.string(), PrintScript(pdf), {FieldExample()}, false, c.limit);
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_EQ(LinesStarting(run.transcript, "message "),
                  std::vector<std::string>{"message Hard copy | Cannot write the PDF file\\n" + pdf + ": " +
                                           c.reason})
            << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "hardcopy ")) << "recorded as written";
        EXPECT_TRUE(Contents(pdf) == kEarlierPrint) << "replaced by " << Contents(pdf).size() << " bytes";
        EXPECT_THAT(WorkingFilesBeside(pdf), ::testing::IsEmpty());
    }
}

// The temporary folder plays no part in printing: missing, not a folder, or on a full
// disk, the PDF is written whole.
TEST_F(GraphicExportRun, APdfIsPrintedWithoutATemporaryFolder)
{
    const std::string full = PathOf("full");
    const FullFileSystem disk(full);
    std::ofstream(PathOf("plain file")) << "not a folder";
    struct Case {
        const char* what;
        std::string tmpdir;
    };
    for (const Case& c : {Case{"missing", PathOf("missing")}, Case{"a file", PathOf("plain file")},
                          Case{"on a full disk", full}}) {
        SCOPED_TRACE(c.what);
        if (c.tmpdir == full) {
            if (!disk.Mounted()) {
                std::cout
                    << "the full temporary folder is not tried: mounting a small file system needs root\n";
                continue;
            }
            disk.Fill();
        }
        const std::string pdf = PathOf(std::string("print ") + c.what + ".pdf");
        std::ofstream(pdf) << kEarlierPrint;
        ProgramOutcome run;
        {
            const TemporaryFolderSetting tmpdir(c.tmpdir);
            run = RunProgram(dir.string(), PrintScript(pdf), {FieldExample()});
        }
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
        EXPECT_TRUE(HasLine(run.transcript, "hardcopy " + pdf)) << run.raw;
        EXPECT_TRUE(EndsAsAPdf(Contents(pdf))) << Contents(pdf).size() << " bytes";
        EXPECT_GT(Contents(pdf).size(), 8192u) << "larger than the limit above";
    }
}

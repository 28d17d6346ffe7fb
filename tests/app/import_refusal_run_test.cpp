// Imports and exports that must refuse a file without touching the survey on screen, run
// on the built program: a GRM file with a word that is no number, a project file of the
// GRM's name that a new survey's Save must not replace unasked, and named pipes and loops
// of links chosen wherever a file is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "program_run.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "temp_folder.h"
#include "transcript_lines.h"

namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Command(int id)
{
    return "command " + std::to_string(id);
}

// The Create Spread wizard's page with the GRM file chosen, then the file.
std::vector<std::string> CreateFromGrm(const std::string& file)
{
    return {Command(kCmdCreateSpread), "radio " + std::to_string(ImportExportField::kSorvelGrmFile),
            "radio " + std::to_string(ImportExportField::kMeters), "button " + std::to_string(kButtonOk),
            "file " + file};
}

// Create Spread from trace files: first the file tried, then a real shot record twice.
std::vector<std::string> CreateFromTraceFiles(const std::string& file)
{
    const std::string shot =
        (std::filesystem::path(KESTRAIL_TESTDATA) / "refrapy" / "field_example_02" / "1.dat").string();
    return {Command(kCmdCreateSpread), "radio " + std::to_string(ImportExportField::kTraceDataFormats),
            "radio " + std::to_string(ImportExportField::kMeters), "button " + std::to_string(kButtonOk),
            "file " + file + "|" + shot + "|" + shot};
}

class ImportRefusalRun : public TempFolderTest {
  protected:
    std::string project;
    std::string grm;

    void SetUp() override
    {
        TempFolderTest::SetUp();
        project = PathOf("LINE.KVQ");
        grm = PathOf("LINE.GRM");
        std::filesystem::copy_file(std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq",
                                   project);
    }

    // The project exported as a GRM file by the program itself (its title is LINE).
    void ExportGrm()
    {
        const ProgramOutcome run = RunProgram(
            dir.string(), {Command(kCmdDataAsGrmFile), "file " + grm, Command(kCmdExit)}, {project});
        ASSERT_EQ(run.code, 0) << run.raw;
        ASSERT_TRUE(std::filesystem::exists(grm)) << run.raw;
    }
};

} // namespace

// Every travel time of the file's first data line made a word that is no number, or one
// no float holds: the file is refused whole, and the survey, its title and its saved state
// stay, so that leaving asks nothing and the project file keeps its bytes.
TEST_F(ImportRefusalRun, AGrmFileWithAnInvalidLineLeavesTheSurveyAsItWas)
{
    ExportGrm();
    const std::string exported = Bytes(grm);
    const std::string before = Bytes(project);
    // The first data line follows the shot line and the column header.
    const std::size_t shot = exported.find("SHOT:");
    ASSERT_NE(shot, std::string::npos);
    const std::size_t data = exported.find('\n', exported.find('\n', shot) + 1) + 1;
    const std::size_t end = exported.find('\n', data);
    for (const char* word : {"nan", "inf", "1e39"}) {
        SCOPED_TRACE(word);
        const std::string line = "      10.00 " + std::string(word) + "      100.00";
        std::ofstream(grm, std::ios::binary) << exported.substr(0, data) + line + exported.substr(end);
        const std::size_t lineNumber =
            static_cast<std::size_t>(std::count(exported.begin(), exported.begin() + data, '\n')) + 1;

        std::vector<std::string> script = CreateFromGrm(grm);
        script.push_back(Command(kCmdExit));
        const ProgramOutcome run = RunProgram(dir.string(), script, {project});
        EXPECT_EQ(run.code, 0) << run.raw;
        std::string number = std::to_string(lineNumber);
        number.insert(0, 5 - number.size(), ' ');
        EXPECT_TRUE(HasLine(run.transcript, "message Soldanet Library Message |  INVALID LINE: " + number +
                                                "\\n" + word + "\\n" + grm + "\\nTHE FILE WAS NOT IMPORTED"))
            << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "dialog " + std::to_string(kDlgSaveChanges)))
            << "nothing changed to save";
        EXPECT_EQ(Bytes(project), before);
    }
}

// A survey made from a GRM file takes the GRM's title, LINE: its Save must not replace
// LINE.KVQ, another project's file, without asking. The file dialog asks; cancelled, the
// project stays byte for byte.
TEST_F(ImportRefusalRun, ANewSurveysSaveAsksBeforeTakingAnotherProjectsFile)
{
    ExportGrm();
    const std::string before = Bytes(project);
    std::vector<std::string> script = CreateFromGrm(grm);
    for (const std::string& line : {Command(kCmdSave), std::string("file cancel"), Command(kCmdExit),
                                    "button " + std::to_string(kButtonNo)})
        script.push_back(line);
    const ProgramOutcome run = RunProgram(dir.string(), script, {project}, true);
    EXPECT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(HasLineStarting(run.transcript, "file-dialog Kestrails Binary File -> cancel")) << run.raw;
    EXPECT_EQ(Bytes(project), before);
}

// A named pipe chosen where a file is read or written is refused at once with the
// program's cannot-open message, naming the pipe and what it is; nothing waits for a
// writer that never comes.
TEST_F(ImportRefusalRun, ANamedPipeIsRefusedWhereverAFileIsChosen)
{
    const std::string pipe = PathOf("pipe.DAT");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string reason = "\\nIs a named pipe, not a file";
    const std::string grmPage = "radio " + std::to_string(ImportExportField::kSorvelGrmFile);
    const std::string flatPage = "radio " + std::to_string(ImportExportField::kMultipleShotAsciiFile);
    const std::string ok = "button " + std::to_string(kButtonOk);
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::string message;
    } cases[] = {
        {"Create Spread from a GRM file",
         {Command(kCmdCreateSpread), grmPage, ok, "file " + pipe},
         "CANNOT OPEN FILE.;" + pipe + reason},
        {"Create Spread from a trace file", CreateFromTraceFiles(pipe),
         "UNABLE TO OPEN FILE: " + pipe + reason},
        {"Create Spread from a flat ASCII file",
         {Command(kCmdCreateSpread), flatPage, ok, "file " + pipe},
         "CANNOT OPEN FILE: " + pipe + reason},
        {"Import Topography",
         {Command(kCmdImportTopography), "file " + pipe},
         "CANNOT OPEN FILE: " + pipe + reason},
        {"Import Borehole Data",
         {Command(kCmdImportBoreholeData), "file " + pipe},
         "CANNOT OPEN FILE: " + pipe + reason},
        {"File > Open", {Command(kCmdOpen), "file " + pipe}, "CANNOT OPEN FILE: " + pipe + reason},
        {"Export Data as GRM",
         {Command(kCmdDataAsGrmFile), "file " + pipe},
         "CANNOT OPEN FILE.;" + pipe + reason},
        {"Export Flat ASCII",
         {Command(kCmdDataAsFlatAsciiFile), "file " + pipe,
          "radio " + std::to_string(TravelTimeExportField::kMillisec), ok},
         "CANNOT OPEN FILE: " + pipe + reason},
    };
    // A program stuck in an open of the pipe is given a writer after a while, so that a
    // failure ends as a failure and not as a test that never ends.
    std::atomic<bool> done{false};
    std::atomic<bool> waited{false};
    std::thread watchdog([&] {
        for (int tick = 0; !done; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (tick < 300)
                continue;
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                waited = true;
                ::close(writer);
            }
        }
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> script = c.steps;
        script.push_back(Command(kCmdExit));
        script.push_back("button " + std::to_string(kButtonNo));
        const ProgramOutcome run = RunProgram(dir.string(), script, {project});
        EXPECT_TRUE(HasLine(run.transcript, "message Soldanet Library Message | " + c.message)) << run.raw;
        EXPECT_TRUE(std::filesystem::is_fifo(pipe)) << "the pipe is left as it is";
    }
    done = true;
    watchdog.join();
    EXPECT_FALSE(waited) << "an open waited for the pipe's writer";
}

// A loop of symbolic links chosen where a file is read is not there to be found: each
// message that says so gives the system's reason, so that the user is not sent looking
// for a file that was never moved.
TEST_F(ImportRefusalRun, ALoopOfLinksIsReportedWithTheSystemsReason)
{
    const std::string loop = PathOf("loop.DAT");
    std::filesystem::create_symlink("loop.DAT", loop);
    const std::string reason = "\\nToo many levels of symbolic links";
    const struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::string message;
    } cases[] = {
        {"File > Open", {Command(kCmdOpen), "file " + loop}, "CANNOT FIND FILE: " + loop + reason},
        {"Create Spread from a GRM file", CreateFromGrm(loop), "FILE NOT FOUND: " + loop + reason},
        {"Create Spread from trace files", CreateFromTraceFiles(loop), "File not found: " + loop + reason},
        {"Import Topography",
         {Command(kCmdImportTopography), "file " + loop},
         "FILE NOT FOUND: " + loop + reason},
        {"Import Borehole Data",
         {Command(kCmdImportBoreholeData), "file " + loop},
         "FILE NOT FOUND: " + loop + reason},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> script = c.steps;
        script.push_back(Command(kCmdExit));
        script.push_back("button " + std::to_string(kButtonNo));
        const ProgramOutcome run = RunProgram(dir.string(), script, {project});
        EXPECT_TRUE(HasLineContaining(run.transcript, "| " + c.message)) << run.raw;
    }
}

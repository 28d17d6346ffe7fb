// A user exports the picks of several shot records into one GRM file through command 6,
// which no menu offers: the file reads back with the program's GRM import as the records'
// own picks, an unreadable record is named and left out, dead traces are written with the
// chosen text, Cancel at any step, No to replacing the file, or no readable record, leaves
// the old file alone, a missing record is named by its path, and a GRM file that is one of
// the records is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/grm_file_io.h"
#include "resources/command_ids.h"
#include "resources/dialog_ids.h"
#include "survey/survey_plan.h"
#include "temp_folder.h"
#include "test_paths.h"

#include "program_run.h"
#include "trace_file_read.h"
#include "transcript_lines.h"

namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";
const std::string kCommand = "command " + std::to_string(kCmdExportTracePicks);
const std::string kOk = "button " + std::to_string(kButtonOk);
const std::string kLeaveOut = "radio " + std::to_string(PickExportField::kDoNotExportDeadTraces);
const std::string kWriteDead = "radio " + std::to_string(PickExportField::kExportDeadTracesUsingString);
const std::string kDeadText = "field " + std::to_string(PickExportField::kDeadTraceString);

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The shot blocks of a written GRM file.
long Shots(const fs::path& path)
{
    const std::vector<std::string> lines = Lines(path);
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.rfind(" SHOT:", 0) == 0; });
}

class TracePickExportRun : public TempFolderTest {
  protected:
    // Copies of three of the example's records, each with a companion pick file that
    // picks every trace but the ones in skip (receivers from first, 5 m apart), and a
    // file that no reader takes.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        Record("1.dat", 0.0f, {3, 10});
        Record("8.dat", 120.0f, {1});
        Record("10.dat", 120.0f, {});
        std::ofstream(PathOf("bad.dat")) << "not a trace file\n";
    }
    void Record(const std::string& name, float first, const std::vector<int>& skip)
    {
        fs::copy_file(kExample / name, PathOf(name));
        const std::string base = name.substr(0, name.find('.'));
        std::ofstream pik(PathOf(base + ".PIK"));
        pik << "Shot Pick Position Time(ms)\n";
        for (int i = 1; i <= 24; ++i)
            if (std::find(skip.begin(), skip.end(), i) == skip.end())
                pik << "1 " << i << " " << first + 5.0f * static_cast<float>(i - 1) << " "
                    << 10.0f + 0.75f * static_cast<float>(i) << "\n";
        paths.push_back(PathOf(name));
    }
    std::string Files() const
    {
        return "file " + paths[0] + "|" + paths[1] + "|" + PathOf("bad.dat") + "|" + paths[2];
    }
    std::vector<std::string> paths;
};

} // namespace

TEST_F(TracePickExportRun, WrittenFileReadsBackAsTheRecordsPicks)
{
    const std::string out = PathOf("PICKS.GRM");
    std::ofstream(out) << "an older file\n";
    const ProgramOutcome run = RunProgram(
        dir.string(), {kCommand, kLeaveOut, kOk, Files(), "file " + out, "answer yes", "command 40007"});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(HasLine(run.transcript, "dialog 187 shown")) << run.raw;
    EXPECT_TRUE(HasLine(run.transcript, "file-dialog Sorvel ASCII File -> " + out)) << run.raw;
    // The unreadable record is named and left out; the others are written.
    EXPECT_TRUE(
        HasLineContaining(run.transcript, "Picks of 3 of 4 files exported. Not read:\\n" + PathOf("bad.dat")))
        << run.raw;

    Spread spread;
    LayeredModel model;
    SurveyPlan plan;
    ASSERT_EQ(ReadGrmFile(out, spread, model, plan), 0) << Bytes(out);
    ASSERT_EQ(spread.shotCount, 3);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(paths[static_cast<std::size_t>(k) - 1]);
        const TraceRecord rec = ReadWholeTraceFile(paths[static_cast<std::size_t>(k) - 1]);
        const SpreadShot& shot = spread.shots(k);
        EXPECT_EQ(shot.shotNumber, rec.SHOTNUM);
        EXPECT_FLOAT_EQ(shot.shotInline, rec.SHOTX);
        int j = 0;
        for (int i = 1; i <= rec.NTRACE; ++i) {
            if (rec.IBPICK(i) < 1)
                continue;
            ++j;
            ASSERT_LE(j, shot.pickCount);
            EXPECT_FLOAT_EQ(shot.OFFSETS(j), rec.GEOLOC(i)) << "trace " << i;
            EXPECT_NEAR(shot.TRTIMES(j), static_cast<float>(rec.IBPICK(i)) * rec.SAMPINT + rec.DELAY, 5e-5f)
                << "trace " << i;
        }
        EXPECT_EQ(shot.pickCount, j);
    }
    EXPECT_EQ(spread.shots(1).pickCount, 22);
    EXPECT_EQ(spread.shots(2).pickCount, 23);
    EXPECT_EQ(spread.shots(3).pickCount, 24);
}

TEST_F(TracePickExportRun, DeadTracesWrittenWithTheChosenText)
{
    const std::string out = PathOf("DEAD.GRM");
    const ProgramOutcome run = RunProgram(dir.string(), {kCommand, kWriteDead, kDeadText + " NOPICK", kOk,
                                                         Files(), "file " + out, "command 40007"});
    ASSERT_EQ(run.code, 0) << run.raw;
    const std::vector<std::string> lines = Lines(out);
    // Header and five empty lines, then per record its shot line, column header, 24
    // trace lines and the empty line.
    ASSERT_EQ(lines.size(), 6u + 3u * 27u) << Bytes(out);
    const TraceRecord first = ReadWholeTraceFile(paths[0]);
    EXPECT_EQ(lines[6].rfind(" SHOT:", 0), 0u);
    EXPECT_EQ(lines[7], "   POSITION      TRAVEL TIME    ELEVATION");
    char line[64];
    std::snprintf(line, sizeof line, "%13.4f     NOPICK  %13.4f", first.GEOLOC(3), first.GEOELE(3));
    EXPECT_EQ(lines[7 + 3], line);
    std::snprintf(line, sizeof line, "%13.4f%13.4f%13.4f", first.GEOLOC(2), 11.5, first.GEOELE(2));
    EXPECT_EQ(lines[7 + 2], line) << "trace 2's pick, 10 + 2 x 0.75 ms";
    std::snprintf(line, sizeof line, "%13.4f     NOPICK  %13.4f", first.GEOLOC(10), first.GEOELE(10));
    EXPECT_EQ(lines[7 + 10], line);
}

// Cancel at each step, and a choice of records none of which can be read: the old file
// stays as it was.
TEST_F(TracePickExportRun, CancelOrNoReadableRecordWritesNothing)
{
    const std::string out = PathOf("OLD.GRM");
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::string message; // shown, when not empty
    };
    const std::vector<Case> cases = {
        {"dead-trace dialog", {kCommand, "button " + std::to_string(kButtonCancel)}, ""},
        {"trace files", {kCommand, kOk, "file cancel"}, ""},
        {"GRM file", {kCommand, kOk, Files(), "file cancel"}, ""},
        {"no readable record",
         {kCommand, kOk, "file " + PathOf("bad.dat"), "file " + out, "answer yes"},
         "No trace file could be read. Nothing was exported.\\n" + PathOf("bad.dat")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(out) << "an older file\n";
        std::vector<std::string> script = c.steps;
        script.push_back("command 40007");
        const ProgramOutcome run = RunProgram(dir.string(), script);
        EXPECT_EQ(run.code, 0) << run.raw;
        EXPECT_EQ(Bytes(out), "an older file\n");
        EXPECT_FALSE(HasLineContaining(run.transcript, "files exported")) << run.raw;
        EXPECT_THAT(WorkingFilesBeside(out), ::testing::IsEmpty());
        if (!c.message.empty()) {
            EXPECT_TRUE(HasLineContaining(run.transcript, c.message)) << run.raw;
        }
    }
}

// An existing GRM file is replaced only after Yes to the question the GRM export asks; No
// leaves it as it was.
TEST_F(TracePickExportRun, AnExistingFileIsReplacedOnlyAfterYes)
{
    const std::string out = PathOf("OLD.GRM");
    for (const char* answer : {"no", "yes"}) {
        SCOPED_TRACE(answer);
        std::ofstream(out) << "an older file\n";
        const ProgramOutcome run =
            RunProgram(dir.string(), {kCommand, kOk, Files(), "file " + out, std::string("answer ") + answer,
                                      "command 40007"});
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_TRUE(HasLine(run.transcript, std::string("ask FILE EXISTS - OVERWRITE? -> ") + answer))
            << run.raw;
        if (answer == std::string("no")) {
            EXPECT_EQ(Bytes(out), "an older file\n");
            EXPECT_FALSE(HasLineContaining(run.transcript, "files exported")) << run.raw;
        } else {
            EXPECT_EQ(Shots(out), 3) << Bytes(out);
        }
    }
}

// A missing record is named by the path chosen, once, and left out: it is not replaced
// by a namesake in the current folder (the GRM file's), as a project's shot would be.
TEST_F(TracePickExportRun, AMissingRecordIsNamedByItsPath)
{
    const std::string gone = PathOf("gone/8.dat");
    const std::string out = PathOf("NEW.GRM");
    const ProgramOutcome run =
        RunProgram(dir.string(), {kCommand, kOk, "file " + paths[0] + "|" + gone + "|" + paths[2],
                                  "file " + out, "command 40007"});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_EQ(LinesStarting(run.transcript, "message ").size(), 2u) << run.raw;
    EXPECT_TRUE(HasLine(run.transcript, "message Soldanet Library Message | FILE NOT FOUND: " + gone))
        << run.raw;
    EXPECT_TRUE(HasLineContaining(run.transcript, "Picks of 2 of 3 files exported. Not read:\\n" + gone))
        << run.raw;
    EXPECT_FALSE(HasLineContaining(run.transcript, "Find Shot Records")) << run.raw;
    EXPECT_EQ(Shots(out), 2) << Bytes(out);
}

// A GRM file that is one of the records, named another way (through a linked folder, a
// link, a second hard link), is refused before any question: the record stays as it was
// and nothing is written.
TEST_F(TracePickExportRun, AGrmFileThatIsOneOfTheRecordsIsRefused)
{
    fs::create_directory_symlink(dir, dir / "same");
    fs::create_symlink(paths[1], dir / "alias.GRM");
    fs::create_hard_link(paths[1], dir / "hard.GRM");
    const std::string record = Bytes(paths[1]);
    for (const std::string& out :
         {(dir / "same" / "8.dat").string(), (dir / "alias.GRM").string(), (dir / "hard.GRM").string()}) {
        SCOPED_TRACE(out);
        const ProgramOutcome run =
            RunProgram(dir.string(), {kCommand, kOk, Files(), "file " + out, "command 40007"});
        ASSERT_EQ(run.code, 0) << run.raw << "(4: a question was asked)";
        EXPECT_TRUE(
            HasLine(run.transcript, "message Soldanet Library Message | The GRM file chosen is one of the "
                                    "trace files to be exported. Nothing was exported.\\n" +
                                        out))
            << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "ask ")) << run.raw;
        EXPECT_TRUE(Bytes(paths[1]) == record) << "the record was written over";
        EXPECT_TRUE(fs::is_symlink(dir / "alias.GRM"));
    }
}

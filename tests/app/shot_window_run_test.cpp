// A picking session as a user runs it: the program started on a project of two real
// SEG-2 shots, the shot window opened, stepped through, one pick moved by the keys, the
// picks stored and the project saved. A shot whose traces carry negative descaling factors
// is drawn and picked with its recorded polarity, the same before and after Save Traces.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "survey/spread_storage.h"
#include "temp_folder.h"
#include "tracefiles/read_trace_file.h"

#include "negated_factors.h"
#include "png_image.h"
#include "program_run.h"
#include "transcript_lines.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

namespace {

const std::filesystem::path kField = std::filesystem::path(KESTRAIL_TESTDATA) / "refrapy" / "field_example_02";

using ShotWindowRun = TempFolderTest;

bool Has(const std::vector<std::string>& lines, const std::string& start)
{
    return HasLineStarting(lines, start);
}

// Picks of shot i by trace map, 20 ms + 0.37 ms per trace, off the samples on purpose.
float PickTime(int trace)
{
    return 20.0f + 0.37f * static_cast<float>(trace);
}

TEST_F(ShotWindowRun, OpenStepPickStoreAndSave)
{
    const char* files[] = {"1.dat", "10.dat"};
    MainState made;
    Spread& spread = made.project.spread;
    int status = 0;
    AllocSpread(spread, 2, status);
    spread.shotCount = 2;
    spread.pickCapacity = 24;
    spread.stationSpacing = 5.0f;
    spread.projectName = "field";
    for (int i = 1; i <= 2; ++i) {
        SpreadShot& shot = spread.shots(i);
        AllocShotArrays(shot, 24, status);
        shot.tracePath = (kField / files[i - 1]).string();
        shot.traceKind = kTraceSeg2;
        shot.delay = 1e20f;
        shot.shotNumber = i;
        shot.pickCount = 24;
        for (int k = 1; k <= 24; ++k) {
            shot.MapLoc(k) = k;
            shot.OFFSETS(k) = 5.0f * static_cast<float>(k - 1);
            shot.GEOLOC(k) = shot.OFFSETS(k);
            shot.TRTIMES(k) = PickTime(k);
        }
    }
    made.ProjectPath = PathOf("field.kvq");
    ASSERT_EQ(RunProjectFile(made, "SAVE"), ProjectFileOutcome::Ok);

    const ProgramOutcome run = RunProgram(dir.string(),
                                          {"command 40091", "key 78 1", "key 80 1", "key 87 1", "key 259 1",
                                           "key 259 1", "key 259 1", "key 259 1", "key 32 1",
                                           "snapshot 1 " + PathOf("shot.png"), "command 40111 1",
                                           "command 40004", "command 40007"},
                                          {PathOf("field.kvq")});
    ASSERT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(Has(run.transcript, "title 1 Soldanet Seismic Refraction Interpretation ["));
    EXPECT_EQ(std::count(run.transcript.begin(), run.transcript.end(), "dialog 223 shown"), 1);
    EXPECT_FALSE(Has(run.transcript, "message ")) << run.raw;
    EXPECT_FALSE(Has(run.transcript, "ask ")) << "saved before Exit";
    // The picture of the shot window with its pick window.
    EXPECT_GT(std::filesystem::file_size(PathOf("shot.png")), 3000u);

    // The record's own sample interval and delay.
    TraceRecord record;
    std::int32_t recordNumber = 0;
    std::int32_t read = 0;
    ReadTraceFile(record, (kField / "1.dat").string(), recordNumber, read, false, false, 0, TraceFilePrompts{});
    ASSERT_EQ(read, 0);
    const float dt = record.SAMPINT;

    MainState loaded;
    loaded.ProjectPath = PathOf("field.kvq");
    ASSERT_EQ(RunProjectFile(loaded, "LOAD"), ProjectFileOutcome::Ok);
    for (int i = 1; i <= 2; ++i) {
        const SpreadShot& shot = loaded.project.spread.shots(i);
        EXPECT_TRUE(shot.picksPresent) << i;
        ASSERT_EQ(shot.pickCount, 24) << i;
        for (int k = 1; k <= 24; ++k) {
            const float expected = PickTime(k) + (i == 1 && k == 1 ? 4.0f * dt : 0.0f);
            EXPECT_NEAR(shot.TRTIMES(k), expected, 0.5f * dt + 1e-4f) << i << ", " << k;
            EXPECT_EQ(shot.MapLoc(k), k);
        }
    }
}

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";

std::string Command(int id, int window = 0)
{
    return "command " + std::to_string(id) + (window > 0 ? " " + std::to_string(window) : "");
}

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A copy of the field example in folder with the listed traces of its 1.dat negated
// (NegateExampleFactors); the project's path.
std::string CopyNegatedExample(const fs::path& folder, const std::vector<int>& negated)
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat" || entry.path().extension() == ".kvq")
            fs::copy_file(entry.path(), folder / entry.path().filename());
    EXPECT_TRUE(NegateExampleFactors((folder / "1.dat").string(), negated));
    return (folder / "field-example-02.kvq").string();
}

std::vector<int> EveryTrace()
{
    std::vector<int> every(24);
    std::iota(every.begin(), every.end(), 1);
    return every;
}

// How many pixels two pictures of one size differ in; -1 when a picture is missing or
// their sizes differ.
long DifferingPixels(const std::string& a, const std::string& b)
{
    PngImage x, y;
    if (!ReadPng(a, x) || !ReadPng(b, y) || x.width != y.width || x.height != y.height)
        return -1;
    long n = 0;
    for (std::size_t k = 0; k < x.pixels.size(); ++k)
        n += x.pixels[k] != y.pixels[k] ? 1 : 0;
    return n;
}

// Shot 1 of a copy of the field example, whose 1.dat holds the listed traces with their
// DESCALING_FACTOR made negative (NegateExampleFactors), is drawn before Save Traces writes
// it back and once more when the shot window opens it again: the two pictures are the
// same, and the negated traces are drawn opposite to the record as it was, their recorded
// polarity. No trace negated draws the reference picture.
TEST_F(ShotWindowRun, ANegativeDescalingFactorIsDrawnAlikeBeforeAndAfterSaveTraces)
{
    struct Case {
        const char* name;
        std::vector<int> negated;
    };
    const Case cases[] = {{"none", {}}, {"trace5", {5}}, {"every", EveryTrace()}};
    std::string reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path line = dir / c.name;
        const std::string project = CopyNegatedExample(line, c.negated);
        const std::string patched = Bytes(line / "1.dat");
        const std::string before = (line / "before.png").string(), after = (line / "after.png").string();

        const ProgramOutcome run =
            RunProgram(line.string(),
                       {Command(kCmdPickBreaks), "snapshot 1 " + before, Command(kCmdSaveTraces, 1),
                        Command(kCmdCancel, 1), Command(kCmdPickBreaks), "snapshot 1 " + after,
                        Command(kCmdCancel, 1), Command(kCmdExit)},
                       {project}, true);
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
        EXPECT_NE(Bytes(line / "1.dat"), patched) << "Save Traces wrote the shot back";

        EXPECT_EQ(DifferingPixels(before, after), 0) << "drawn differently once saved and read again";
        if (c.negated.empty())
            reference = before;
        else
            EXPECT_GT(DifferingPixels(reference, before), 0) << "the negated traces are drawn as stored";
    }
}

// Box Pick, which follows a trace's sign, picks shot 1 with negated factors (as above)
// the same from the record as read and from the record Save Traces wrote: the picks
// stored from one copy of the example, picked at once, and from another, saved and opened
// again first, are the same.
TEST_F(ShotWindowRun, ANegativeDescalingFactorIsPickedAlikeBeforeAndAfterSaveTraces)
{
    struct Case {
        const char* name;
        std::vector<int> negated;
    };
    const Case cases[] = {{"trace5", {5}}, {"every", EveryTrace()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> picks[2];
        for (int saved = 0; saved <= 1; ++saved) {
            const fs::path line = dir / (std::string(c.name) + (saved == 1 ? "saved" : "read"));
            const std::string project = CopyNegatedExample(line, c.negated);
            std::vector<std::string> script = {Command(kCmdPickBreaks)};
            if (saved == 1)
                for (const std::string& step :
                     {Command(kCmdSaveTraces, 1), Command(kCmdCancel, 1), Command(kCmdPickBreaks)})
                    script.push_back(step);
            for (const std::string& step :
                 {Command(kCmdBoxPick, 1), Command(kCmdClose, 1), Command(kCmdSave), Command(kCmdExit)})
                script.push_back(step);
            const ProgramOutcome run = RunProgram(line.string(), script, {project}, true);
            ASSERT_EQ(run.code, 0) << run.raw;
            MainState loaded;
            loaded.ProjectPath = project;
            ASSERT_EQ(RunProjectFile(loaded, "LOAD"), ProjectFileOutcome::Ok);
            const SpreadShot& shot = loaded.project.spread.shots(1);
            for (int k = 1; k <= shot.pickCount; ++k)
                picks[saved].push_back(shot.TRTIMES(k));
        }
        ASSERT_FALSE(picks[0].empty());
        EXPECT_EQ(picks[0], picks[1]);
    }
}

} // namespace

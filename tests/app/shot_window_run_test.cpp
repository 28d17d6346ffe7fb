// A picking session as a user runs it: the program started on a project of two real
// SEG-2 shots, the shot window opened, stepped through, one pick moved by the keys, the
// picks stored and the project saved.
#include <gtest/gtest.h>

#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "support/temp_folder.h"
#include "survey/spread_storage.h"
#include "tracefiles/read_trace_file.h"

#include "program_run.h"
#include "transcript_lines.h"

#include <algorithm>
#include <filesystem>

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

} // namespace

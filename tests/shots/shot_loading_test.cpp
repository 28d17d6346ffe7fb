// Picks between the survey and a shot's record, and finding the trace file.
#include "shots/shot_loading.h"

#include "exchange/store_shot_picks.h"
#include "kit/kit_testing.h"
#include "shot_record_fixture.h"
#include "shown_messages.h"
#include "survey/spread_storage.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

TEST(PickSample, NearestSampleHalvesAwayFromTheDelay)
{
    struct Case {
        float time;
        std::int32_t sample;
    };
    // dt 0.5, delay -10: sample k lies at k * 0.5 - 10.
    for (const Case c : {Case{-10.0f + 7.5f * 0.5f, 8}, Case{-10.0f + 6.5f * 0.5f, 7}, Case{-10.0f, 0},
                         Case{-12.0f, 0}, Case{1e20f, 0}, Case{-10.0f + 100 * 0.5f, 100}})
        EXPECT_EQ(PickSample(c.time, -10.0f, 0.5f), c.sample) << c.time;
    EXPECT_EQ(PickSample(5.0f, 0.0f, 0.0f), 0) << "no sample interval, no pick";
}

TEST(PicksIntoRecord, MappedPicksGoToTheirTracesAndOthersKeepTheFilesPositions)
{
    TraceRecord r = SmallRecord(5, 100);
    r.IBPICK(4) = 33; // from the file: cleared in the shot window, kept for the header editor
    // Trace 2 unpicked; one entry names a trace the record does not have.
    const SpreadShot shot =
        ShotWithPicks(24, {{11.0f, 5.0f, 1}, {31.0f, 7.0f, 3}, {51.0f, 9.0f, 5}, {99.0f, 9.0f, 40}});
    LayeredModel flat;
    PicksIntoRecord(shot, 10.0f, flat, PickRule::kShotWindow, r);
    EXPECT_EQ(r.IBPICK(1), 10);
    EXPECT_EQ(r.IBPICK(2), 0);
    EXPECT_EQ(r.IBPICK(3), 14);
    EXPECT_EQ(r.IBPICK(4), 0);
    EXPECT_EQ(r.IBPICK(5), 18);
    EXPECT_FLOAT_EQ(r.GEOLOC(1), 11.0f);
    EXPECT_FLOAT_EQ(r.GEOLOC(2), 20.0f) << "the unpicked trace keeps its position";
    EXPECT_FLOAT_EQ(r.GEOLOC(3), 31.0f) << "positions follow the trace map, not the pick index";
    EXPECT_FLOAT_EQ(r.GEOLOC(4), 40.0f);
    EXPECT_FLOAT_EQ(r.GEOLOC(5), 51.0f);
    EXPECT_FLOAT_EQ(r.GEOELE(3), 0.0f) << "no topography: elevation 0";

    TraceRecord h = SmallRecord(5, 100);
    h.IBPICK(4) = 33;
    PicksIntoRecord(shot, 10.0f, flat, PickRule::kHeaders, h);
    EXPECT_EQ(h.IBPICK(4), 33) << "the header walk keeps the file's picks";
    EXPECT_FLOAT_EQ(h.GEOLOC(2), 20.0f);
    EXPECT_FLOAT_EQ(h.GEOLOC(3), 31.0f);
}

TEST(PicksIntoRecord, UnmappedPicksFindTheFirstTraceWithinATenthOfTheSpacing)
{
    // Positions 10..50; the pick at 21 lies within 1 m of trace 2, the one at 36 of none.
    const SpreadShot shot = ShotWithPicks(24, {{21.0f, 5.0f, 0}, {36.0f, 6.0f, 0}, {49.5f, 7.0f, 0}});
    LayeredModel flat;
    TraceRecord r = SmallRecord(5, 100);
    PicksIntoRecord(shot, 10.0f, flat, PickRule::kShotWindow, r);
    EXPECT_EQ(r.IBPICK(2), 10);
    EXPECT_FLOAT_EQ(r.GEOLOC(2), 21.0f);
    EXPECT_EQ(r.IBPICK(3) + r.IBPICK(4), 0) << "36 matches no trace";
    EXPECT_EQ(r.IBPICK(5), 14);

    TraceRecord exact = SmallRecord(5, 100);
    PicksIntoRecord(shot, 0.0f, flat, PickRule::kShotWindow, exact);
    EXPECT_EQ(exact.IBPICK(2) + exact.IBPICK(5), 0) << "spacing 0 matches exact positions only";
}

// Storing and loading again restores every pick to its trace; a record with more traces
// than the survey's capacity keeps all its picks and every shot grows with it.
TEST(PickExchange, StoreAndReloadIsExactAndRaisesTheCapacity)
{
    Spread spread;
    int status = 0;
    AllocSpread(spread, 2, status);
    spread.shotCount = 2;
    spread.pickCapacity = 24;
    spread.stationSpacing = 10.0f;
    spread.saved = true;
    for (int i = 1; i <= 2; ++i)
        AllocShotArrays(spread.shots(i), 24, status);
    spread.shots(2).pickCount = 1;
    spread.shots(2).TRTIMES(1) = 12.5f;

    TraceRecord r = SmallRecord(30, 200, 0.25f, -2.0f);
    for (int t = 1; t <= 30; ++t)
        r.IBPICK(t) = t == 15 ? 0 : 20 + t;
    StoreShotPicks(r, spread, 1, status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(spread.saved);
    EXPECT_EQ(spread.pickCapacity, 30);
    EXPECT_EQ(spread.shots(1).pickCount, 29);
    EXPECT_EQ(spread.shots(2).TRTIMES.Extent(), 30) << "every shot grows";
    EXPECT_FLOAT_EQ(spread.shots(2).TRTIMES(1), 12.5f) << "with its picks kept";
    EXPECT_FLOAT_EQ(spread.shots(1).lastReceiverInline, 300.0f);

    TraceRecord back = SmallRecord(30, 200, 0.25f, -2.0f);
    LayeredModel flat;
    PicksIntoRecord(spread.shots(1), spread.stationSpacing, flat, PickRule::kShotWindow, back);
    for (int t = 1; t <= 30; ++t)
        EXPECT_EQ(back.IBPICK(t), r.IBPICK(t)) << t;
}

TEST(PickExchange, AShotWithoutPicksKeepsTheRecordsReceiverRange)
{
    Spread spread;
    int status = 0;
    AllocSpread(spread, 1, status);
    spread.shotCount = 1;
    TraceRecord r = SmallRecord(4, 10);
    StoreShotPicks(r, spread, 1, status);
    EXPECT_EQ(spread.shots(1).pickCount, 0);
    EXPECT_FLOAT_EQ(spread.shots(1).firstReceiverInline, 10.0f);
    EXPECT_FLOAT_EQ(spread.shots(1).lastReceiverInline, 40.0f);
    StoreShotPicks(r, spread, 2, status);
    EXPECT_EQ(status, -1) << "no such shot";
}

class TraceFileSearch : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    std::filesystem::path previous;
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("kestrail_locate_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        std::ofstream("Shot7.SG2") << "x";
        KitTestReset();
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
        KitTestReset();
    }
};

TEST_F(TraceFileSearch, ABareNameInTheCurrentFolderIsFoundInAnyLetterCase)
{
    SpreadShot shot;
    shot.tracePath = "C:\\FIELD\\LINE1\\SHOT7.sg2";
    std::string path;
    ASSERT_TRUE(LocateTraceFile(shot, "", path, false));
    EXPECT_EQ(path, "Shot7.SG2");
    EXPECT_EQ(shot.tracePath, "C:\\FIELD\\LINE1\\SHOT7.sg2") << "the header walk leaves the path";
    ASSERT_TRUE(LocateTraceFile(shot, "", path, true));
    EXPECT_EQ(shot.tracePath, "Shot7.SG2") << "the shot window writes it back";
    EXPECT_TRUE(ShownMessages().empty());
}

// A relative path is taken from the project's folder, not from the current folder: a
// project moved with its records opens them wherever the program was started.
TEST_F(TraceFileSearch, ARelativePathIsFoundInTheProjectsFolder)
{
    const std::filesystem::path project = dir / "moved" / "line1";
    std::filesystem::create_directories(project / "records");
    std::ofstream(project / "records" / "9.dat") << "x";
    std::ofstream("9.dat") << "x"; // a namesake in the current folder is not taken
    SpreadShot shot;
    shot.tracePath = "records/9.dat";
    std::string path;
    ASSERT_TRUE(LocateTraceFile(shot, project.string(), path, true));
    EXPECT_EQ(path, (project / "records" / "9.dat").string());
    EXPECT_EQ(shot.tracePath, "records/9.dat") << "the stored path stays relative";

    // Not in the project's folder: the bare name in the current folder, as for any path.
    shot.tracePath = "elsewhere/9.dat";
    ASSERT_TRUE(LocateTraceFile(shot, project.string(), path, false));
    EXPECT_EQ(path, "9.dat");
    EXPECT_TRUE(ShownMessages().empty());
}

// A full path that is gone (the project's folder was moved): after the current folder,
// the bare name is looked for in the project's folder, and written back as a path
// relative to it.
TEST_F(TraceFileSearch, AStaleFullPathIsFoundInTheProjectsFolderAfterTheCurrentFolder)
{
    const std::filesystem::path project = dir / "line";
    std::filesystem::create_directories(project);
    std::ofstream(project / "4.dat") << "x";
    SpreadShot shot;
    shot.tracePath = "/gone/C1/4.dat";
    std::string path;
    ASSERT_TRUE(LocateTraceFile(shot, project.string(), path, false));
    EXPECT_EQ(path, (project / "4.dat").string());
    EXPECT_EQ(shot.tracePath, "/gone/C1/4.dat");
    ASSERT_TRUE(LocateTraceFile(shot, project.string(), path, true));
    EXPECT_EQ(shot.tracePath, "4.dat");
    ASSERT_TRUE(LocateTraceFile(shot, project.string(), path, false));
    EXPECT_EQ(path, (project / "4.dat").string()) << "the name written back is read in the project's folder";

    // A namesake in the current folder is taken first, as it always was.
    std::ofstream("4.dat") << "x";
    shot.tracePath = "/gone/C1/4.dat";
    ASSERT_TRUE(LocateTraceFile(shot, project.string(), path, false));
    EXPECT_EQ(path, "4.dat");
    EXPECT_TRUE(ShownMessages().empty());
}

// Loading a shot without its window (Edit Shot Header from a plot) finds it the same way.
TEST_F(TraceFileSearch, AShotLoadedWithoutItsWindowIsFoundBesideTheProject)
{
    const std::filesystem::path project = dir / "line";
    std::filesystem::create_directories(project);
    std::filesystem::copy_file(SourcePath("examples/field-example-02/4.dat"), project / "4.dat");
    Spread spread;
    int status = 0;
    AllocSpread(spread, 1, status);
    spread.shotCount = 1;
    spread.pickCapacity = 24;
    AllocShotArrays(spread.shots(1), 24, status);
    spread.shots(1).tracePath = "/gone/C1/4.dat";
    spread.shots(1).delay = 1e20f;
    TraceRecord record;
    status = -1;
    LoadSpreadShot(spread, record, LayeredModel{}, 1, project.string(), TraceFilePrompts{}, status);
    EXPECT_EQ(status, 0);
    EXPECT_GT(record.NTRACE, 0);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(TraceFileSearch, AMissingFileIsNamedInTheMessage)
{
    SpreadShot shot;
    shot.tracePath = "/gone/away/8.dat";
    std::string path;
    EXPECT_FALSE(LocateTraceFile(shot, "", path, true));
    EXPECT_EQ(shot.tracePath, "/gone/away/8.dat");
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0],
              "File \"/gone/away/8.dat\" not found. It may have been deleted or moved.\\n\\n"
              "Use File/Find Shot Records to redirect input");

    // A relative path: where it was looked for too.
    KitTestReset();
    shot.tracePath = "./8.dat  ";
    EXPECT_FALSE(LocateTraceFile(shot, "/gone/line", path, true));
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0],
              "File \"./8.dat\" not found at \"/gone/line/8.dat\". It may have been deleted or "
              "moved.\\n\\nUse File/Find Shot Records to redirect input");
}

// A folder or a named pipe where the trace file should be is no file that went missing.
TEST_F(TraceFileSearch, AFolderOrPipeIsRefusedForWhatItIs)
{
    const std::string folder = (dir / "LINE2").string();
    std::filesystem::create_directories(folder);
    const std::string fifo = (dir / "9.dat").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::pair<std::string, std::string> cases[] = {
        {folder, "CANNOT OPEN FILE: " + folder + "\\nIs a directory"},
        {fifo, "CANNOT OPEN FILE: " + fifo + "\\nIs a named pipe, not a file"},
    };
    for (const auto& [where, message] : cases) {
        KitTestReset();
        SpreadShot shot;
        shot.tracePath = where;
        std::string path;
        EXPECT_FALSE(LocateTraceFile(shot, "", path, true)) << where;
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{message}) << where;
    }
}

} // namespace

// Stepping through the shots' headers with a scripted editor.
#include "shots/shot_headers.h"

#include "kit/kit_testing.h"
#include "shown_messages.h"
#include "survey/spread_storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The single source record copied once for each shot that MakeShots builds.
const std::filesystem::path kShot = std::filesystem::path(KESTRAIL_TESTDATA) / "refrapy" / "field_example_02" / "1.dat";

// n shots on copies of 1.dat in a folder of the test's own; picks on traces 1, 2 and 4
// (trace 3 unpicked) by trace map.
class ShotHeaders : public ::testing::Test {
  protected:
    // Per-process temp folder that SetUp also makes the current directory, so bare file names
    // resolve inside it.
    std::filesystem::path dir;
    // Working directory before the test, restored in TearDown before the folder is deleted.
    std::filesystem::path previous;
    Spread spread;
    TraceRecord record;
    LayeredModel flat;
    // Set by EditShotHeaders to report whether it loaded a record.
    bool loaded = false;

    void SetUp() override
    {
        KitTestReset();
        previous = std::filesystem::current_path();
        // The process id in the name keeps concurrently running test processes out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("kestrail_headers_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
        KitTestReset();
    }

    // Gives shot i its own copy s<i>.dat, with picks on traces 1, 2 and 4 at offsets 101, 102 and
    // 104, and pick k at time 10i + k.
    void MakeShots(int n)
    {
        int status = 0;
        AllocSpread(spread, n, status);
        spread.shotCount = n;
        spread.pickCapacity = 24;
        spread.stationSpacing = 5.0f;
        for (int i = 1; i <= n; ++i) {
            const std::string name = "s" + std::to_string(i) + ".dat";
            std::filesystem::copy_file(kShot, dir / name);
            SpreadShot& shot = spread.shots(i);
            AllocShotArrays(shot, 24, status);
            shot.tracePath = (dir / name).string();
            shot.delay = 1e20f;
            const int traces[] = {1, 2, 4};
            for (int k = 1; k <= 3; ++k) {
                shot.MapLoc(k) = traces[k - 1];
                shot.OFFSETS(k) = 100.0f + static_cast<float>(traces[k - 1]);
                shot.GEOLOC(k) = shot.OFFSETS(k);
                shot.TRTIMES(k) = 10.0f * static_cast<float>(i) + static_cast<float>(k);
            }
            shot.pickCount = 3;
        }
        // Starts as saved so the tests can see the editor clear the flag.
        spread.saved = true;
    }
};

struct Step {
    int mode;   // what the editor answers: 1 Next, -1 Previous, 0 OK
    int status; // -1 Cancel
};

// The editor logs each position it is shown and answers from steps in order, repeating the last
// step once the steps run out. The counter lives in a shared_ptr so every copy of the lambda
// advances the same count. positions is captured by reference and must outlive the editor.
ShotHeaderEdit Scripted(const std::vector<Step>& steps, std::vector<int>& positions)
{
    auto next = std::make_shared<std::size_t>(0);
    return [steps, &positions, next](TraceRecord&, int& mode, int position, int& status) {
        positions.push_back(position);
        const Step s = steps[std::min(*next, steps.size() - 1)];
        ++*next;
        mode = s.mode;
        status = s.status;
    };
}

TEST_F(ShotHeaders, AnOkWalkKeepsEveryPickAndPositionAndMarksTheSurveyChanged)
{
    MakeShots(3);
    std::vector<int> positions;
    int index = 1;
    int status = 99;
    EditShotHeaders(spread, record, flat, index, "", TraceFilePrompts{},
                    Scripted({{1, 0}, {1, 0}, {0, 0}}, positions), loaded, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(index, 3);
    // In this walk the editor sees -1 for the first shot, 0 for the middle one and 1 for the last.
    EXPECT_EQ(positions, (std::vector<int>{-1, 0, 1}));
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(spread.saved);
    for (int i = 1; i <= 3; ++i) {
        const SpreadShot& shot = spread.shots(i);
        ASSERT_EQ(shot.pickCount, 3) << i;
        const int traces[] = {1, 2, 4};
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(shot.MapLoc(k), traces[k - 1]);
            EXPECT_FLOAT_EQ(shot.OFFSETS(k), 100.0f + static_cast<float>(traces[k - 1])) << i << ", " << k;
            // Times pass through sample picks on the loaded record, so they may differ from the
            // stored times by up to half a sample interval.
            EXPECT_NEAR(shot.TRTIMES(k), 10.0f * i + k, 0.5f * record.SAMPINT + 1e-4f) << i << ", " << k;
        }
    }
}

TEST_F(ShotHeaders, CancelKeepsTheShotsStoredBefore)
{
    MakeShots(3);
    std::vector<int> positions;
    int index = 1;
    int status = 0;
    EditShotHeaders(spread, record, flat, index, "", TraceFilePrompts{},
                    Scripted({{1, 0}, {1, 0}, {1, -1}}, positions), loaded, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(index, 3);
    // Shot 1 was stored when Next moved past it, and its smallest pick is the offset 101. Shot 3,
    // where Cancel was answered, keeps 0.
    EXPECT_EQ(spread.shots(1).smallestPick, 101.0f) << "stored";
    EXPECT_EQ(spread.shots(3).smallestPick, 0.0f) << "not stored";
}

TEST_F(ShotHeaders, OneShotOffersOnlyPreviousAndAFileFoundHereKeepsItsPath)
{
    MakeShots(1);
    // This full path does not exist here, but its bare name s1.dat is in the current folder, so
    // the file loads and the stored path is left unchanged.
    spread.shots(1).tracePath = "D:\\moved\\s1.dat";
    std::vector<int> positions;
    int index = 1;
    int status = 0;
    EditShotHeaders(spread, record, flat, index, "", TraceFilePrompts{},
                    Scripted({{-1, 0}, {0, 0}}, positions), loaded, status);
    EXPECT_EQ(status, 0);
    // With a single shot the editor sees position 1 both times, so Previous stays on that shot.
    EXPECT_EQ(positions, (std::vector<int>{1, 1}));
    EXPECT_EQ(spread.shots(1).tracePath, "D:\\moved\\s1.dat");

    spread.shots(1).tracePath = "/nowhere/else.dat";
    // No file named else.dat exists anywhere searched, so the walk ends with status -1 after one
    // message.
    EditShotHeaders(spread, record, flat, index, "", TraceFilePrompts{}, Scripted({{0, 0}}, positions),
                    loaded, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ShownMessages().size(), 1u);
}

} // namespace

// The topography editor in a user's session: the example survey's station table edited
// out of order and with a duplicate, repaired, saved and read back.
#include <gtest/gtest.h>

#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "support/value_checks.h"
#include "temp_folder.h"

#include "program_run.h"
#include "transcript_lines.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One topography point: its position x and elevation z, the two values compared between the typed
// and the saved table.
struct Station {
    float x, z;
};

class TopographySession : public TempFolderTest {
  protected:
    // Works on a copy, so the example in the source tree is never changed; original is loaded
    // before any run and serves as the baseline.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        copy = PathOf("example.kvq");
        std::filesystem::copy_file(std::filesystem::path(KESTRAIL_SOURCE_DIR) / "examples" / "example.kvq",
                                   copy);
        original = Load(copy);
    }

    // Uses EXPECT because this helper returns a value; a failed load is recorded and the test goes
    // on with whatever state was read.
    static MainState Load(const std::string& path)
    {
        MainState state;
        state.ProjectPath = path;
        EXPECT_EQ(RunProjectFile(state, "LOAD"), ProjectFileOutcome::Ok);
        return state;
    }

    // Reads indices 1 to NTOPO only; the entries past the last station are checked separately
    // after the save.
    static std::vector<Station> Stations(const LayeredModel& m)
    {
        std::vector<Station> s;
        for (int i = 1; i <= m.NTOPO; ++i)
            s.push_back({m.XTOPO(i), m.ZTOPO(i)});
        return s;
    }

    // Nine significant digits are enough to read back the same float, so the saved positions can
    // be compared with EXPECT_EQ.
    static std::string Text(float v)
    {
        std::ostringstream s;
        s.precision(9);
        s << v;
        return s.str();
    }

    static bool Has(const ProgramOutcome& run, const std::string& line)
    {
        return HasLine(run.transcript, line);
    }

    std::string copy;
    MainState original;
};

TEST_F(TopographySession, RepairedStationsAreSavedSortedAndClosed)
{
    const std::vector<Station> before = Stations(original.project.model);
    ASSERT_GE(before.size(), 4u) << "the example has a station table";
    // Row 1 moves past the last station, row 2 lands on row 3's position.
    std::vector<Station> typed = before;
    // Example: if the last station is at 200, row 1 moves to 210 and sorts after every other
    // station.
    typed[0].x = before.back().x + 10;
    typed[1].x = before[2].x;
    const ProgramOutcome run =
        RunProgram(dir.string(),
                   {"command 40174", "cell 1368 2 1 " + Text(typed[0].x), "cell 1368 2 2 " + Text(typed[1].x),
                    "button 1", "radio 1370", "radio 1371", "button 1", "command 40004", "command 40007"},
                   {copy});
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(Has(run, "dialog 211 shown"));
    EXPECT_TRUE(Has(run, "dialog 218 shown"));
    EXPECT_FALSE(Has(run, "dialog 186 shown")) << "saved: no question at Exit";

    // Sorted, the later of two equal positions gone, each station with its elevation.
    std::vector<std::size_t> order(typed.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal positions in the order they were typed. For example, x values 210,
    // 20, 20, 30 give order 1, 2, 3, 0, and index 2 is dropped as the later of the two 20s.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return typed[a].x < typed[b].x; });
    std::vector<Station> want;
    for (std::size_t k = 0; k < order.size(); ++k)
        if (k == 0 || !NearlyEqual(typed[order[k - 1]].x, typed[order[k]].x))
            want.push_back(typed[order[k]]);

    MainState saved = Load(copy);
    const LayeredModel& m = saved.project.model;
    const std::vector<Station> got = Stations(m);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, want[i].x) << i;
        EXPECT_EQ(got[i].z, want[i].z) << i;
    }
    const int n = m.NTOPO;
    // Past its n stations, the saved table holds an entry at 1e11 with the last elevation, and at
    // n+4 the first elevation again.
    EXPECT_EQ(m.XTOPO(n + 1), 1e11f);
    EXPECT_EQ(m.ZTOPO(n + 1), m.ZTOPO(n));
    EXPECT_EQ(m.ZTOPO(n + 4), m.ZTOPO(1));
    const Spread& spread = saved.project.spread;
    for (int k = 1; k <= spread.shotCount; ++k)
        EXPECT_EQ(spread.CALCFLAG(k), 0) << k;
}

TEST_F(TopographySession, CancelLeavesTheSavedStationsAsTheyWere)
{
    const ProgramOutcome run = RunProgram(
        dir.string(), {"command 40174", "cell 1368 2 1 12345", "button 2", "command 40004", "command 40007"},
        {copy});
    EXPECT_EQ(run.code, 0);
    const LayeredModel& a = original.project.model;
    MainState saved = Load(copy);
    const LayeredModel& b = saved.project.model;
    ASSERT_EQ(a.NTOPO, b.NTOPO);
    // Runs through NTOPO+4, so the entries past the last station and the XEAST and YNORTH columns,
    // which the other test does not check, must also be unchanged.
    for (int i = 1; i <= a.NTOPO + 4; ++i) {
        EXPECT_EQ(a.XTOPO(i), b.XTOPO(i)) << i;
        EXPECT_EQ(a.ZTOPO(i), b.ZTOPO(i)) << i;
        EXPECT_EQ(a.XEAST(i), b.XEAST(i)) << i;
        EXPECT_EQ(a.YNORTH(i), b.YNORTH(i)) << i;
    }
}

} // namespace

// The topography editor driven through its grid dialogs and the order question.
#include "dialogs/topography_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit_dialog_testing.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"
#include "test_paths.h"

namespace {

// One station row: position, elevation, easting and northing.
struct Station {
    float x, z, east, north;
};

// Builds NTOPO stations followed by four closing entries: positions 1e11, 1e11, -1e11, -1e11 and
// elevations of the last station, -1e11, -1e11 and the first station; coordinates not given stay
// blank (1e20), closing slots included.
LayeredModel ModelOf(const std::vector<Station>& stations)
{
    LayeredModel m;
    const int n = static_cast<int>(stations.size());
    m.NTOPO = n;
    m.XTOPO.Allocate(n + 4);
    m.ZTOPO.Allocate(n + 4);
    m.XEAST.Allocate(n + 4);
    m.YNORTH.Allocate(n + 4);
    m.XEAST.Fill(1e20f);
    m.YNORTH.Fill(1e20f);
    for (int i = 1; i <= n; ++i) {
        const Station& s = stations[static_cast<std::size_t>(i) - 1];
        m.XTOPO(i) = s.x;
        m.ZTOPO(i) = s.z;
        m.XEAST(i) = s.east;
        m.YNORTH(i) = s.north;
    }
    m.XTOPO(n + 1) = 1e11f; // closed as a writer of the table would
    m.XTOPO(n + 2) = 1e11f;
    m.XTOPO(n + 3) = -1e11f;
    m.XTOPO(n + 4) = -1e11f;
    // An empty table closes with elevation 0 at both ends.
    m.ZTOPO(n + 1) = n ? stations.back().z : 0;
    m.ZTOPO(n + 2) = -1e11f;
    m.ZTOPO(n + 3) = -1e11f;
    m.ZTOPO(n + 4) = n ? stations.front().z : 0;
    return m;
}

// Only the first NTOPO entries are read, so closing entries never appear as stations.
std::vector<Station> StationsOf(const LayeredModel& m)
{
    std::vector<Station> s;
    for (int i = 1; i <= m.NTOPO; ++i)
        s.push_back({m.XTOPO(i), m.ZTOPO(i), m.XEAST(i), m.YNORTH(i)});
    return s;
}

// Byte for byte, closing entries included.
bool SameTable(const LayeredModel& a, const LayeredModel& b)
{
    auto same = [](const FArray<float>& p, const FArray<float>& q) {
        return p.Extent() == q.Extent() && std::memcmp(p.data(), q.data(), p.size() * sizeof(float)) == 0;
    };
    return a.NTOPO == b.NTOPO && same(a.XTOPO, b.XTOPO) && same(a.ZTOPO, b.ZTOPO) && same(a.XEAST, b.XEAST) &&
           same(a.YNORTH, b.YNORTH);
}

// ASSERT_GE returns from this helper before the closing slots are indexed when the arrays are too
// short.
void ExpectClosed(const LayeredModel& m)
{
    const int n = m.NTOPO;
    ASSERT_GE(m.XTOPO.Extent(), n + 4);
    EXPECT_EQ(m.XTOPO(n + 1), 1e11f);
    EXPECT_EQ(m.XTOPO(n + 2), 1e11f);
    EXPECT_EQ(m.XTOPO(n + 3), -1e11f);
    EXPECT_EQ(m.XTOPO(n + 4), -1e11f);
    EXPECT_EQ(m.ZTOPO(n + 1), n ? m.ZTOPO(n) : 0);
    EXPECT_EQ(m.ZTOPO(n + 2), -1e11f);
    EXPECT_EQ(m.ZTOPO(n + 3), -1e11f);
    EXPECT_EQ(m.ZTOPO(n + 4), n ? m.ZTOPO(1) : 0);
}

// station, easting, northing, elevation per line.
std::vector<Station> CoordinatesFile()
{
    // Four numbers per line are read and reordered into a Station; reading stops at the first
    // token that does not parse, and a missing file gives an empty vector, which the 45-station
    // assertion catches.
    std::ifstream in(std::string(KESTRAIL_TESTDATA) +
                     "/refrapy/field_example_02/field_example_02_coordinates.txt");
    std::vector<Station> s;
    float x, e, n, z;
    while (in >> x >> e >> n >> z)
        s.push_back({x, z, e, n});
    return s;
}

class TopographyEditorTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
    }
    void TearDown() override { KitTestReset(); }

    // Counts how often a dialog was opened since the transcript was last cleared.
    static int Shown(int dialog)
    {
        const std::string line = "dialog " + std::to_string(dialog) + " shown";
        return static_cast<int>(std::count(KitTranscriptLines().begin(), KitTranscriptLines().end(), line));
    }

    int status = 99;
};

TEST_F(TopographyEditorTest, AnUntouchedTableComesBackExactlyWithoutTheQuestion)
{
    // Real coordinates with three decimals, shown with one: an OK without edits keeps them.
    const std::vector<Station> real = CoordinatesFile();
    ASSERT_EQ(real.size(), 45u);
    for (bool coordinates : {false, true}) {
        LayeredModel model = ModelOf(real);
        const LayeredModel before = model;
        KitTranscriptClear();
        KitScriptQueue({"button 1"});
        TopographyEditor(model, coordinates, status);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(SameTable(model, before)) << "coordinates " << coordinates;
        // Without coordinates grid dialog 220 opens, with them 211; the order question (218) must
        // not appear for an untouched table.
        EXPECT_EQ(Shown(coordinates ? 211 : 220), 1);
        EXPECT_EQ(Shown(218), 0);
    }
}

TEST_F(TopographyEditorTest, CancelLeavesBlankCoordinatesAndEverythingElse)
{
    // Row 1 has blank coordinates and row 2 a far-off easting of 5e8, so both kinds of stored
    // coordinate are checked after editing.
    LayeredModel model = ModelOf({{0, 100, 1e20f, 1e20f}, {10, 101, 5e8f, 7632624.5f}, {20, 102, 3, 4}});
    const LayeredModel before = model;
    KitScriptQueue({"cell 1368 2 1 5", "cell 1368 3 2 7", "button 2"});
    TopographyEditor(model, true, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(SameTable(model, before));

    // Cancel of the order question too.
    KitScriptQueue({"cell 1368 2 1 15", "button 1", "button 2"});
    TopographyEditor(model, true, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(SameTable(model, before));

    // Shown as 0 so the rows are complete, the blank and far-off coordinates come back
    // as stored when untouched; a typed one is taken.
    KitScriptQueue({"cell 1368 4 3 9.5", "button 1"});
    TopographyEditor(model, true, status);
    EXPECT_EQ(status, 0);
    const std::vector<Station> s = StationsOf(model);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].east, 1e20f);
    EXPECT_EQ(s[0].north, 1e20f);
    EXPECT_EQ(s[1].east, 5e8f);
    EXPECT_EQ(s[1].north, 7632624.5f);
    EXPECT_EQ(s[2].north, 9.5f);
}

TEST_F(TopographyEditorTest, AnIncompleteRowIsRefusedUntilFilled)
{
    LayeredModel model = ModelOf({{0, 100, 1, 1}, {10, 101, 2, 2}});
    // Row 4 holds a position only; row 3 is empty.
    KitScriptQueue({"cell 1368 2 4 30", "button 1", "cell 1368 2 3 20", "cell 1368 3 3 102", "button 1",
                    "cell 1368 3 4 103", "button 1"});
    TopographyEditor(model, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>(2, "Not all cells contain valid values"));
    const std::vector<Station> s = StationsOf(model);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[2].x, 20);
    EXPECT_EQ(s[3].z, 103);
    EXPECT_EQ(s[3].east, 1e20f) << "a new position has no coordinates";
    EXPECT_EQ(s[1].east, 2) << "an old position keeps its coordinates";
    ExpectClosed(model);
}

struct RepairCase {
    const char* name;
    std::vector<float> x;
    std::vector<float> wantX;
    std::vector<float> wantZ; // of the first station at each position
    std::vector<std::string> repairs;
};

TEST_F(TopographyEditorTest, RepairsSortAndRemoveDuplicatesCarryingTheirValues)
{
    // Duplicates keep the first station at each position: 10 keeps elevation 2 and 30 keeps 5.
    // Sorting carries values: 30, 10, 20 become 10, 20, 30 with elevations 2, 3, 1.
    const RepairCase cases[] = {
        {"duplicates", {0, 10, 10, 20, 30, 30, 40}, {0, 10, 20, 30, 40}, {1, 2, 4, 5, 7}, {"radio 1371"}},
        {"out of order", {30, 10, 20}, {10, 20, 30}, {2, 3, 1}, {"radio 1370"}},
        {"both, kept in typed order",
         {20, 10, 20.00001f, 10},
         {10, 20},
         {2, 1},
         {"radio 1370", "radio 1371"}},
    };
    for (const RepairCase& c : cases) {
        // The table is typed into an empty model, elevation k and east 100 k at row k.
        LayeredModel model = ModelOf({});
        std::vector<std::string> script;
        for (std::size_t k = 0; k < c.x.size(); ++k) {
            const std::string row = std::to_string(k + 1);
            std::ostringstream x;
            // The stream prints six significant digits, so 20.00001f is typed into the grid as 20
            // and duplicates the first row.
            x << c.x[k];
            script.push_back("cell 1368 2 " + row + " " + x.str());
            script.push_back("cell 1368 3 " + row + " " + std::to_string(100 * (k + 1)));
            script.push_back("cell 1368 4 " + row + " 0");
            script.push_back("cell 1368 5 " + row + " " + std::to_string(k + 1));
        }
        // The first OK finds the table unsorted or duplicated and opens the order question; the
        // repair choices are clicked there before its OK.
        script.push_back("button 1");
        script.insert(script.end(), c.repairs.begin(), c.repairs.end());
        script.push_back("button 1");
        KitScriptQueue(script);
        TopographyEditor(model, true, status);
        EXPECT_EQ(status, 0) << c.name;
        const std::vector<Station> s = StationsOf(model);
        ASSERT_EQ(s.size(), c.wantX.size()) << c.name;
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].x, c.wantX[i]) << c.name << " " << i;
            EXPECT_EQ(s[i].z, c.wantZ[i]) << c.name << " " << i;
            // Each row's easting was typed as 100 times its row number, so it must travel with the
            // station's elevation.
            EXPECT_EQ(s[i].east, 100 * c.wantZ[i]) << c.name << " " << i;
        }
        ExpectClosed(model);
    }
}

TEST_F(TopographyEditorTest, ContinueEditingKeepsTheGridAndIsPreselectedLater)
{
    LayeredModel model = ModelOf({{0, 100, 1, 1}, {10, 101, 2, 2}, {20, 102, 3, 3}});
    const LayeredModel before = model;
    // Out of order; continue editing; the grid is as left (the typed 25 stays), and mended.
    KitScriptQueue({"cell 1368 2 1 25", "button 1", "radio 1369", "button 1", "cell 1368 2 1 5", "button 1"});
    TopographyEditor(model, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Shown(218), 1);
    EXPECT_EQ(StationsOf(model)[0].x, 5);
    EXPECT_EQ(StationsOf(model)[0].east, 1e20f) << "5 is a new position";
    EXPECT_EQ(StationsOf(model)[1].east, 2);

    // In a later call the question opens on Continue Editing: OK goes back to the grid.
    model = before;
    KitTranscriptClear();
    // Row 3's 10 duplicates row 2; the question opens on Continue Editing, its OK returns to the
    // grid, and button 2 there cancels the whole edit.
    KitScriptQueue({"cell 1368 2 3 10", "button 1", "button 1", "button 2"});
    TopographyEditor(model, false, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(Shown(218), 1);
    EXPECT_TRUE(SameTable(model, before));

    // Choosing the repair forgets the preselection again.
    KitScriptQueue({"cell 1368 2 3 10", "button 1", "radio 1371", "button 1"});
    TopographyEditor(model, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(model.NTOPO, 2);
    KitScriptQueue({"cell 1368 2 1 30", "button 1", "button 1"});
    TopographyEditor(model, false, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(model.NTOPO, 2);
    EXPECT_EQ(model.XTOPO(1), 10);
    EXPECT_EQ(model.XTOPO(2), 30);
}

TEST_F(TopographyEditorTest, LongTablesKeepEveryStationAndEmptiedTablesClose)
{
    std::vector<Station> many;
    // 6000 stations at 0 to 2999.5, with elevations rising by 0.001 and coordinates blank.
    for (int i = 0; i < 6000; ++i)
        many.push_back({0.5f * static_cast<float>(i), 100 + 0.001f * static_cast<float>(i), 1e20f, 1e20f});
    LayeredModel model = ModelOf(many);
    // A station added after the last one, beyond the grid's usual 5000 rows.
    KitScriptQueue({"cell 1368 2 6001 3000.25", "cell 1368 3 6001 7", "button 1"});
    TopographyEditor(model, false, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(model.NTOPO, 6001);
    EXPECT_EQ(model.XTOPO(6000), many.back().x);
    EXPECT_EQ(model.ZTOPO(6000), many.back().z);
    EXPECT_EQ(model.XTOPO(6001), 3000.25f);
    ExpectClosed(model);

    LayeredModel empty = ModelOf({{10, 100, 1, 1}});
    // Emptying both cells of the only station leaves an empty table, which is still closed with
    // elevations 0.
    KitScriptQueue({"cell 1368 2 1 \"\"", "cell 1368 3 1 \"\"", "button 1"});
    TopographyEditor(empty, false, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(empty.NTOPO, 0);
    ExpectClosed(empty);
}

} // namespace

// Topography import: rows and columns read, the merge into the station table, the
// vertices moved with the surface, the failures that keep the old table, the real files.
#include "exchange/topography_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "exchange/borehole_file_io.h"
#include "exchange_test_fixture.h"
#include "ordinary_user.h"
#include "test_paths.h"

namespace {

std::vector<float> Values(const FArray<float>& a, int n)
{
    std::vector<float> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(a(i));
    return out;
}

ImportColumns Columns(int x, int z, int e = 0, int n = 0)
{
    ImportColumns c;
    c.xTopoColumn = x;
    c.zTopoColumn = z;
    c.eTopoColumn = e;
    c.nTopoColumn = n;
    return c;
}

class Topography : public ExchangeFileTest {
  protected:
    std::string Write(const std::string& text) { return WriteFile("topo.TXT", text); }
    // Imports text into model by the given choices, without the dialogs.
    int Import(LayeredModel& model, const std::string& text, const ImportColumns& c, bool replace = true,
               int start = 0, int stop = 0)
    {
        std::vector<StationPoint> points;
        // A failed read returns -2 before StoreTopography runs, so the model keeps its old table
        // and the status differs from the store's own -1 for an empty result.
        if (ReadTopographyPoints(Write(text), c, start, stop, points) != 0)
            return -2;
        return StoreTopography(model, replace, c, points);
    }
};

} // namespace

TEST_F(Topography, ReadsRowsAndColumnsIntoASortedTable)
{
    // Each case is the file text, the chosen columns, the start and stop rows, and the station
    // table expected after a replacing import. Rows are sorted by x, and the first row at a
    // position wins: in the third case 5 9 and 5.000001 7 fall on the station 5 1. Columns may
    // come in any order: in the last case column 3 is x and column 1 is z, which gives (7, 9).
    struct Case {
        const char* text;
        ImportColumns columns;
        int start, stop;
        std::vector<float> x;
        std::vector<float> z;
    } cases[] = {
        {"x z\nstation elevation\n10 1\n0 2\n", Columns(1, 2), 0, 0, {0, 10}, {2, 1}},
        {"1 1\n2 2\nend\n3 3\n", Columns(1, 2), 0, 0, {1, 2}, {1, 2}},
        {"5 1\n5 9\n3 2\n5.000001 7\n", Columns(1, 2), 0, 0, {3, 5}, {2, 1}},
        {"1,1\n2\t2\n3 , 3\n", Columns(1, 2), 0, 0, {1, 2, 3}, {1, 2, 3}},
        {"1 1 x\n2 2\n3 3 y\n", Columns(1, 2, 0, 3), 0, 0, {}, {}},
        {"1 1\n2 1e20\n3 3\n", Columns(1, 2), 0, 0, {1, 3}, {1, 3}},
        {"1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n7 7\n8 8\n", Columns(1, 2), 5, 7, {5, 6, 7}, {5, 6, 7}},
        {"1 1\n\n3 3\n4 4\n", Columns(1, 2), 0, -3, {1, 3, 4}, {1, 3, 4}},
        {"9 100 7\n", Columns(3, 1), 0, 0, {7}, {9}},
    };
    for (const Case& c : cases) {
        LayeredModel model;
        const int status = Import(model, c.text, c.columns, true, c.start, c.stop);
        // The fifth case drops every row, because column 3 holds text or is absent, yet the read
        // still succeeds. The empty table then comes back from StoreTopography as -1.
        EXPECT_EQ(status, c.x.empty() ? -1 : 0) << c.text;
        EXPECT_EQ(Values(model.XTOPO, model.NTOPO), c.x) << c.text;
        EXPECT_EQ(Values(model.ZTOPO, model.NTOPO), c.z) << c.text;
        // Past the last station the table holds guard entries. For two stations, XTOPO(3) is 1e11,
        // ZTOPO(3) repeats ZTOPO(2), and ZTOPO(6) repeats ZTOPO(1).
        if (model.NTOPO >= 1) {
            EXPECT_EQ(model.XTOPO(model.NTOPO + 1), 1e11f);
            EXPECT_EQ(model.ZTOPO(model.NTOPO + 1), model.ZTOPO(model.NTOPO)) << "guards";
            EXPECT_EQ(model.ZTOPO(model.NTOPO + 4), model.ZTOPO(1));
        }
    }
}

TEST_F(Topography, MapCoordinatesAndAppending)
{
    LayeredModel model;
    // Reading all four columns fills XEAST and YNORTH and turns the map-coordinate flag on.
    ASSERT_EQ(Import(model, "0 100 5000 9000\n10 110 5010 9010\n", Columns(1, 2, 3, 4)), 0);
    EXPECT_TRUE(model.mapCoordinates);
    EXPECT_EQ(Values(model.XEAST, 2), (std::vector<float>{5000, 5010}));
    EXPECT_EQ(Values(model.YNORTH, 2), (std::vector<float>{9000, 9010}));

    // Appending between and on stations: the old station stands; a point without map
    // coordinates has none, and the stations that had them keep them and the flag.
    ASSERT_EQ(Import(model, "5 105\n10 999\n", Columns(1, 2), false), 0);
    EXPECT_EQ(Values(model.XTOPO, model.NTOPO), (std::vector<float>{0, 5, 10}));
    EXPECT_EQ(Values(model.ZTOPO, model.NTOPO), (std::vector<float>{100, 105, 110}));
    EXPECT_EQ(model.XEAST(2), 1e20f);
    EXPECT_EQ(model.XEAST(3), 5010);
    EXPECT_TRUE(model.mapCoordinates);

    // A replacing import with an easting column but no northing column clears the flag and blanks
    // YNORTH with 1e20.
    ASSERT_EQ(Import(model, "0 1 7\n", Columns(1, 2, 3, 0)), 0);
    EXPECT_FALSE(model.mapCoordinates) << "no northing column";
    EXPECT_EQ(model.YNORTH(1), 1e20f);
}

TEST_F(Topography, VerticesMoveWithTheSurface)
{
    LayeredModel model;
    // One body whose outline ends at vertex 4, so all four vertices are moved by the imports.
    model.NBOD = 1;
    model.IV2 = FArray<std::int32_t>(1);
    model.IV2(1) = 4;
    model.XVRT = FArray<float>(4);
    model.ZVRT = FArray<float>(4);
    const float xs[] = {-10, 5, 10, 30};
    for (int j = 1; j <= 4; ++j)
        model.XVRT(j) = xs[j - 1], model.ZVRT(j) = 0;
    // No stations before: every vertex is raised by the new surface.
    ASSERT_EQ(Import(model, "0 100\n20 120\n", Columns(1, 2)), 0);
    // Traced: x = -10 lies before the first station and takes 100. x = 5 interpolates to 105. x =
    // 30 lies past the last station and takes 120.
    EXPECT_EQ(Values(model.ZVRT, 4), (std::vector<float>{100, 105, 110, 120}));
    // Then by the change at their position; beyond the ends by the change of the end values.
    ASSERT_EQ(Import(model, "0 90\n10 110\n", Columns(1, 2)), 0);
    // Old surface 100..120 over 0..20, new 90..110 over 0..10. At -10 the start falls by 10,
    // giving 90. At 5 the surface goes from 105 to 100. At 10 it stays 110. At 30 the end value
    // goes from 120 to 110, giving 110.
    EXPECT_EQ(Values(model.ZVRT, 4), (std::vector<float>{90, 100, 110, 110}));
}

TEST_F(Topography, CancelsEmptyFilesAndFailuresKeepTheOldTable)
{
    LayeredModel model;
    ASSERT_EQ(Import(model, "0 1\n10 2\n", Columns(1, 2)), 0);
    const std::vector<float> kept = Values(model.XTOPO, model.NTOPO);
    ImportColumns columns = Columns(1, 2);

    struct Case {
        const char* file; // "cancel", a file's text, or "missing"
        std::vector<std::string> script;
        int status;
        const char* message;
    } cases[] = {
        {"cancel", {}, 7, nullptr},
        {"missing", {}, 7, "FILE NOT FOUND: "},
        {"", {}, -1, "FILE HAS NO LENGTH:"},
        {"5 5\n", {"button 2"}, -1, nullptr},
        {"text only\n", {"button 1"}, -1, "No topography values found"},
    };
    for (const Case& c : cases) {
        KitTestReset();
        const std::string name = c.file;
        // The file prompt receives either the answer cancel, a path to no file, or the path of the
        // text just written.
        KitQueueAnswer("file", name == "cancel" ? "cancel" : name == "missing" ? PathOf("none.TXT") : Write(c.file));
        KitScriptQueue(c.script);
        int status = 7;
        ImportTopography(model, true, status, columns);
        EXPECT_EQ(status, c.status) << c.file;
        if (c.message) {
            ASSERT_EQ(Messages().size(), 1u) << c.file;
            EXPECT_EQ(Messages()[0].rfind(c.message, 0), 0u) << Messages()[0];
        } else {
            EXPECT_TRUE(Messages().empty()) << c.file;
        }
        EXPECT_EQ(Values(model.XTOPO, model.NTOPO), kept) << c.file;
    }

    // OK with new columns and rows: the choices are kept for the next import.
    KitQueueAnswer("file", Write("a 5 50\nb 6 60\n"));
    // These scripted dialog entries lead to x column 2, z column 3 and start row 2, as checked
    // below.
    KitScriptQueue({"field 1240 2", "field 1239 3", "check 1046 1", "field 1047 2", "button 1"});
    int status = 7;
    // Replace is false here, so the accepted rows are merged into the existing 0 and 10. The
    // columns chosen in the dialog are written back through the columns argument.
    ImportTopography(model, false, status, columns);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(columns.xTopoColumn, 2);
    EXPECT_EQ(columns.zTopoColumn, 3);
    // The start and stop rows are kept in ExchangeState rather than in the columns.
    EXPECT_EQ(ExchangeState().topographyStartRow, 2);
    EXPECT_EQ(ExchangeState().topographyStopRow, 0);
    EXPECT_EQ(Values(model.XTOPO, model.NTOPO), (std::vector<float>{0, 6, 10})) << "row 1 not read";
}

TEST_F(Topography, RealStationAndCoordinateFiles)
{
    const std::string folder = TestDataPath("refrapy/field_example_02/");
    LayeredModel model;
    std::vector<StationPoint> points;
    ASSERT_EQ(ReadTopographyPoints(folder + "field_example_02_topography.txt", Columns(1, 2), 0, 0, points), 0);
    ASSERT_EQ(StoreTopography(model, true, Columns(1, 2), points), 0);
    EXPECT_EQ(model.NTOPO, 45);
    EXPECT_EQ(model.XTOPO(1), 0);
    EXPECT_EQ(model.XTOPO(45), 220);
    EXPECT_FLOAT_EQ(model.ZTOPO(1), 606.457f);
    EXPECT_FALSE(model.mapCoordinates);

    // x from column 1, z from column 4, easting from column 2, northing from column 3.
    const ImportColumns c = Columns(1, 4, 2, 3);
    ASSERT_EQ(ReadTopographyPoints(folder + "field_example_02_coordinates.txt", c, 0, 0, points), 0);
    ASSERT_EQ(StoreTopography(model, true, c, points), 0);
    EXPECT_EQ(model.NTOPO, 45) << "the last line has no line feed";
    EXPECT_TRUE(model.mapCoordinates);
    // Map coordinates are single precision: the northing keeps half a metre.
    EXPECT_EQ(model.XEAST(1), 566245.875f);
    // Floats between 2^22 and 2^23 are spaced 0.5 apart, so a northing near 7.6 million keeps only
    // halves.
    EXPECT_EQ(model.YNORTH(1), 7632624.5f);
    EXPECT_FLOAT_EQ(model.ZTOPO(45), 600.243f);
}

TEST_F(Topography, WriteProtectedFilesAreRead)
{
    const OrdinaryUser user(dir);
    // The test is skipped when user.Ready() reports false, with Why() as the reason.
    if (!user.Ready())
        GTEST_SKIP() << user.Why() << ", so the open mode cannot show";
    const std::string topo = Write("0 1\n10 2\n");
    const std::string wells = WriteFile("wells.TXT", "10 1 1\n");
    for (const std::string& path : {topo, wells})
        std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    ImportColumns columns = Columns(1, 2);
    KitQueueAnswer("file", topo);
    KitScriptQueue({"button 1"});
    LayeredModel model;
    int status = 7;
    ImportTopography(model, true, status, columns);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(model.NTOPO, 2);
    Spread spread;
    KitQueueAnswer("file", wells);
    KitScriptQueue({"button 1"});
    EXPECT_TRUE(BoreholeFileIO("Read", spread));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Topography, PositionListsOfPickFiles)
{
    struct Case {
        const char* file;
        int stations;
        // A zero in firstZ, lastX or lastZ means that value is not checked. firstX is always
        // checked, so -4.5, -20 and 0 are compared.
        float firstX, firstZ, lastX, lastZ;
    } cases[] = {
        {"pygimli/example.sgt", 81, 0, 40.9f, 199.36f, 32.1f},
        {"pygimli/example_topo.sgt", 56, 0, 62.3f, 0, 0},
        {"pygimli/jmulda-a0.sgt", 68, -4.5f, 542.21f, 0, 0},
        {"pygimli/koenigsee.sgt", 63, -4.5f, 0.9f, 0, 0},
        {"refrapy/field_example_01/field_example_01.sgt", 29, -20, 0, 112, 0},
        {"refrapy/field_example_02/field_example_02.sgt", 57, -2.5f, 606.7f, 235, 594.79f},
    };
    for (const Case& c : cases) {
        std::vector<StationPoint> points;
        ASSERT_EQ(ReadTopographyPoints(TestDataPath(c.file), Columns(1, 2), 0, 0, points), 0) << c.file;
        LayeredModel model;
        ASSERT_EQ(StoreTopography(model, true, Columns(1, 2), points), 0) << c.file;
        EXPECT_EQ(model.NTOPO, c.stations) << c.file;
        EXPECT_FLOAT_EQ(model.XTOPO(1), c.firstX) << c.file;
        if (c.firstZ != 0) {
            EXPECT_FLOAT_EQ(model.ZTOPO(1), c.firstZ) << c.file;
        }
        if (c.lastX != 0) {
            EXPECT_FLOAT_EQ(model.XTOPO(model.NTOPO), c.lastX) << c.file;
        }
        if (c.lastZ != 0) {
            EXPECT_FLOAT_EQ(model.ZTOPO(model.NTOPO), c.lastZ) << c.file;
        }
    }
}

// An elevation or position no float holds is refused with its row, not stored as
// infinity; the import counts such rows and names the first.
TEST_F(Topography, RowsWithNumbersBeyondFloatAreRefusedAndCounted)
{
    LayeredModel model;
    // Row numbers count the header line, so "10 -1e39" is row 3. 1e300 also exceeds a float,
    // giving two refused rows, and only 0 and 30 are stored.
    EXPECT_EQ(Import(model, "X Z\n0 100\n10 -1e39\n1e300 5\n30 110\n", Columns(1, 2)), 0);
    EXPECT_EQ(Values(model.XTOPO, model.NTOPO), (std::vector<float>{0, 30}));
    EXPECT_EQ(Values(model.ZTOPO, model.NTOPO), (std::vector<float>{100, 110}));
    const std::string refused =
        " were refused: a value is NaN, infinite or beyond +/-3.4E38, which cannot be stored.";
    EXPECT_EQ(Messages(), std::vector<std::string>{"2 rows of " + PathOf("topo.TXT") + refused +
                                                   "\\nThe first is row 3:\\n10 -1e39"});

    KitTestReset();
    LayeredModel kept;
    ASSERT_EQ(Import(kept, "0 1\n10 2\n", Columns(1, 2)), 0);
    // When every row is refused the read fails, so Import returns -2 and the two stations already
    // stored remain.
    EXPECT_EQ(Import(kept, "0 1e39\n", Columns(1, 2)), -2);
    EXPECT_EQ(kept.NTOPO, 2);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"No topography values found\\n1 row of " + PathOf("topo.TXT") +
                                       " was refused: a value is NaN, infinite or beyond +/-3.4E38, "
                                       "which cannot be stored.\\nThe first is row 1:\\n0 1e39"});
}

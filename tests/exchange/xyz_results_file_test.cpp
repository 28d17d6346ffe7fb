/*
 * These tests cover the results file of a layered model. WriteXyzResultsFile writes a title line
 * and then one line per boundary point: the station, the background and body velocities, and the
 * surface and boundary elevations. ReadXyzResultsFile reads such lines back into a GrmSectionGrid
 * by counting the numbers on each line. XyzResultsFileIO reads through the file prompt and reports
 * the layer count. Model builds a model whose every value can be predicted from its position.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/xyz_results_file_io.h"
#include "kit/kit_testing.h"
#include "exchange_test_fixture.h"

namespace {

// A model of `bodies` bodies over `points` boundary points at x = 10, 20, ...; body k's
// boundary i lies at -(10k + i), its velocity is 1000(k + 1); the surface is 100 + x/10.
LayeredModel Model(int bodies, int points)
{
    LayeredModel m;
    m.NBOD = bodies;
    m.VBKG = 500;
    m.NTOPO = 2;
    m.XTOPO.Allocate(6);
    m.ZTOPO.Allocate(6);
    m.XTOPO(1) = 0;
    m.XTOPO(2) = 1000;
    m.ZTOPO(1) = 100;
    m.ZTOPO(2) = 200;
    // Without bodies the model has only the two-station surface and no vertex arrays.
    if (bodies == 0)
        return m;
    // Each body has points + 4 vertices. The writer's lines stop at `points`, as three lines for
    // three points show.
    const int perBody = points + 4;
    m.VBOD.Allocate(bodies);
    m.IV1.Allocate(bodies);
    m.IV2.Allocate(bodies);
    m.XVRT.Allocate(bodies * perBody);
    m.ZVRT.Allocate(bodies * perBody);
    for (int k = 1; k <= bodies; ++k) {
        m.VBOD(k) = 1000.0f * static_cast<float>(k + 1);
        m.IV1(k) = (k - 1) * perBody + 1;
        m.IV2(k) = k * perBody;
        for (int i = 0; i < perBody; ++i) {
            m.XVRT(m.IV1(k) + i) = 10.0f * static_cast<float>(i + 1);
            // The first vertex uses i = 0, so body 1 starts at -10 and body 2 at -20.
            m.ZVRT(m.IV1(k) + i) = -static_cast<float>(10 * k + i);
        }
    }
    return m;
}

std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class XyzResultsFile : public ExchangeFileTest {};

TEST_F(XyzResultsFile, WritesTitlesAtTheirColumnsAndARecordPerLine)
{
    const std::string path = PathOf("r.XYZ");
    ASSERT_EQ(WriteXyzResultsFile(path, "LINE7   ", Model(2, 3)), 0);
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 4u);
    // t = 5: STATION at 14, VELOC n at 23 + 10n, ELEV n at 53 + 10n.
    EXPECT_EQ(lines[0], "LINE: LINE7  STATION  VELOC 0   VELOC 1   VELOC 2    ELEV 0    ELEV 1    ELEV 2");
    // x = 10: the background is 500, bodies 1 and 2 are 2000 and 3000, the surface is 100 + 10/10
    // = 101, and the boundaries are -10 and -20.
    EXPECT_EQ(lines[1], "        10.0       500.0   2000.00   3000.00    101.00    -10.00    -20.00");
    EXPECT_EQ(lines[3], "        30.0       500.0   2000.00   3000.00    103.00    -12.00    -22.00");
}

// Read back, also for a model of six bodies, whose record runs past 80 columns on its one
// line.
TEST_F(XyzResultsFile, ReadsAWrittenModelBackIntoTheGrid)
{
    for (int bodies : {2, 6}) {
        const std::string path = PathOf("r.XYZ");
        ASSERT_EQ(WriteXyzResultsFile(path, "P", Model(bodies, 3)), 0);
        GrmSectionGrid grid;
        ASSERT_EQ(ReadXyzResultsFile(path, grid), 0);
        ASSERT_EQ(grid.NXGRM, 3) << bodies;
        // The grid's layers are the surface layer plus one per body. ZGRM(r, 1) is the surface at
        // x = 10r, which is 100 + r.
        ASSERT_EQ(grid.NLGRM, bodies + 1);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_FLOAT_EQ(grid.XGRM(r), 10.0f * static_cast<float>(r));
            EXPECT_FLOAT_EQ(grid.VGRM(r, 1), 500);
            EXPECT_NEAR(grid.ZGRM(r, 1), 100 + r, 0.01);
            for (int k = 1; k <= bodies; ++k) {
                EXPECT_FLOAT_EQ(grid.VGRM(r, k + 1), 1000.0f * static_cast<float>(k + 1));
                EXPECT_FLOAT_EQ(grid.ZGRM(r, k + 1), -static_cast<float>(10 * k + r - 1));
            }
        }
    }
}

TEST_F(XyzResultsFile, CountsNumbersPerLineAndBlanksWhatAShortLineLacks)
{
    GrmSectionGrid grid;
    ASSERT_EQ(ReadXyzResultsFile(WriteFile("a.XYZ", "LINE: X STATION\n"
                                                    "1 2 3 4 5 6 7\n"
                                                    "\n"
                                                    "8,9\t10 11 x 12\n"),
                                 grid),
              0);
    EXPECT_EQ(grid.NXGRM, 2);
    // The seven numbers are a station, three velocities and three elevations, so there are three
    // layers. Reading stops at the x, so the second line holds 8, 9, 10, 11, and its elevations
    // are blank 1e20. The title line and the empty line add no rows.
    EXPECT_EQ(grid.NLGRM, 3);
    EXPECT_FLOAT_EQ(grid.ZGRM(1, 3), 7);
    EXPECT_FLOAT_EQ(grid.XGRM(2), 8);
    EXPECT_FLOAT_EQ(grid.VGRM(2, 3), 11);
    EXPECT_FLOAT_EQ(grid.ZGRM(2, 1), 1e20f);
    EXPECT_FLOAT_EQ(grid.ZGRM(2, 3), 1e20f);

    // A file with no number lines still reads with status 0 and empties the grid.
    ASSERT_EQ(ReadXyzResultsFile(WriteFile("b.XYZ", "LINE: X\nno numbers here\n"), grid), 0);
    EXPECT_EQ(grid.NXGRM, 0);
    EXPECT_EQ(grid.NLGRM, 0);
}

TEST_F(XyzResultsFile, FailuresKeepTheOldFileAndTheOldGrid)
{
    GrmSectionGrid grid;
    ASSERT_EQ(ReadXyzResultsFile(WriteFile("a.XYZ", "1 2 3\n"), grid), 0);
    // A missing file returns -1 and leaves the grid from the previous read.
    EXPECT_EQ(ReadXyzResultsFile(PathOf("none.XYZ"), grid), -1);
    EXPECT_EQ(grid.NXGRM, 1);
    EXPECT_FLOAT_EQ(grid.XGRM(1), 1);

    // A model without bodies has no boundary points: nothing is written.
    const std::string old = WriteFile("old.XYZ", "old\n");
    EXPECT_EQ(WriteXyzResultsFile(old, "P", Model(0, 0)), -1);
    EXPECT_EQ(Lines(old), std::vector<std::string>{"old"});
    EXPECT_EQ(WriteXyzResultsFile(PathOf("no/such/folder/r.XYZ"), "P", Model(1, 2)), -1);
    const std::vector<std::string> shown = Messages();
    // One message per failure, in order, with the reason after a semicolon or a literal \n.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "FILE NOT FOUND: " + PathOf("none.XYZ"));
    EXPECT_EQ(shown[1], "NO MODEL TO WRITE.;" + old);
    EXPECT_EQ(shown[2],
              "CANNOT OPEN FILE.;" + PathOf("no/such/folder/r.XYZ") + "\\nNo such file or directory");
}

TEST_F(XyzResultsFile, ReadModeSetsTheLayerCount)
{
    GrmSectionGrid grid;
    int layers = 0;
    KitQueueAnswer("file", WriteFile("a.XYZ", "1 2 3 4 5 6 7\n"));
    XyzResultsFileIO("P", LayeredModel{}, grid, "Read", layers);
    // Seven numbers on the line give three layers, which are reported through layers.
    EXPECT_EQ(layers, 3);
    EXPECT_EQ(grid.NXGRM, 1);
}

} // namespace

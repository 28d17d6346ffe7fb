/*
 * These tests cover the XYZ export. WriteXYZResultsFile writes one title line and then one line of
 * 13-character fields per station. Its columns come either from a CompositeSection of GRM results
 * or from the body boundaries of a LayeredModel, each with the surface elevation. WriteXYZResults
 * adds the tie-point question, via an XyzTiePointAsk callback, and the file prompt, and records
 * the tie in the Spread. The helpers build sections, surfaces and models whose numbers make every
 * column predictable. Values splits a written line back into numbers so the tests can compare
 * them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/xyz_export.h"
#include "kit/kit_testing.h"
#include "exchange_test_fixture.h"
#include "ordinary_user.h"

namespace {

// nl refractors under np stations at x = 150, 160, ...; velocities 500 (k = 1) and
// 1000k; refractor k lies 5k + j deep; time-depth 2k + j.
CompositeSection Section(int nl, int np)
{
    CompositeSection s;
    s.DDNL = nl;
    s.DDNP = np;
    s.DDPOS.Allocate(np);
    s.DDDPTH.Allocate(np, nl);
    s.DDTD.Allocate(np, nl);
    // There is one more velocity than refractors, because layer 1 above the first refractor has
    // its own velocity.
    s.DDVEL.Allocate(np, nl + 1);
    for (int j = 1; j <= np; ++j) {
        s.DDPOS(j) = 140.0f + 10.0f * static_cast<float>(j);
        for (int k = 1; k <= nl + 1; ++k)
            s.DDVEL(j, k) = k == 1 ? 500.0f : 1000.0f * static_cast<float>(k);
        for (int k = 1; k <= nl; ++k) {
            s.DDDPTH(j, k) = static_cast<float>(5 * k + j);
            s.DDTD(j, k) = static_cast<float>(2 * k + j);
        }
    }
    return s;
}

// The surface rises from 100 at x = 0 to 200 at x = 1000; the stations' map
// coordinates, when wanted, run from (5000, 7000) to (6000, 9000).
LayeredModel Surface(bool mapCoordinates = false)
{
    LayeredModel m;
    m.NTOPO = 2;
    // Only the two stations are allocated, with no room beyond NTOPO.
    for (FArray<float>* a : {&m.XTOPO, &m.ZTOPO, &m.XEAST, &m.YNORTH})
        a->Allocate(2);
    m.XTOPO(1) = 0;
    m.XTOPO(2) = 1000;
    m.ZTOPO(1) = 100;
    m.ZTOPO(2) = 200;
    m.mapCoordinates = mapCoordinates;
    m.XEAST(1) = 5000;
    m.XEAST(2) = 6000;
    m.YNORTH(1) = 7000;
    m.YNORTH(2) = 9000;
    return m;
}

// Two bodies of 3 boundary points (outline 7) at x = 10, 20, 30, boundary k at -(10k + j).
LayeredModel TwoBodies()
{
    LayeredModel m;
    m.NBOD = 2;
    m.VBKG = 400;
    m.VBOD.Allocate(2);
    m.IV1.Allocate(2);
    m.IV2.Allocate(2);
    m.XVRT.Allocate(14);
    m.ZVRT.Allocate(14);
    for (int k = 1; k <= 2; ++k) {
        m.VBOD(k) = 1500.0f * static_cast<float>(k);
        // Body k's outline runs from vertex 7(k-1)+1 to 7k, so the two bodies fill the 14
        // allocated vertices without overlap.
        m.IV1(k) = (k - 1) * 7 + 1;
        m.IV2(k) = k * 7;
        for (int j = 1; j <= 7; ++j) {
            m.XVRT(m.IV1(k) + j - 1) = 10.0f * static_cast<float>(j);
            m.ZVRT(m.IV1(k) + j - 1) = -static_cast<float>(10 * k + j);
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

// The 13-column values of a point line; a field of asterisks reads as 1e30.
std::vector<double> Values(const std::string& line)
{
    std::vector<double> values;
    for (std::size_t at = 0; at < line.size(); at += 13) {
        // Each field is 12 characters followed by one separator, so a line of n fields is 13n - 1
        // long.
        const std::string field = line.substr(at, 12);
        values.push_back(field.find('*') != std::string::npos ? 1e30 : std::stod(field));
    }
    return values;
}

class XyzExport : public ExchangeFileTest {
  protected:
    Spread Tied() const
    {
        Spread s;
        // The tie puts profile distance 100 at easting 1000, northing 2000, with azimuth 90. A tie
        // answered differently clears saved, while an unchanged tie keeps it true.
        s.projectName = "LINE7   ";
        s.tieDistance = 100;
        s.easting1 = 1000;
        s.northing1 = 2000;
        s.azimuth = 90;
        s.saved = true;
        return s;
    }
};

} // namespace

TEST_F(XyzExport, GrmResultsGiveEveryChosenColumnInTheHeadersOrder)
{
    CompositeSection section = Section(2, 3);
    section.DDDPTH(2, 2) = 1e20f;
    const std::string path = PathOf("r.XYZ");
    ASSERT_EQ(WriteXYZResultsFile(path, Tied(), section, Surface(), XYZExportOptions{}), 0);
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 4u);
    // The column order is easting, northing, station, nl + 1 velocities, nl depths, nl + 1
    // elevations, and nl time-depths: 2 + 1 + 3 + 2 + 3 + 2 = 13 columns.
    EXPECT_EQ(lines[0], "LINE: LINE7 EAST   NORTH      STATION      VELOC 1      VELOC 2      VELOC 3      "
                        "DEPTH 1      DEPTH 2       ELEV 1       ELEV 2       ELEV 3      TIMEDEPTH 1   "
                        "TIMEDEPTH 2");
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const std::vector<double> v = Values(lines[j]);
        ASSERT_EQ(v.size(), 13u);
        const double x = 140 + 10 * j;
        // The surface gains 100 over 1000, so at x = 150 the elevation is 115.
        const double t = 100 + x / 10;
        // Tied at 100 with the profile due east: 50 east of the tie at x = 150.
        EXPECT_NEAR(v[0], 1000 + (x - 100), 0.051);
        EXPECT_NEAR(v[1], 2000, 0.051);
        EXPECT_DOUBLE_EQ(v[2], x);
        EXPECT_DOUBLE_EQ(v[3], 500);
        EXPECT_DOUBLE_EQ(v[5], 3000);
        EXPECT_DOUBLE_EQ(v[6], 5 + j);
        // ELEV 1 is the surface, and each lower elevation is the surface minus that refractor's
        // depth. For j = 1 that gives 115 - 6 = 109 and 115 - 11 = 104.
        EXPECT_NEAR(v[8], t, 0.051);
        EXPECT_NEAR(v[9], t - (5 + j), 0.051);
        // TIMEDEPTH 2 is DDTD(j, 2) = 2·2 + j.
        EXPECT_DOUBLE_EQ(v[12], 4 + j);
        if (j == 2) {
            // A blank depth: asterisks, and the refractor takes the elevation above.
            EXPECT_EQ(v[7], 1e30);
            EXPECT_EQ(v[10], v[9]);
        } else {
            EXPECT_NEAR(v[10], t - (10 + j), 0.051);
        }
    }
}

TEST_F(XyzExport, ModelResultsTakeTheBoundaryPointsAndNoTimeDepths)
{
    XYZExportOptions options;
    options.modelResults = true;
    options.mapCoordinates = false;
    const std::string path = PathOf("m.XYZ");
    // No stations: the surface is at 0, so the depths are the boundaries negated.
    ASSERT_EQ(WriteXYZResultsFile(path, Tied(), Section(3, 3), TwoBodies(), options), 0);
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "LINE: LINE7 STATION      VELOC 1      VELOC 2      VELOC 3      DEPTH 1      DEPTH 2  "
                        "     ELEV 1       ELEV 2       ELEV 3");
    for (int j = 1; j <= 3; ++j) {
        const std::vector<double> v = Values(lines[j]);
        const std::vector<double> expected = {10.0 * j, 400, 1500, 3000, 10.0 + j, 20.0 + j, 0, -10.0 - j, -20.0 - j};
        EXPECT_EQ(v, expected) << j;
    }

    // Without bodies (or with an outline the vertex lists do not hold) the header alone.
    LayeredModel broken = TwoBodies();
    // An outline end of 40 exceeds the 14 allocated vertices.
    broken.IV2(1) = 40;
    for (const LayeredModel& m : {LayeredModel{}, broken}) {
        ASSERT_EQ(WriteXYZResultsFile(path, Tied(), Section(1, 1), m, options), 0);
        // Then only the background is titled: one velocity and one elevation, and no data lines.
        EXPECT_EQ(Lines(path), std::vector<std::string>{"LINE: LINE7 STATION      VELOC 1       ELEV 1"});
    }
}

TEST_F(XyzExport, ManyLayersGiveWholeLinesAndColonTitles)
{
    const std::string path = PathOf("wide.XYZ");
    ASSERT_EQ(WriteXYZResultsFile(path, Tied(), Section(10, 2), Surface(), XYZExportOptions{}), 0);
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("VELOC :"), std::string::npos);
    EXPECT_NE(lines[0].find("TIMEDEPTH :"), std::string::npos);
    // For ten refractors: 2 map columns, 1 station, 11 velocities, 10 depths, 11 elevations, 10
    // time-depths, which makes 45 fields. A whole line is 45·13 - 1 characters with no wrap.
    const std::size_t columns = 2 + 1 + 11 + 10 + 11 + 10;
    EXPECT_EQ(lines[1].size(), columns * 13 - 1);

    // The table as a gridding program reads it.
    if (::access("/usr/bin/python3", X_OK) != 0 || std::system("/usr/bin/python3 -c 'import numpy' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-numpy is missing: the table is not read by numpy";
    // a[1][2] is the second station, 160. a[0][14] is the first depth column after 2 + 1 + 11
    // columns, 5·1 + 1 = 6.
    const std::string script = "import numpy; a = numpy.loadtxt('" + path +
                               "', skiprows=1, ndmin=2); print(a.shape[0], a.shape[1], round(a[1][2], 1), "
                               "round(a[0][14], 1))";
    FILE* pipe = ::popen(("/usr/bin/python3 -c \"" + script + "\"").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[200] = {};
    const std::string out = std::fgets(buffer, sizeof buffer, pipe) ? buffer : "";
    EXPECT_EQ(::pclose(pipe), 0);
    // Two rows of every column; the second station; the first depth of the first row.
    EXPECT_EQ(out, "2 " + std::to_string(columns) + " 160.0 6.0\n");
}

TEST_F(XyzExport, TheTieIsAskedAndKeptInTheSpread)
{
    struct Case {
        const char* name;
        int angle;
        float east2, north2; // the end point answered
        float azimuth;       // the direction then stored
    };
    const Case cases[] = {
        {"due east", 2, 1500, 2000, 90.0f},
        {"due north", 2, 1000, 2500, 0.0f},
        {"direction", 1, 0, 0, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spread survey = Tied();
        XYZExportOptions options;
        options.IAngle = c.angle;
        int asked = 0;
        const XyzTiePointAsk ask = [&](int angle, float&, float&, float&, float& az, float& e2, float& n2,
                                       int& status) {
            ++asked;
            EXPECT_EQ(angle, c.angle);
            if (angle == 1)
                az = c.azimuth;
            e2 = c.east2;
            n2 = c.north2;
            status = 0;
        };
        const std::string path = PathOf("t.XYZ");
        KitQueueAnswer("file", path);
        int status = 3;
        WriteXYZResults(survey, Section(1, 1), Section(1, 1), Surface(), options, ask, status);
        // A successful export leaves the incoming status of 3 unchanged. The changed tie clears
        // saved, and the file has the title line and one station line.
        EXPECT_EQ(status, 3);
        EXPECT_EQ(asked, 1);
        EXPECT_NEAR(survey.azimuth, c.azimuth, 0.05);
        EXPECT_FALSE(survey.saved);
        EXPECT_EQ(Lines(path).size(), 2u);
    }

    // Map coordinates the stations carry: no tie is asked for.
    Spread survey = Tied();
    XYZExportOptions options;
    options.IAngle = 3;
    const XyzTiePointAsk never = [](int, float&, float&, float&, float&, float&, float&, int&) { FAIL(); };
    const std::string path = PathOf("s.XYZ");
    KitQueueAnswer("file", path);
    int status = 0;
    // Line mode 3 with map coordinates on the stations never calls the ask. At x = 150 it
    // interpolates 5000..6000 and 7000..9000 over 0..1000, giving 5150 and 7300.
    WriteXYZResults(survey, Section(1, 1), Section(1, 1), Surface(true), options, never, status);
    EXPECT_TRUE(survey.saved);
    const std::vector<double> v = Values(Lines(path).at(1));
    EXPECT_NEAR(v[0], 5150, 0.051);
    EXPECT_NEAR(v[1], 7300, 0.051);
}

TEST_F(XyzExport, CancelsAndFailuresWriteNothingAndSetTheStatus)
{
    const std::string old = WriteFile("old.XYZ", "old\n");
    const XyzTiePointAsk cancel = [](int, float&, float&, float&, float&, float&, float&, int& s) { s = -1; };
    const XyzTiePointAsk keep = [](int, float&, float&, float&, float&, float&, float&, int& s) { s = 0; };
    Spread survey = Tied();
    int status = 0;
    // A cancelled tie question sets -1.
    WriteXYZResults(survey, Section(1, 1), Section(1, 1), Surface(), XYZExportOptions{}, cancel, status);
    EXPECT_EQ(status, -1);

    status = 0;
    // Cancelling the file prompt also sets -1, and the tie answered by keep leaves saved true.
    KitQueueAnswer("file", "cancel");
    WriteXYZResults(survey, Section(1, 1), Section(1, 1), Surface(), XYZExportOptions{}, keep, status);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(survey.saved) << "an unchanged tie";

    XYZExportOptions none;
    none.mapCoordinates = false;
    none.station = false;
    status = 0;
    // With neither map nor station columns chosen, a message is shown.
    WriteXYZResults(survey, Section(1, 1), Section(1, 1), Surface(), none, keep, status);
    EXPECT_EQ(Messages().back(), "Either Northing/Easting or Station coordinates must be written");

    const std::string missing = PathOf("no/such/folder/r.XYZ");
    KitQueueAnswer("file", missing);
    // A folder that does not exist gives -1 and the system's reason, and the unrelated old.XYZ is
    // untouched.
    WriteXYZResults(survey, Section(1, 1), Section(1, 1), Surface(), XYZExportOptions{}, keep, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(Messages().back(), "CANNOT OPEN FILE: " + missing + "\\nNo such file or directory");
    EXPECT_EQ(Lines(old), std::vector<std::string>{"old"});
    const OrdinaryUser user(dir);
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    std::filesystem::permissions(old, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    // Writing over a read-only file fails with -1 and leaves its contents.
    EXPECT_EQ(WriteXYZResultsFile(old, survey, Section(1, 1), Surface(), XYZExportOptions{}), -1);
    EXPECT_EQ(Lines(old), std::vector<std::string>{"old"});
}

// A write that fails part way (here the file-size limit, as on a full disk) names the file
// and the system's reason, and the old file stays.
TEST_F(XyzExport, AFailedWriteNamesTheFileAndTheReason)
{
    const std::string path = WriteFile("big.XYZ", "old\n");
    const Spread survey = Tied();
    // Two thousand stations produce enough output to pass the size limit partway. The lambda
    // returns true only when the write fails with the expected message, and UnderFileSizeLimit is
    // expected to return 0.
    EXPECT_EQ(UnderFileSizeLimit([&] {
                  return WriteXYZResultsFile(path, survey, Section(2, 2000), Surface(), XYZExportOptions{}) ==
                             -1 &&
                         Messages() == std::vector<std::string>{"WRITE ERROR IN XYZ FILE\\n" + path +
                                                                ": File too large"};
              }),
              0);
    EXPECT_EQ(Lines(path), std::vector<std::string>{"old"});
}

// Line mode 3 interpolates between the stations that have both an easting and a northing;
// with none (a table rebuilt or cleared since its import) the tie line gives them.
TEST_F(XyzExport, StationsWithoutMapPositionsArePassedOver)
{
    struct Case {
        const char* name;
        bool flag;
        std::vector<float> east, north; // stations at x = 0, 100, 1000; 1e20 blank
        double e, n;                    // at x = 150
    };
    constexpr float b = 1e20f;
    // Stations lie at 0, 100 and 1000, and x = 150 is looked up. With every station: 5100 +
    // 900·50/900 = 5150 and 7200 + 1800·50/900 = 7300. With the middle easting blank, the stations
    // at 0 and 1000 give the same values. With none left, or the flag off, the tie gives 1000 + 50
    // = 1050 and 2000.
    const Case cases[] = {
        {"every station", true, {5000, 5100, 6000}, {7000, 7200, 9000}, 5150, 7300},
        {"a shot point between them", true, {5000, b, 6000}, {7000, 7200, 9000}, 5150, 7300},
        {"none left", true, {b, b, b}, {b, b, b}, 1050, 2000},
        {"flag off", false, {5000, 5100, 6000}, {7000, 7200, 9000}, 1050, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayeredModel m = Surface(c.flag);
        m.NTOPO = 3;
        for (FArray<float>* a : {&m.XTOPO, &m.ZTOPO, &m.XEAST, &m.YNORTH})
            a->Allocate(7);
        const float x[3] = {0, 100, 1000};
        for (int i = 1; i <= 3; ++i) {
            m.XTOPO(i) = x[i - 1];
            m.XEAST(i) = c.east[static_cast<std::size_t>(i) - 1];
            m.YNORTH(i) = c.north[static_cast<std::size_t>(i) - 1];
        }
        XYZExportOptions options;
        options.IAngle = 3;
        const std::string path = PathOf("m.XYZ");
        ASSERT_EQ(WriteXYZResultsFile(path, Tied(), Section(1, 1), m, options), 0);
        const std::vector<double> v = Values(Lines(path).at(1));
        EXPECT_NEAR(v[0], c.e, 0.051);
        EXPECT_NEAR(v[1], c.n, 0.051);
    }
}

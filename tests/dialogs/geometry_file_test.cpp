// Geometry files: the fixed F10.2 fields, both layouts, and files that are not ours.
#include "dialogs/geometry_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder named from the random seed and the test name, and
// TearDown removes it with everything inside.
class GeometryFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("kestrail_geo_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir;
    // Expected to be empty after a successful read, and to hold the line, columns and offending
    // text after a refused one.
    std::string why; // of the last read
};

TEST_F(GeometryFileTest, WritesFixedFieldsWithCrLfAndReadsThemBack)
{
    const std::vector<float> x = {12.5f, -3.25f, 0.25f};
    const std::vector<float> y = {1, 0, -0.5f};
    const std::vector<float> z = {100.75f, 99, 9999999.0f};
    std::string error;
    ASSERT_EQ(
        WriteGeometryFile(Path("a.GEO"), GeometryLayout::Receivers, 3, x.data(), y.data(), z.data(), error),
        0);
    // Each line holds the fields x, z, y at ten columns and two decimals, ending in CR LF.
    // 9999999.00 fills all ten columns, so it runs straight on from 0.25.
    EXPECT_EQ(Contents(Path("a.GEO")), "     12.50    100.75      1.00\r\n"
                                       "     -3.25     99.00      0.00\r\n"
                                       "      0.259999999.00     -0.50\r\n");
    std::vector<float> rx(3, 7), ry(3, 7), rz(3, 7);
    // The return value counts the values read, here 3 lines of 3.
    EXPECT_EQ(
        ReadGeometryFile(Path("a.GEO"), GeometryLayout::Receivers, 3, rx.data(), ry.data(), rz.data(), why),
        9);
    EXPECT_EQ(rx, x);
    EXPECT_EQ(ry, y);
    EXPECT_EQ(rz, z);

    // No geophones: one empty line, and nothing read.
    ASSERT_EQ(
        WriteGeometryFile(Path("none.GEO"), GeometryLayout::Receivers, 0, nullptr, nullptr, nullptr, error),
        0);
    EXPECT_EQ(Contents(Path("none.GEO")), "\r\n");
    EXPECT_EQ(ReadGeometryFile(Path("none.GEO"), GeometryLayout::Receivers, 0, rx.data(), ry.data(),
                               rz.data(), why),
              0);
}

// n is the number of geophones, and read is the expected return count. The arrays start at 7, so
// any entry the read leaves alone stays 7.
struct ReadCase {
    const char* name;
    std::string text;
    int n;
    int read;
    std::vector<float> x, y, z; // after the read, from 7 each
    std::string why = {};
};

TEST_F(GeometryFileTest, ReadsFieldsAsTheFixedFormatDoes)
{
    // Fields without a point have two implied decimals, and blanks inside a field are dropped. So
    // "      1234" gives 12.34 and "    12 345" gives 123.45, while "     1234." keeps its
    // explicit point. The fields on a line fill x, z, then y.
    const ReadCase cases[] = {
        {"implied decimals", "      1234     1234.    12 345\n", 1, 3, {12.34f}, {123.45f}, {1234}},
        {"only the first field", "     10.00\n", 1, 3, {10}, {0}, {0}},
        {"CR LF as LF",
         "      1.00      2.00      3.00\r\n      4.00      5.00      6.00\r\n",
         2,
         6,
         {1, 4},
         {3, 6},
         {2, 5}},
        {"exponent", "   1.5E+02\n", 1, 3, {150}, {0}, {0}},
        {"first n lines only", "      1.00\n      2.00\n", 1, 3, {1}, {0}, {0}},
        {"short file keeps the rest", "      1.00      2.00      3.00\n", 2, 3, {1, 7}, {3, 7}, {2, 7}},
        {"stops at a non-number",
         "      1.00      2.00      3.00\n      4.00       abc\n",
         2,
         4,
         {1, 4},
         {3, 7},
         {2, 7},
         "line 2, columns 11-20 hold \"abc\", which is not a number"},
        {"stops at a value beyond a real",
         "      1.00    1.E+39\n",
         1,
         1,
         {1},
         {7},
         {7},
         "line 1, columns 11-20 hold \"1.E+39\", which is out of range"},
    };
    for (const ReadCase& c : cases) {
        Write(Path("r.GEO"), c.text);
        std::vector<float> x(static_cast<std::size_t>(c.n), 7), y = x, z = x;
        EXPECT_EQ(ReadGeometryFile(Path("r.GEO"), GeometryLayout::Receivers, c.n, x.data(), y.data(),
                                   z.data(), why),
                  c.read)
            << c.name;
        EXPECT_EQ(x, c.x) << c.name;
        EXPECT_EQ(y, c.y) << c.name;
        EXPECT_EQ(z, c.z) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
    float v = 0;
    // A missing file returns -1, and why holds the system's reason text.
    EXPECT_EQ(ReadGeometryFile(Path("missing.GEO"), GeometryLayout::Receivers, 1, &v, &v, &v, why), -1);
    EXPECT_EQ(why, "No such file or directory");
}

TEST_F(GeometryFileTest, ValuesThatDoNotFitRefuseTheSaveAndLeaveTheFile)
{
    Write(Path("old.GEO"), "old\r\n");
    // 9999999.00 and -999999.00 are exactly ten characters; each value in tooLarge needs more.
    const float fits[] = {9999999.0f, -999999.0f};
    const float tooLarge[] = {10000000.0f, -1000000.0f, 1e20f};
    std::string error;
    for (float v : fits) {
        const float zero = 0;
        EXPECT_EQ(WriteGeometryFile(Path("fit.GEO"), GeometryLayout::Receivers, 1, &v, &zero, &zero, error),
                  0)
            << v;
    }
    for (float v : tooLarge) {
        const std::vector<float> x = {1, 2, v};
        const std::vector<float> zero(3, 0);
        error.clear();
        // The oversized value sits in the third geophone, so the message names Geophone 3, and the
        // earlier file's contents must survive the refusal.
        EXPECT_EQ(WriteGeometryFile(Path("old.GEO"), GeometryLayout::Receivers, 3, zero.data(), zero.data(),
                                    x.data(), error),
                  -1)
            << v;
        EXPECT_NE(error.find("Geophone 3"), std::string::npos) << error;
        EXPECT_EQ(Contents(Path("old.GEO")), "old\r\n");
    }
    // A target in a folder that does not exist fails, and the message must name the path.
    EXPECT_EQ(WriteGeometryFile((dir / "no such folder" / "x.GEO").string(), GeometryLayout::Receivers, 1,
                                fits, fits, fits, error),
              -1);
    EXPECT_NE(error.find("no such folder"), std::string::npos) << "the message names the file";
}

TEST_F(GeometryFileTest, PickPairsStreamThreeValuesALine)
{
    const std::vector<float> x = {0, 5, 10, 15};
    const std::vector<float> y = {0.5f, 1.5f, 2.5f, 3.5f};
    std::string error;
    ASSERT_EQ(
        WriteGeometryFile(Path("p.GEO"), GeometryLayout::PickPairs, 4, x.data(), y.data(), nullptr, error),
        0);
    // Pairs are written as a plain stream of x, y, x, y and so on, three values a line, so the
    // last line holds only two. Four pairs give 8 values.
    EXPECT_EQ(Contents(Path("p.GEO")), "      0.00      0.50      5.00\r\n"
                                       "      1.50     10.00      2.50\r\n"
                                       "     15.00      3.50\r\n");
    std::vector<float> rx(4), ry(4);
    EXPECT_EQ(
        ReadGeometryFile(Path("p.GEO"), GeometryLayout::PickPairs, 4, rx.data(), ry.data(), nullptr, why), 8);
    EXPECT_EQ(rx, x);
    EXPECT_EQ(ry, y);

    // A three-value file read as pairs: the values land in file order.
    Write(Path("r.GEO"), "      1.00      2.00      3.00\n      4.00      5.00      6.00\n");
    // With n = 3 only six values are read, in file order. The fourth entries keep 15 and 3.5 from
    // the previous read.
    EXPECT_EQ(
        ReadGeometryFile(Path("r.GEO"), GeometryLayout::PickPairs, 3, rx.data(), ry.data(), nullptr, why), 6);
    EXPECT_EQ(rx, (std::vector<float>{1, 3, 5, 15}));
    EXPECT_EQ(ry, (std::vector<float>{2, 4, 6, 3.5f}));
}

TEST_F(GeometryFileTest, TabSeparatedListsAreNotGeometryFilesAndDoNoHarm)
{
    for (const char* name : {"receivers.geo", "shots.geo"}) {
        const std::string path = std::string(KESTRAIL_TESTDATA) + "/pyrefra/" + name;
        ASSERT_TRUE(fs::exists(path)) << path;
        std::vector<float> x(100, 7), y = x, z = x;
        // A tab-separated file must stop at its first non-number field. The count stays below 3 ×
        // 100, and the last geophone keeps 7.
        const int read =
            ReadGeometryFile(path, GeometryLayout::Receivers, 100, x.data(), y.data(), z.data(), why);
        EXPECT_GE(read, 0) << name;
        EXPECT_LT(read, 300) << name << ": stops at the first field that is not a number";
        EXPECT_EQ(x.back(), 7) << name;
    }
}

// gfortran's FORMAT(3F10.2) as an independent reference for the fields written. Left
// out: exact binary ties such as 0.125 (gfortran rounds them to even, this program away
// from zero) and negative values that round to zero (gfortran keeps the minus sign); the
// standard leaves both to the processor, and either reads back the same.
TEST_F(GeometryFileTest, FieldsMatchGfortran)
{
    // std::system returns nonzero when the version check fails, and the test is then skipped
    // rather than failed.
    if (std::system("gfortran --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "gfortran is not installed: no independent reference for F10.2";
    const std::vector<float> values = {12.5f,     -3.25f,     0.13f,       0.005f, -7.77f,
                                       1234.565f, 9999999.0f, -999999.0f,  0.0f,   2.675f,
                                       -0.996f,   1e-8f,      123456.789f, 0.995f, 100.0f};
    std::ofstream source(Path("ref.f90"));
    source << "program ref\n  real :: v(" << values.size() << ")\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        char literal[64];
        // %.9e prints ten significant digits, enough for each float literal to come back as the
        // same float.
        std::snprintf(literal, sizeof literal, "%.9e", static_cast<double>(values[i]));
        source << "  v(" << i + 1 << ") = " << literal << "\n";
    }
    source << "  open(10, file='" << Path("ref.txt")
           << "')\n  write(10, '(3F10.2)') v\n  close(10)\nend program\n";
    source.close();
    ASSERT_EQ(
        std::system(("gfortran -o " + Path("ref") + " " + Path("ref.f90") + " && " + Path("ref")).c_str()),
        0);
    std::string reference = Contents(Path("ref.txt"));

    std::vector<float> x, y, z;
    // Fifteen values regroup into five complete triples, so i + 2 always stays in range.
    for (std::size_t i = 0; i < values.size(); i += 3) {
        x.push_back(values[i]);
        y.push_back(values[i + 1]);
        z.push_back(values[i + 2]);
    }
    // The file holds inline, elevation, offline: x, z, y in its fields.
    std::string error;
    ASSERT_EQ(WriteGeometryFile(Path("ours.GEO"), GeometryLayout::Receivers, static_cast<int>(x.size()),
                                x.data(), z.data(), y.data(), error),
              0);
    std::string ours = Contents(Path("ours.GEO"));
    // The gfortran reference has LF line ends only, so the CRs are dropped before comparing.
    std::erase(ours, '\r');
    EXPECT_EQ(ours, reference);
}

} // namespace

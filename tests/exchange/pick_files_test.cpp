// Pick blocks and pick files of a small shot record, and the ASCII trace table of small
// records and of a real SEG-2 record.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "exchange/ascii_trace_output.h"
#include "exchange/exchange_state.h"
#include "exchange/pick_files.h"
#include "exchange_test_fixture.h"
#include "kit/kit_testing.h"
#include "support/fixed_text.h"
#include "test_paths.h"
#include "tracefiles/read_trace_file.h"

namespace {

// Five traces 5 m apart from 10 m, shot at 20 m; picks on traces 2 and 4.
TraceRecord FiveTraces()
{
    TraceRecord rec;
    rec.NTRACE = 5;
    rec.NSAMP = 4;
    std::int32_t status = 0;
    AllocTraceRecord(rec, status);
    SetFixedText(rec.TRNAME, "SHOT12.SG2");
    rec.SAMPINT = 0.5f;
    rec.DELAY = -1.0f;
    rec.SHOTNUM = 12;
    rec.SHOTX = 20.0f;
    rec.SHOTELEV = 100.0f;
    rec.SHOTDEPTH = 1.5f;
    for (int i = 1; i <= 5; ++i) {
        rec.GEOLOC(i) = 5.0f + 5.0f * static_cast<float>(i);
        rec.GEOELE(i) = 99.0f;
        for (int j = 1; j <= 4; ++j)
            rec.TRACES(j, i) = static_cast<float>(100 * i + j);
    }
    rec.IBPICK(2) = 10;
    rec.IBPICK(4) = 20;
    return rec;
}

using PickFiles = ExchangeFileTest;

TEST_F(PickFiles, PickBlockWritesTheShotLinePicksAndDeadTraces)
{
    const TraceRecord rec = FiveTraces();
    const std::string path = PathOf("block.GRM");
    {
        ReplacementTextFile file;
        ASSERT_EQ(file.Open(path), 0);
        ASSERT_EQ(WritePickBlock(file, rec, DeadTraceExport{2, "    DEAD"}), 0);
        ASSERT_EQ(WritePickBlock(file, rec, DeadTraceExport{1, "    DEAD"}), 0);
        TraceRecord unpicked = FiveTraces();
        unpicked.IBPICK(2) = 0;
        unpicked.IBPICK(4) = 0;
        ASSERT_EQ(WritePickBlock(file, unpicked, DeadTraceExport{2, "    DEAD"}), 0);
        ASSERT_EQ(file.Commit(), 0);
    }
    const std::vector<std::string> lines = FileLines(path);
    ASSERT_EQ(lines.size(), 8u + 5u);
    EXPECT_EQ(lines[0], " SHOT:   12 LOCATION:   20.00 ELEVATION:  100.00 DEPTH:    1.50");
    // The column header line, which GRM readers skip whatever it holds: without it a
    // reader would take the first trace's line for it.
    EXPECT_EQ(lines[1], "   POSITION      TRAVEL TIME    ELEVATION");
    EXPECT_EQ(lines[2], "      10.0000" + std::string(5, ' ') + "    DEAD" + "      99.0000");
    EXPECT_EQ(lines[3], "      15.0000       4.0000      99.0000");
    EXPECT_EQ(lines[5], "      25.0000       9.0000      99.0000");
    EXPECT_EQ(lines[7], "");
    // Dead traces left out: the shot line, the column header, two picks and the empty line.
    EXPECT_EQ(lines[8], lines[0]);
    EXPECT_EQ(lines[10], "      15.0000       4.0000      99.0000");
    EXPECT_EQ(lines[11], "      25.0000       9.0000      99.0000");
    EXPECT_EQ(lines[12], "");
}

TEST_F(PickFiles, PickFileLayouts)
{
    const TraceRecord rec = FiveTraces();
    struct Case {
        int layout;
        bool commas;
        int positionKind;
        int dead;
        std::vector<std::string> lines; // after the name
    };
    const Case cases[] = {
        {0, false, 0, 1, {"    2     4.000", "    4     9.000"}},
        {1, true, 0, 1, {"    2,     4.000", "    4,     9.000"}},
        // Distance from the shot: the trace at 15 m is 5 m from the shot at 20 m.
        {2, false, 0, 1, {"     5.000     4.000", "     5.000     9.000"}},
        {2, true, 1, 1, {"    15.000,     4.000", "    25.000,     9.000"}},
        {3, false, 1, 1, {"    2    15.000     4.000", "    4    25.000     9.000"}},
        {5,
         true,
         1,
         2,
         {"    1,    10.000,      DEAD", "    2,    15.000,     4.000", "    3,    20.000,      DEAD",
          "    4,    25.000,     9.000", "    5,    30.000,      DEAD"}},
    };
    const std::string path = PathOf("shot.PIK");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_EQ(WritePickFile(rec, path, DeadTraceExport{c.dead, "    DEAD"},
                                BreakPickExportFormat{c.layout, c.commas, c.positionKind}),
                  0);
        std::vector<std::string> lines = FileLines(path);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "SHOT12.SG2" + std::string(22, ' '));
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.lines);
    }
    EXPECT_EQ(WritePickFile(rec, PathOf("no/folder/x.PIK"), {}, {}), -1);
    EXPECT_EQ(Messages().back(),
              "Cannot open file:" + PathOf("no/folder/x.PIK") + "\\nNo such file or directory");
}

class AsciiTraces : public ExchangeFileTest {
  protected:
    std::string Table(const TraceRecord& rec, int trace, AsciiTraceOutputOptions options, bool commas)
    {
        const std::string path = PathOf("t.DAT");
        EXPECT_EQ(WriteAsciiTraces(path, rec, trace, options, commas), 0);
        return path;
    }
};

TEST_F(AsciiTraces, FixedAndCommaSeparatedLayouts)
{
    TraceRecord rec = FiveTraces();
    rec.NTRACE = 2;
    std::vector<std::string> lines = FileLines(Table(rec, 0, {1, true, false}, false));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].substr(0, 13), "        TIMES");
    EXPECT_EQ(lines[0].find("TRACE1"), 16u);
    EXPECT_EQ(lines[0].find("TRACE2"), 29u);
    EXPECT_EQ(lines[1], " -5.00000E-01  1.01000E+02  2.01000E+02");

    lines = FileLines(Table(rec, 0, {1, true, true}, true));
    EXPECT_EQ(lines[0].find("TRACE1"), 17u);
    EXPECT_EQ(lines[0].find("TRACE2"), 31u);
    EXPECT_EQ(lines[1], " -1.00000E+00,  1.00000E+01,  1.50000E+01")
        << "the position row: delay, then positions";
    EXPECT_EQ(lines[2], " -5.00000E-01,  1.01000E+02,  2.01000E+02");

    rec.NTRACE = 5;
    EXPECT_NE(FileLines(Table(rec, 0, {2, false, false}, false))[0].find("TRACE00005"), std::string::npos);
    EXPECT_NE(FileLines(Table(rec, 0, {3, false, false}, false))[0].find("TRACE 5"), std::string::npos);
    lines = FileLines(Table(rec, 0, {4, false, true}, false));
    EXPECT_EQ(lines[0], "  1.00000E+01  1.50000E+01  2.00000E+01  2.50000E+01  3.00000E+01");

    // One trace: time and sample in fixed columns, no labels, no positions.
    lines = FileLines(Table(rec, 3, {1, false, true}, true));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " -5.00000E-01  3.01000E+02");
}

TEST_F(AsciiTraces, DialogsLimitsAndTheChosenFilter)
{
    TraceRecord rec = FiveTraces();
    AsciiTraceOutputOptions options{1, true, false};
    int status = 1;
    int asked = 0;
    int answer = -1;
    const EditAsciiOptions edit = [&](AsciiTraceOutputOptions&, int& s) {
        ++asked;
        s = answer;
    };
    // Cancel in the options: no file.
    std::string name;
    KitQueueAnswer("file", PathOf("x.CSV"));
    ASCIOUT(rec, 0, name, status, options, edit);
    EXPECT_EQ(status, -1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("x.CSV")));
    // The comma filter chosen by the name's extension, and remembered.
    answer = 0;
    name.clear();
    KitQueueAnswer("file", PathOf("x.CSV"));
    ASCIOUT(rec, 0, name, status, options, edit);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(name, PathOf("x.CSV"));
    EXPECT_EQ(FileLines(name)[1].find(','), 13u);
    name = PathOf("y.TXT");
    ASCIOUT(rec, 0, name, status, options, edit);
    EXPECT_EQ(FileLines(name)[1].find(','), 13u);
    EXPECT_EQ(asked, 2);

    rec.NTRACE = 1001;
    status = 5;
    ASCIOUT(rec, 0, name, status, options, edit);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(Messages().back(), "ASCIII file output limited to 1000 traces.");
}

TEST_F(AsciiTraces, RealRecordKeepsItsRawSamples)
{
    TraceRecord rec;
    std::int32_t record = 0, status = -1;
    ReadTraceFile(rec, TestDataPath("refrapy/field_example_02/1.dat"), record, status, true, false, 0, {});
    ASSERT_EQ(status, 0);
    const std::vector<std::string> lines = FileLines(Table(rec, 0, {1, true, false}, false));
    ASSERT_EQ(lines.size(), 4001u);
    EXPECT_EQ(lines[1].substr(0, 26), "  2.50000E-01 -2.20743E+03");
    EXPECT_EQ(lines[2].substr(13, 13), " -1.92012E+03");
    EXPECT_EQ(lines[3].substr(13, 13), " -1.19880E+03");
    EXPECT_EQ(lines[1].size(), 13u * 25u);
}

TEST_F(AsciiTraces, EachTraceKeepsTheSignOfItsFactor)
{
    // Recorded values are sample x DESCALING_FACTOR, a signed multiplier: the table
    // holds them on one scale, the largest written as the record's largest stored sample.
    // Positive factors are written as before; a zero stays a plain zero.
    struct Case {
        const char* name;
        float factors[2];
        std::vector<std::string> lines;
    } cases[] = {
        {"positive factors",
         {2.5e-5f, 5.0e-5f},
         {"  5.00000E+01  1.00000E+02", "  1.00000E+02  0.00000E+00", " -1.50000E+02  5.00000E+01",
          "  2.00000E+02 -4.00000E+02"}},
        {"one negative factor",
         {2.5e-5f, -5.0e-5f},
         {"  5.00000E+01 -1.00000E+02", "  1.00000E+02  0.00000E+00", " -1.50000E+02 -5.00000E+01",
          "  2.00000E+02  4.00000E+02"}},
        {"one negative factor for all",
         {-5.0e-5f, -5.0e-5f},
         {" -1.00000E+02 -1.00000E+02", " -2.00000E+02  0.00000E+00", "  3.00000E+02 -5.00000E+01",
          " -4.00000E+02  4.00000E+02"}},
    };
    TraceRecord rec = FiveTraces();
    rec.NTRACE = 2;
    const float samples[2][4] = {{100.0f, 200.0f, -300.0f, 400.0f}, {100.0f, 0.0f, 50.0f, -400.0f}};
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 4; ++j)
            rec.TRACES(j, i) = samples[i - 1][j - 1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec.DESCALE(1) = c.factors[0];
        rec.DESCALE(2) = c.factors[1];
        EXPECT_EQ(FileLines(Table(rec, 0, {4, false, false}, false)), c.lines);
    }
}

// A write that fails says why after the path, and leaves no file behind. The file-size
// limit is set in a child process.
TEST_F(AsciiTraces, WriteErrorGivesTheSystemsReason)
{
    const TraceRecord rec = FiveTraces();
    const std::string path = PathOf("limited.DAT");
    const pid_t child = ::fork();
    if (child == 0) {
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 64;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Messages();
        const bool failed = WriteAsciiTraces(path, rec, 0, {1, true, false}, false) == -1;
        const auto shown = Messages();
        const bool said =
            shown.size() == 1 && shown[0] == "Error writing to file " + path + "\\nFile too large";
        ::_exit(failed && said ? 0 : 1);
    }
    int childStatus = 0;
    ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
    ASSERT_TRUE(WIFEXITED(childStatus));
    EXPECT_EQ(WEXITSTATUS(childStatus), 0) << "the message ends with the system's reason";
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace

// A user's session on the built program: a spread created from real SEG-2 records with
// automatic first breaks, exported as a flat ASCII file, and that file imported again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "program_run.h"
#include "shots/real_records.h"
#include "temp_folder.h"
#include "transcript_lines.h"

namespace {

// Fixture for both program runs; each run is started in the fixture's temporary folder dir, and
// PathOf names a file in that folder.
class SpreadImportRun : public TempFolderTest {
  protected:
    std::string Data(const std::string& name) const
    {
        return TestDataPath("refrapy/field_example_02/" + name);
    }
    // Both SEG-2 records go in a single file step, joined by '|', and out is the file name given
    // to the export.
    std::vector<std::string> CreateScript(const std::string& out) const
    {
        return {"command 40055", "radio 1209", "radio 1127", "button 1", "file " + Data("1.dat") + "|" + Data("10.dat"),
                "command 40130", "file " + out, "radio 1314", "button 1", "command 40007", "button 7"};
    }
};

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return HasLine(lines, line);
}

// Reads in binary mode, so a line ending in "\r\n" keeps its '\r' and would fail the exact header
// comparison below.
std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Returns the whole file unchanged, so the last check compares the two exports byte for byte.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One data row of the export, in the header's order: shot number, shot station, receiver station
// and first break in milliseconds.
struct FlatLine {
    int shot = 0;
    double x = 0, g = 0, t = 0;
};

FlatLine Parse(const std::string& line)
{
    FlatLine f;
    f.shot = std::stoi(line.substr(0, 10));
    f.x = std::stod(line.substr(10, 10));
    f.g = std::stod(line.substr(20, 10));
    f.t = std::stod(line.substr(30, 10));
    return f;
}

} // namespace

TEST_F(SpreadImportRun, CreateFromShotRecordsThenExportAndImportTheTimes)
{
    const std::string out = PathOf("fe02.DAT");
    const ProgramOutcome first = RunProgram(dir.string(), CreateScript(out));
    ASSERT_EQ(first.code, 0) << first.raw;
    for (const char* line : {"dialog 139 shown", "dialog 139 hidden", "dialog 137 shown", "dialog 137 hidden",
                             "title 0 Soldanet Seismic Refraction Interpretation [new *]", "exit 0"})
        EXPECT_TRUE(Has(first.transcript, line)) << line;

    const std::vector<std::string> lines = Lines(out);
    // The header plus 24 receivers for each of the two shots, 48 picks in all.
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[0], "  Shot Nr.;Shot Station;Receiver Station;First Break (millisec)");
    // Holds one map per shot, looked up by the receiver position cast to float, so the key must
    // match the published station exactly.
    const std::map<float, float> published[2] = {PublishedPicks(1), PublishedPicks(54)};
    std::vector<double> differences;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const FlatLine f = Parse(lines[i]);
        // Rows 1 to 24 belong to the first shot and rows 25 to 48 to the second. For example, row
        // 25 gives s 1, shot 10 and g = 120 + 5 * (24 % 24) = 120.
        const int s = i <= 24 ? 0 : 1;
        EXPECT_EQ(f.shot, s == 0 ? 1 : 10);
        EXPECT_DOUBLE_EQ(f.x, s == 0 ? -2.5 : 221.0);
        EXPECT_DOUBLE_EQ(f.g, (s == 0 ? 0.0 : 120.0) + 5.0 * static_cast<double>((i - 1) % 24));
        // Every pick is an onset the picker found: a positive whole sample, never the
        // fallback of 5 samples.
        EXPECT_GT(f.t, 0.0);
        EXPECT_DOUBLE_EQ(std::fmod(f.t, 0.25), 0.0) << lines[i];
        EXPECT_NE(f.t, 1.25) << lines[i];
        // Receivers with no published pick are skipped, which is why at least 40 of the 48 rows
        // are required rather than all of them.
        const auto hand = published[s].find(static_cast<float>(f.g));
        if (hand != published[s].end())
            differences.push_back(std::fabs(f.t - hand->second));
    }
    ASSERT_GE(differences.size(), 40u);
    // nth_element moves to the middle index the value a full sort would put there; with 48
    // differences that is index 24, the upper of the two middle values.
    std::nth_element(differences.begin(), differences.begin() + differences.size() / 2, differences.end());
    const double median = differences[differences.size() / 2];
    // Printed so that the agreement shows in the log even when the test passes.
    std::printf("median |automatic - published| over %zu picks: %.2f ms\n", differences.size(), median);
    EXPECT_LT(median, 10.0);

    // Without python3 or numpy the check is skipped and only a note is printed, so the test does
    // not fail.
    if (::access("/usr/bin/python3", X_OK) == 0 &&
        std::system("/usr/bin/python3 -c 'import numpy' 2>/dev/null") == 0) {
        // loadtxt splits on whitespace by default, so every data row must give four numbers.
        const std::string script =
            "import numpy; a = numpy.loadtxt('" + out + "', skiprows=1); print(a.shape[0], a.shape[1])";
        FILE* pipe = ::popen(("/usr/bin/python3 -c \"" + script + "\"").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[64] = {};
        // If the script prints nothing, fgets returns null and shape stays empty, so the shape
        // check fails.
        const std::string shape = std::fgets(buffer, sizeof buffer, pipe) ? buffer : "";
        EXPECT_EQ(::pclose(pipe), 0);
        EXPECT_EQ(shape, "48 4\n");
    } else {
        std::printf("python3-numpy is missing: the table is not read by numpy\n");
    }

    // The file read back as a flat travel-time file and written again: the same bytes.
    const std::string again = PathOf("again.DAT");
    const ProgramOutcome second =
        RunProgram(dir.string(), {"command 40055", "radio 1212", "button 1", "file " + out, "field 1194 1",
                                  "field 1195 2", "field 1198 3", "field 1199 4", "radio 1314", "button 1",
                                  "command 40130", "file " + again, "radio 1314", "button 1", "command 40007",
                                  "button 7"});
    ASSERT_EQ(second.code, 0) << second.raw;
    // [fe02] replaces the first run's [new *].
    EXPECT_TRUE(Has(second.transcript, "title 0 Soldanet Seismic Refraction Interpretation [fe02]"));
    EXPECT_EQ(Bytes(again), Bytes(out));
}

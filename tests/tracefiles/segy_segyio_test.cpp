// Files SEGYOUT writes, read back by an independent library: Debian's python3-segyio
// through the system Python. Skipped with a message where it is not installed.
#include "tracefiles/segy_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "segy_fixtures.h"

namespace {

// The same interpreter runs the presence check and the reader script, and the skip message names
// it.
constexpr const char* kPython = "/usr/bin/python3";

bool SegyioPresent()
{
    // The command's exit status is 0 only when the import succeeds; stderr is discarded, so a
    // missing module prints nothing.
    const std::string command = std::string(kPython) + " -c 'import segyio' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// Fields and samples as segyio reads them, by name.
std::map<std::string, double> ReadWithSegyio(const std::string& path, bool bigEndian)
{
    // Each print gives one "key value" line. h[1] and f.trace[1] are the second trace, because
    // Python counts from 0. repr(float(...)) keeps a sample's full precision for the exact
    // comparisons below.
    const std::string script = "import segyio, sys\n"
                               "f = segyio.open(sys.argv[1], ignore_geometry=True, endian=sys.argv[2])\n"
                               "b, h, n = f.bin, f.header, f.tracecount\n"
                               "print('traces', n)\n"
                               "print('samples', len(f.samples))\n"
                               "print('format', b[segyio.BinField.Format])\n"
                               "print('interval', b[segyio.BinField.Interval])\n"
                               "print('jobid', b[segyio.BinField.JobID])\n"
                               "print('ntraces', b[segyio.BinField.Traces])\n"
                               "print('offset2', h[1][segyio.TraceField.offset])\n"
                               "print('groupx2', h[1][segyio.TraceField.GroupX])\n"
                               "print('scalco', h[1][segyio.TraceField.SourceGroupScalar])\n"
                               "print('elev2', h[1][segyio.TraceField.ReceiverGroupElevation])\n"
                               "print('tracl2', h[1][segyio.TraceField.TRACE_SEQUENCE_LINE])\n"
                               "print('ns2', h[1][segyio.TraceField.TRACE_SAMPLE_COUNT])\n"
                               "print('dead2', h[1][segyio.TraceField.TraceIdentificationCode])\n"
                               "print('first1', repr(float(f.trace[0][0])))\n"
                               "print('last3', repr(float(f.trace[n - 1][-1])))\n"
                               "print('mid2', repr(float(f.trace[1][4])))\n";
    const std::string scriptPath = SegyScratchPath("read_with_segyio.py");
    FILE* s = std::fopen(scriptPath.c_str(), "w");
    std::fputs(script.c_str(), s);
    std::fclose(s);
    // Merging stderr into the pipe lets a Python traceback arrive as lines that do not parse, so
    // each one is reported below instead of being lost.
    const std::string command =
        std::string(kPython) + " " + scriptPath + " " + path + " " + (bigEndian ? "big" : "little") + " 2>&1";
    std::map<std::string, double> values;
    FILE* p = ::popen(command.c_str(), "r");
    char line[512];
    // If popen fails, p is null and the map stays empty. Each v[...] below then reads a default
    // 0.0, so the test fails instead of crashing.
    while (p && std::fgets(line, sizeof line, p)) {
        std::istringstream in(line);
        std::string key;
        double value = 0;
        // A line that is not a word followed by a number fails the test, and the line is quoted in
        // the failure.
        if (in >> key >> value)
            values[key] = value;
        else
            ADD_FAILURE() << "segyio: " << line;
    }
    if (p)
        ::pclose(p);
    return values;
}

} // namespace

TEST(SegySegyio, ReadsWhatSegyoutWritesInBothByteOrders)
{
    if (!SegyioPresent())
        GTEST_SKIP() << "python3-segyio is not installed for " << kPython << "; cross-check skipped";
    // IBM samples are most significant byte first in every file the program writes, so a
    // little-endian IBM file is not offered to segyio, which expects them reversed.
    const struct {
        int format;
        // msb sets both the byte order SEGYOUT writes and the endian setting segyio reads with, so
        // the two always agree.
        bool msb;
    } cases[] = {{1, true}, {2, true}, {3, true}, {5, true}, {2, false}, {3, false}, {5, false}};
    TraceRecord rec = MakeSegyRecord(3, 12);
    rec.LDEAD(2) = kTrue32;
    // This is sample 5 of trace 2, which segyio reads as f.trace[1][4], the "mid2" key.
    rec.TRACES(5, 2) = -2.5f;
    for (const auto& c : cases) {
        const std::string path =
            SegyScratchPath("segyio_" + std::to_string(c.format) + (c.msb ? "_msb" : "_lsb") + ".sgy");
        bool headerFailed = false;
        ASSERT_EQ(SEGYOUT(rec, path, c.format, true, c.msb, headerFailed, TraceFilePrompts{}), 0);
        auto v = ReadWithSegyio(path, c.msb);
        const std::string what = std::to_string(c.format) + (c.msb ? " msb" : " lsb");
        EXPECT_EQ(v["traces"], 3) << what;
        EXPECT_EQ(v["samples"], 12) << what;
        EXPECT_EQ(v["format"], c.format) << what;
        // 250 is the sample interval in microseconds, which is 0.25 ms.
        EXPECT_EQ(v["interval"], 250) << what;
        EXPECT_EQ(v["jobid"], 7) << what;
        EXPECT_EQ(v["ntraces"], 3) << what;
        EXPECT_EQ(v["offset2"], 700) << what; // (5.0 + 2.0) x 100
        EXPECT_EQ(v["groupx2"], 500) << what;
        // A negative coordinate scalar means "divide by 100", so stored coordinates are metres
        // times 100.
        EXPECT_EQ(v["scalco"], -100) << what;
        EXPECT_EQ(v["elev2"], 10200) << what;
        EXPECT_EQ(v["tracl2"], 2) << what;
        EXPECT_EQ(v["ns2"], 12) << what;
        // Code 2 marks the trace set dead through LDEAD(2).
        EXPECT_EQ(v["dead2"], 2) << what;
        // first1 is trace 1's first sample, and last3 is the last (12th) sample of trace 3.
        EXPECT_EQ(v["first1"], 1001) << what;
        EXPECT_EQ(v["last3"], 3012) << what;
        // Integer formats 2 and 3 round halves away from zero, so -2.5 is written as -3. The float
        // formats keep -2.5.
        EXPECT_EQ(v["mid2"], c.format == 2 || c.format == 3 ? -3.0 : -2.5) << what;
    }
}

// A user exports a real shot as 16-bit integer SEG-Y, whose samples reach far beyond
// that range: the program says how much would be clipped before it writes anything,
// Cancel leaves no file, and going on writes the samples held at the format's limits.
// The same shot in physical units, exported as 32-bit integers, would lose most of many
// traces to the rounding: the program asks first. A record whose traces carry different
// descaling factors (the program's own 16-bit SEG-2 export) keeps the ratios between its
// traces in every export, and each trace's resolution wherever the format can hold it;
// traces that a format would write as zeros are counted before anything is written.
#include <gtest/gtest.h>

#include "support/sample_formats.h"
#include "temp_folder.h"

#include "negated_factors.h"
#include "program_run.h"
#include "seg2_shot_spread.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "trace_file_read.h"
#include "tracefiles/seg2_writer.h"
#include "transcript_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

const std::string kShot =
    (std::filesystem::path(KESTRAIL_TESTDATA) / "refrapy" / "field_example_02" / "1.dat").string();

using TraceExportRun = TempFolderTest;

namespace fs = std::filesystem;

const fs::path kExample = fs::path(KESTRAIL_SOURCE_DIR) / "examples" / "field-example-02";

// A copy of the example's project and records in folder; the project's path.
std::string CopyExample(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat" || entry.path().extension() == ".kvq")
            fs::copy_file(entry.path(), folder / entry.path().filename());
    return (folder / "field-example-02.kvq").string();
}

// The shot window's exports of its shot: SEG-Y with the format's radio button (1169
// floating point, 1170 32-bit, 1171 16-bit integers), most significant byte first, and
// the ASCII table with neither labels, times nor positions.
std::vector<std::string> SegyExport(const std::string& file, int formatRadio)
{
    return {"file " + file, "command 40177 1", "radio " + std::to_string(formatRadio), "radio 1175",
            "button 1"};
}

std::vector<std::string> AsciiExport(const std::string& file)
{
    return {"file " + file, "command 40178 1", "radio 1264", "check 1265 0", "check 1266 0", "button 1"};
}

// Opens the first shot, exports it and leaves the program.
ProgramOutcome ExportFirstShot(const fs::path& folder, const std::string& project,
                               const std::vector<std::vector<std::string>>& exports)
{
    std::vector<std::string> script = {"command 40091"};
    for (const auto& steps : exports)
        script.insert(script.end(), steps.begin(), steps.end());
    script.push_back("command 40007");
    script.push_back("button 7");
    return RunProgram(folder.string(), script, {project}, true);
}

// Traces x samples as written in a SEG-Y file of big-endian samples; empty when the
// file is not of that size.
std::vector<std::vector<double>> SegySamples(const std::string& path, int format, int traces, int samples)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    const std::size_t width = format == 3 ? 2 : 4;
    const std::size_t traceBytes = 240 + width * static_cast<std::size_t>(samples);
    if (bytes.size() != 3600 + static_cast<std::size_t>(traces) * traceBytes)
        return {};
    std::vector<std::vector<double>> out(static_cast<std::size_t>(traces));
    for (int i = 0; i < traces; ++i)
        for (int k = 0; k < samples; ++k) {
            const unsigned char* b =
                &bytes[3600 + static_cast<std::size_t>(i) * traceBytes + 240 + width * k];
            const std::uint32_t word = format == 3 ? 0u
                                                   : std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                                                         std::uint32_t{b[2]} << 8 | b[3];
            double v = 0.0;
            if (format == 3) {
                v = static_cast<std::int16_t>(b[0] << 8 | b[1]);
            } else if (format == 2) {
                v = static_cast<std::int32_t>(word);
            } else {
                float f = 0.0f;
                IbmToIeee(b, &f, 1);
                v = f;
            }
            out[static_cast<std::size_t>(i)].push_back(v);
        }
    return out;
}

// The columns of an ASCII table of 13-character numbers, one list per trace.
std::vector<std::vector<double>> AsciiColumns(const std::string& path, int traces)
{
    std::ifstream in(path);
    std::vector<std::vector<double>> out(static_cast<std::size_t>(traces));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() != 13 * static_cast<std::size_t>(traces))
            return {};
        for (int i = 0; i < traces; ++i)
            out[static_cast<std::size_t>(i)].push_back(
                std::stod(line.substr(13 * static_cast<std::size_t>(i), 13)));
    }
    return out;
}

// Whether every written sample is one constant times the recorded value (stored sample x
// its trace's DESCALING_FACTOR), within a rounding of absolute + relative x the value.
// The constant is taken at the record's strongest recorded sample.
void ExpectRatiosKept(const TraceRecord& rec, const std::vector<std::vector<double>>& written,
                      double absolute, double relative)
{
    ASSERT_EQ(written.size(), static_cast<std::size_t>(rec.NTRACE));
    auto recorded = [&](int k, int i) { return static_cast<double>(rec.TRACES(k, i)) * rec.DESCALE(i); };
    int ti = 1, tk = 1;
    for (int i = 1; i <= rec.NTRACE; ++i)
        for (int k = 1; k <= rec.NSAMP; ++k)
            if (std::fabs(recorded(k, i)) > std::fabs(recorded(tk, ti)))
                ti = i, tk = k;
    const double perUnit = written[ti - 1][tk - 1] / recorded(tk, ti);
    for (int i = 1; i <= rec.NTRACE; ++i) {
        ASSERT_EQ(written[i - 1].size(), static_cast<std::size_t>(rec.NSAMP));
        for (int k = 1; k <= rec.NSAMP; ++k) {
            const double want = recorded(k, i) * perUnit;
            ASSERT_LE(std::fabs(written[i - 1][k - 1] - want), absolute + relative * std::fabs(want))
                << "trace " << i << " sample " << k << ": the ratio to the other traces is lost";
        }
    }
}

double Peak(const std::vector<double>& trace)
{
    double peak = 0.0;
    for (double v : trace)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

// A 64-bit FNV-1a digest of a file's bytes, to pin what an export writes.
std::uint64_t FileDigest(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::uint64_t h = 14695981039346656037ull;
    for (std::istreambuf_iterator<char> c(in), end; c != end; ++c)
        h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    return h;
}

} // namespace

TEST_F(TraceExportRun, SixteenBitSegyAsksBeforeClipping)
{
    MainState state;
    MakeSeg2ShotSpread(state.project.spread, {kShot}, 24, "ONE");
    state.project.spread.stationSpacing = 5.0f;
    state.ProjectPath = PathOf("ONE.KVQ");
    ASSERT_EQ(RunProjectFile(state, "SAVE"), ProjectFileOutcome::Ok);

    // What the question must count: samples beyond 16 bits and the traces holding them.
    const TraceRecord shot = ReadWholeTraceFile(kShot);
    long long clipped = 0;
    int traces = 0;
    for (int i = 1; i <= shot.NTRACE; ++i) {
        long long inTrace = 0;
        for (int k = 1; k <= shot.NSAMP; ++k)
            inTrace += std::fabs(std::round(static_cast<double>(shot.TRACES(k, i)))) > 32767.0 ? 1 : 0;
        clipped += inTrace;
        traces += inTrace > 0 ? 1 : 0;
    }
    ASSERT_GT(clipped, 1000);

    const std::string out = PathOf("SHOT1.SGY");
    const std::vector<std::string> exportSteps = {"file " + out, "command 40177 1", "radio 1171",
                                                  "radio 1175", "button 1"};
    std::vector<std::string> script = {"command 40091"};
    script.insert(script.end(), exportSteps.begin(), exportSteps.end());
    script.push_back("answer cancel");
    script.insert(script.end(), exportSteps.begin(), exportSteps.end());
    script.push_back("answer ok");
    script.push_back("command 40007");
    script.push_back("button 7");

    // The file must not exist between the two exports: a run that stops after the Cancel
    // shows it.
    std::vector<std::string> cancelOnly(script.begin(), script.begin() + 7);
    cancelOnly.push_back("command 40007");
    cancelOnly.push_back("button 7");
    const ProgramOutcome cancelled = RunProgram(dir.string(), cancelOnly, {state.ProjectPath}, true);
    EXPECT_EQ(cancelled.code, 0) << cancelled.raw;
    const std::string question = "ask The 16-bit integer samples chosen cannot hold this shot as it is:\\n" +
                                 std::to_string(clipped) + " samples in " + std::to_string(traces) +
                                 " traces lie beyond -32768 to 32767 and would be written as those limits.";
    EXPECT_TRUE(HasLineStarting(cancelled.transcript, question)) << cancelled.raw;
    EXPECT_TRUE(HasLineContaining(cancelled.transcript, "Write the file anyway? -> cancel")) << cancelled.raw;
    EXPECT_FALSE(std::filesystem::exists(out)) << "Cancel writes nothing";
    EXPECT_FALSE(HasLineStarting(cancelled.transcript, "message ")) << cancelled.raw;

    const ProgramOutcome run = RunProgram(dir.string(), script, {state.ProjectPath}, true);
    EXPECT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(HasLineContaining(run.transcript, "Write the file anyway? -> ok")) << run.raw;
    ASSERT_TRUE(std::filesystem::exists(out));
    std::ifstream in(out, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    const std::size_t traceBytes = 240 + 2 * static_cast<std::size_t>(shot.NSAMP);
    ASSERT_EQ(bytes.size(), 3600 + static_cast<std::size_t>(shot.NTRACE) * traceBytes);
    // Every sample as the program wrote it: rounded, and held at the limits.
    for (int i = 1; i <= shot.NTRACE; ++i)
        for (int k = 1; k <= shot.NSAMP; ++k) {
            const std::size_t at = 3600 + static_cast<std::size_t>(i - 1) * traceBytes + 240 + 2 * (k - 1);
            const auto written = static_cast<std::int16_t>(bytes[at] << 8 | bytes[at + 1]);
            const double want =
                std::clamp(std::round(static_cast<double>(shot.TRACES(k, i))), -32768.0, 32767.0);
            ASSERT_EQ(written, want) << i << " " << k;
        }
}

TEST_F(TraceExportRun, ThirtyTwoBitSegyAsksBeforeRoundingPhysicalUnits)
{
    // The shot's samples times their DESCALING_FACTOR, kept as floats: peaks of a few
    // units, far below what whole numbers resolve.
    TraceRecord physical = ReadWholeTraceFile(kShot);
    int lossy = 0;
    for (int i = 1; i <= physical.NTRACE; ++i) {
        double peak = 0.0;
        double worst = 0.0;
        for (int k = 1; k <= physical.NSAMP; ++k) {
            float& x = physical.TRACES(k, i);
            x *= physical.DESCALE(i);
            peak = std::max(peak, std::fabs(static_cast<double>(x)));
            worst = std::max(worst, std::fabs(std::round(static_cast<double>(x)) - x));
        }
        physical.DESCALE(i) = 0.0f;
        lossy += worst > 0.01 * peak ? 1 : 0;
    }
    ASSERT_GT(lossy, 10);
    const std::string shot = PathOf("PHYSICAL.SG2");
    ASSERT_EQ(SEG2OUT(physical, shot, false, 1, false, false), 0);

    MainState state;
    MakeSeg2ShotSpread(state.project.spread, {shot}, 24, "ONE");
    state.project.spread.stationSpacing = 5.0f;
    state.ProjectPath = PathOf("ONE.KVQ");
    ASSERT_EQ(RunProjectFile(state, "SAVE"), ProjectFileOutcome::Ok);

    const std::string out = PathOf("SHOT1.SGY");
    const ProgramOutcome run =
        RunProgram(dir.string(),
                   {"command 40091", "file " + out, "command 40177 1", "radio 1170", "radio 1175", "button 1",
                    "answer cancel", "command 40007", "button 7"},
                   {state.ProjectPath}, true);
    EXPECT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(
        HasLine(run.transcript, "ask The 32-bit integer samples chosen cannot hold this shot as it is:\\n" +
                                    std::to_string(lossy) +
                                    " traces would lose more than 1 % of their peak in the rounding to "
                                    "whole numbers.\\nWrite the file anyway? -> cancel"))
        << run.raw;
    EXPECT_FALSE(std::filesystem::exists(out)) << "Cancel writes nothing";
}

// Record A: the program's own 16-bit SEG-2 export of the example's shot 1, every trace
// scaled to a peak of 32000 with a factor of its own, written over 1.dat of a copy and
// opened again. Integer SEG-Y takes its common scale from the format's range: 32 bits
// keep every trace at least as fine as stored; 16 bits cannot, and the question says how
// many traces fall below 8 significant bits before anything is written. The floats and
// the ASCII table keep the ratios between the traces too.
TEST_F(TraceExportRun, TracesOfDifferentFactorsKeepTheirRatiosAndResolution)
{
    const fs::path line = dir / "line";
    const std::string project = CopyExample(line);
    const std::string shot = (line / "1.dat").string();
    const ProgramOutcome made =
        ExportFirstShot(line, project, {{"file " + shot, "command 40176 1", "radio 1171", "button 1"}});
    ASSERT_EQ(made.code, 0) << made.raw;
    const TraceRecord a = ReadWholeTraceFile(shot);
    ASSERT_EQ(a.NTRACE, 24);
    double strongest = 0.0, weakest = 1e30;
    for (int i = 1; i <= a.NTRACE; ++i) {
        double peak = 0.0;
        for (int k = 1; k <= a.NSAMP; ++k)
            peak = std::max(peak, std::fabs(static_cast<double>(a.TRACES(k, i))));
        ASSERT_EQ(peak, 32000.0) << i;
        strongest = std::max(strongest, peak * a.DESCALE(i));
        weakest = std::min(weakest, peak * a.DESCALE(i));
    }
    ASSERT_GT(strongest / weakest, 128.0) << "some traces lie below 8 bits of the strongest";

    // What the 16-bit question must say: the strongest trace written at 32767, the others
    // in proportion; those below 256 counted, with the lowest.
    int coarse = 0;
    long long lowest = 0;
    for (int i = 1; i <= a.NTRACE; ++i) {
        const auto peak = static_cast<long long>(std::round(32000.0 * a.DESCALE(i) / strongest * 32767.0));
        if (peak < 256) {
            lowest = coarse++ == 0 ? peak : std::min(lowest, peak);
        }
    }
    ASSERT_GT(coarse, 0);

    const std::string s16 = (line / "A16.SGY").string(), s32 = (line / "A32.SGY").string(),
                      ibm = (line / "AFLOAT.SGY").string(), text = (line / "A.TXT").string();
    std::vector<std::string> sixteen = SegyExport(s16, 1171);
    sixteen.push_back("answer ok");
    const ProgramOutcome run = ExportFirstShot(
        line, project, {sixteen, SegyExport(s32, 1170), SegyExport(ibm, 1169), AsciiExport(text)});
    EXPECT_EQ(run.code, 0) << run.raw;
    EXPECT_TRUE(HasLine(
        run.transcript,
        "ask The 16-bit integer samples chosen cannot hold this shot as it is:\\n" + std::to_string(coarse) +
            " traces would be written coarser than they are stored, with peaks below 256 (fewer "
            "than 8 significant bits), the lowest " +
            std::to_string(lowest) + ".\\nWrite the file anyway? -> ok"))
        << run.raw;
    EXPECT_EQ(LinesStarting(run.transcript, "ask ").size(), 1u)
        << "32 bits and floats hold the record: " << run.raw;

    {
        SCOPED_TRACE("16-bit SEG-Y");
        const auto written = SegySamples(s16, 3, a.NTRACE, a.NSAMP);
        ExpectRatiosKept(a, written, 1.0, 0.0);
        double peak = 0.0;
        for (const auto& t : written)
            peak = std::max(peak, Peak(t));
        EXPECT_EQ(peak, 32767.0) << "the strongest trace fills the format";
    }
    {
        SCOPED_TRACE("32-bit SEG-Y");
        const auto written = SegySamples(s32, 2, a.NTRACE, a.NSAMP);
        ExpectRatiosKept(a, written, 1.0, 0.0);
        for (int i = 1; i <= a.NTRACE && !written.empty(); ++i)
            EXPECT_GE(Peak(written[i - 1]), 32000.0) << "trace " << i << " written coarser than stored";
    }
    {
        SCOPED_TRACE("floating-point SEG-Y");
        const auto written = SegySamples(ibm, 1, a.NTRACE, a.NSAMP);
        ExpectRatiosKept(a, written, 0.0, 2e-6);
    }
    {
        SCOPED_TRACE("ASCII table");
        const auto written = AsciiColumns(text, a.NTRACE);
        ExpectRatiosKept(a, written, 1e-30, 1e-5);
        double peak = 0.0;
        for (const auto& t : written)
            peak = std::max(peak, Peak(t));
        EXPECT_EQ(peak, 32000.0) << "the record's largest sample as stored";
    }
}

// The example's own shot carries one factor for every trace: its exports write the stored
// samples, as they always have, and ask nothing.
TEST_F(TraceExportRun, OneFactorWritesTheStoredSamples)
{
    const fs::path line = dir / "line";
    const std::string project = CopyExample(line);
    const TraceRecord shot = ReadWholeTraceFile((line / "1.dat").string());
    for (int i = 2; i <= shot.NTRACE; ++i)
        ASSERT_EQ(shot.DESCALE(i), shot.DESCALE(1));
    const std::string s32 = (line / "S32.SGY").string(), ibm = (line / "SFLOAT.SGY").string(),
                      text = (line / "S.TXT").string();
    const ProgramOutcome run =
        ExportFirstShot(line, project, {SegyExport(s32, 1170), SegyExport(ibm, 1169), AsciiExport(text)});
    EXPECT_EQ(run.code, 0) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "ask ")) << run.raw;
    const auto ints = SegySamples(s32, 2, shot.NTRACE, shot.NSAMP);
    const auto floats = SegySamples(ibm, 1, shot.NTRACE, shot.NSAMP);
    std::ifstream in(text);
    std::string row;
    ASSERT_EQ(ints.size(), static_cast<std::size_t>(shot.NTRACE));
    ASSERT_EQ(floats.size(), static_cast<std::size_t>(shot.NTRACE));
    for (int k = 1; k <= shot.NSAMP; ++k) {
        std::string want;
        for (int i = 1; i <= shot.NTRACE; ++i) {
            const float x = shot.TRACES(k, i);
            ASSERT_EQ(ints[i - 1][k - 1], std::round(static_cast<double>(x))) << i << " " << k;
            float ibmWant = 0.0f;
            unsigned char word[4];
            IeeeToIbm(&x, word, 1);
            IbmToIeee(word, &ibmWant, 1);
            ASSERT_EQ(floats[i - 1][k - 1], ibmWant) << i << " " << k;
            char number[32];
            std::snprintf(number, sizeof number, "%13.5E", static_cast<double>(x));
            want += number;
        }
        ASSERT_TRUE(std::getline(in, row));
        if (!row.empty() && row.back() == '\r')
            row.pop_back();
        ASSERT_EQ(row, want) << "row " << k;
    }
}

// Absurd factors (trace 1 at 1.0E+030, the others at 1.0E-030) leave 23 traces with live
// samples that every SEG-Y format would write as zeros: each format says so and asks
// before anything is written.
TEST_F(TraceExportRun, EveryFormatAsksBeforeWritingLiveTracesAsZeros)
{
    const fs::path line = dir / "line";
    const std::string project = CopyExample(line);
    const std::string shot = (line / "1.dat").string();
    TraceRecord absurd = ReadWholeTraceFile(shot);
    absurd.DESCALE(1) = 1.0e30f;
    for (int i = 2; i <= absurd.NTRACE; ++i)
        absurd.DESCALE(i) = 1.0e-30f;
    ASSERT_EQ(SEG2OUT(absurd, shot, false, 1, false, false), 0);
    ASSERT_EQ(ReadWholeTraceFile(shot).DESCALE(2), 1.0e-30f);

    const std::string out = (line / "ABSURD.SGY").string();
    std::vector<std::vector<std::string>> exports;
    for (int radio : {1171, 1170, 1169}) {
        exports.push_back(SegyExport(out, radio));
        exports.push_back({"answer cancel"});
    }
    const ProgramOutcome run = ExportFirstShot(line, project, exports);
    EXPECT_EQ(run.code, 0) << run.raw;
    for (const char* kind : {"16-bit integer", "32-bit integer", "32-bit floating-point"})
        EXPECT_TRUE(
            HasLine(run.transcript, std::string("ask The ") + kind +
                                        " samples chosen cannot hold this shot as it is:\\n23 traces with "
                                        "non-zero samples would be written as all zeros.\\nWrite the file "
                                        "anyway? -> cancel"))
            << kind << "\n"
            << run.raw;
    EXPECT_FALSE(fs::exists(out)) << "Cancel writes nothing";
}

// The example's shot 1 with trace 5's DESCALING_FACTOR made negative in the file (its
// text "4.270400E-005" replaced by "-4.27040E-005", of the same length): trace 5's
// recorded values are its samples x -4.2704E-05, opposite in sign to the samples stored.
// Exported as 16-bit SEG-2, as 32-bit SEG-Y and as the ASCII table, every trace keeps its
// sign and its ratio to its neighbours, and nothing is asked.
TEST_F(TraceExportRun, ANegativeFactorKeepsItsSignInEveryExport)
{
    const fs::path line = dir / "line";
    const std::string project = CopyExample(line);
    const std::string shot = (line / "1.dat").string();
    ASSERT_TRUE(NegateExampleFactors(shot, {5}));
    // Read with the factor's sign in trace 5's samples and its magnitude beside them.
    const TraceRecord a = ReadWholeTraceFile(shot);
    const TraceRecord stored = ReadWholeTraceFile((kExample / "1.dat").string());
    ASSERT_EQ(a.DESCALE(4), 4.2704e-5f);
    ASSERT_EQ(a.DESCALE(5), 4.2704e-5f);
    for (int k = 1; k <= a.NSAMP; ++k)
        ASSERT_EQ(a.TRACES(k, 5), -stored.TRACES(k, 5)) << "sample " << k;

    const std::string seg2 = (line / "N16.SG2").string(), s32 = (line / "N32.SGY").string(),
                      text = (line / "N.TXT").string();
    const ProgramOutcome run = ExportFirstShot(line, project,
                                               {{"file " + seg2, "command 40176 1", "radio 1171", "button 1"},
                                                SegyExport(s32, 1170),
                                                AsciiExport(text)});
    EXPECT_EQ(run.code, 0) << run.raw;
    EXPECT_FALSE(HasLineStarting(run.transcript, "ask ")) << run.raw;
    {
        SCOPED_TRACE("16-bit SEG-2");
        const TraceRecord back = ReadWholeTraceFile(seg2);
        ASSERT_EQ(back.NTRACE, a.NTRACE);
        std::vector<std::vector<double>> written(static_cast<std::size_t>(a.NTRACE));
        double coarsest = 0.0; // the largest step of a trace, in recorded units
        for (int i = 1; i <= a.NTRACE; ++i) {
            EXPECT_GT(back.DESCALE(i), 0.0f) << "trace " << i << ": the factor's magnitude is written";
            coarsest = std::max(coarsest, static_cast<double>(back.DESCALE(i)));
            for (int k = 1; k <= back.NSAMP; ++k)
                written[static_cast<std::size_t>(i - 1)].push_back(static_cast<double>(back.TRACES(k, i)) *
                                                                   back.DESCALE(i));
        }
        ExpectRatiosKept(a, written, coarsest, 1e-6);
    }
    {
        SCOPED_TRACE("32-bit SEG-Y");
        ExpectRatiosKept(a, SegySamples(s32, 2, a.NTRACE, a.NSAMP), 1.0, 0.0);
    }
    {
        SCOPED_TRACE("ASCII table");
        ExpectRatiosKept(a, AsciiColumns(text, a.NTRACE), 1e-30, 1e-5);
    }
}

// The example's shot 1 with trace 5's DESCALING_FACTOR made negative, and with every
// trace's: the shot window's exports (SEG-2 in its three sample formats, SEG-Y as IBM
// floats and as 32-bit integers, the ASCII table) and the file Save Traces writes come out
// byte for byte as they did while the record kept the factor's sign beside the samples
// (digests of those files).
TEST_F(TraceExportRun, NegativeFactorsAreExportedAsBefore)
{
    struct Case {
        const char* name;
        std::vector<int> negated;
        std::uint64_t digests[7]; // SEG-2 16, 32, float; SEG-Y IBM, 32; ASCII; Save Traces
    };
    std::vector<int> every(24);
    for (int i = 1; i <= 24; ++i)
        every[static_cast<std::size_t>(i - 1)] = i;
    const Case cases[] = {
        {"trace5",
         {5},
         {0x8b44171352bcdc44ull, 0xbd120f6f1dc008deull, 0x7f22f4750f6bb166ull, 0xf0096db2308d043full,
          0xd7a9499b2c87f11bull, 0x8ac2e51cb909e9ceull, 0x7f22f4750f6bb166ull}},
        {"every",
         every,
         {0x990aff07dafac7f4ull, 0x934970c1fa7bf5b4ull, 0xe446269dbb894166ull, 0x9970b4d9b1c6ce3full,
          0x387112a33e4a01deull, 0xa0c08a465b227d96ull, 0xe446269dbb894166ull}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path line = dir / c.name;
        const std::string project = CopyExample(line);
        ASSERT_TRUE(NegateExampleFactors((line / "1.dat").string(), c.negated));
        const std::string files[7] = {(line / "N16.SG2").string(), (line / "N32.SG2").string(),
                                      (line / "NF.SG2").string(),  (line / "NF.SGY").string(),
                                      (line / "N32.SGY").string(), (line / "N.TXT").string(),
                                      (line / "1.dat").string()};
        const ProgramOutcome run =
            ExportFirstShot(line, project,
                            {{"file " + files[0], "command 40176 1", "radio 1171", "button 1"},
                             {"file " + files[1], "command 40176 1", "radio 1170", "button 1"},
                             {"file " + files[2], "command 40176 1", "radio 1169", "button 1"},
                             SegyExport(files[3], 1169),
                             SegyExport(files[4], 1170),
                             AsciiExport(files[5]),
                             {"command 40116 1"}});
        EXPECT_EQ(run.code, 0) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "ask ")) << run.raw;
        EXPECT_FALSE(HasLineStarting(run.transcript, "message ")) << run.raw;
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(FileDigest(files[k]), c.digests[k]) << files[k];
    }
}

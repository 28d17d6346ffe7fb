// A user exports a real shot as 16-bit integer SEG-Y, whose samples reach far beyond
// that range: the program says how much would be clipped before it writes anything,
// Cancel leaves no file, and going on writes the samples held at the format's limits.
// The same shot in physical units, exported as 32-bit integers, would lose most of many
// traces to the rounding: the program asks first.
#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include "program_run.h"
#include "seg2_shot_spread.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "trace_file_read.h"
#include "tracefiles/seg2_writer.h"
#include "transcript_lines.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::string kShot =
    (std::filesystem::path(KESTRAIL_TESTDATA) / "refrapy" / "field_example_02" / "1.dat").string();

using TraceExportRun = TempFolderTest;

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

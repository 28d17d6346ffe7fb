// A user filters a real shot in the band-pass window and exports it as SEG-2, then
// subtracts two shear-wave shots and saves their difference, all through the program's
// own windows and dialogs.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include "program_run.h"
#include "seg2_shot_spread.h"
#include "transcript_lines.h"
#include "shell/main_state.h"
#include "shell/project_steps.h"
#include "shots/trace_filter.h"
#include "survey/spread_storage.h"
#include "trace_file_read.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

const std::filesystem::path kData = std::filesystem::path(KESTRAIL_TESTDATA);

// Fixture that builds a one-shot project to open in the program and reads trace files back for
// comparison.
class FilterSession : public TempFolderTest {
  protected:
    // A project of one shot whose traces are field_example_02/1.dat.
    std::string OneShotProject()
    {
        // A fresh state: only the spread, its station spacing and the project path are set before
        // it is saved.
        MainState state;
        MakeSeg2ShotSpread(state.project.spread, {(kData / "refrapy" / "field_example_02" / "1.dat").string()}, 24,
                           "ONE");
        state.project.spread.stationSpacing = 5.0f;
        state.ProjectPath = PathOf("ONE.KVQ");
        // EXPECT rather than ASSERT, because gtest's fatal assertions return void and cannot sit
        // in a function returning a string; a failed save is reported and the test goes on.
        EXPECT_EQ(RunProjectFile(state, "SAVE"), ProjectFileOutcome::Ok);
        return state.ProjectPath;
    }

    static TraceRecord Read(const std::string& path) { return ReadWholeTraceFile(path); }

    static bool Has(const ProgramOutcome& o, const std::string& part)
    {
        return HasLineContaining(o.transcript, part);
    }
};

} // namespace

// The files the program wrote are checked sample by sample against the band-pass filter applied
// here directly and against the weighted difference computed here.
TEST_F(FilterSession, FilteredShotAndShearDifferenceAreWrittenAsSeg2)
{
    const std::string project = OneShotProject();
    const std::string shot = (kData / "refrapy" / "field_example_02" / "1.dat").string();
    const std::string left = (kData / "pyrefra" / "Rec_00001.seg2").string();
    const std::string right = (kData / "pyrefra" / "Rec_00006.seg2").string();
    const ProgramOutcome run = RunProgram(dir.string(),
                                          {"command 40091",
                                           "command 40044 1",
                                           "field 1027 60",
                                           "field 1028 80",
                                           "button 40128",
                                           "button 1",
                                           "file " + PathOf("OUT1.sg2"),
                                           "command 40176 1",
                                           "radio 1169",
                                           "check 1193 0",
                                           "button 1",
                                           "command 40111 1",
                                           "file " + left,
                                           "file " + right,
                                           "command 40184",
                                           "field 1387 0.73",
                                           "file " + PathOf("OUT2.sg2"),
                                           "button 1",
                                           "radio 1169",
                                           "radio 1174",
                                           "check 1193 0",
                                           "button 1",
                                           "command 40007",
                                           "button 7"},
                                          {project}, true);
    EXPECT_EQ(run.code, 0) << run.raw;
    // Each text only has to appear within some transcript line, so window titles and dialog events
    // are matched alike.
    for (const char* title :
         {"Input (Unfiltered) Data", "Data Spectrum & Filter Frequency Response", "Output (Filtered) Data",
          "Filter Impulse Response", "dialog 132 shown", "dialog 132 hidden",
          "Soldanet Limited Shot Difference", "dialog 225 shown", "dialog 128 shown"})
        EXPECT_TRUE(Has(run, title)) << title;

    const TraceRecord input = Read(shot);
    const TraceRecord filtered = Read(PathOf("OUT1.sg2"));
    // The filtered export must keep the input's trace count and trace length, or the loop below
    // would index past one of them.
    ASSERT_EQ(filtered.NTRACE, input.NTRACE);
    ASSERT_EQ(filtered.NSAMP, input.NSAMP);
    // The design starts from BandpassFreqs' defaults, with only the two frequencies typed into
    // fields 1027 and 1028 changed: 60/2000 = 0.03 and 80/2000 = 0.04.
    BandpassFreqs design;
    design.Freq3 = 60.0f / 2000;
    design.Freq4 = 80.0f / 2000;
    // The taper in samples is NSAMP times the default FSmooth, rounded to the nearest whole
    // sample.
    const int taper = static_cast<int>(std::lround(input.NSAMP * design.FSmooth));
    std::vector<float> expected(static_cast<std::size_t>(input.NSAMP));
    for (int t = 1; t <= input.NTRACE; ++t) {
        // TRACES is indexed (sample, trace) from 1, and passing the address of sample 1 takes the
        // trace's samples as one contiguous run of NSAMP values.
        FilterTrace(&input.TRACES(1, t), expected.data(), input.NSAMP, taper, design);
        // The tolerance is relative to the expected sample, and the added 1e-30 lets exact zeros
        // match.
        for (int j = 1; j <= input.NSAMP; ++j)
            ASSERT_NEAR(filtered.TRACES(j, t), expected[static_cast<std::size_t>(j - 1)],
                        1e-5f * std::fabs(expected[static_cast<std::size_t>(j - 1)]) + 1e-30f)
                << t << " " << j;
    }

    const TraceRecord l = Read(left);
    const TraceRecord r = Read(right);
    const TraceRecord d = Read(PathOf("OUT2.sg2"));
    // The difference keeps the left record's shape, and the right record is read at the same
    // indices.
    ASSERT_EQ(d.NTRACE, l.NTRACE);
    ASSERT_EQ(d.NSAMP, l.NSAMP);
    // Each sample must equal the right record times 0.73 (the value typed into field 1387) minus
    // the left record times 1.28.
    for (int t = 1; t <= d.NTRACE; ++t)
        for (int j = 1; j <= d.NSAMP; ++j)
            ASSERT_FLOAT_EQ(d.TRACES(j, t), r.TRACES(j, t) * 0.73f - l.TRACES(j, t) * 1.28f) << t << " " << j;
}

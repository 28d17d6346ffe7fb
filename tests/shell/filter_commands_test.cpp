// The band-pass filter and the shear-wave subtraction run from the shot window and the
// main menu on real SEG-2 shots.
#include "main_window_fixture.h"

#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "resources/command_ids.h"
#include "shell/command_table.h"
#include "shots/trace_filter.h"
#include "seg2_shot_spread.h"
#include "shown_messages.h"
#include "transcript_lines.h"
#include "survey/spread_storage.h"
#include "trace_file_read.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Root of the test data; the shots are read from its refrapy and pyrefra folders.
const std::filesystem::path kData = std::filesystem::path(KESTRAIL_TESTDATA);

// True only when some transcript line matches exactly.
bool Shown(const std::string& line)
{
    return HasLine(KitTranscriptLines(), line);
}

// True when some transcript line contains the text anywhere.
bool ShownPart(const std::string& part)
{
    return HasLineContaining(KitTranscriptLines(), part);
}

// Reads the whole trace file again from disk, so the unfiltered traces can be compared with what
// the shot window holds.
TraceRecord Read(const std::string& path)
{
    return ReadWholeTraceFile(path);
}

// One shot whose traces are a copy of field_example_02/1.dat.
class FilterCommandsTest : public MainWindowTest {
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Spread& spread = state.project.spread;
        // The shot is built from a copy inside the test folder, so its trace path points there and
        // not at the shared test data.
        std::filesystem::copy_file(kData / "refrapy" / "field_example_02" / "1.dat", dir / "1.dat");
        MakeSeg2ShotSpread(spread, {(dir / "1.dat").string()}, 24, "FIELD");
        spread.stationSpacing = 5.0f;
        // Starting saved lets each test see which commands mark the project changed.
        spread.saved = true;
        state.app.DataLoaded = true;
    }

    // The shot window's id from the settings; the tests treat it as open only when it is above
    // zero.
    int ShotWindow() const { return state.settings.windows.shotWindow; }
    TraceRecord& Traces() { return state.shot.CurrentShotTraces; }
};

} // namespace

TEST_F(FilterCommandsTest, TheBandpassFilterGivesTheShotItsFilteredTraces)
{
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    const TraceRecord before = Read(state.project.spread.shots(1).tracePath);
    // Zeroed before the filter runs so the test can check that neither a cancelled nor an applied
    // filter changes it.
    state.trparms.vertical = 0;

    // Cancel after Filter Traces: nothing changes, the project stays saved.
    KitScriptQueue({"field 1027 60", "field 1028 80", "button 40128", "button 2"});
    RunCommand(state, kCmdBandpassFilter, ShotWindow());
    for (int t = 1; t <= before.NTRACE; ++t)
        for (int j = 1; j <= before.NSAMP; ++j)
            ASSERT_EQ(Traces().TRACES(j, t), before.TRACES(j, t));
    EXPECT_TRUE(state.project.spread.saved);
    EXPECT_EQ(state.trparms.vertical, 0);
    EXPECT_TRUE(Shown("dialog 132 shown"));
    EXPECT_TRUE(ShownPart("Input (Unfiltered) Data"));

    KitScriptQueue({"field 1027 60", "field 1028 80", "button 40128", "button 1"});
    RunCommand(state, kCmdBandpassFilter, ShotWindow());
    EXPECT_FALSE(state.project.spread.saved);
    const BandpassFreqs& design = state.settings.bandpass;
    // The entered 60 and 80 are stored divided by 2000, that is 0.03 and 0.04.
    EXPECT_FLOAT_EQ(design.Freq3, 60.0f / 2000);
    EXPECT_FLOAT_EQ(design.Freq4, 80.0f / 2000);
    // The taper length is the sample count times FSmooth, rounded; for example, 1000 samples with
    // FSmooth 0.05 give 50.
    const int taper = static_cast<int>(std::lround(before.NSAMP * design.FSmooth));
    std::vector<float> expected(static_cast<std::size_t>(before.NSAMP));
    for (int t = 1; t <= before.NTRACE; ++t) {
        // The expected traces come from filtering the unfiltered file with the same design, and
        // the comparison asks for exact equality.
        FilterTrace(&before.TRACES(1, t), expected.data(), before.NSAMP, taper, design);
        for (int j = 1; j <= before.NSAMP; ++j)
            ASSERT_EQ(Traces().TRACES(j, t), expected[static_cast<std::size_t>(j - 1)]) << t << " " << j;
    }
    const std::string title = "Soldanet Limited Shot Editing" + state.project.spread.shots(1).tracePath;
    // The expected title is cut to its first 80 characters before comparing.
    EXPECT_EQ(KitWindowTitle(ShotWindow()), title.substr(0, 80)) << "the kit shows 80 characters";
    EXPECT_EQ(KitMenuItemState(ShotWindow(), kCmdBandpassFilter, 1), 1) << "the shot window's menu is back";
    EXPECT_EQ(state.trparms.vertical, 0);
}

TEST_F(FilterCommandsTest, SubtractionRefusesShotsThatDoNotPair)
{
    KitScriptQueue({"file " + (kData / "refrapy" / "field_example_02" / "1.dat").string(),
                    "file " + (kData / "pyrefra" / "Rec_00001.seg2").string(), "answer ok"});
    // The two chosen files do not pair, so no difference window opens and a single message naming
    // the first file is shown.
    RunCommand(state, kCmdSubtractTwoShearWaveShots, 0);
    EXPECT_FALSE(ShownPart("Soldanet Limited Shot Difference"));
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].find("1.dat"), std::string::npos);
}

TEST_F(FilterCommandsTest, PropertiesAndColoursOfTheShotWindow)
{
    RunCommand(state, kCmdPickBreaks, 0);
    ASSERT_GT(ShotWindow(), 0);
    // Cleared first, so that bit 0 being set afterwards can only come from the radio choice.
    state.trparms.byPosition = 0;
    KitScriptQueue({"radio 1024", "field 1015 3", "button 1"});
    RunCommand(state, kCmdProperties, ShotWindow());
    EXPECT_EQ(state.MainStatus, 0);
    EXPECT_EQ(state.trparms.byPosition & 1, 1);
    EXPECT_FLOAT_EQ(state.trparms.overlap, 3.0f);

    KitTranscriptClear();
    // A colour entry of 13 is stored as KTRAC 12, one less than the number entered.
    KitScriptQueue({"field 1321 13", "button 1"});
    RunCommand(state, kCmdColors, ShotWindow());
    EXPECT_TRUE(Shown("dialog 253 shown"));
    EXPECT_EQ(state.settings.colors.KTRAC, 12);
    EXPECT_TRUE(state.project.spread.saved) << "colours are settings, not project data";
}

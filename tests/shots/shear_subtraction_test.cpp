/*
 * Drives the shear-shot subtraction through scripted kit input. Two shot files are chosen, the
 * difference window opens, a typed factor sets the balance, and the result is saved to a file that
 * is checked sample by sample. Other scripts cancel the window, cancel the file dialog, or choose
 * a mismatched pair, and each must leave the temp folder empty. The fixture points a links struct
 * at its own fields, so SubtractShearShots reads and updates state the test can inspect
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "kit/kit.h"
#include "kit/kit_testing.h"
#include "plain_main_window.h"
#include "resources/resources.h"
#include "shots/shear_subtraction.h"
#include "shown_messages.h"
#include "temp_folder.h"
#include "test_paths.h"
#include "trace_file_read.h"
#include "transcript_lines.h"

namespace {

TraceRecord Read(const std::string& path)
{
    return ReadWholeTraceFile(path);
}

class ShearSubtraction : public TempFolderTest {
  protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        OpenPlainMainWindow();
        // links holds pointers into this fixture, so the fixture must outlive every
        // SubtractShearShots call, and memory.position can be checked after each call.
        links.zoom = &zoom;
        links.sampleFormat = &format;
        links.window = &place;
        links.dialog = &dialog;
        links.memory = &memory;
        // Cleared so that Shown sees only lines written by this test's run.
        KitTranscriptClear();
    }
    void TearDown() override
    {
        KitTestReset();
        TempFolderTest::TearDown();
    }

    bool Shown(const std::string& line) const
    {
        return HasLineContaining(KitTranscriptLines(), line);
    }

    bool zoom = false;
    int format = 0;
    WindowPlacement place;
    DialogPosition dialog;
    ShearSubtractionMemory memory;
    ShearSubtractionLinks links;
    const std::string left = TestDataPath("pyrefra/Rec_00001.seg2");
    const std::string right = TestDataPath("pyrefra/Rec_00006.seg2");
};

} // namespace

TEST_F(ShearSubtraction, SavesTheBalancedDifference)
{
    const std::string out = PathOf("OUT2.sg2");
    // The script answers, in order: the left file, the right file, 0.73 typed into field 1387, the
    // output file and the first OK. The remaining radio, check and button answers go to the
    // dialogs that follow. The stored position 36 and the factors checked below follow from that
    // typed 0.73.
    KitScriptQueue({"file " + left, "file " + right, "field 1387 0.73", "file " + out, "button 1",
                    "radio 1169", "radio 1174", "check 1193 0", "button 1"});
    SubtractShearShots(links);
    EXPECT_TRUE(Shown("Soldanet Limited Shot Difference"));
    EXPECT_EQ(memory.position, 36);
    ASSERT_TRUE(std::filesystem::exists(out));
    const TraceRecord l = Read(left);
    const TraceRecord r = Read(right);
    const TraceRecord d = Read(out);
    ASSERT_EQ(d.NTRACE, l.NTRACE);
    ASSERT_EQ(d.NSAMP, l.NSAMP);
    for (int t = 1; t <= d.NTRACE; ++t)
        for (int j = 1; j <= d.NSAMP; ++j)
            ASSERT_FLOAT_EQ(d.TRACES(j, t), r.TRACES(j, t) * 0.73f - l.TRACES(j, t) * 1.28f) << t << " " << j;
}

TEST_F(ShearSubtraction, NothingIsWrittenWithoutABalancedPair)
{
    // Cancel in the window.
    KitScriptQueue({"file " + left, "file " + right, "button 2"});
    SubtractShearShots(links);
    EXPECT_TRUE(Shown("Soldanet Limited Shot Difference"));

    // A cancelled file dialog opens no window.
    KitTranscriptClear();
    // Cancelling the second file dialog must end the run before the window opens.
    KitScriptQueue({"file " + left, "file cancel"});
    SubtractShearShots(links);
    EXPECT_FALSE(Shown("Soldanet Limited Shot Difference"));

    // A right shot of other counts is refused, naming both.
    KitTranscriptClear();
    // The first file's counts differ from the right seg2 record, so one message is expected,
    // answered with "answer ok".
    KitScriptQueue({"file " + TestDataPath("refrapy/field_example_02/1.dat"), "file " + right, "answer ok"});
    SubtractShearShots(links);
    EXPECT_FALSE(Shown("Soldanet Limited Shot Difference"));
    const std::vector<std::string> messages = ShownMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("cannot be subtracted"), std::string::npos);
    // None of the three runs above may have written anything into the test's folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

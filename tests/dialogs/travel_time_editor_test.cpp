// The travel-time and layer-assignment editors driven through their dialogs.
#include "dialogs/layer_assignment_editor.h"
#include "dialogs/travel_time_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"

namespace {

namespace fs = std::filesystem;

// Copies the first n elements from the array's storage, so comparing two results is an exact,
// element-by-element float comparison.
template <typename T> std::vector<T> Values(const FArray<T>& a, int n)
{
    return std::vector<T>(a.data(), a.data() + n);
}

// Builds a five-pick shot whose values are all binary fractions, exactly representable as floats,
// so the tests can check round trips through the dialog with exact EXPECT_EQ.
class PickEditorTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
        shot.pickCount = kPicks;
        ForEachPickArray(shot, [](auto& a) { a.Allocate(kPicks + 2); });
        for (int i = 1; i <= kPicks; ++i) {
            shot.OFFSETS(i) = 0.25f + 5 * static_cast<float>(i - 1);
            shot.GEOLOCE(i) = -1; // differs from OFFSETS until written
            shot.OFFLINES(i) = 0.125f * static_cast<float>(i);
            shot.GEOLOCZ(i) = 100.0625f;
            shot.TRTIMES(i) = 1.03125f * static_cast<float>(i);
            // ILAYER alternates 1, 0, 1, 0, 1 over the five picks, which is the pattern the layer
            // test starts from.
            shot.ILAYER(i) = i % 2;
        }
        shot.shotNumber = 7;
        shot.upholeTime = 0.03125f;
        shot.shotInline = -2.5625f;
        shot.fileShotOffline = 0.0625f;
        shot.shotDepth = 0.75f;
        shot.shotElevation = 99.0078125f;
        shot.receiverSpacing = 3;
        // Each test gets its own directory named after it, removed in TearDown, so geometry files
        // saved by different tests never meet.
        dir = fs::temp_directory_path() /
              ("kestrail_tt_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        KitTestReset();
        fs::remove_all(dir);
    }

    // What a cell of a (hidden) dialog's grid 1238 shows.
    static std::string CellText(int dialog, int column, int row)
    {
        // Grid 1238 is read after the editor returned, so this sees the last state the dialog's
        // grid held.
        WDialogSelect(dialog);
        std::string text;
        WGridGetCellString(1238, column, row, text);
        return text;
    }

    static constexpr int kPicks = 5;
    SpreadShot shot;
    int status = 99;
    fs::path dir;
};

TEST_F(PickEditorTest, AnUntouchedOkKeepsEveryValueExactly)
{
    // An OK without edits writes OFFSETS into GEOLOCE and OFFLINES into GEOLOCN. That is why
    // GEOLOCE, set to -1 in SetUp, is compared with the old OFFSETS below.
    const SpreadShot before = shot;
    KitScriptQueue({"button 1"});
    TravelTimeEditor(shot, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Values(shot.OFFSETS, kPicks), Values(before.OFFSETS, kPicks));
    EXPECT_EQ(Values(shot.GEOLOCE, kPicks), Values(before.OFFSETS, kPicks));
    EXPECT_EQ(Values(shot.GEOLOCN, kPicks), Values(before.OFFLINES, kPicks));
    EXPECT_EQ(Values(shot.OFFLINES, kPicks), Values(before.OFFLINES, kPicks));
    EXPECT_EQ(Values(shot.TRTIMES, kPicks), Values(before.TRTIMES, kPicks));
    EXPECT_EQ(Values(shot.GEOLOCZ, kPicks), Values(before.GEOLOCZ, kPicks));
    EXPECT_EQ(shot.upholeTime, 0.03125f);
    EXPECT_EQ(shot.shotInline, -2.5625f);
    EXPECT_EQ(shot.fileShotOffline, 0.0625f);
    EXPECT_EQ(shot.shotDepth, 0.75f);
    EXPECT_EQ(shot.shotElevation, 99.0078125f);
    EXPECT_EQ(shot.shotNumber, 7);
    // This matches the distance between neighbouring picks: offsets step by 5 and offlines by
    // 0.125, so sqrt(25 + 0.015625) is about 5.0016.
    EXPECT_FLOAT_EQ(shot.receiverSpacing, std::sqrt(25.0f + 0.125f * 0.125f));
}

TEST_F(PickEditorTest, AddToAndMultiplyByWorkFromTheCellDown)
{
    // The steps: TTime row 3 typed, then 10 added from there.
    KitScriptQueue({"cell 1238 5 3 12.5", "button 1115", "field 1062 10", "button 1", "cell 1238 2 2 5.25",
                    "button 1116", "field 1062 2", "button 1", "button 1"});
    const SpreadShot before = shot;
    TravelTimeEditor(shot, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ShownMessages().empty());
    // The checks bear out that column 5 holds TRTIMES and column 2 holds OFFSETS. Typing 5.25 into
    // row 2, its current value, and multiplying by 2 doubles OFFSETS from row 2 down.
    for (int i = 1; i <= kPicks; ++i) {
        // Rows above the clicked cell keep their values, and the clicked row takes the typed value
        // plus 10: 12.5 + 10 = 22.5.
        const float t = i < 3 ? before.TRTIMES(i) : i == 3 ? 22.5f : before.TRTIMES(i) + 10;
        EXPECT_EQ(shot.TRTIMES(i), t) << i;
        const float x = i < 2 ? before.OFFSETS(i) : before.OFFSETS(i) * 2;
        EXPECT_EQ(shot.OFFSETS(i), x) << i;
        EXPECT_EQ(shot.OFFLINES(i), before.OFFLINES(i)) << i;
    }

    // The numbers asked are remembered for the run: OK on the prompt adds 10 again.
    KitScriptQueue({"cell 1238 3 5 0.625", "button 1115", "button 1", "button 1"});
    // Column 3 holds OFFLINES. Row 5 gets 0.625 + 10 = 10.625 from the remembered 10, and row 4,
    // above the cell, is untouched.
    TravelTimeEditor(shot, status);
    EXPECT_EQ(shot.OFFLINES(5), 10.625f);
    EXPECT_EQ(shot.OFFLINES(4), before.OFFLINES(4));
}

TEST_F(PickEditorTest, OutsideTheArithmeticColumnsNothingChanges)
{
    const SpreadShot before = shot;
    // Add To without a cell, after a header field was clicked, and in Elevation: the
    // message. Multiply By in Elevation or No. asks and changes nothing; a cancelled
    // prompt changes nothing.
    KitScriptQueue({"button 1115", "cell 1238 5 2 2.0625", "field 1101 0.03125", "button 1115",
                    "cell 1238 5 2 2.0625", "button 1116", "button 2", "button 1"});
    // The typed values, 2.0625 in TTime row 2 (2 × 1.03125) and 0.03125 in field 1101, equal what
    // the shot already holds. The checks below therefore only show that neither button changed
    // anything.
    TravelTimeEditor(shot, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ShownMessages(),
              std::vector<std::string>(2, "Must be inside geometry grid to add or multiply"));
    EXPECT_EQ(Values(shot.TRTIMES, kPicks), Values(before.TRTIMES, kPicks));
    EXPECT_EQ(shot.upholeTime, 0.03125f);

    // The Elevation column takes no typing at all, the TTime column does.
    KitScriptQueue({"cell 1238 4 1 5", "cell 1238 5 1 5", "button 2"});
    TravelTimeEditor(shot, status);
    // The refused edit leaves the Elevation cell showing 100.0625 at one decimal, while the TTime
    // cell shows the typed 5.
    EXPECT_EQ(CellText(165, 4, 1), "100.1");
    EXPECT_EQ(CellText(165, 5, 1), "5");
}

TEST_F(PickEditorTest, CancelChangesNothingAndSpacingsOfFewPicks)
{
    const SpreadShot before = shot;
    KitScriptQueue({"cell 1238 5 1 99", "field 1102 8", "button 2"});
    TravelTimeEditor(shot, status);
    // Cancel discards typed cells and header fields and does not recompute the spacing, so
    // receiverSpacing keeps its 3.
    EXPECT_EQ(status, -1);
    EXPECT_EQ(Values(shot.TRTIMES, kPicks), Values(before.TRTIMES, kPicks));
    EXPECT_EQ(Values(shot.GEOLOCE, kPicks), Values(before.GEOLOCE, kPicks));
    EXPECT_EQ(shot.shotNumber, 7);
    EXPECT_EQ(shot.receiverSpacing, 3) << "not even the spacing";

    // Moving pick 2 to offset 0.25 and offline 0.125 puts it on pick 1, a distance of zero, and
    // the stored spacing becomes 1e-10 instead.
    KitScriptQueue({"cell 1238 2 2 0.25", "cell 1238 3 2 0.125", "button 1"});
    TravelTimeEditor(shot, status);
    EXPECT_EQ(shot.receiverSpacing, 1e-10f) << "two geophones at one place";
    // With a single pick there is no neighbour to measure from, and the spacing comes back as 1.
    shot.pickCount = 1;
    KitScriptQueue({"button 1"});
    TravelTimeEditor(shot, status);
    EXPECT_EQ(shot.receiverSpacing, 1.0f);
}

TEST_F(PickEditorTest, GeometryFilesSaveTwiceToOneNameAndOpenBack)
{
    const std::string file = (dir / "LINE.GEO").string();
    // Only one file answer is queued. The second Save reuses the first one's name, so the
    // transcript holds a single file-dialog line and only one message is shown.
    KitQueueAnswer("file", file);
    KitScriptQueue({"button 1113", "button 1113", "button 2"});
    TravelTimeEditor(shot, status);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{file + " Saved"})
        << "the first save asked for the name";
    const auto dialogs = std::count_if(KitTranscriptLines().begin(), KitTranscriptLines().end(),
                                       [](const std::string& l) { return l.rfind("file-dialog", 0) == 0; });
    EXPECT_EQ(dialogs, 1);
    // The file starts with three right-aligned fields of width 10 with two decimals and a CRLF, so
    // 0.125 is written as 0.13.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().substr(0, 32), "      0.25      0.13      5.25\r\n");

    // Create Geometry from 0.25 at 2 m, then Open puts the saved positions back exactly
    // as far as the file's two decimals hold them.
    KitQueueAnswer("file", file);
    // Create Geometry at spacing 2 followed by Open brings back the saved positions rounded to two
    // decimals, so OFFLINES(1) returns as 0.13, not 0.125.
    KitScriptQueue({"button 1209", "field 1213 2", "button 1", "button 1112", "button 1"});
    TravelTimeEditor(shot, status);
    EXPECT_EQ(shot.OFFSETS(2), 5.25f);
    EXPECT_EQ(shot.OFFLINES(1), 0.13f);
    EXPECT_EQ(shot.OFFLINES(2), 0.25f);

    // Without Open the created geometry stays: pick 5 is at 0.25 + 4 × 2 = 8.25.
    KitScriptQueue({"button 1209", "field 1213 2", "button 1", "button 1"});
    TravelTimeEditor(shot, status);
    EXPECT_EQ(shot.OFFSETS(1), 0.25f);
    EXPECT_EQ(shot.OFFSETS(5), 8.25f);
}

TEST_F(PickEditorTest, LayerAssignmentsKeepAllButTheRefractors)
{
    const SpreadShot before = shot;
    // With 3 layers, typing 3 and 0 into rows 1 and 2 of column 5 turns ILAYER from 1, 0, 1, 0, 1
    // into 3, 0, 1, 0, 1 and leaves the travel times alone.
    KitScriptQueue({"cell 1238 5 1 3", "cell 1238 5 2 0", "button 1"});
    LayerAssignmentEditor(shot, 3, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Values(shot.ILAYER, kPicks), (std::vector<std::int32_t>{3, 0, 1, 0, 1}));
    EXPECT_EQ(Values(shot.TRTIMES, kPicks), Values(before.TRTIMES, kPicks));
    // Beyond the layers, and in the columns shown for orientation, typing is refused.
    KitScriptQueue({"cell 1238 5 1 4", "cell 1238 2 1 5", "cell 1238 3 1 5", "cell 1238 4 1 5",
                    "cell 1238 5 2 2", "button 2"});
    // A 4 exceeds the 3 layers and columns 2 to 4 refuse typing, so those cells keep their shown
    // text. The 2 in row 2 is accepted on screen but discarded by the Cancel.
    LayerAssignmentEditor(shot, 3, status);
    EXPECT_EQ(CellText(200, 5, 1), "3");
    EXPECT_EQ(CellText(200, 2, 1), "-1.0");
    EXPECT_EQ(CellText(200, 3, 1), "100.1");
    EXPECT_EQ(CellText(200, 4, 1), "1.03");
    EXPECT_EQ(CellText(200, 5, 2), "2");

    KitScriptQueue({"cell 1238 5 3 2", "button 2"});
    // A Cancel after a valid edit leaves ILAYER as the first OK stored it.
    LayerAssignmentEditor(shot, 3, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(Values(shot.ILAYER, kPicks), (std::vector<std::int32_t>{3, 0, 1, 0, 1}));
}

} // namespace

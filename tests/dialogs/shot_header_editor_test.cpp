// The Shot Header Editor driven through dialogs 116 and 198 on real and made records.
#include "dialogs/shot_header_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kit/kit_dialog_testing.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "shown_messages.h"
#include "test_paths.h"
#include "tracefiles/read_trace_file.h"
#include "tracefiles/segy_headers.h"
#include "tracefiles/segy_writer.h"

namespace {

namespace fs = std::filesystem;

// Copies the first n floats stored in the array, starting at its data pointer.
std::vector<float> Values(const FArray<float>& a, int n)
{
    return std::vector<float>(a.data(), a.data() + n);
}

// Compares raw bytes, which is stricter than ==: 0.0 and -0.0 differ, and values that compare
// equal must also share every bit.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Reads one record, the first by default, without prompts. A status other than 0 fails the test,
// but the record is still returned.
TraceRecord ReadRecord(const std::string& path, int record = 1)
{
    TraceRecord rec;
    std::int32_t index = record;
    std::int32_t status = -1;
    ReadTraceFile(rec, path, index, status, false, false, 0, TraceFilePrompts{});
    EXPECT_EQ(status, 0) << path;
    return rec;
}

// n traces with kept SEG-Y headers: receivers 0.25, 5.25, ... at elevation 100.5, the
// shot at (-2.5, 0) for every trace, both scalars as given.
TraceRecord MadeRecord(int n, std::int16_t scalar)
{
    TraceRecord rec;
    rec.NSAMP = 4;
    rec.NTRACE = n;
    std::int32_t st = 0;
    AllocTraceRecord(rec, st);
    SetFixedText(rec.TRNAME, "MADE");
    rec.SAMPINT = 0.03125f;
    rec.DELAY = 2;
    rec.UPHOLE = 1.5f;
    rec.SHOTNUM = 4;
    rec.SHOTX = -2.5f;
    rec.SHOTELEV = 101;
    rec.SHOTDEPTH = 0.5f;
    rec.KEEPSEGY = 1;
    // The factor applied to stored header values. A negative scalar such as -100 gives 100, so
    // 0.25 is stored as 25; a zero or positive scalar stores values unmultiplied.
    const double m = scalar < 0 ? -scalar : 1;
    // Rounds to the nearest whole number after applying the factor. With scalar -100, trace 1's
    // offset 0.25 - (-2.5) = 2.75 is stored as 275.
    auto stored = [&](float v) { return static_cast<std::int32_t>(std::lround(v * m)); };
    for (int i = 1; i <= n; ++i) {
        rec.GEOLOC(i) = 0.25f + 5 * static_cast<float>(i - 1);
        rec.GEOELE(i) = 100.5f;
        rec.SHOTLOCX(i) = rec.SHOTX;
        rec.GOFF(i) = rec.GEOLOC(i) - rec.SHOTX;
        unsigned char* th = rec.SEGYTRHD(i).data();
        SegyPut16(th, kSegyTrElevationScalar, scalar);
        SegyPut16(th, kSegyTrCoordinateScalar, scalar);
        SegyPut32(th, kSegyTrSourceStation, 4);
        SegyPut32(th, kSegyTrOffset, stored(rec.GOFF(i)));
        SegyPut32(th, kSegyTrReceiverElevation, stored(100.5f));
        SegyPut32(th, kSegyTrSourceElevation, stored(101));
        SegyPut32(th, kSegyTrSourceDepth, stored(0.5f));
        SegyPut32(th, kSegyTrSourceX, stored(-2.5f));
        SegyPut32(th, kSegyTrReceiverX, stored(rec.GEOLOC(i)));
        SegyPut16(th, kSegyTrUphole, 1500);
        SegyPut16(th, kSegyTrDelay, 2);
        SegyPut16(th, kSegyTrInterval, 31);
        th[200] = 0xAB; // beyond every field the editor writes
    }
    if (scalar >= 0) // unscaled fields hold whole numbers only
        for (int i = 1; i <= n; ++i) {
            rec.GEOLOC(i) = 5 * static_cast<float>(i);
            rec.GOFF(i) = rec.GEOLOC(i) + 2;
            // Moves the shot to -2, so each offset is the receiver plus 2: 7, 12 and 17 for
            // receivers 5, 10 and 15.
            rec.SHOTX = rec.SHOTLOCX(i) = -2;
            rec.GEOELE(i) = 100;
            unsigned char* th = rec.SEGYTRHD(i).data();
            SegyPut32(th, kSegyTrOffset, stored(rec.GOFF(i)));
            SegyPut32(th, kSegyTrReceiverElevation, 100);
            SegyPut32(th, kSegyTrSourceX, -2);
            SegyPut32(th, kSegyTrReceiverX, stored(rec.GEOLOC(i)));
        }
    return rec;
}

// Each test gets a temporary folder named after the test, which TearDown removes along with the
// kit state. Status and mode are left by the most recent Edit for the test to check.
class ShotHeaderEditorTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        RegisterProgramDialogs();
        dir =
            fs::temp_directory_path() /
            ("kestrail_she_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        KitTestReset();
        fs::remove_all(dir);
    }

    // Queues the script and then runs the editor. mode is passed by reference and holds the
    // editor's returned mode afterwards, so tests can check how the editor was left.
    void Edit(TraceRecord& rec, const std::vector<std::string>& script, int modeIn = 0, int position = 0)
    {
        mode = modeIn;
        KitScriptQueue(script);
        ShotHeaderEditor(rec, true, mode, position, status);
    }

    int mode = 0;
    int status = 99;
    fs::path dir;
};

TEST_F(ShotHeaderEditorTest, AnUntouchedOkKeepsRealRecordsBitForBit)
{
    const std::string folder = std::string(KESTRAIL_TESTDATA) + "/refrapy/field_example_02";
    for (const char* file : {"1.dat", "10.dat"}) {
        const fs::path entry = fs::path(folder) / file;
        TraceRecord rec = ReadRecord(entry.string());
        const int n = rec.NTRACE;
        ASSERT_EQ(n, 24);
        const TraceRecord before = rec;
        Edit(rec, {"button 1"});
        EXPECT_EQ(status, 0);
        EXPECT_EQ(mode, 0);
        const std::string name = file;
        // Compares bit for bit, so an OK without edits must not round any value through its
        // displayed text.
        EXPECT_TRUE(SameBits(Values(rec.GEOLOC, n), Values(before.GEOLOC, n))) << name;
        EXPECT_TRUE(SameBits(Values(rec.GEOLOCY, n), Values(before.GEOLOCY, n))) << name;
        EXPECT_TRUE(SameBits(Values(rec.GEOELE, n), Values(before.GEOELE, n))) << name;
        EXPECT_TRUE(SameBits(Values(rec.GOFF, n), Values(before.GOFF, n))) << name;
        EXPECT_EQ(std::memcmp(&rec.SAMPINT, &before.SAMPINT, 4), 0) << name;
        EXPECT_EQ(std::memcmp(&rec.DELAY, &before.DELAY, 4), 0) << name;
        EXPECT_EQ(rec.SAMPINT, 0.25f) << name;
        EXPECT_FALSE(IsTrue32(rec.LPICKSAVED));

        // Create Geometry with a constant 5 from the first receiver gives the receivers.
        TraceRecord again = before;
        // Row 3's receiver is set to 999, then Create Geometry (button 1209) is run with a
        // constant spacing (radio 1210) of 5 (field 1213) and confirmed. It rewrites every
        // receiver, the 999 included, back to the file's own positions.
        Edit(again,
             {"cell 1107 2 3 999", "button 1209", "radio 1210", "field 1213 5", "button 1", "button 1"});
        EXPECT_EQ(Values(again.GEOLOC, n), Values(before.GEOLOC, n)) << name;
        EXPECT_EQ(again.TRSPACING, 5.0f) << name;
    }
}

TEST_F(ShotHeaderEditorTest, FullPrecisionSurvivesAndTypedValuesAreTaken)
{
    TraceRecord rec = MadeRecord(3, -100);
    Edit(rec, {"button 1"});
    EXPECT_EQ(rec.SAMPINT, 0.03125f) << "shown as 0.031";
    EXPECT_EQ(rec.GEOLOC(1), 0.25f) << "shown as 0.3";
    EXPECT_EQ(rec.SHOTX, -2.5f);

    // An emptied field keeps its value; an emptied cell is blank.
    Edit(rec, {"field 1101 \"\"", "field 1102 \"\"", "button 1"});
    EXPECT_EQ(rec.UPHOLE, 1.5f);
    EXPECT_EQ(rec.SHOTNUM, 4);

    // Field 1099 takes the sample interval, grid column 4 the elevation and field 1103 the shot X.
    // Offsets are recomputed from the new shot at 1.5: |0.25 - 1.5| = 1.25 and |10.25 - 1.5| =
    // 8.75.
    Edit(rec, {"field 1099 0.5", "cell 1107 4 2 99.75", "field 1103 1.5", "button 1"});
    EXPECT_EQ(rec.SAMPINT, 0.5f);
    EXPECT_EQ(rec.GEOELE(2), 99.75f);
    EXPECT_EQ(rec.GEOELE(1), 100.5f);
    EXPECT_EQ(rec.SHOTX, 1.5f);
    EXPECT_FLOAT_EQ(rec.GOFF(1), 1.25f) << "a distance, never negative";
    EXPECT_FLOAT_EQ(rec.GOFF(3), 8.75f);
}

TEST_F(ShotHeaderEditorTest, SpacingOfOneTraceAndOfTwoAtOnePlace)
{
    // A single trace gets a spacing of 1, and its offset is 0.25 - (-2.5) = 2.75.
    TraceRecord one = MadeRecord(1, -100);
    Edit(one, {"button 1"});
    EXPECT_EQ(one.TRSPACING, 1.0f);
    EXPECT_FLOAT_EQ(one.GOFF(1), 2.75f);

    TraceRecord two = MadeRecord(3, -100);
    // With trace 2 moved onto trace 1's receiver at 0.25, the spacing comes back as 1e-10 rather
    // than zero.
    Edit(two, {"cell 1107 2 2 0.25", "button 1"});
    EXPECT_EQ(two.TRSPACING, 1e-10f);
}

// One header scalar, the value typed into the grid, and the 32-bit value expected in the trace
// header after the edit.
struct ScalarCase {
    std::int16_t scalar;
    float typed;
    std::int32_t stored;
};

TEST_F(ShotHeaderEditorTest, KeptHeadersTakeTheEditsThroughTheirScalars)
{
    // Scalar -100 stores 12.34 × 100 = 1234. Scalar 100 stores the value unscaled and rounded,
    // giving 12. Scalar 0 also stores it unscaled, so 12.5 rounds to 13.
    for (const ScalarCase c :
         {ScalarCase{-100, 12.34f, 1234}, ScalarCase{100, 12.34f, 12}, ScalarCase{0, 12.5f, 13}}) {
        TraceRecord rec = MadeRecord(3, c.scalar);
        const TraceRecord before = rec;
        std::ostringstream typed;
        typed << c.typed;
        Edit(rec, {"cell 1107 2 2 " + typed.str(), "cell 1107 4 3 " + typed.str(), "button 1"});
        const unsigned char* th = rec.SEGYTRHD(2).data();
        EXPECT_EQ(SegyGet32(th, kSegyTrReceiverX), c.stored) << c.scalar;
        EXPECT_EQ(SegyGet32(rec.SEGYTRHD(3).data(), kSegyTrReceiverElevation), c.stored) << c.scalar;
        // Everything else of the headers stays as it was: the edit moved only trace 2's
        // receiver (and with it its offset) and trace 3's elevation.
        for (int i = 1; i <= 3; ++i)
            for (int b = 1; b <= 240; ++b) {
                // One-based SEG-Y trace header bytes: 81 to 84 hold receiver X, 37 to 40 the
                // offset and 41 to 44 the receiver elevation.
                const bool edited = (i == 2 && ((b >= 81 && b <= 84) || (b >= 37 && b <= 40))) ||
                                    (i == 3 && b >= 41 && b <= 44);
                if (!edited) {
                    EXPECT_EQ(rec.SEGYTRHD(i)[b - 1], before.SEGYTRHD(i)[b - 1])
                        << "scalar " << c.scalar << " trace " << i << " byte " << b;
                }
            }
        EXPECT_EQ(SegyGet16(th, kSegyTrElevationScalar), c.scalar) << "the scalars stay";
    }
}

TEST_F(ShotHeaderEditorTest, SourcesDifferingPerTraceKeepTheShotFields)
{
    // Source X equal, Y differing: one shot position.
    TraceRecord rec = MadeRecord(3, -100);
    // The source Y differs per trace but every source X is equal, so the shot number field stays
    // editable and takes the typed 9.
    for (int i = 1; i <= 3; ++i)
        rec.SHOTLOCY(i) = static_cast<float>(i);
    Edit(rec, {"field 1102 9", "button 1"});
    EXPECT_EQ(rec.SHOTNUM, 9);

    // Both differing for a trace: the shot fields are off and the record keeps its values.
    rec = MadeRecord(3, -100);
    // Trace 3's source now differs from the others in both X and Y.
    rec.SHOTLOCX(3) = 7;
    rec.SHOTLOCY(3) = 2;
    const TraceRecord before = rec;
    KitScriptQueue({"cell 1107 2 3 10.5", "button 1"});
    mode = 0;
    ShotHeaderEditor(rec, true, mode, 0, status);
    // These shot fields are disabled (state 0), while the shot elevation field 1104 stays enabled.
    for (int field : {1102, 1103, 1208, 1111})
        EXPECT_EQ(KitDialogFieldStateOf(field), 0) << field;
    EXPECT_EQ(KitDialogFieldStateOf(1104), 1);
    EXPECT_EQ(rec.SHOTNUM, 4);
    EXPECT_EQ(rec.SHOTX, -2.5f);
    EXPECT_EQ(rec.SHOTELEV, 101);
    EXPECT_EQ(rec.SHOTDEPTH, 0.5f);
    // The offset is measured from trace 3's own source at (7, 2) to its receiver at 10.5: a
    // distance of sqrt(3.5² + 2²) = sqrt(16.25).
    EXPECT_FLOAT_EQ(rec.GOFF(3), std::sqrt(3.5f * 3.5f + 4)) << "from the trace's own source";
    EXPECT_EQ(rec.GOFF(2), before.GOFF(2)) << "an unmoved trace keeps its offset";
    // SEG-Y bytes 45, 49, 73 and 77 hold source elevation, source depth, source X and source Y.
    // Moving only the receiver leaves all four unchanged.
    for (int b : {45, 49, 73, 77})
        EXPECT_EQ(SegyGet32(rec.SEGYTRHD(3).data(), b), SegyGet32(before.SEGYTRHD(3).data(), b)) << b;

    // An elevation typed into its field is taken.
    Edit(rec, {"field 1104 102.25", "button 1"});
    EXPECT_EQ(rec.SHOTELEV, 102.25f);
    // The record takes 102.25, but the header keeps the 10100 stored for 101 at scale 100.
    EXPECT_EQ(SegyGet32(rec.SEGYTRHD(1).data(), kSegyTrSourceElevation), 10100)
        << "not with per-trace sources";
}

TEST_F(ShotHeaderEditorTest, TimesBeyondSixteenBitsKeepTheirFieldsAndAreReported)
{
    TraceRecord rec = MadeRecord(2, -100);
    // The made headers store an uphole of 1.5 as 1500. At that ratio 40 would be 40000, beyond the
    // 16-bit range, so the record takes 40 while the header keeps its old value and one message is
    // shown.
    Edit(rec, {"field 1101 40", "field 1100 5", "button 1"});
    EXPECT_EQ(rec.UPHOLE, 40.0f);
    EXPECT_EQ(ShownMessages().size(), 1u);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(SegyGet16(rec.SEGYTRHD(i).data(), kSegyTrUphole), 1500) << "not wrapped";
        EXPECT_EQ(SegyGet16(rec.SEGYTRHD(i).data(), kSegyTrDelay), 5);
        EXPECT_EQ(SegyGet16(rec.SEGYTRHD(i).data(), kSegyTrInterval), 31);
    }
    // The binary header's shot number stays 4, since no shot number was typed.
    EXPECT_EQ(SegyGet32(rec.SEGYBIN.data(), kSegyBinShotNumber), 4);
}

TEST_F(ShotHeaderEditorTest, GridButtonsFlipClearAndCalculate)
{
    TraceRecord rec = MadeRecord(3, -100);
    rec.LPICKSAVED = kTrue32;
    // Add To without a cell; after a header field; Flip keeps the middle row.
    Edit(rec,
         {"button 1115", "cell 1107 2 1 0.25", "field 1101 1.5", "button 1116", "button 1359", "button 2"});
    // Buttons 1115 and 1116 are each pressed with no grid cell current, the second time after
    // moving to a header field, so each gives the same message. Flip (1359) clears the saved flag
    // even though the edit is then cancelled.
    EXPECT_EQ(status, -1);
    EXPECT_EQ(ShownMessages(),
              std::vector<std::string>(2, "Must be inside geometry grid to add or multiply"));
    EXPECT_FALSE(IsTrue32(rec.LPICKSAVED)) << "Flip marks the record";
    EXPECT_EQ(rec.GEOLOC(1), 0.25f) << "Cancel keeps the geometry";

    // Flip reverses the receivers 0.25, 5.25, 10.25 into 10.25, 5.25, 0.25, and OK keeps the
    // result.
    Edit(rec, {"button 1359", "button 1"});
    EXPECT_EQ(rec.GEOLOC(1), 10.25f);
    EXPECT_EQ(rec.GEOLOC(2), 5.25f);
    EXPECT_EQ(rec.GEOLOC(3), 0.25f);

    // In column 1 the number is asked and nothing changes but the saved flag; a
    // cancelled prompt changes nothing; Clear Offline zeroes column 3.
    rec.LPICKSAVED = kTrue32;
    rec.GEOLOCY(2) = 3;
    Edit(rec,
         {"cell 1107 3 2 3", "button 1292", "cell 1107 4 2 100.5", "button 1115", "button 2", "button 1"});
    EXPECT_EQ(rec.GEOLOCY(2), 0.0f);
    EXPECT_EQ(rec.GEOELE(2), 100.5f);
    EXPECT_FALSE(IsTrue32(rec.LPICKSAVED)) << "asked, even if cancelled";

    // Add 10 to Elevation from row 2 down.
    Edit(rec, {"cell 1107 4 2 100.5", "button 1115", "field 1062 10", "button 1", "button 1"});
    EXPECT_EQ(rec.GEOELE(1), 100.5f);
    EXPECT_EQ(rec.GEOELE(2), 110.5f);
    EXPECT_EQ(rec.GEOELE(3), 110.5f);
}

TEST_F(ShotHeaderEditorTest, SaveGeometryAsksOnceThenWritesToThatName)
{
    TraceRecord rec = MadeRecord(3, -100);
    // The first press of 1113 asks for a name and takes the queued answer. The file's first line
    // holds the elevation of 90 typed afterwards, so the second press wrote to the same name
    // without asking. Each value fills ten characters and the line ends in CR LF.
    const std::string file = (dir / "SHOT.GEO").string();
    KitQueueAnswer("file", file);
    Edit(rec, {"button 1113", "cell 1107 4 1 90", "button 1113", "button 2"});
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{file + " Saved"});
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char line[40] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(line, "      0.25     90.00      0.00\r\n");

    // Opened into another call: the file's values in the grid.
    TraceRecord other = MadeRecord(3, -100);
    other.GEOELE(3) = 7;
    KitTranscriptClear();
    KitQueueAnswer("file", file);
    // Button 1112 opens the geometry file into the grid. Trace 3's elevation of 7 is replaced by
    // the 100.5 saved from the first record.
    Edit(other, {"button 1112", "button 1"});
    EXPECT_EQ(other.GEOELE(1), 90.0f);
    EXPECT_EQ(other.GEOELE(3), 100.5f) << "from the file";

    // A file that cannot be written: a message naming it, no "Saved".
    KitTranscriptClear();
    const std::string bad = (dir / "missing" / "X.GEO").string();
    KitQueueAnswer("file", bad);
    // The path lies in a folder that does not exist, so writing fails and the one message shown
    // contains the path.
    Edit(other, {"button 1114", "button 2"});
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].find(bad), std::string::npos);
}

TEST_F(ShotHeaderEditorTest, OpenGeometrySaysWhatItRefused)
{
    // One open attempt: the file's content, the expected end of the message, and the receiver
    // positions expected in the grid afterwards.
    struct Case {
        const char* name;
        const char* text; // nullptr: the name is a folder
        const char* said; // after the path
        std::vector<float> inline_;
    };
    const Case cases[] = {
        {"NaN",
         "       NaN       NaN       NaN\r\n",
         "\nwas not read: line 1, columns 1-10 hold \"NaN\", which is not a number; the grid was not changed",
         {0.25f, 5.25f, 10.25f}},
        {"junk",
         "\x01\x02junk\r\n",
         "\nwas not read: line 1, columns 1-10 hold \"??junk\", which is not a number; the grid was not "
         "changed",
         {0.25f, 5.25f, 10.25f}},
        {"empty", "", "\nholds no geophone positions; the grid was not changed", {0.25f, 5.25f, 10.25f}},
        {"folder", nullptr, ": Is a directory", {0.25f, 5.25f, 10.25f}},
        {"values not in their columns",
         "1.0 2.0 3.0\r\n",
         "\nwas not read: line 1, columns 1-10 hold \"1.0 2.0 3.\", which is not a number; the grid was not "
         "changed",
         {0.25f, 5.25f, 10.25f}},
        {"cut short",
         "      1.00      2.00      3.00\r\n      4.00     -\r\n",
         "\nwas read only in part: line 2, columns 11-20 hold \"-\", which is not a number; the geophones "
         "after "
         "it keep their values",
         {1, 4, 10.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = (dir / (std::string(c.name) + ".GEO")).string();
        if (c.text)
            std::ofstream(file, std::ios::binary) << c.text;
        else
            fs::create_directories(file);
        TraceRecord rec = MadeRecord(3, -100);
        KitTranscriptClear();
        KitQueueAnswer("file", file);
        Edit(rec, {"button 1112", "button 1"});
        // The transcript holds message line breaks as a backslash followed by n, so the expected
        // text is written the same way.
        const std::string opening = c.text ? "The geometry file\\n" : "Cannot open the geometry file\\n";
        std::string said = c.said;
        // Replaces each newline with the two characters backslash and n, then steps two places to
        // move past the inserted pair.
        for (std::string::size_type at = 0; (at = said.find('\n', at)) != std::string::npos; at += 2)
            said.replace(at, 1, "\\n");
        EXPECT_EQ(ShownMessages(), std::vector<std::string>{opening + file + said});
        EXPECT_EQ(Values(rec.GEOLOC, 3), c.inline_);
    }
}

TEST_F(ShotHeaderEditorTest, TheSteppingDialogStatesAndModes)
{
    // The position passed to the editor and the button pressed, with the expected states of the
    // next (40058) and previous (40059) buttons and the returned mode and status.
    struct Step {
        int position;
        std::string button;
        int nextState, previousState, mode, status;
    };
    // Position -1 disables previous and position 1 disables next. Next returns mode 1, previous
    // returns -1 and OK returns 0. Cancel returns mode 1 with status -1 and drops the row 1 edit;
    // every other button keeps the edit and clears the saved flag.
    const Step steps[] = {
        {-1, "button 40058", 1, 0, 1, 0},
        {0, "button 40059", 1, 1, -1, 0},
        {1, "button 1", 0, 1, 0, 0},
        {1, "button 2", 0, 1, 1, -1},
    };
    for (const Step& s : steps) {
        TraceRecord rec = MadeRecord(2, -100);
        rec.LPICKSAVED = kTrue32;
        Edit(rec, {"cell 1107 2 1 3", s.button}, 1, s.position);
        EXPECT_EQ(KitDialogFieldStateOf(40058), s.nextState) << s.button;
        EXPECT_EQ(KitDialogFieldStateOf(40059), s.previousState) << s.button;
        EXPECT_EQ(mode, s.mode) << s.button;
        EXPECT_EQ(status, s.status) << s.button;
        EXPECT_EQ(rec.GEOLOC(1), s.status == 0 ? 3.0f : 0.25f) << s.button;
        EXPECT_EQ(IsTrue32(rec.LPICKSAVED), s.status != 0) << s.button;
    }
    // Opening the editor in mode 1 shows dialog 198, which the transcript records.
    EXPECT_NE(std::find(KitTranscriptLines().begin(), KitTranscriptLines().end(), "dialog 198 shown"),
              KitTranscriptLines().end());
}

// Trace header fields of a SEG-Y file as Debian's python3-segyio reads them, one line per
// trace: receiver X, receiver elevation, offset, coordinate and elevation scalars.
std::vector<std::vector<double>> SegyioHeaders(const std::string& path)
{
    // The script prints six header fields per trace: receiver X, receiver elevation, offset, the
    // coordinate and elevation scalars, and source X. The reader's error output is discarded.
    const std::string command = "/usr/bin/python3 -c \"import segyio, sys\n"
                                "f = segyio.open(sys.argv[1], ignore_geometry=True)\n"
                                "T = segyio.TraceField\n"
                                "for h in f.header:\n"
                                "    print(h[T.GroupX], h[T.ReceiverGroupElevation], h[T.offset], "
                                "h[T.SourceGroupScalar], h[T.ElevationScalar], h[T.SourceX])\" " +
                                path + " 2>/dev/null";
    std::vector<std::vector<double>> rows;
    FILE* p = ::popen(command.c_str(), "r");
    char line[256];
    // If popen fails, no rows are read and the result is empty.
    while (p && std::fgets(line, sizeof line, p)) {
        std::istringstream in(line);
        std::vector<double> row;
        // Every number on a line becomes one entry of that trace's row.
        for (double v = 0; in >> v;)
            row.push_back(v);
        rows.push_back(row);
    }
    if (p)
        ::pclose(p);
    return rows;
}

TEST_F(ShotHeaderEditorTest, AnEditReachesTheSegyFileWrittenFromTheRecord)
{
    // The test is skipped when segyio cannot be imported, since the check needs a reader
    // independent of this program.
    if (std::system("/usr/bin/python3 -c 'import segyio' 2>/dev/null") != 0)
        GTEST_SKIP() << "Debian's python3-segyio is not installed: no independent reader of the written file";
    const std::string original = std::string(KESTRAIL_TESTDATA) + "/segyio/shot-gather.sgy";
    TraceRecord rec = ReadRecord(original);
    // Bit 1 of KEEPSEGY shows that the record kept the file's SEG-Y headers.
    ASSERT_TRUE(rec.KEEPSEGY & 1);
    const std::vector<std::vector<double>> before = SegyioHeaders(original);
    ASSERT_GE(before.size(), static_cast<std::size_t>(rec.NTRACE));
    // Trace 1's receiver is set to 12.75 and its elevation to 3.5. With the file's scalars of 0,
    // these are written as 13 and 4.
    Edit(rec, {"cell 1107 2 1 12.75", "cell 1107 4 1 3.5", "button 1"});
    ASSERT_EQ(status, 0);
    const std::string written = (dir / "edited.sgy").string();
    bool headerFailed = false;
    // Writes the edited record as a SEG-Y file; a return of 0 means the write succeeded.
    ASSERT_EQ(SEGYOUT(rec, written, 1, true, true, headerFailed, TraceFilePrompts{}), 0);
    const std::vector<std::vector<double>> after = SegyioHeaders(written);
    ASSERT_EQ(after.size(), static_cast<std::size_t>(rec.NTRACE));
    // The file's scalars are 0: the values are stored to the nearest whole number. The
    // other traces' receivers are those the record holds (the reader spaced them out, the
    // file has none); the rest of their fields stay as the file had them.
    EXPECT_EQ(after[0], (std::vector<double>{13, 4, std::round(rec.GOFF(1)), before[0][3], before[0][4],
                                             before[0][5]}));
    for (std::size_t i = 1; i < after.size(); ++i) {
        std::vector<double> expected = before[i];
        // The file holds no receiver positions of its own, so each later trace is expected at its
        // record position rounded to a whole number.
        expected[0] = std::round(rec.GEOLOC(static_cast<int>(i) + 1));
        EXPECT_EQ(after[i], expected) << "trace " << i + 1;
    }
    EXPECT_EQ(after[0][2], 13) << "the offset from the shot at 0";
}

} // namespace

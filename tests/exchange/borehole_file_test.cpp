// Borehole files: the columns read, the order, the write and read back, and what a
// failed read leaves.
#include "exchange/borehole_file_io.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "kit/kit_dialogs.h"
#include "kit/kit_testing.h"
#include "resources/dialogs.h"
#include "exchange_test_fixture.h"

namespace {

// One borehole row. The defaulted == lets whole lists be compared at once.
struct Hole {
    float distance;
    int id;
    float depth;
    bool operator==(const Hole&) const = default;
};

// Copies the spread's 1-based borehole arrays, for the first NBH entries, into a vector that can
// be compared.
std::vector<Hole> Holes(const Spread& spread)
{
    std::vector<Hole> out;
    for (int i = 1; i <= spread.NBH; ++i)
        out.push_back({spread.BHPOS(i), spread.NUMBERBH(i), spread.BHDEPTH(i)});
    return out;
}

class BoreholeFile : public ExchangeFileTest {
  protected:
    // Every call writes to the same wells.TXT, so each new text replaces the last.
    std::string Write(const std::string& text) { return WriteFile("wells.TXT", text); }
};

} // namespace

TEST_F(BoreholeFile, ReadsTheChosenColumnsSortedByDistance)
{
    // Each case shows one rule. A header line is skipped. Tabs, spaces, commas and CRLF all
    // separate values. Rows are sorted by distance, keeping file order for equal distances. The id
    // 123456 is cut to 12345, and a missing depth reads 0. By default, columns 1, 2 and 3 are
    // distance, id and depth. Braces give the distance, depth and id columns, so {3, 1, 2} reads
    // "7 40 2.5" as distance 2.5, depth 7, id 40.
    struct Case {
        const char* text;
        BoreholeColumns columns;
        std::vector<Hole> holes;
    } cases[] = {
        {"DIST WELL DEPTH\n120.5,7,14.25\n", {}, {{120.5f, 7, 14.25f}}},
        {"30\t3\t3.5\r\n10 1 1.5\r\n20 2 2.5\r\n", {}, {{10, 1, 1.5f}, {20, 2, 2.5f}, {30, 3, 3.5f}}},
        {"10 1 1\n10 2 2\n5 3 3\n", {}, {{5, 3, 3}, {10, 1, 1}, {10, 2, 2}}},
        {"10 123456 1\n", {}, {{10, 12345, 1}}},
        {"10 4\n", {}, {{10, 4, 0}}},
        {"10 4 7\n", {1, 1, 2}, {{10, 4, 10}}},
        {"7 40 2.5\n", {3, 1, 2}, {{2.5f, 40, 7}}},
    };
    for (const Case& c : cases) {
        Spread spread;
        ASSERT_EQ(ReadBoreholeFile(Write(c.text), c.columns, spread), 0) << c.text;
        EXPECT_EQ(Holes(spread), c.holes) << c.text;
    }
}

TEST_F(BoreholeFile, WrittenBoreholesReadBack)
{
    Spread spread;
    ASSERT_EQ(ReadBoreholeFile(Write("12.34 7 3.456\n100 12 45.678\n"), {}, spread), 0);
    const std::string path = PathOf("out.BHD");
    ASSERT_EQ(WriteBoreholeFile(path, spread), 0);
    std::ifstream in(path);
    std::string header, first;
    std::getline(in, header);
    std::getline(in, first);
    EXPECT_EQ(header, "     DISTANCE    WELL NUMBER    DEPTH");
    // The writer keeps one decimal for distance (12.34 becomes 12.3) and two for depth (3.456
    // becomes 3.46). That is why the read-back tolerances below are 0.05 and 0.005.
    EXPECT_EQ(first, "       12.3    7       3.46");
    Spread back;
    // Reading back with the default columns works because the header line is skipped like any
    // other header.
    ASSERT_EQ(ReadBoreholeFile(path, {}, back), 0);
    ASSERT_EQ(back.NBH, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_NEAR(back.BHPOS(i), spread.BHPOS(i), 0.05);
        EXPECT_NEAR(back.BHDEPTH(i), spread.BHDEPTH(i), 0.005);
        EXPECT_EQ(back.NUMBERBH(i), spread.NUMBERBH(i));
    }
    // An empty spread still writes the header line.
    ASSERT_EQ(WriteBoreholeFile(path, Spread{}), 0);
    std::ifstream again(path);
    std::string all((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "     DISTANCE    WELL NUMBER    DEPTH\n");
}

TEST_F(BoreholeFile, FailedOrEmptyReadsAndCancelsKeepTheBoreholes)
{
    Spread spread;
    ASSERT_EQ(ReadBoreholeFile(Write("10 1 1\n20 2 2\n"), {}, spread), 0);
    const std::vector<Hole> kept = Holes(spread);

    // A header followed only by an empty line gives -1 and "No data found". A missing file also
    // gives -1, and in both cases the earlier holes are kept.
    EXPECT_EQ(ReadBoreholeFile(Write("DIST WELL DEPTH\n\n"), {}, spread), -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No data found"});
    EXPECT_EQ(ReadBoreholeFile(PathOf("none.TXT"), {}, spread), -1);
    EXPECT_EQ(Holes(spread), kept);

    // Through the dialogs: an empty file stops before the column dialog; Cancel reads nothing.
    KitTestReset();
    KitQueueAnswer("file", Write(""));
    BoreholeFileIO("Read", spread);
    EXPECT_EQ(Messages(), std::vector<std::string>{"FILE HAS NO LENGTH:" + PathOf("wells.TXT")});
    EXPECT_EQ(Holes(spread), kept);

    KitTestReset();
    const std::string path = Write("5 9 9\n");
    KitQueueAnswer("file", path);
    // Button 2 cancels the column dialog, so the spread keeps its old holes.
    KitScriptQueue({"button 2"});
    BoreholeFileIO("R", spread);
    EXPECT_EQ(Holes(spread), kept);

    KitQueueAnswer("file", path);
    KitScriptQueue({"button 1"});
    // The action spellings "Read", "R" and "READ" each reach the read path here. This time OK
    // reads the one new hole in place of the old ones.
    BoreholeFileIO("READ", spread);
    EXPECT_EQ(Holes(spread), (std::vector<Hole>{{5, 9, 9}}));
}

TEST_F(BoreholeFile, ColumnDialogWaitsForADistanceAndADepthColumn)
{
    const std::string path = Write("a b c\n1 2 3\n");
    int distance = 1, depth = 3, id = 2, status = 0;
    // Distance 0 and then depth 0 are refused with the dialog kept; a well-id column of 0
    // (none) is accepted.
    KitScriptQueue({"field 1354 0", "button 1", "field 1354 2", "field 1355 0", "button 1",
                    "field 1355 1", "field 1194 0", "button 1"});
    // Fields 1354, 1355 and 1194 end up as the distance, depth and id columns: 2, 1 and 0. Two
    // refused presses give the same message twice.
    BHCOL(path, distance, depth, id, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(distance, 2);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "The distance and depth columns must be 1 or more"));

    // Cancel after a refusal keeps the caller's columns.
    KitTestReset();
    distance = 4, depth = 5, id = 6;
    // The refusal leaves the dialog open. Cancel then gives -1 and writes back none of the edited
    // fields.
    KitScriptQueue({"field 1354 0", "button 1", "button 2"});
    BHCOL(path, distance, depth, id, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(distance, 4);
    EXPECT_EQ(depth, 5);
    EXPECT_EQ(id, 6);
}

TEST_F(BoreholeFile, ColumnDialogShowsTheFileAndReturnsTheChoices)
{
    const std::string path = Write("a b c\n1 2 3\n");
    int distance = 1, depth = 3, id = 2, status = 0;
    // The id field is never touched, so it returns the 2 the caller passed in.
    KitScriptQueue({"field 1354 2", "field 1355 1", "button 1"});
    BHCOL(path, distance, depth, id, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(distance, 2);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(id, 2);
}

// A distance or depth no float holds is refused with its row, and counted.
TEST_F(BoreholeFile, RowsWithNumbersBeyondFloatAreRefusedAndCounted)
{
    Spread spread;
    // 1e39 and -1e300 are beyond float range, so rows 1 and 3 are refused. The message gives the
    // count, the file, and the first row's number and text.
    ASSERT_EQ(ReadBoreholeFile(Write("1e39 1 5\n20 2 2\n30 3 -1e300\n"), {}, spread), 0);
    EXPECT_EQ(Holes(spread), (std::vector<Hole>{{20, 2, 2}}));
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"2 rows of " + PathOf("wells.TXT") +
                                       " were refused: a value is NaN, infinite or beyond +/-3.4E38, "
                                       "which cannot be stored.\\nThe first is row 1:\\n1e39 1 5"});
}

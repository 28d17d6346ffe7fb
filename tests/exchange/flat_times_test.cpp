// Flat ASCII travel-time files: the headless import on small files, the line layout,
// export then import, and the dialogs through scripted answers.
#include "exchange/flat_times.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/exchange_state.h"
#include "exchange_test_fixture.h"
#include "kit/kit_testing.h"
#include "model/station_table.h"
#include "ordinary_user.h"
#include "sgt_to_flat.h"
#include "test_paths.h"
#include "support/interrupt_poll.h"
#include "survey/spread_storage.h"

namespace {

// Each test holds a loaded survey, old, and the model built from it. Import resets spread and
// model to these copies before every read, so each import starts from the same state.
class FlatTimesTest : public ExchangeFileTest {
  protected:
    void SetUp() override
    {
        ExchangeFileTest::SetUp();
        // The program's dialogs are added to the column dialogs registered by the base fixture.
        RegisterProgramDialogs();
        old = OldSpread();
        int status = 0;
        BuildStationTable(old, oldModel, true, status);
    }
    void TearDown() override
    {
        // Removes any event source a test installed before the base fixture resets the kit and
        // folder.
        SetInterruptEventSource(nullptr);
        PollInterrupt(true);
        ExchangeFileTest::TearDown();
    }

    // A survey already loaded: two shots of three picks, named OLD.
    static Spread OldSpread()
    {
        Spread spread;
        spread.projectName = "OLD";
        spread.NBH = 1;
        spread.BHPOS.Allocate(1);
        int status = 0;
        AllocSpread(spread, 2, status);
        spread.shotCount = 2;
        spread.pickCapacity = 3;
        for (int s = 1; s <= 2; ++s) {
            SpreadShot& shot = spread.shots(s);
            AllocShotArrays(shot, 3, status);
            shot.pickCount = 3;
            shot.shotNumber = s;
            shot.shotInline = 100.0f * s;
            for (int k = 1; k <= 3; ++k) {
                shot.OFFSETS(k) = 10.0f * k;
                shot.TRTIMES(k) = 5.0f * k;
            }
        }
        return spread;
    }
    // A failed import must leave the name, the shot count, a pick time and the model's topography
    // count as they were.
    void ExpectOldKept() const
    {
        EXPECT_EQ(spread.projectName, "OLD");
        ASSERT_EQ(spread.shotCount, 2);
        EXPECT_EQ(spread.shots(2).TRTIMES(3), 15.0f);
        EXPECT_EQ(model.NTOPO, oldModel.NTOPO);
    }
    // The project name comes from the file's stem, so the default name gives LINE7.
    int Import(const std::string& text, const FlatImportChoices& choices = {}, const std::string& name = "LINE7.CSV")
    {
        spread = OldSpread();
        model = oldModel;
        return ImportFlatTimesFile(WriteFile(name, text), choices, spread, model);
    }

    Spread old;
    LayeredModel oldModel;
    Spread spread;
    LayeredModel model;
};

TEST_F(FlatTimesTest, CsvWithHeaderAndQuotesGivesOnePickPerLineInFirstAppearanceOrder)
{
    // Shot 7 appears first and becomes shot 1; each shot gets two picks, so pickCapacity is 2. The
    // header, with its mixed separators, is skipped. Quotes are stripped and the blank line is
    // ignored. Tab and semicolon rows read like comma rows, and the last line is read without a
    // line end. Shot 7's receiver values 5 and 10 become its smallest and largest pick.
    ASSERT_EQ(Import("\"Shot\",\"X\";\"GP\",\"T\"\r\n"
                     "\"7\",\"20.0\",\"5.0\",\"4.5\"\r\n"
                     "\"3\",\"-2.5\",\"0.0\",\"1.0\"\r\n"
                     "\n"
                     "7\t20\t10\t3.5\r\n"
                     "3;-2.5;10;6.0"), // the last line has no line end
              0);
    EXPECT_EQ(spread.projectName, "LINE7");
    ASSERT_EQ(spread.shotCount, 2);
    EXPECT_EQ(spread.pickCapacity, 2);
    const SpreadShot& a = spread.shots(1);
    EXPECT_EQ(a.shotNumber, 7);
    EXPECT_EQ(a.shotInline, 20.0f);
    ASSERT_EQ(a.pickCount, 2);
    EXPECT_EQ(a.OFFSETS(2), 10.0f);
    EXPECT_EQ(a.TRTIMES(2), 3.5f);
    EXPECT_EQ(a.smallestPick, 5.0f);
    EXPECT_EQ(a.largestPick, 10.0f);
    EXPECT_EQ(a.importFormat, 5);
    EXPECT_EQ(spread.shots(2).shotNumber, 3);
    EXPECT_EQ(spread.shots(2).shotInline, -2.5f);
    // The boreholes stay; the two extreme positions make the station table, guards after it.
    EXPECT_EQ(spread.NBH, 1);
    // The lowest and highest positions, -2.5 and 20, become the two topography points.
    ASSERT_EQ(model.NTOPO, 2);
    EXPECT_EQ(model.XTOPO(1), -2.5f);
    EXPECT_EQ(model.XTOPO(2), 20.0f);
    ASSERT_GE(model.XTOPO.Extent(), 6);
    EXPECT_EQ(model.XTOPO(3), 1e11f);
    EXPECT_TRUE(model.XEAST(1) > 1e10f);
}

TEST_F(FlatTimesTest, SecondsMaskExcludeAndShotsByPosition)
{
    FlatImportChoices seconds;
    seconds.seconds = true;
    // 0.0125 s read with the seconds choice is stored as 12.5.
    ASSERT_EQ(Import("1 0 5 0.0125\n", seconds), 0);
    EXPECT_FLOAT_EQ(spread.shots(1).TRTIMES(1), 12.5f);

    FlatImportChoices byPosition;
    // With no shot column, shots are grouped by position, and each expected number is the position
    // times 100, rounded. So 10.004 and 10.0 both give 1000 and share a shot, 10.006 gives 1001,
    // and -2.5 gives -250.
    byPosition.shotColumn = 0;
    ASSERT_EQ(Import("9 10.004 5 1\n9 10.0 6 2\n9 10.006 7 3\n9 -2.5 8 4\n", byPosition), 0);
    ASSERT_EQ(spread.shotCount, 3);
    EXPECT_EQ(spread.shots(1).shotNumber, 1000);
    EXPECT_EQ(spread.shots(1).pickCount, 2);
    EXPECT_EQ(spread.shots(2).shotNumber, 1001);
    // Negative identifiers are refused only from a shot column: a shot left of 0 stays.
    EXPECT_EQ(spread.shots(3).shotNumber, -250);

    // A negative time keeps its pick but sets bit 1 of that pick's mask. With exclude set, the row
    // is dropped instead, leaving offset 6 as the only pick.
    ASSERT_EQ(Import("1 0 5 -1\n1 0 6 2\n"), 0);
    ASSERT_EQ(spread.shots(1).pickCount, 2);
    EXPECT_EQ(spread.shots(1).LMASK(1) & 1, 1);
    EXPECT_EQ(spread.shots(1).LMASK(2), 0);
    FlatImportChoices exclude;
    exclude.exclude = true;
    ASSERT_EQ(Import("1 0 5 -1\n1 0 6 2\n", exclude), 0);
    ASSERT_EQ(spread.shots(1).pickCount, 1);
    EXPECT_EQ(spread.shots(1).OFFSETS(1), 6.0f);
    // A negative identifier read from the shot column skips its line.
    ASSERT_EQ(Import("-4 0 5 1\n2 0 6 2\n"), 0);
    EXPECT_EQ(spread.shotCount, 1);
}

TEST_F(FlatTimesTest, RowLimitsAndInconsistentPositions)
{
    std::string text;
    // Twelve rows of one shot use the row number as the receiver value. Rows 5 to 10 therefore
    // give offsets 5 to 10, which is six picks.
    for (int row = 1; row <= 12; ++row)
        text += "1 0 " + std::to_string(row) + " 1\n";
    FlatImportChoices rows;
    rows.startRow = 5;
    rows.stopRow = 10;
    ASSERT_EQ(Import(text, rows), 0);
    ASSERT_EQ(spread.shots(1).pickCount, 6);
    EXPECT_EQ(spread.shots(1).OFFSETS(1), 5.0f);
    EXPECT_EQ(spread.shots(1).OFFSETS(6), 10.0f);
    rows.startRow = -5; // kept for the dialog, not in force
    rows.stopRow = -10;
    ASSERT_EQ(Import(text, rows), 0);
    EXPECT_EQ(spread.shots(1).pickCount, 12);

    KitTestReset();
    // Shot 4 alternates between positions 10 and 12. All four picks stay with one shot at the
    // first position, 10, and the first of two messages names both positions.
    ASSERT_EQ(Import("4 10.0 1 1\n4 12.0 2 2\n4 10.0 3 3\n4 12.0 4 4\n"), 0);
    EXPECT_EQ(spread.shots(1).pickCount, 4);
    EXPECT_EQ(spread.shots(1).shotInline, 10.0f);
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Inconsistent positions for shot            4:        10.00,        12.00");
}

TEST_F(FlatTimesTest, FailedImportsKeepTheOldSurvey)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // None of these texts holds a data row, so each gives -1 and one "No data found".
    const Case cases[] = {{"empty file", ""}, {"header only", "shot x gp t\n"}, {"words no numbers", "a b c d\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitTestReset();
        EXPECT_EQ(Import(c.text), -1);
        ExpectOldKept();
        EXPECT_EQ(Messages(), std::vector<std::string>{"No data found"});
    }
    spread = OldSpread();
    model = oldModel;
    // A missing file also gives -1 and leaves the survey as it was.
    EXPECT_EQ(ImportFlatTimesFile(PathOf("none.DAT"), {}, spread, model), -1);
    ExpectOldKept();

    // Cancelled half way through the file.
    spread = OldSpread();
    model = oldModel;
    int calls = 0;
    // The progress callback returns true on its second call, which cancels the read part way
    // through the file.
    EXPECT_EQ(ImportFlatTimesFile(WriteFile("big.DAT", "1 0 5 1\n2 0 6 2\n3 0 7 3\n"), {}, spread, model,
                                  [&](std::int64_t, std::int64_t) { return ++calls == 2; }),
              -1);
    ExpectOldKept();
}

TEST_F(FlatTimesTest, ManyShotsAFileWithoutLineFeedsAndAReadOnlyFile)
{
    std::string text;
    // 12000 shots with one pick each check that the shot count is not capped below that.
    for (int s = 1; s <= 12000; ++s)
        text += std::to_string(s) + " " + std::to_string(s) + " 0 1\n";
    ASSERT_EQ(Import(text), 0);
    EXPECT_EQ(spread.shotCount, 12000);
    EXPECT_EQ(spread.shots(12000).shotNumber, 12000);

    // No line feed at all: one line, and the progress still moves to the end.
    std::int64_t last = 0, size = 0;
    spread = OldSpread();
    // The 7-byte file has no line feed. The last progress call still reports done equal to the
    // total, 7.
    ASSERT_EQ(ImportFlatTimesFile(WriteFile("one.DAT", "5 1 2 3"), {}, spread, model,
                                  [&](std::int64_t done, std::int64_t total) {
                                      last = done;
                                      size = total;
                                      return false;
                                  }),
              0);
    EXPECT_EQ(spread.shotCount, 1);
    EXPECT_EQ(size, 7);
    EXPECT_EQ(last, size);

    const std::string locked = WriteFile("locked.DAT", "2 1 2 3\n");
    // Making the file read-only does not stop the import, since reading needs no write permission.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    spread = OldSpread();
    EXPECT_EQ(ImportFlatTimesFile(locked, {}, spread, model), 0);
    EXPECT_EQ(spread.shots(1).shotNumber, 2);
}

TEST_F(FlatTimesTest, LineLayoutInMillisecondsAndSeconds)
{
    // Each field is ten characters wide. The id is an integer, the two positions have two
    // decimals, and the time has three decimals in milliseconds or six in seconds, so 0.0125 is
    // written as 0.012500.
    const std::string ms = FlatTimeLine(3, -2.5f, 115.0f, 12.5f, false);
    EXPECT_EQ(ms, "         3     -2.50    115.00    12.500");
    EXPECT_EQ(FlatTimeLine(3, -2.5f, 115.0f, 0.0125f, true).substr(30), "  0.012500");
    // Too wide for its field: asterisks, as the layout says.
    EXPECT_EQ(FlatTimeLine(3, 1e20f, 0.0f, 1.0f, false).substr(10, 10), "**********");
}

TEST_F(FlatTimesTest, ExportWritesIdentifiersAndReadsBackAsExported)
{
    Spread s = OldSpread();
    s.shots(2).shotNumber = 1; // repeated: the shots are numbered 1..n
    s.shots(1).shotInline = -2.5f;
    s.shots(2).TRTIMES(2) = 0.25f;
    const std::string path = PathOf("out.DAT");
    ASSERT_EQ(WriteFlatTimes(path, s, false, false), 0);
    std::vector<std::string> lines = FileLines(path);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "  Shot Nr.;Shot Station;Receiver Station;First Break (millisec)");
    EXPECT_EQ(lines[4].substr(0, 10), "         2");
    s.shots(1).shotNumber = 101;
    s.shots(2).shotNumber = 102;
    ASSERT_EQ(WriteFlatTimes(path, s, false, true), 0);
    lines = FileLines(path);
    EXPECT_EQ(lines[0], "  Shot Nr.;Shot Station;Receiver Station;First Break (seconds)");
    EXPECT_EQ(lines[4].substr(0, 10), "       102");

    // Read back: the same shots, positions and picks.
    spread = old;
    FlatImportChoices seconds;
    seconds.seconds = true;
    // The file was written in seconds, so it is read back with the seconds choice. The project
    // name becomes the stem, "out".
    ASSERT_EQ(ImportFlatTimesFile(path, seconds, spread, model), 0);
    ASSERT_EQ(spread.shotCount, 2);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(spread.shots(k).shotNumber, s.shots(k).shotNumber);
        EXPECT_NEAR(spread.shots(k).shotInline, s.shots(k).shotInline, 0.01f);
        ASSERT_EQ(spread.shots(k).pickCount, 3);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(spread.shots(k).OFFSETS(j), s.shots(k).OFFSETS(j), 0.01f);
            EXPECT_NEAR(spread.shots(k).TRTIMES(j), s.shots(k).TRTIMES(j), 0.001f);
        }
    }
    EXPECT_EQ(spread.projectName, "out");

    Spread none;
    // A spread with no shots writes only the header.
    ASSERT_EQ(WriteFlatTimes(path, none, false, false), 0);
    EXPECT_EQ(FileLines(path).size(), 1u);
}

TEST_F(FlatTimesTest, ExportThatCannotWriteSaysSoAndKeepsTheOldFile)
{
    KitTestReset();
    // The message joins the path and the system's reason with a literal backslash and n.
    EXPECT_EQ(WriteFlatTimes(PathOf("no/such/folder/x.DAT"), old, false, false), -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"CANNOT OPEN FILE: " + PathOf("no/such/folder/x.DAT") +
                                                   "\\nNo such file or directory"});
    const OrdinaryUser user(dir);
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    const std::string locked = WriteFile("locked.DAT", "keep\n");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    // The refused write returns -1 and leaves the read-only file's line in place.
    EXPECT_EQ(WriteFlatTimes(locked, old, false, false), -1);
    EXPECT_EQ(FileLines(locked), std::vector<std::string>{"keep"});
}

// Past a file-size limit, as on a full disk, the write error gives the system's reason.
TEST_F(FlatTimesTest, AWriteBeyondTheFileSizeLimitSaysWhy)
{
    // 3000 picks at 41 bytes a line come to about 123000 bytes, far past the 16 KiB limit. The
    // body counts as passing only with -1 and exactly that one message. The old file's "keep" must
    // survive, so the failed write never reaches it.
    Spread big;
    int status = 0;
    AllocSpread(big, 1, status);
    big.shotCount = 1;
    AllocShotArrays(big.shots(1), 3000, status);
    big.shots(1).pickCount = 3000;
    const std::string path = WriteFile("big.DAT", "keep\n");
    EXPECT_EQ(UnderFileSizeLimit([&] {
                  return WriteFlatTimes(path, big, false, false) == -1 &&
                         Messages() == std::vector<std::string>{"Error writing to file " + path + "\\nFile too large"};
              }),
              0)
        << "one message with the system's reason, and no end by the limit's signal";
    EXPECT_EQ(FileLines(path), std::vector<std::string>{"keep"});
}

TEST_F(FlatTimesTest, DialogsChooseColumnsUnitAndFile)
{
    ImportColumns columns;
    int status = 0;
    spread = old;
    model = oldModel;
    const std::string file = WriteFile("t.TXT", "x;1,5.0,0.0100\n");
    KitQueueAnswer("file", file);
    // Neither a shot nor a shot-station column: OK is refused until one is chosen.
    KitScriptQueue({"field 1194 0", "field 1195 0", "radio 1315", "check 1046 1", "field 1047 1", "button 1",
                    "field 1194 2", "button 1"});
    ImportFlatTimes(spread, model, status, columns);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(columns.shotColumn, 2);
    EXPECT_EQ(columns.posColumn, 0);
    EXPECT_EQ(ExchangeState().flatStartRow, 1);
    EXPECT_TRUE(ExchangeState().flatSeconds);
    ASSERT_EQ(spread.shotCount, 1);
    EXPECT_FLOAT_EQ(spread.shots(1).TRTIMES(1), 10.0f);
    EXPECT_EQ(spread.projectName, "t");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Choose a column for the shot ID or for the shot station"});
    const std::vector<std::string>& shown = KitTranscriptLines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "dialog 135 hidden"), shown.end());

    // An empty file stops after its message: no dialog, nothing imported.
    KitTestReset();
    RegisterProgramDialogs();
    KitQueueAnswer("file", WriteFile("empty.TXT", ""));
    ImportFlatTimes(spread, model, status, columns);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"FILE HAS NO LENGTH:" + PathOf("empty.TXT")});
    EXPECT_EQ(spread.projectName, "t");
}

// The progress dialog's Cancel, pressed while the file is read.
void PressCancel(int& type, EventRecord& event)
{
    // The fields are filled as the progress dialog expects to receive its Cancel press.
    type = 3;
    event = EventRecord{};
    event.value1 = 2;
}

TEST_F(FlatTimesTest, CancelDuringTheImportKeepsTheOldSurvey)
{
    ImportColumns columns;
    int status = 0;
    spread = old;
    model = oldModel;
    KitQueueAnswer("file", WriteFile("c.DAT", "1 0 5 1\n2 0 6 2\n"));
    KitScriptQueue({"button 1"});
    // Every interrupt poll now receives the Cancel event, so the import stops, sets -1 and keeps
    // the old survey.
    SetInterruptEventSource(PressCancel);
    ImportFlatTimes(spread, model, status, columns);
    EXPECT_EQ(status, -1);
    ExpectOldKept();
}

TEST_F(FlatTimesTest, ExportDialogAsksTheUnitAndRemembersIt)
{
    const std::string path = PathOf("e.DAT");
    KitQueueAnswer("file", path);
    // Radio 1315 picks seconds, and the choice is kept in the exchange state. Shot 1's first pick,
    // time 5 at offset 10, is therefore written as 0.005.
    KitScriptQueue({"radio 1315", "button 1"});
    EXPECT_EQ(ExportFlatTimes(old, false), 0);
    EXPECT_TRUE(ExchangeState().flatExportSeconds);
    EXPECT_EQ(FileLines(path)[1], FlatTimeLine(1, 100.0f, 10.0f, 0.005f, true));
    // Cancel in the unit dialog writes nothing.
    std::filesystem::remove(path);
    KitQueueAnswer("file", path);
    // Cancel in the unit dialog returns -1 before any file is created.
    KitScriptQueue({"button 2"});
    EXPECT_EQ(ExportFlatTimes(old, false), -1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace

namespace {

TEST_F(FlatTimesTest, PublishedPickFilesReadAndWriteBack)
{
    struct Case {
        const char* file;
        int shots;
        int picks;
        int most;
        float firstShot;
    };
    const Case cases[] = {{"pygimli/koenigsee.sgt", 15, 714, 48, -4.5f},
                          {"refrapy/field_example_02/field_example_02.sgt", 9, 207, 24, -2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each published pick file is converted to flat text with times in seconds, then checked
        // against its known shot count, pick count, largest shot and first shot position.
        const std::string flat = SgtToFlat(TestDataPath(c.file));
        ASSERT_FALSE(flat.empty());
        FlatImportChoices seconds;
        seconds.seconds = true;
        spread = old;
        ASSERT_EQ(ImportFlatTimesFile(WriteFile("picks.TXT", flat), seconds, spread, model), 0);
        ASSERT_EQ(spread.shotCount, c.shots);
        int picks = 0;
        for (int s = 1; s <= spread.shotCount; ++s)
            picks += spread.shots(s).pickCount;
        EXPECT_EQ(picks, c.picks);
        EXPECT_EQ(spread.pickCapacity, c.most);
        EXPECT_FLOAT_EQ(spread.shots(1).shotInline, c.firstShot);

        // Written and read again: the same shots, positions and times.
        const std::string out = PathOf("out.DAT");
        // The second pass writes in milliseconds and reads back with the default choices, so the
        // values should match within the written precision.
        ASSERT_EQ(WriteFlatTimes(out, spread, false, false), 0);
        Spread back = old;
        ASSERT_EQ(ImportFlatTimesFile(out, {}, back, model), 0);
        ASSERT_EQ(back.shotCount, spread.shotCount);
        for (int s = 1; s <= spread.shotCount; ++s) {
            EXPECT_EQ(back.shots(s).shotNumber, spread.shots(s).shotNumber);
            EXPECT_NEAR(back.shots(s).shotInline, spread.shots(s).shotInline, 0.01f);
            ASSERT_EQ(back.shots(s).pickCount, spread.shots(s).pickCount);
            for (int k = 1; k <= spread.shots(s).pickCount; ++k) {
                EXPECT_NEAR(back.shots(s).OFFSETS(k), spread.shots(s).OFFSETS(k), 0.01f);
                EXPECT_NEAR(back.shots(s).TRTIMES(k), spread.shots(s).TRTIMES(k), 0.001f);
            }
        }
    }
}

} // namespace

// A number no float holds would be stored as infinity: its row is refused as a NaN row
// is, and the import says how many rows it refused, naming the first.
TEST_F(FlatTimesTest, RowsWithNumbersBeyondFloatAreRefusedAndCounted)
{
    const std::string path = PathOf("LINE7.CSV");
    // Row 1 is the header. Rows 3 (1e308) and 6 (-1e39) are the two counted refusals. The nan row
    // is dropped as well, and rows 2 and 5 remain as shot 1's picks.
    ASSERT_EQ(Import("Shot;X;G;T\n1 0 5 10\n1 0 10 1e308\n1 0 15 nan\n1 0 20 30\n2 -1e39 5 7\n"), 0);
    ASSERT_EQ(spread.shotCount, 1) << "shot 2's only row was refused";
    ASSERT_EQ(spread.shots(1).pickCount, 2);
    EXPECT_EQ(spread.shots(1).OFFSETS(2), 20.0f);
    EXPECT_EQ(spread.shots(1).TRTIMES(2), 30.0f);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"2 rows of " + path +
                                       " were refused: a value is NaN, infinite or beyond +/-3.4E38, "
                                       "which cannot be stored.\\nThe first is row 3:\\n1 0 10 1e308"});

    // Nothing left: one message says so and why, and the survey stays.
    KitTestReset();
    // Once the only row is refused, the import returns -1. The refusal note is added after "No
    // data found", and the survey stays unchanged.
    EXPECT_EQ(Import("1 0 5 1e39\n"), -1);
    ExpectOldKept();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"No data found\\n1 row of " + path +
                                       " was refused: a value is NaN, infinite or beyond +/-3.4E38, "
                                       "which cannot be stored.\\nThe first is row 1:\\n1 0 5 1e39"});
}

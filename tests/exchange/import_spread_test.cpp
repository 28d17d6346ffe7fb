// Spread import from trace files written by the SEG-2 writer, with a scripted picker, and
// the wizard's dispatch with a scripted page.
#include "exchange/import_spread.h"

#include <gtest/gtest.h>

#include <fstream>

#include "exchange_test_fixture.h"
#include "kit/kit_testing.h"
#include "model/station_table.h"
#include "support/interrupt_poll.h"
#include "survey/spread_storage.h"
#include "test_paths.h"
#include "tracefiles/seg2_writer.h"
#include "tracefiles/trace_bin_file.h"

namespace {

// A shot record of n traces, 5 m apart from 0, 200 samples at dt and delay; picks at the
// given traces (1-based) when any.
TraceRecord Record(int n, float dt, float delay, std::vector<int> picked = {})
{
    TraceRecord rec;
    rec.NTRACE = n;
    rec.NSAMP = 200;
    std::int32_t status = 0;
    AllocTraceRecord(rec, status);
    rec.SAMPINT = dt;
    rec.DELAY = delay;
    rec.SHOTX = 12.5f;
    rec.SHOTY = 3.0f; // an offline shot: the import does not take the offline distance
    rec.SHOTNUM = 7;
    for (int i = 1; i <= n; ++i) {
        rec.GEOLOC(i) = 5.0f * static_cast<float>(i - 1);
        rec.SHOTLOCX(i) = rec.SHOTX;
        rec.SHOTLOCY(i) = rec.SHOTY;
        for (int k = 1; k <= rec.NSAMP; ++k)
            rec.TRACES(k, i) = k >= 20 + i ? 1.0f : 0.0f;
        rec.TRACEMAX(i) = 1.0f;
    }
    for (int i : picked)
        rec.IBPICK(i) = 40;
    return rec;
}

class ImportSpreadTest : public ExchangeFileTest {
  protected:
    void SetUp() override
    {
        ExchangeFileTest::SetUp();
        RegisterProgramDialogs();
        // The picker finds the onset at sample 20 + i on trace i, none on trace 3.
        services.simplePick = [this](std::span<const float> x, float scale, float step, float level, int w) {
            calls.push_back({scale, step, level, w});
            for (std::size_t k = 0; k < x.size(); ++k)
                if (x[k] > 0.0f)
                    return k + 1 == 23 ? 0 : static_cast<int>(k) + 1;
            return 0;
        };
    }
    void TearDown() override
    {
        SetInterruptEventSource(nullptr);
        PollInterrupt(true);
        ExchangeFileTest::TearDown();
    }
    std::string Write(const std::string& name, const TraceRecord& rec)
    {
        const std::string path = PathOf(name);
        EXPECT_EQ(SEG2OUT(rec, path, false, 1, true, false), 0);
        return path;
    }
    // A survey already loaded: two shots of 24 picks.
    static Spread Old()
    {
        Spread spread;
        spread.projectName = "OLD";
        int status = 0;
        AllocSpread(spread, 2, status);
        spread.shotCount = 2;
        spread.pickCapacity = 24;
        for (int s = 1; s <= 2; ++s) {
            SpreadShot& shot = spread.shots(s);
            AllocShotArrays(shot, 24, status);
            shot.pickCount = 24;
            shot.shotNumber = s;
            shot.tracePath = "old" + std::to_string(s);
            for (int k = 1; k <= 24; ++k) {
                shot.OFFSETS(k) = static_cast<float>(k);
                shot.TRTIMES(k) = static_cast<float>(s * 100 + k);
            }
        }
        return spread;
    }

    struct Call {
        float scale, step, level;
        int window;
    };
    std::vector<Call> calls;
    ImportSpreadServices services;
    Spread spread;
    LayeredModel model;
};

TEST_F(ImportSpreadTest, CreateMakesOneShotPerFileWithAutomaticOrOwnPicks)
{
    spread = Old();
    const std::string a = Write("a.sg2", Record(6, 0.25f, -2.0f));
    const std::string b = Write("b.sg2", Record(6, 0.125f, 0.0f, {2, 4}));
    ASSERT_EQ(ImportTraceFiles(spread, model, {a, b}, kImportTraceFiles, true, services), 0);
    EXPECT_EQ(spread.projectName, "new *");
    ASSERT_EQ(spread.shotCount, 2);
    EXPECT_EQ(spread.pickCapacity, 6);

    const SpreadShot& s1 = spread.shots(1);
    EXPECT_EQ(s1.tracePath, a);
    EXPECT_EQ(s1.traceKind, kTraceSeg2);
    EXPECT_EQ(s1.importFormat, 1);
    EXPECT_FALSE(s1.picksPresent);
    EXPECT_EQ(s1.shotInline, 12.5f);
    EXPECT_EQ(s1.shotOffline, 0.0f);
    EXPECT_EQ(s1.fileShotOffline, 0.0f);
    ASSERT_EQ(s1.pickCount, 6);
    // Onset at sample 21 of trace 1: 21 x 0.25 - 2 ms; no onset on trace 3: the fallback.
    EXPECT_FLOAT_EQ(s1.TRTIMES(1), 21 * 0.25f - 2.0f);
    EXPECT_FLOAT_EQ(s1.TRTIMES(3), 5 * 0.25f - 2.0f);
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].window, 12);
    EXPECT_EQ(calls[0].step, 0.043f);
    EXPECT_EQ(calls[0].level, 0.033f);
    EXPECT_EQ(calls[0].scale, 1.0f);

    // A file with picks of its own keeps its unpicked traces unpicked; the receiver range
    // is that of its picks.
    const SpreadShot& s2 = spread.shots(2);
    EXPECT_TRUE(s2.picksPresent);
    ASSERT_EQ(s2.pickCount, 2);
    EXPECT_EQ(s2.MapLoc(1), 2);
    EXPECT_FLOAT_EQ(s2.TRTIMES(1), 40 * 0.125f);
    EXPECT_EQ(s2.firstReceiverInline, 5.0f);
    EXPECT_EQ(s2.lastReceiverInline, 15.0f);
    EXPECT_EQ(s2.OFFSETS.Extent(), 6);

    // The station table: the shot and the six receivers.
    ASSERT_EQ(model.NTOPO, 7);
    EXPECT_EQ(model.XTOPO(1), 0.0f);
    EXPECT_EQ(model.XTOPO(7), 25.0f);
}

TEST_F(ImportSpreadTest, CreateNeedsTwoFilesThatExist)
{
    spread = Old();
    const std::string a = Write("a.sg2", Record(6, 0.25f, 0.0f));
    EXPECT_EQ(ImportTraceFiles(spread, model, {a, PathOf("gone.sg2")}, kImportTraceFiles, true, services), -1);
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "File not found: " + PathOf("gone.sg2") +
                            "\\n\\nBe sure there are no \".\" or special characters in the folder names");
    EXPECT_EQ(shown[1], "At least two shot files must be imported to create spread");
    EXPECT_EQ(spread.shotCount, 2);
    EXPECT_EQ(spread.pickCapacity, 24);
    EXPECT_EQ(spread.projectName, "OLD");
}

TEST_F(ImportSpreadTest, AppendGrowsEveryShotAndKeepsTheOldPicks)
{
    spread = Old();
    int status = 0;
    BuildStationTable(spread, model, true, status);
    const std::string wide = Write("wide.sg2", Record(30, 0.25f, 0.0f));
    ASSERT_EQ(ImportTraceFiles(spread, model, {wide}, kImportTraceFiles, false, services), 0);
    EXPECT_EQ(spread.projectName, "OLD");
    ASSERT_EQ(spread.shotCount, 3);
    EXPECT_EQ(spread.pickCapacity, 30);
    for (int s = 1; s <= 3; ++s) {
        const SpreadShot& shot = spread.shots(s);
        ForEachPickArray(shot, [&](const auto& a) { EXPECT_EQ(a.Extent(), 30) << s; });
    }
    EXPECT_EQ(spread.shots(2).pickCount, 24);
    EXPECT_EQ(spread.shots(2).TRTIMES(24), 224.0f);
    EXPECT_EQ(spread.shots(2).TRTIMES(25), 0.0f);
    EXPECT_EQ(spread.shots(3).pickCount, 30);
    EXPECT_EQ(spread.shots(3).tracePath, wide);
    // The table is extended: the old stations 1..24 and the new ones up to 145.
    EXPECT_EQ(model.XTOPO(1), 0.0f);
    EXPECT_EQ(model.XTOPO(model.NTOPO), 145.0f);
}

TEST_F(ImportSpreadTest, MissingAndUnreadableFilesAreLeftOutAndSaidSo)
{
    const std::string a = Write("a.sg2", Record(4, 0.25f, 0.0f));
    const std::string b = Write("b.sg2", Record(5, 0.25f, 0.0f));
    const std::string junk = WriteFile("junk.sg2", "not a trace file at all");
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int shots; // imported; 0 = the import fails
    };
    const Case cases[] = {
        {"first missing", {PathOf("x.sg2"), a, b}, 2},
        {"last missing", {a, b, PathOf("x.sg2")}, 2},
        {"unreadable in between", {a, junk, b}, 2},
        {"nothing readable", {junk, PathOf("x.sg2")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spread = Old();
        model = LayeredModel{};
        KitTestReset();
        RegisterProgramDialogs();
        const int status = ImportTraceFiles(spread, model, c.files, kImportTraceFiles, false, services);
        EXPECT_EQ(status, c.shots > 0 ? 0 : -1);
        ASSERT_EQ(spread.shotCount, 2 + c.shots);
        // No shot without a file or arrays.
        for (int s = 3; s <= spread.shotCount; ++s) {
            EXPECT_FALSE(spread.shots(s).tracePath.empty());
            EXPECT_GE(spread.shots(s).OFFSETS.Extent(), spread.pickCapacity);
        }
        const std::vector<std::string> shown = Messages();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.shots > 0 ? "2 of 3 files imported" : "No files available for Import. Import aborted.");
    }
}

// The progress dialog's Cancel, pressed once when armed.
bool cancelArmed = false;
void PressCancelOnce(int& type, EventRecord& event)
{
    event = EventRecord{};
    type = cancelArmed ? 3 : 0;
    event.value1 = cancelArmed ? 2 : 0;
    cancelArmed = false;
}

TEST_F(ImportSpreadTest, CancelKeepsTheFilesReadSoFarAndClosesTheProgress)
{
    spread = Old();
    const std::string a = Write("a.sg2", Record(4, 0.25f, 0.0f));
    const std::string b = Write("b.sg2", Record(4, 0.25f, 0.0f));
    // Pressed while the first file is picked: the import pass stops after it.
    SetInterruptEventSource(PressCancelOnce);
    const auto pick = services.simplePick;
    services.simplePick = [&](std::span<const float> x, float scale, float step, float level, int w) {
        cancelArmed = spread.shotCount == 2;
        return pick(x, scale, step, level, w);
    };
    ASSERT_EQ(ImportTraceFiles(spread, model, {a, b}, kImportTraceFiles, true, services), 0);
    ASSERT_EQ(spread.shotCount, 1);
    EXPECT_EQ(spread.shots(1).tracePath, a);
    const std::vector<std::string>& lines = KitTranscriptLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dialog 137 shown"), lines.end());
    EXPECT_EQ(lines.back(), "dialog 137 hidden");
}

TEST_F(ImportSpreadTest, TraceFileKindFollowsTheFormatRead)
{
    const std::string segy = TestDataPath("segyio/tiny.sgy");
    // The program's own binary trace file, written from a record.
    TraceRecord rec = Record(4, 0.25f, 0.0f);
    GraphFrame frame;
    std::array<unsigned char, kTracePlotParamsStoredBytes> plot{};
    std::string ztd = PathOf("shot.ZTD");
    std::int32_t written = -1;
    KitQueueAnswer("file", ztd);
    ReadWriteTraceBin(rec, frame, plot, "Save", ztd, written);
    ASSERT_EQ(written, 0);
    struct Case {
        int kind;
        std::string file;
        int traceKind;
    };
    const Case cases[] = {{kImportTraceFiles, Write("a.sg2", Record(4, 0.25f, 0.0f)), kTraceSeg2},
                          {kImportTraceFiles, segy, kTraceSegy},
                          {kImportSegyFiles, segy, kTraceSegy},
                          {kImportZtdFiles, ztd, kTraceZtd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        spread = Old();
        ASSERT_EQ(ImportTraceFiles(spread, model, {c.file}, c.kind, false, services), 0);
        ASSERT_EQ(spread.shotCount, 3);
        EXPECT_EQ(spread.shots(3).traceKind, c.traceKind);
        EXPECT_EQ(spread.shots(3).importFormat, c.kind);
    }
}

TEST_F(ImportSpreadTest, PickWindowFollowsTheSampleInterval)
{
    const std::pair<float, int> cases[] = {{0.25f, 12}, {0.125f, 24}, {0.0625f, 48}, {1.0f, 3},
                                           {2.0f, 3},   {0.0f, 3},    {-1.0f, 3},    {1e-30f, 3}};
    for (const auto& [dt, window] : cases)
        EXPECT_EQ(ImportPickWindow(dt), window) << dt;
}

TEST_F(ImportSpreadTest, WizardCancelAndTheKindsWithoutFiles)
{
    ImportColumns columns;
    int pageCalls = 0;
    int answerKind = 1;
    int answerStatus = -1;
    services.askImportFormat = [&](int& kind, int& step, std::string& unit, int& status) {
        ++pageCalls;
        EXPECT_EQ(kind, columns.formatColumn);
        kind = answerKind;
        unit = "(ft)";
        status = answerStatus;
        if (status == 0)
            ++step;
    };
    spread = Old();
    spread.saved = true;
    int status = 0;
    EXPECT_FALSE(ImportSpread(spread, model, true, status, columns, services));
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(spread.saved);

    // The kind without an import: nothing happens, status 0.
    answerStatus = 0;
    answerKind = kImportAsciiPerShot;
    EXPECT_FALSE(ImportSpread(spread, model, true, status, columns, services));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(spread.saved);
    EXPECT_EQ(spread.unitCaption, "(ft)");
    EXPECT_EQ(columns.formatColumn, kImportAsciiPerShot);
    EXPECT_EQ(spread.shotCount, 2);

    // Appending a flat file would replace the spread: No keeps it.
    answerKind = kImportFlatFile;
    KitQueueAnswer("answer", "no");
    EXPECT_FALSE(ImportSpread(spread, model, false, status, columns, services));
    EXPECT_EQ(status, -1);
    EXPECT_EQ(spread.shotCount, 2);
    EXPECT_EQ(KitTranscriptLines().back(), "ask This replaces the current spread. Continue? -> no");

    // Trace files: a cancelled file dialog.
    answerKind = kImportSegyFiles;
    KitQueueAnswer("file", "cancel");
    EXPECT_FALSE(ImportSpread(spread, model, true, status, columns, services));
    EXPECT_EQ(status, -1);
    EXPECT_EQ(spread.shotCount, 2);
    EXPECT_EQ(pageCalls, 4);
}

} // namespace

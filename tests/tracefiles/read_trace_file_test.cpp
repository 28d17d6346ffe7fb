/*
 * Checks how IdentifyTraceFormat classifies small files and how ReadTraceFile fills a record.
 * Window builds files of raw text at chosen offsets, and the SEG-2 fixtures build whole SEG-2
 * files. All files go to the process's scratch directory through Seg2ScratchPath. ReadTraceFile
 * takes a TraceFilePrompts object, and the tests script answers through its callbacks. SetUp calls
 * KitTestReset, so TranscriptShows sees only the messages of the current test.
 */
#include "tracefiles/read_trace_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "kit/kit_testing.h"
#include "seg2_fixtures.h"
#include "tracefiles/trace_file_prompts.h"

namespace {

namespace fs = std::filesystem;

// SetUp resets the kit's test state before each test; a test that needs the reader to ask
// something replaces a callback in prompts, such as askRealNumber.
class ReadTraceFileTest : public ::testing::Test {
  protected:
    TraceFilePrompts prompts;

    void SetUp() override { KitTestReset(); }
};

// Returns a buffer of spaces at least size bytes long, grown to fit every text, with each text
// copied at its offset; where texts overlap, the later one wins. Example: {{288, "12"}, {300,
// small}} gives 3200 bytes with "12" at 288..289 and the eight bytes of small at 300..307.
std::vector<unsigned char> Window(std::initializer_list<std::pair<std::size_t, std::string>> texts,
                                  std::size_t size = 3200)
{
    // The first pass sizes the buffer so that the copies below never write past its end.
    for (const auto& [at, text] : texts)
        size = std::max(size, at + text.size());
    std::vector<unsigned char> b(size, ' ');
    for (const auto& [at, text] : texts)
        std::memcpy(b.data() + at, text.data(), text.size());
    return b;
}

} // namespace

TEST_F(ReadTraceFileTest, IdentificationFollowsTheTestOrder)
{
    // The two R6 cases differ only in the eight host-order bytes of a double at offset 300: the
    // small value must give kFormatR6Second and the large one kFormatR6First.
    double r6Small = 0.001, r6Large = 0.5;
    std::string small(8, '\0'), large(8, '\0');
    std::memcpy(small.data(), &r6Small, 8);
    std::memcpy(large.data(), &r6Large, 8);
    std::string ebcdicC1 = "\xC3\x40\xF1";
    // Each case names the scratch file, gives its bytes and the code expected. BISON-1 at both 4
    // and 28 must give kTraceFormatUnknown. Unrecognised bytes in a file named .sgy must still
    // give kFormatSegy. The OYO case uses a 100-byte file rather than 3200 bytes.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        int code;
    } cases[] = {
        {"A.SG2", Window({{0, "C 1 CLIENT"}}), kFormatSegy},
        {"seg2.bin", Window({{0, "U:"}}), kFormatSeg2},
        {"seg2be.bin", Window({{0, ":U"}}), kFormatSeg2},
        {"abem.x", Window({{0, "ABEM"}}), kFormatAbem},
        {"b1.x", Window({{28, "BISON-1"}}), kFormatBison1},
        {"b1twice.x", Window({{4, "BISON-1"}, {28, "BISON-1"}}), kTraceFormatUnknown},
        {"b2.x", Window({{117, "BISON-2"}}), kFormatBison2},
        {"r6a.x", Window({{288, "12"}, {300, small}}), kFormatR6Second},
        {"r6b.x", Window({{288, "12"}, {300, large}}), kFormatR6First},
        {"oyo.x", Window({{60, "OYO"}}, 100), kFormatOyo},
        {"ebcdic.x", Window({{0, ebcdicC1}}), kFormatSegy},
        {"damaged.sgy", Window({{0, "??"}}), kFormatSegy},
        {"shot.FPX",
         [] {
             // The FPX case is all spaces except its first two bytes.
             auto b = Window({});
             b[0] = 0;
             b[1] = 0x14;
             return b;
         }(),
         kFormatFpx},
        {"susp.x", Window({{5, "SUSPENS"}}), kFormatSuspens},
        {"nothing.x", Window({}), kTraceFormatUnknown},
    };
    // SCOPED_TRACE labels any failure with the case's file name; each case writes its own file, so
    // one case's bytes cannot leak into another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Seg2ScratchPath(c.name);
        WriteBytes(path, c.bytes);
        EXPECT_EQ(IdentifyTraceFormat(path), c.code);
    }
    // At least one of the unknown cases must have put this message in the transcript.
    EXPECT_TRUE(TranscriptShows("UNABLE TO IDENTIFY FORMAT FOR FILE "));
}

// IdentifyTraceFormat takes the name by reference. When the path does not exist, it looks for the
// bare file name in the current directory and rewrites the name to it. This works for both
// backslash and slash separators.
TEST_F(ReadTraceFileTest, MissingFileIsFoundUnderItsBareName)
{
    // The working directory moves to the scratch directory so the bare name resolves there, and is
    // set back at the end.
    const fs::path old = fs::current_path();
    fs::current_path(fs::path(Seg2ScratchPath("x")).parent_path());
    WriteBytes("MOVED.SG2", Seg2Basic(2, 4).Build());
    // Each name is a fresh copy, so each original path is checked and rewritten on its own.
    for (std::string name : {std::string("C:\\D\\MOVED.SG2"), std::string("/gone/folder/MOVED.SG2")}) {
        EXPECT_EQ(IdentifyTraceFormat(name), kFormatSeg2);
        EXPECT_EQ(name, "MOVED.SG2");
    }
    // When even the bare name is missing, the result is kTraceFileMissing, and the message gives
    // only the bare name.
    std::string gone = "C:\\D\\GONE.SG2";
    EXPECT_EQ(IdentifyTraceFormat(gone), kTraceFileMissing);
    EXPECT_TRUE(TranscriptShows("File \"GONE.SG2\" not found. It may have been deleted or moved."));
    fs::current_path(old);
}

// TRNAME is the file name without its extension, except that A.SG2 keeps its extension. SHOTNUM is
// built from the digits of the name: SHOT12A3 gives 123, A.SG2 gives 2, and the ten digits of
// S1234567890 give 0.
TEST_F(ReadTraceFileTest, CompletionNamesTheRecordAndTakesTheShotNumber)
{
    struct Case {
        const char* file;
        const char* name;
        int shot;
    } cases[] = {{"A.SG2", "A.SG2", 2},
                 {"SHOT7.SG2", "SHOT7", 7},
                 {"SHOT12A3.SG2", "SHOT12A3", 123},
                 {"S1234567890.SG2", "S1234567890", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Seg2ScratchPath(c.file);
        // Seg2Basic places receivers every 5 m, which is where the expected TRSPACING of 5 comes
        // from.
        WriteBytes(path, Seg2Basic(3, 4).Build());
        TraceRecord rec;
        // Status starts at 1, so a 0 afterwards shows that the read set it.
        std::int32_t index = 0, status = 1;
        // The 0 before prompts lets the format be identified from the file; the forced test passes
        // 1 there.
        ReadTraceFile(rec, path, index, status, false, false, 0, prompts);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(FixedTextTrim(rec.TRNAME), c.name);
        EXPECT_EQ(rec.SHOTNUM, c.shot);
        EXPECT_EQ(rec.IFORMAT, kFormatSeg2);
        EXPECT_FLOAT_EQ(rec.TRSPACING, 5.0f);
    }
}

// Each trace holds FIRST_BREAK but no SAMPLE_INTERVAL, so the reader must ask for the interval. It
// refuses 0 and -1 and accepts 0.5. The pick is then 10 ms / 0.5 = 20 samples.
TEST_F(ReadTraceFileTest, SampleIntervalQuestionRefusesNonPositiveAnswers)
{
    Seg2Fixture f = Seg2Basic(2, 4);
    for (Seg2Trace& t : f.traces)
        t.strings = {"FIRST_BREAK 0.010"};
    const std::string path = Seg2ScratchPath("NODT.SG2");
    WriteBytes(path, f.Build());

    std::vector<float> answers = {0.0f, -1.0f, 0.5f};
    int asked = 0;
    // Returning 0 hands over value as the answer; each refused answer makes the reader ask again
    // with the same prompt.
    prompts.askRealNumber = [&](const std::string& prompt, float& value) {
        EXPECT_EQ(prompt, "Sample interval must be positive:");
        value = answers[static_cast<std::size_t>(asked++)];
        return 0;
    };
    TraceRecord rec;
    std::int32_t index = 0, status = 1;
    ReadTraceFile(rec, path, index, status, false, false, 0, prompts);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(asked, 3) << "asked again until positive";
    EXPECT_EQ(rec.SAMPINT, 0.5f);
    EXPECT_EQ(rec.IBPICK(2), 20) << "the pick waited for the interval";

    // A callback returning -1 cancels the read: status becomes -1, and the fresh record's SAMPINT
    // stays 0.
    prompts.askRealNumber = [](const std::string&, float&) { return -1; };
    TraceRecord cancelled;
    ReadTraceFile(cancelled, path, index, status, false, false, 0, prompts);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(cancelled.SAMPINT, 0.0f);
}

// Passing 1 sends a SEG-2 file to the SEG-Y reader. The read fails, but IFORMAT still records
// SEG-Y.
TEST_F(ReadTraceFileTest, ForcedSegyAndUnsupportedFormats)
{
    const std::string seg2 = Seg2ScratchPath("FORCED.SG2");
    WriteBytes(seg2, Seg2Basic(2, 4).Build());
    TraceRecord rec;
    // Status starts at 0, so the expected -1 must come from the reader.
    std::int32_t index = 0, status = 0;
    ReadTraceFile(rec, seg2, index, status, false, false, 1, prompts);
    EXPECT_EQ(status, -1) << "a SEG-2 file handed to the SEG-Y reader";
    EXPECT_EQ(rec.IFORMAT, kFormatSegy);

    // A file starting with "GE" is identified as the Geometrics 2401 format and refused as
    // unsupported. TRNAME is still set from the file name without its extension.
    const std::string ge = Seg2ScratchPath("GEO.DAT");
    WriteBytes(ge, Window({{0, "GE"}}));
    ReadTraceFile(rec, ge, index, status, false, false, 0, prompts);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(TranscriptShows("EG&G Geometrics 2401 FORMAT NOT YET SUPPORTED"));
    EXPECT_EQ(FixedTextTrim(rec.TRNAME), "GEO");
}

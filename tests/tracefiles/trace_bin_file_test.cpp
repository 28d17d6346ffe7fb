/*
 * Tests ReadWriteTraceBin, which saves a TraceRecord together with a GraphFrame and a 40-byte
 * parameter array as a tagged-block file, and reloads them. SetUp changes into the scratch
 * directory so that the relative names written by SAVE land there, and TearDown restores the
 * previous directory. Most tests first SAVE a record built by MakeRecord. They then reload the
 * file as written, or after editing its bytes with Block, truncating it or changing its
 * permissions. The checks cover skipped blocks, damaged input, and how the operation word and the
 * record name choose between a file dialog and a direct name.
 */
#include "tracefiles/trace_bin_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "kit/kit_testing.h"
#include "seg2_fixtures.h"
#include "support/tagged_block_file.h"

namespace {

namespace fs = std::filesystem;

TraceRecord MakeRecord(int ntr, int ns)
{
    // Every per-trace value is derived from the trace number, so a reload can be checked at any
    // index: sample k of trace i is i*1000+k, e.g. TRACES(1000,24) is 25000.
    TraceRecord rec = AllocatedRecord(ntr, ns);
    rec.SAMPINT = 0.5f;
    rec.DELAY = -2.0f;
    rec.NAUX = 2;
    rec.SHOTY = 3.0f;
    SetFixedText(rec.TRNAME, "SHOT12");
    for (int i = 1; i <= ntr; ++i) {
        rec.GEOLOC(i) = static_cast<float>(i);
        rec.IBPICK(i) = 10 + i;
        rec.IHOUR(i) = static_cast<std::int16_t>(i);
        rec.IVSTACK(i) = 4;
        for (int k = 1; k <= ns; ++k)
            rec.TRACES(k, i) = static_cast<float>(i * 1000 + k);
    }
    return rec;
}

class TraceBinFile : public ::testing::Test {
  protected:
    void SetUp() override
    {
        KitTestReset();
        old_ = fs::current_path();
        // The working directory is process-wide, which is why TearDown must put it back.
        fs::current_path(fs::path(Seg2ScratchPath("x")).parent_path());
    }
    void TearDown() override { fs::current_path(old_); }

    std::int32_t Run(TraceRecord& rec, const std::string& mode, std::string& name)
    {
        std::int32_t status = 99;
        ReadWriteTraceBin(rec, frame_, params_, mode, name, status);
        return status;
    }

    GraphFrame frame_;
    std::array<unsigned char, 40> params_{};
    fs::path old_;
};

// Appends a block as the container lays it out.
void Block(std::vector<unsigned char>& b, const char* tag, std::int32_t version, std::int32_t index,
           const std::vector<unsigned char>& data)
{
    // The block header is an 8-byte tag followed by version, index and data size, each as 4
    // little-endian bytes, 20 bytes in all; a size of 3 is written as 03 00 00 00.
    b.insert(b.end(), tag, tag + 8);
    for (std::int32_t v : {version, index, static_cast<std::int32_t>(data.size())})
        for (int k = 0; k < 4; ++k)
            b.push_back(static_cast<unsigned char>(v >> (8 * k)));
    b.insert(b.end(), data.begin(), data.end());
}

} // namespace

TEST_F(TraceBinFile, SaveAndReloadRestoreTheRecord)
{
    TraceRecord rec = MakeRecord(24, 1000);
    frame_.XLEN = 7.5f;
    params_[0] = 42;
    std::string name;
    ASSERT_EQ(Run(rec, "SAVE", name), 0);
    // SAVE names the file after TRNAME with ".ZTD" appended.
    EXPECT_EQ(name, "SHOT12.ZTD");
    // The file size is 788 bytes plus 78 + 4*samples per trace: 788 + 24*(78+4000) = 98660.
    EXPECT_EQ(fs::file_size(name), 98660u);

    TraceRecord back;
    back.KEEPSEGY = 1;
    back.LPICKSAVED = kFalse32;
    frame_ = GraphFrame{};
    params_.fill(0);
    ASSERT_EQ(Run(back, "RELOAD", name), 0);
    // TRNAME, NAUX, SHOTY and KEEPSEGY come back as defaults rather than the saved values. DELAY,
    // the samples, the per-trace arrays, the frame and the parameters are restored, and LPICKSAVED
    // is set.
    EXPECT_EQ(FixedTextTrim(back.TRNAME), "NewRecord*");
    EXPECT_EQ(back.NAUX, 0);
    EXPECT_EQ(back.SHOTY, 0.0f);
    EXPECT_EQ(back.KEEPSEGY, 0);
    EXPECT_TRUE(IsTrue32(back.LPICKSAVED));
    EXPECT_EQ(back.DELAY, -2.0f);
    EXPECT_EQ(back.TRACES(1000, 24), rec.TRACES(1000, 24));
    EXPECT_EQ(back.IBPICK(7), 17);
    EXPECT_EQ(back.IHOUR(9), 9);
    EXPECT_EQ(back.IVSTACK(3), 4);
    EXPECT_EQ(frame_.XLEN, 7.5f);
    EXPECT_EQ(params_[0], 42);

    TraceRecord empty = MakeRecord(0, 1000);
    SetFixedText(empty.TRNAME, "EMPTY");
    // The operation word is matched without regard to case.
    ASSERT_EQ(Run(empty, "Save", name), 0);
    EXPECT_EQ(fs::file_size(name), 788u);
}

TEST_F(TraceBinFile, ReadOnlyFileReadsAndFailedSaveKeepsTheOldFile)
{
    TraceRecord rec = MakeRecord(3, 10);
    std::string name;
    ASSERT_EQ(Run(rec, "SAVE", name), 0);
    fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    TraceRecord back;
    EXPECT_EQ(Run(back, "RELOAD", name), 0) << "F16";
    EXPECT_EQ(back.NTRACE, 3);
    // The read-only file survives the refused save, root's too.
    EXPECT_EQ(Run(rec, "SAVE", name), -1);
    EXPECT_EQ(fs::file_size(name), 788u + 3 * (78 + 40));
    // Write permission is restored so that later tests can overwrite or remove the file.
    fs::permissions(name, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(TraceBinFile, UnknownTagsAndNewVersionsAreSkipped)
{
    TraceRecord rec = MakeRecord(2, 4);
    std::string name;
    ASSERT_EQ(Run(rec, "SAVE", name), 0);
    auto bytes = ReadBytes(name);
    // Insert an unknown block before IVSTACK and make TRPARMS version 2.
    const std::string text(bytes.begin(), bytes.end());
    // The unknown block is inserted at the offset where the IVSTACK tag starts.
    const std::size_t at = text.find("IVSTACK ");
    std::vector<unsigned char> extra;
    Block(extra, "WHATNOW ", 1, 0, {1, 2, 3});
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
    // The low byte of the version follows the 8-byte tag directly, so this sets TRPARMS to version
    // 2.
    bytes[text.find("TRPARMS ") + 8] = 2;
    WriteBytes(name, bytes);
    // The parameters were saved as zeros, so a 7 still present after the reload shows that the
    // TRPARMS block was skipped.
    params_.fill(7);
    TraceRecord back;
    EXPECT_EQ(Run(back, "RELOAD", name), 0);
    EXPECT_TRUE(TranscriptShows("DON'T KNOW HOW TO READ WHATNOW . LAST SUCCESSFUL READ WAS TRAXES"));
    EXPECT_TRUE(TranscriptShows("SKIPPING NEW VERSION: TRPARMS"));
    EXPECT_EQ(params_[0], 7);
    // Reading goes on past the unknown block, so IVSTACK is still loaded.
    EXPECT_EQ(back.IVSTACK(2), 4);
}

// Damaged files end with a message and a failure status, never a write outside the record.
TEST_F(TraceBinFile, DamagedFilesFailCleanly)
{
    TraceRecord rec = MakeRecord(6, 10);
    std::string name;
    ASSERT_EQ(Run(rec, "SAVE", name), 0);
    const auto good = ReadBytes(name);
    const std::string text(good.begin(), good.end());
    std::size_t fifth = 0;
    for (int k = 0; k < 5; ++k)
        fifth = text.find("TRACES  ", fifth + 1);

    std::vector<unsigned char> head(good.begin(), good.begin() + 8);
    // head is the 8-byte file magic; mainhead is the first block, a 20-byte block header plus 136
    // data bytes.
    std::vector<unsigned char> mainhead(good.begin() + 8, good.begin() + 8 + 20 + 136);
    // Builds magic, main header, the blocks added by rest, then an ENDFILE block, so each case
    // differs from a valid file in a single block.
    auto withMain = [&](std::function<void(std::vector<unsigned char>&)> rest) {
        std::vector<unsigned char> b = head;
        b.insert(b.end(), mainhead.begin(), mainhead.end());
        rest(b);
        Block(b, "ENDFILE ", 1, 0, {});
        return b;
    };
    std::vector<unsigned char> hugeHead = mainhead;
    const std::int32_t huge = 0x7fffffff;
    // Two 32-bit fields in the main header data are set to 0x7fffffff, so the header asks for an
    // enormous record.
    std::memcpy(hugeHead.data() + 20 + 72, &huge, 4);
    std::memcpy(hugeHead.data() + 20 + 76, &huge, 4);

    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* message;
    } cases[] = {
        {"cut in the fifth trace", std::vector<unsigned char>(good.begin(), good.begin() + fifth + 30),
         "READ ERROR OR END OF FILE AT BYTE"},
        {"wrong magic", std::vector<unsigned char>{'X', 'R', 'A', 'V', 'E', 'N', 'T', 'H'},
         "File is not Soldanet Trace file"},
        {"samples before the header",
         [&] {
             std::vector<unsigned char> b = head;
             Block(b, "TRACES  ", 1, 1, std::vector<unsigned char>(40));
             return b;
         }(),
         "DAMAGED BLOCK"},
        {"trace index 0",
         withMain([](auto& b) { Block(b, "TRACES  ", 1, 0, std::vector<unsigned char>(40)); }),
         "DAMAGED BLOCK"},
        {"trace index ntr + 1",
         withMain([](auto& b) { Block(b, "TRACES  ", 1, 7, std::vector<unsigned char>(40)); }),
         "DAMAGED BLOCK"},
        {"more bytes than the trace holds",
         withMain([](auto& b) { Block(b, "TRACES  ", 1, 1, std::vector<unsigned char>(44)); }),
         "DAMAGED BLOCK"},
        {"array longer than the traces",
         withMain([](auto& b) { Block(b, "GEOLOC  ", 1, 0, std::vector<unsigned char>(28)); }),
         "DAMAGED BLOCK"},
        {"header asking for gigabytes",
         [&] {
             std::vector<unsigned char> b = head;
             b.insert(b.end(), hugeHead.begin(), hugeHead.end());
             return b;
         }(),
         "DAMAGED BLOCK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitTestReset();
        WriteBytes("damaged.ZTD", c.bytes);
        TraceRecord back;
        std::string file = "damaged.ZTD";
        EXPECT_EQ(Run(back, "RELOAD", file), -1);
        EXPECT_TRUE(TranscriptShows(c.message));
        // Whatever the failure, the record must not be left marked as picks saved while its GEOLOC
        // array is shorter than NTRACE.
        EXPECT_FALSE(IsTrue32(back.LPICKSAVED) && back.NTRACE > 0 && back.GEOLOC.Extent() < back.NTRACE);
    }
}

TEST_F(TraceBinFile, OperationWordsChooseDialogOrName)
{
    TraceRecord rec = MakeRecord(1, 4);
    SetFixedText(rec.TRNAME, "NewRecord*");
    std::string name;
    // The file dialog is answered with cancel; because the record name contains '*', SAVE opens
    // the dialog instead of using the name.
    KitQueueAnswer("file", "cancel");
    EXPECT_EQ(Run(rec, "SAVE", name), -1) << "a name with * asks first";
    // Each of these words opens the file dialog; the transcript is searched for the dialog's
    // title.
    for (const char* word : {"R", "SAVEAS", "OPEN"}) {
        KitTestReset();
        KitQueueAnswer("file", "cancel");
        EXPECT_EQ(Run(rec, word, name), -1) << word;
        bool asked = false;
        for (const std::string& line : KitTranscriptLines())
            asked = asked || line.find("Draventhor Binary File") != std::string::npos;
        EXPECT_TRUE(asked) << word;
    }
    const std::string chosen = Seg2ScratchPath("CHOSEN.ZTD");
    KitQueueAnswer("file", chosen);
    ASSERT_EQ(Run(rec, "SAVEAS", name), 0);
    // The returned name is the chosen file's name without its directory, and TRNAME becomes that
    // name without ".ZTD".
    EXPECT_EQ(name, "CHOSEN.ZTD");
    EXPECT_EQ(FixedTextTrim(rec.TRNAME), "CHOSEN");
    name = "absent.ZTD";
    EXPECT_EQ(Run(rec, "RELOAD", name), -1);
    EXPECT_TRUE(TranscriptShows("CANNOT FIND FILE: absent.ZTD"));

    // A loop of links is there, but leads nowhere: the system says why.
    fs::remove("loop.ZTD");
    // The link points at itself, so the file exists as a link but cannot be opened, and the
    // message adds the system's reason after the name.
    fs::create_symlink("loop.ZTD", "loop.ZTD");
    name = "loop.ZTD";
    EXPECT_EQ(Run(rec, "RELOAD", name), -1);
    EXPECT_TRUE(TranscriptShows("CANNOT FIND FILE: loop.ZTD "));
    EXPECT_TRUE(TranscriptShows(" \\nToo many levels of symbolic links"));
    fs::remove("loop.ZTD");
}

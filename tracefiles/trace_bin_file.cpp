// The binary trace file: writing every block of a record, reading them back with every
// count checked against what the record and the file can hold.
#include "tracefiles/trace_bin_file.h"

#include <array>
#include <cstring>

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_files.h"
#include "kit/kit_os.h"
#include "support/binary_file.h"
#include "support/file_failure.h"
#include "support/fortran_edit.h"
#include "support/keyword_match.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "support/tagged_block_file.h"
#include "tracefiles/rebuild_trace_record.h"

namespace {

// The eight bytes written first by WriteBlocks and checked by ReadFileMagic before any block is
// read.
constexpr char kMagic[] = "DRAVENTH";
// A missing file's name is padded to at least this many characters in the not-found message.
constexpr int kNameLength = 256;

// A per-trace array as one block: data is its first element, and the block holds width × NTRACE
// bytes.
struct ArrayBlock {
    const char* tag;
    unsigned char* data;
    std::int64_t width; // bytes per trace
};

template <typename T> ArrayBlock Block(const char* tag, FArray<T>& a)
{
    return {tag, reinterpret_cast<unsigned char*>(a.data()), static_cast<std::int64_t>(sizeof(T))};
}

// The per-trace arrays written before the samples, in file order.
std::array<ArrayBlock, 17> LeadingArrays(TraceRecord& r)
{
    return {{Block("GEOLOC  ", r.GEOLOC), Block("GEOLOCY ", r.GEOLOCY), Block("SHOTLOCX", r.SHOTLOCX),
             Block("SHOTLOCY", r.SHOTLOCY), Block("GEOELE  ", r.GEOELE), Block("GOFF    ", r.GOFF),
             Block("TRACEMAX", r.TRACEMAX), Block("IBPICK  ", r.IBPICK), Block("IHICUT  ", r.IHICUT),
             Block("ILOCUT  ", r.ILOCUT), Block("INOTCH  ", r.INOTCH), Block("IYEAR   ", r.IYEAR),
             Block("IDAY    ", r.IDAY), Block("IHOUR   ", r.IHOUR), Block("IMINUTE ", r.IMINUTE),
             Block("ISECOND ", r.ISECOND), Block("ITBASE  ", r.ITBASE)}};
}

// The per-trace arrays written after the frame.
std::array<ArrayBlock, 2> TrailingArrays(TraceRecord& r)
{
    return {{Block("IVSTACK ", r.IVSTACK), Block("IFXGAIN ", r.IFXGAIN)}};
}

std::string Trimmed(const std::string& s)
{
    // Only trailing spaces are removed. An all-blank name becomes empty.
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::int64_t Position(int handle)
{
    // Skipping 0 bytes leaves pos at the current offset, which the messages show.
    std::int64_t pos = 0;
    BinSkip(handle, 0, pos);
    return pos;
}

// The system's reason for the last failed file step, on a line of its own.
std::string WithReason()
{
    const std::string reason = IFileLastError();
    return reason.empty() ? std::string() : "\r\n" + reason;
}

std::string Padded10(const std::string& s)
{
    // Cut or padded to ten characters, for the keyword comparison.
    std::string w = s.substr(0, 10);
    w.resize(10, ' ');
    return w;
}

// Writes every block; the first shortfall stops it. Returns 0 or the shortfall.
std::int64_t WriteBlocks(int handle, TraceRecord& rec, const GraphFrame& frame,
                         std::span<const unsigned char, kTracePlotParamsStoredBytes> plotParams)
{
    // Negative counts write empty blocks rather than negative lengths.
    const std::int64_t ntr = std::max(rec.NTRACE, 0);
    const std::int64_t ns = std::max(rec.NSAMP, 0);
    // A nonzero result from any step is passed back at once, so nothing follows the first
    // shortfall.
    if (std::int64_t s = BinWriteChars(handle, kMagic, 8))
        return s;
    if (std::int64_t s =
            WriteBlock(handle, "MAINHEAD", 1, 0, static_cast<TraceMainHead*>(&rec), sizeof(TraceMainHead)))
        return s;
    for (const ArrayBlock& b : LeadingArrays(rec))
        if (std::int64_t s =
                WriteBlock(handle, b.tag, 1, 0, b.data, static_cast<std::int32_t>(b.width * ntr)))
            return s;
    // One TRACES block per trace, indexed from 1. With no samples, each block is empty, with a
    // null pointer.
    for (int i = 1; i <= ntr; ++i)
        if (std::int64_t s = WriteBlock(handle, "TRACES  ", 1, i, ns > 0 ? rec.TRACES.At(1, i) : nullptr,
                                        static_cast<std::int32_t>(4 * ns)))
            return s;
    if (std::int64_t s = WriteBlock(handle, "TRPARMS ", 1, 0, plotParams.data(), kTracePlotParamsStoredBytes))
        return s;
    if (std::int64_t s = WriteBlock(handle, "TRAXES  ", 1, 0, &frame, kGraphFrameStoredBytes))
        return s;
    for (const ArrayBlock& b : TrailingArrays(rec))
        if (std::int64_t s =
                WriteBlock(handle, b.tag, 1, 0, b.data, static_cast<std::int32_t>(b.width * ntr)))
            return s;
    return WriteEndBlock(handle);
}

std::int32_t WriteTraceBin(TraceRecord& rec, const GraphFrame& frame,
                           std::span<const unsigned char, kTracePlotParamsStoredBytes> plotParams,
                           const std::string& fileName)
{
    // Written beside the old file and put in its place only when complete.
    ReplacementFile out;
    // A failed open or Commit names the file with trailing blanks removed and adds the system's
    // reason when there is one.
    if (out.Open(Trimmed(fileName)) != 0) {
        ShowInfo("CANNOT OPEN FILE: " + Trimmed(fileName) + " Be sure existing file is not read-only" +
                 WithReason());
        return -1;
    }
    const std::int64_t shortfall = WriteBlocks(out.Handle(), rec, frame, plotParams);
    if (shortfall != 0) {
        ShowInfo("WRITE ERROR AT BYTE " + EditInteger(Position(out.Handle()), 8) + ": " +
                 EditInteger(shortfall, 8) + " Be sure existing file is not read-only");
        return -1;
    }
    if (out.Commit() != 0) {
        ShowInfo("CANNOT OPEN FILE: " + Trimmed(fileName) + " Be sure existing file is not read-only" +
                 WithReason());
        return -1;
    }
    return 0;
}

// Reads blocks until the end tag. It owns the handle and closes it in the destructor, so every
// return closes the file.
class TraceBinReader {
  public:
    TraceBinReader(TraceRecord& rec, GraphFrame& frame,
                   std::span<unsigned char, kTracePlotParamsStoredBytes> params)
        : rec_(rec), frame_(frame), params_(params)
    {
    }
    ~TraceBinReader()
    {
        if (handle_ >= 0)
            BinClose(handle_);
    }
    std::int32_t Read(const std::string& fileName);

  private:
    std::int32_t Report(const char* what, const std::string& tag)
    {
        ShowInfo(std::string(what) + EditInteger(Position(handle_), 8) + " WHILE READING " + ShownTag(tag));
        return -1;
    }
    std::int32_t ReadError(const std::string& tag)
    {
        return Report("READ ERROR OR END OF FILE AT BYTE ", tag);
    }
    // Blocks that the writer never produces: data without a header, an index outside the
    // traces, more bytes than the destination holds.
    std::int32_t Damaged(const std::string& tag) { return Report("DAMAGED BLOCK AT BYTE ", tag); }

    // Reads one block of a known tag; 0, or -1 after a message.
    std::int32_t ReadKnown(const BlockHeader& h);
    // A block larger than its destination is refused as damaged. A shorter one fills only its
    // first bytes, and the rest keeps its old contents.
    std::int32_t ReadInto(const BlockHeader& h, void* destination, std::int64_t capacity)
    {
        if (h.nbytes > capacity)
            return Damaged(h.tag);
        if (h.nbytes > 0 && ReadBlockData(handle_, destination, capacity, h.nbytes) != 0)
            return ReadError(h.tag);
        return 0;
    }

    TraceRecord& rec_;
    GraphFrame& frame_;
    std::span<unsigned char, kTracePlotParamsStoredBytes> params_;
    // -1 means not open, so the destructor closes only a real handle.
    int handle_ = -1;
    std::int64_t fileSize_ = 0;
    // Set by MAINHEAD. The per-trace blocks are refused until it arrives.
    bool haveHeader_ = false;
};

std::int32_t TraceBinReader::ReadKnown(const BlockHeader& h)
{
    if (h.tag == "MAINHEAD") {
        // Starts from the current header, so a shorter stored MAINHEAD leaves the remaining fields
        // as they were.
        TraceMainHead head = rec_;
        if (h.nbytes > static_cast<std::int32_t>(sizeof head))
            return Damaged(h.tag);
        if (ReadBlockData(handle_, &head, sizeof head, h.nbytes) != 0)
            return ReadError(h.tag);
        // The samples and the per-trace arrays (tens of bytes a trace) must fit the file,
        // so a damaged header cannot ask for more memory than the file suggests.
        if (head.NSAMP < 0 || head.NTRACE < 0 || head.NTRACE > fileSize_ / 16 ||
            static_cast<std::int64_t>(head.NSAMP) * head.NTRACE > fileSize_ / 4)
            return Damaged(h.tag);
        // A record loaded from this file has no kept SEG-Y headers, so SEGYOUT generates them.
        rec_.KEEPSEGY = 0;
        // The header is replaced only after the checks, so a rejected header leaves the record
        // unchanged.
        static_cast<TraceMainHead&>(rec_) = head;
        if (!RebuildTraceRecord(rec_, head.NSAMP, head.NTRACE))
            return Report("UNABLE TO ALLOCATE ARRAYS AT BYTE ", h.tag);
        haveHeader_ = true;
        return 0;
    }
    if (h.tag == "TRPARMS ")
        return ReadInto(h, params_.data(), kTracePlotParamsStoredBytes);
    if (h.tag == "TRAXES  ")
        return ReadInto(h, &frame_, kGraphFrameStoredBytes);
    if (!haveHeader_)
        return Damaged(h.tag);
    const std::int64_t ntr = rec_.NTRACE;
    if (h.tag == "TRACES  ") {
        // The index must name an existing trace, from 1 to NTRACE.
        if (h.index < 1 || h.index > ntr)
            return Damaged(h.tag);
        // The capacity is one trace: 4 × NSAMP bytes.
        return ReadInto(h, rec_.NSAMP > 0 ? rec_.TRACES.At(1, h.index) : nullptr, 4LL * rec_.NSAMP);
    }
    const auto leading = LeadingArrays(rec_);
    const auto trailing = TrailingArrays(rec_);
    for (std::span<const ArrayBlock> blocks :
         {std::span<const ArrayBlock>(leading), std::span<const ArrayBlock>(trailing)})
        for (const ArrayBlock& b : blocks)
            if (h.tag == b.tag)
                return ReadInto(h, b.data, b.width * ntr);
    return -1; // not reached: only known tags come here
}

bool IsKnownTag(const std::string& tag)
{
    // Must list the same tags that ReadKnown handles. Any other tag is warned about and skipped.
    static const char* const kTags[] = {
        "MAINHEAD", "GEOLOC  ", "GEOLOCY ", "SHOTLOCX", "SHOTLOCY", "GEOELE  ", "GOFF    ", "TRACEMAX",
        "IBPICK  ", "IHICUT  ", "ILOCUT  ", "INOTCH  ", "IYEAR   ", "IDAY    ", "IHOUR   ", "IMINUTE ",
        "ISECOND ", "ITBASE  ", "TRACES  ", "TRPARMS ", "TRAXES  ", "IVSTACK ", "IFXGAIN "};
    for (const char* t : kTags)
        if (tag == t)
            return true;
    return false;
}

std::int32_t TraceBinReader::Read(const std::string& fileName)
{
    const std::string name = Trimmed(fileName);
    if (!IOsPathPresent(name)) {
        std::string padded = fileName;
        // The name is padded to at least kNameLength characters for the message.
        padded.resize(std::max<std::size_t>(padded.size(), kNameLength), ' ');
        ShowInfo(NotFoundMessage("CANNOT FIND FILE: " + padded, name));
        return -1;
    }
    // Read-only access: files on read-only media read as well.
    handle_ = BinOpenRead(name);
    if (handle_ < 0) {
        ShowInfo("CANNOT OPEN FILE: " + name + " Be sure existing file is not read-only");
        return -1;
    }
    fileSize_ = IFileSize(handle_);
    if (!ReadFileMagic(handle_, kMagic)) {
        ShowInfo("File is not Soldanet Trace file");
        return -1;
    }
    // Names the last block read in messages. It starts as a placeholder until the first block
    // succeeds.
    std::string lastTag = "NOTHING ";
    for (;;) {
        BlockHeader h;
        if (ReadBlockHeader(handle_, h) != 0)
            return ReadError(h.tag.empty() ? lastTag : h.tag);
        if (h.tag == kEndFileTag) {
            // The end tag means success, even if no MAINHEAD came before it.
            rec_.LPICKSAVED = kTrue32;
            return 0;
        }
        if (!IsKnownTag(h.tag)) {
            ShowWarning("DON'T KNOW HOW TO READ " + ShownTag(h.tag) + ". LAST SUCCESSFUL READ WAS " +
                        lastTag);
            if (SkipBlockData(handle_, h.nbytes) != 0)
                return ReadError(h.tag);
            continue;
        }
        // Known tags of a version other than 1 are skipped whole, and reading goes on.
        if (h.version != 1) {
            ShowInfo("SKIPPING NEW VERSION: " + h.tag);
            if (SkipBlockData(handle_, h.nbytes) != 0)
                return ReadError(h.tag);
            continue;
        }
        if (ReadKnown(h) != 0)
            return -1;
        lastTag = h.tag;
    }
}

} // namespace

void ReadWriteTraceBin(TraceRecord& rec, GraphFrame& frame,
                       std::span<unsigned char, kTracePlotParamsStoredBytes> plotParams,
                       const std::string& mode, std::string& fileName, std::int32_t& status)
{
    // Stays -1 when the dialog is cancelled or the name is blank.
    status = -1;
    const std::string word = Padded10(mode);
    // Only the first ten characters decide, compared with the padded keywords. A mode matching
    // none of the three is treated as Save through the dialog.
    const bool open = MatchKeyword(word, Padded10("Open"), 10);
    const bool save = !open && MatchKeyword(word, Padded10("Save"), 10);
    const bool reload = !open && !save && MatchKeyword(word, Padded10("RELOAD"), 10);
    const std::string recordName = FixedTextTrim(rec.TRNAME);

    // Save without a dialog when TRNAME has no '*': the file name becomes TRNAME plus ".ZTD".
    if (save && recordName.find('*') == std::string::npos) {
        fileName = recordName + ".ZTD";
    } else if (!reload) {
        std::string chosen;
        WSelectFileDialog(open ? kFileOpenStandard : kFileSaveStandard, "Draventhor Binary File|*.ZTD|",
                          chosen, "Draventhor Binary File");
        // Any answer other than 1 leaves the function with status -1.
        if (WDialogQuery(4) != 1)
            return;
        // The dialog made the chosen folder current: the bare name is opened there.
        const std::size_t sep = chosen.find_last_of("\\/");
        if (sep != std::string::npos)
            chosen.erase(0, sep + 1);
        fileName = chosen;
        // TRNAME takes at most 32 characters of the chosen name, with everything from the first
        // dot turned into spaces. For example, "LINE7.ZTD" becomes "LINE7    ".
        std::string name = chosen.substr(0, 32);
        const std::size_t dot = name.find('.');
        if (dot != std::string::npos)
            name.replace(dot, std::string::npos, name.size() - dot, ' ');
        SetFixedText(rec.TRNAME, name);
    }
    if (Trimmed(fileName).empty())
        return;

    // RELOAD reads the fileName passed in, without a dialog.
    if (open || reload) {
        TraceBinReader reader(rec, frame, plotParams);
        status = reader.Read(fileName);
    } else {
        status = WriteTraceBin(rec, frame, plotParams, fileName);
    }
}

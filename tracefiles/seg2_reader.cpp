// SEG2IN: file descriptor block, pointer table, descriptor strings and the samples of
// every trace.
#include "tracefiles/seg2_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>

#include "kit/kit_files.h"
#include "support/array_stats.h"
#include "support/binary_file.h"
#include "support/fortran_edit.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"
#include "support/sample_formats.h"
#include "support/text_edit.h"
#include "support/text_search.h"
#include "tracefiles/block_reader.h"
#include "support/file_failure.h"
#include "tracefiles/rebuild_trace_record.h"
#include "tracefiles/seg2_pick_files.h"
#include "tracefiles/seg2_strings.h"
#include "tracefiles/seg2_terminators.h"
#include "tracefiles/trace_extremes.h"
#include "tracefiles/trace_progress.h"

namespace {

constexpr int kMaxString = 4096;
const std::string kCrLf2 = "\r\n\r\n";

std::uint16_t Get16(const unsigned char* p, bool swap)
{
    return swap ? static_cast<std::uint16_t>(p[0] << 8 | p[1]) : static_cast<std::uint16_t>(p[1] << 8 | p[0]);
}

std::uint32_t Get32(const unsigned char* p, bool swap)
{
    if (swap)
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

// Little-endian integers of the file to the record's floats.
template <typename Int>
void IntegersToFloats(const unsigned char* in, float* out, int count, float& mn, float& mx)
{
    for (int k = 0; k < count; ++k) {
        Int v;
        std::memcpy(&v, in + sizeof(Int) * k, sizeof v);
        out[k] = static_cast<float>(v);
    }
    WidenMinMax(out, count, mn, mx);
}

std::string NulsToBlanks(std::string s)
{
    std::replace(s.begin(), s.end(), '\0', ' ');
    return s;
}

// Negates n samples; a zero stays the zero stored, as the writer keeps it when it folds a
// sign in.
void NegateSamples(float* x, std::int64_t n)
{
    for (std::int64_t k = 0; k < n; ++k)
        x[k] = x[k] == 0.0f ? x[k] : -x[k];
}

// One SEG2IN call: the open file and what the steps share.
class Seg2Reader {
  public:
    Seg2Reader(TraceRecord& rec, const std::string& fileName, PendingPicks* pending)
        : rec_(rec), fileName_(fileName), pending_(pending)
    {
    }
    ~Seg2Reader()
    {
        // TRACES is allocated unset: the columns of traces not read become zeros.
        if (samplesUnset_ && rec_.TRACES.Allocated() && written_ < rec_.TRACES.Extent(2)) {
            const std::size_t first = static_cast<std::size_t>(rec_.TRACES.Extent(1)) * written_;
            std::fill(rec_.TRACES.data() + first, rec_.TRACES.data() + rec_.TRACES.size(), 0.0f);
        }
        if (handle_ >= 0)
            BinClose(handle_);
    }

    std::int32_t Read();

  private:
    // The failure message: the 80-character text and the trace (or length) number, then
    // the file and, where known, what is wrong with it.
    std::int32_t Fail(const std::string& message, long long number, const std::string& reason = {})
    {
        std::string text = message;
        text.resize(std::max<std::size_t>(text.size(), 80), ' ');
        text = FileFailureText(text + "    TRACE:" + EditInteger(number, 5), fileName_, reason);
        // The values met so far that could not be read, in the same box.
        for (const std::string& line : BadValueLines())
            text += "\r\n" + line;
        ShowInfo(text);
        return -1;
    }

    // Notes a bad value of trace i: each keyword is told of once a file, with the traces
    // that hold one.
    void NoteBadValue(const Seg2BadValue& bad, int i)
    {
        auto same = std::find_if(badValues_.begin(), badValues_.end(),
                                 [&](const BadValues& b) { return b.keyword == bad.keyword; });
        if (same == badValues_.end())
            same = badValues_.insert(badValues_.end(), {bad.keyword, bad.word});
        if (same->lastTrace != i) {
            same->lastTrace = i;
            ++same->traces;
        }
    }
    // 'Error reading data: "DELAY": "inf" in 24 of 24 traces', a line for each keyword.
    std::vector<std::string> BadValueLines() const
    {
        std::vector<std::string> lines;
        for (const BadValues& b : badValues_)
            lines.push_back("Error reading data: \"" + b.keyword + "\": \"" + b.word + "\" in " +
                            std::to_string(b.traces) + " of " + std::to_string(ntrace_) + " traces");
        return lines;
    }
    // Why bytes wanted up to end could not be read: the file is shorter, or the system's
    // reason.
    std::string ReadReason(std::int64_t end) const
    {
        return end > fileSize_ ? "the file ends after " + std::to_string(fileSize_) + " bytes"
                               : IFileLastError();
    }

    // Reads the string list at the current position; false after a failure (shown).
    bool ReadStrings(bool traceStrings, int i, float& firstBreak, bool& receiverPositions,
                     std::int32_t& status);
    bool ReadTrace(int i, std::int32_t& status, float& firstBreak, bool& receiverPositions);

    TraceRecord& rec_;
    const std::string& fileName_;
    PendingPicks* pending_;
    // Reads samples of the common formats straight from the file's blocks into trace i's
    // column, negated when negate is set; false when this trace is not one of them. ok:
    // all samples were there.
    bool ReadSamplesDirect(int i, int format, std::int64_t ns, bool negate, bool& ok);

    int handle_ = -1;
    std::optional<BlockReader> file_; // every read goes through its blocks
    bool samplesUnset_ = false;       // TRACES was allocated without zeros
    int written_ = 0;                 // traces whose columns are set
    bool swap_ = false;
    std::int64_t fileSize_ = 0;
    int ntrace_ = 0; // the file's trace count; the record takes it when its arrays do
    std::vector<std::uint32_t> pointers_;
    std::vector<unsigned char> work_;
    std::array<char, kMaxString> text_; // a string being blanked
    std::int64_t lastOffset_ = 0;       // where the last string read lies in the file
    int lastLength_ = 0;                // and its length; 0 before the first
    Seg2BadValue bad_;                  // the last string's bad value, if any
    struct BadValues {
        std::string keyword;
        std::string word; // the first met, trimmed
        int traces = 0;
        int lastTrace = 0;
    };
    std::vector<BadValues> badValues_; // by keyword, in the order first met
};

bool Seg2Reader::ReadStrings(bool traceStrings, int i, float& firstBreak, bool& receiverPositions,
                             std::int32_t& status)
{
    const char* readError = traceStrings ? "SEG2IN - ERROR READING SEG2 TRACE HEADER"
                                         : "SEG2IN - ERROR READING SEG2 FILE BLOCK STRING";
    for (;;) {
        // Length and text are taken where they lie in the reader's block: a trace string
        // is a few dozen bytes, and a file holds thousands of them.
        const unsigned char* lb = nullptr;
        if (file_->NextRun(lb, 2, 2) != 2) {
            status = Fail(readError, traceStrings ? i : 0);
            return false;
        }
        const int length = Get16(lb, swap_);
        if (length <= 2)
            return true;
        const int n = length - 2;
        if (n > kMaxString) {
            std::string next(20, ' ');
            if (file_->Read(next.data(), 20) != 0) {
                status = Fail("SEG2IN - ERROR READING SEG2 FILE BLOCK STRING", length);
                return false;
            }
            // The last string read, read again where it lies (it was read there before).
            std::string last(static_cast<std::size_t>(lastLength_), ' ');
            if (file_->Seek(lastOffset_) != 0 || file_->Read(last.data(), lastLength_) != 0)
                last.clear();
            ShowInfo(std::string(traceStrings ? "Trace" : "File") +
                     " Descriptor Block String longer than 4096 characters: " + EditInteger(n, 10) + kCrLf2 +
                     NulsToBlanks(next) + kCrLf2 + "Last successful read: \"" +
                     NulsToBlanks(last.substr(0, TrimLen(last, static_cast<int>(last.size())))) +
                     "\"");
            // The position is now inside the string: nothing after it can be trusted.
            status = Fail(traceStrings ? "SEG2IN - ERROR PARSING TRACE DESCRIPTOR BLOCK"
                                       : "SEG2IN - ERROR PARSING FILE DESCRIPTOR BLOCK",
                          traceStrings ? i : 0);
            return false;
        }
        const std::int64_t offset = file_->Position();
        const unsigned char* bytes = nullptr;
        if (file_->NextRun(bytes, n, n) != n) {
            status = Fail(readError, traceStrings ? i : n);
            return false;
        }
        lastOffset_ = offset;
        lastLength_ = n;
        const int m = n - Seg2Terminators.stringLength;
        if (m < 3)
            continue;
        // Parsed where it lies in the reader's block; copied only to be blanked.
        std::string_view text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(m));
        if (!PlainText(text.data(), m)) {
            std::memcpy(text_.data(), bytes, static_cast<std::size_t>(m));
            CleanTextRaw(text_.data(), m);
            text = std::string_view(text_.data(), static_cast<std::size_t>(m));
        }
        bool failed = false;
        if (!traceStrings) {
            ParseSeg2FileString(text, rec_, failed);
        } else {
            ParseSeg2TraceString(rec_, text, i, firstBreak, receiverPositions, failed, &bad_);
            if (bad_.keyword.empty())
                continue;
            bad_.word.resize(static_cast<std::size_t>(TrimLen(bad_.word, static_cast<int>(bad_.word.size()))));
            if (failed) {
                status = Fail("SEG2IN - ERROR PARSING TRACE DESCRIPTOR BLOCK", i,
                              "Fatal error reading data: \"" + bad_.keyword + "\": \"" + bad_.word + "\"");
                return false;
            }
            NoteBadValue(bad_, i);
            bad_.keyword.clear();
        }
    }
}

bool Seg2Reader::ReadTrace(int i, std::int32_t& status, float& firstBreak, bool& receiverPositions)
{
    const std::uint32_t pointer = pointers_[static_cast<std::size_t>(i - 1)];
    if (file_->Seek(pointer) != 0) {
        status = Fail("SEG2IN - ERROR SETTING TO BEGINNING OF TRACE BLOCK", i);
        return false;
    }
    unsigned char block[32];
    if (file_->Read(block, 32) != 0) {
        status = Fail("SEG2IN - ERROR READING SEG2 TRACE DESCRIP BLOCK", i);
        return false;
    }
    if (Get16(block, swap_) != 0x4422) {
        status = Fail("SEG2IN - ERROR, TRACE HEADER BLOCK NOT FOUND", i);
        return false;
    }
    const int format = block[12];
    if (format < 1 || format > 5) {
        status = Fail("SEG2IN - ERROR, UNSUPPORTED TRACE FORMAT: " + std::to_string(format), i,
                      "the data format codes are 1 to 5");
        return false;
    }
    const auto x = static_cast<std::int16_t>(Get16(block + 2, swap_));
    const std::int64_t ns = Get32(block + 8, swap_);
    const std::int64_t bytes = Seg2DataBytes(format, ns);

    if (i == 1) {
        // Trace 1 sizes the record; the file must hold that many samples per trace on
        // average, so a damaged count cannot ask for more memory than the file suggests.
        const std::int64_t ntr = ntrace_;
        if (ns > 0x7fffffff || bytes > fileSize_ || ns * ntr > fileSize_) {
            status = Fail("SEG2IN - ERROR, SAMPLE COUNT DOES NOT FIT THE FILE", i);
            return false;
        }
        samplesUnset_ = true;
        if (!RebuildTraceRecord(rec_, static_cast<int>(ns), static_cast<int>(ntr),
                                TraceSamples::kLeftForReader)) {
            status = Fail("SEG2IN - CANNOT ALLOCATE ARRAYS FOR THE TRACES", i);
            return false;
        }
    } else if (ns != rec_.NSAMP) {
        ShowInfo("All traces in file must be of equal length" + kCrLf2 +
                 fileName_.substr(0, TrimLen(fileName_, static_cast<int>(fileName_.size()))) + kCrLf2 +
                 "TRACE: " + EditInteger(i, 5) + " has " + EditInteger(ns, 5) + " Samples, not " +
                 EditInteger(rec_.NSAMP, 5));
        if (ns > rec_.NSAMP) {
            status = -1;
            return false;
        }
    }

    rec_.IRCVSTN(i) = i;
    firstBreak = 1e20f;
    if (!ReadStrings(true, i, firstBreak, receiverPositions, status))
        return false;
    if (firstBreak < 1e10f) {
        rec_.LPICKS = kTrue32;
        SetPickFromTime(rec_, i, 1000.0f * firstBreak, pending_);
    }
    // A negative DESCALING_FACTOR gives the trace's polarity: its sign goes into the
    // samples and its magnitude stays the factor, as Save Traces writes the trace. What is
    // drawn, picked and filtered from the samples is then the same before and after a save.
    const bool negate = Seg2FoldsSign(rec_.DESCALE(i));
    if (negate)
        rec_.DESCALE(i) = -rec_.DESCALE(i);

    if (file_->Seek(static_cast<std::int64_t>(pointer) + x) != 0) {
        status = Fail("SEG2IN - ERROR SETTING TRACE DATA BLOCK POINTER", i);
        return false;
    }
    // One message for a trace that cannot be read, saying why.
    const std::int64_t dataEnd = static_cast<std::int64_t>(pointer) + x + bytes;
    if (swap_ && format == 3) {
        status = Fail("SEG2IN - ERROR READING SEG2 TRACE DATA", i, "BYTE SWAP ILLEGAL FOR FORMAT 3");
        return false;
    }
    bool ok = true;
    if (ReadSamplesDirect(i, format, ns, negate, ok)) {
        if (!ok) {
            status = Fail("SEG2IN - ERROR READING SEG2 TRACE DATA", i, ReadReason(dataEnd));
            return false;
        }
        written_ = i;
        return true;
    }
    // A trace shorter than the record: the rest of its column is zeros.
    if (ns < rec_.NSAMP)
        std::fill(rec_.TRACES.At(1, i) + std::max<std::int64_t>(ns, 0), rec_.TRACES.At(1, i) + rec_.NSAMP,
                  0.0f);
    // Sized for this trace: formats and counts may change from trace to trace, and the
    // packed format's last group may reach past the bytes the file gives.
    const std::size_t need = static_cast<std::size_t>(std::max<std::int64_t>(bytes, (ns + 3) / 4 * 10));
    if (work_.size() < need)
        work_.resize(need);
    std::fill(work_.begin() + bytes, work_.begin() + static_cast<std::ptrdiff_t>(need), 0);
    bool error = file_->Read(work_.data(), bytes) != 0;
    if (error) {
        status = Fail("SEG2IN - ERROR READING SEG2 TRACE DATA", i, ReadReason(dataEnd));
        return false;
    }
    ConvertSeg2Samples(rec_, work_, i, format, static_cast<int>(ns), swap_, negate, error);
    if (error) {
        status = Fail("SEG2IN - ERROR READING SEG2 TRACE DATA", i);
        return false;
    }
    written_ = i;
    return true;
}

bool Seg2Reader::ReadSamplesDirect(int i, int format, std::int64_t ns, bool negate, bool& ok)
{
    if (ns != rec_.NSAMP || ns <= 0 || (swap_ && format != 4) || (format != 1 && format != 2 && format != 4))
        return false;
    float* column = rec_.TRACES.At(1, i);
    float mn = 1e30f;
    float mx = -1e30f;
    if (format == 1) {
        ok = ReadConvertedSamples(*file_, column, ns, 2, IntegersToFloats<std::int16_t>, mn, mx);
    } else if (format == 2) {
        ok = ReadConvertedSamples(*file_, column, ns, 4, IntegersToFloats<std::int32_t>, mn, mx);
    } else {
        ok = ReadConvertedSamples(*file_, column, ns, 4,
                                  swap_ ? BigEndianFloatsWidenMinMax : CopyFloatsWidenMinMax, mn, mx);
    }
    if (!ok) {
        std::fill(column, column + ns, 0.0f); // as a failed read leaves a trace
    } else if (negate) {
        NegateSamples(column, ns);
        SetTraceExtremes(rec_, i);
    } else {
        TakeTraceExtremes(rec_, i, mn, mx);
    }
    return true;
}

std::int32_t Seg2Reader::Read()
{
    PollInterrupt(true);
    ResetSampleRange(rec_);

    handle_ = BinOpenRead(fileName_, fileSize_);
    if (handle_ < 0)
        return Fail("SEG2IN - ERROR OPENING SEG2 FILE", 0, IFileLastError());
    file_.emplace(handle_, BlockReader::OpenedFile{fileSize_});
    unsigned char head[32];
    if (file_->Read(head, 32) != 0)
        return Fail("SEG2IN - ERROR READING SEG2 FILE DESCRIP BLOCK", 0, ReadReason(32));
    if (head[0] == 0x55 && head[1] == 0x3A)
        swap_ = false;
    else if (head[0] == 0x3A && head[1] == 0x55)
        swap_ = true;
    else
        return Fail("SEG2IN - ERROR, INPUT FILE IS NOT IN SEG2 FORMAT", 0);
    Seg2Terminators.stringLength = head[8];
    Seg2Terminators.stringChars = {static_cast<char>(head[9]), static_cast<char>(head[10])};
    Seg2Terminators.lineLength = head[11];
    Seg2Terminators.lineChars = {static_cast<char>(head[12]), static_cast<char>(head[13])};

    const int m = Get16(head + 4, swap_);
    // The count is unsigned as the format defines it: 65535 is a count the pointer block
    // cannot hold, not a negative one.
    const int n = Get16(head + 6, swap_);
    if (file_->Seek(32) != 0)
        return Fail("SEG2IN - ERROR 910 SETTING SEG2 FILE POINTER", 0);
    std::vector<unsigned char> table;
    try {
        table.resize(static_cast<std::size_t>(m));
        pointers_.resize(static_cast<std::size_t>(m / 4));
    } catch (const std::bad_alloc&) {
        ShowWarning("Cannot allocate space for File descriptor trace pointer block");
        return -1;
    }
    if (file_->Read(table.data(), m) != 0)
        return Fail("SEG2IN - ERROR READING SEG2 TRACE POINTER BLOCK", 0, ReadReason(32 + m));
    for (std::size_t k = 0; k < pointers_.size(); ++k)
        pointers_[k] = Get32(table.data() + 4 * k, swap_);
    if (file_->Seek(32 + m) != 0)
        return Fail("SEG2IN - ERROR 930 SETTING SEG2 FILE POINTER", 0);

    rec_.UPHOLE = 0.0f;
    rec_.SHOTDEPTH = 0.0f;
    SetFixedText(rec_.UNITS, "m");
    rec_.SEG2LEN.fill(0);
    for (FixedText<30>* t :
         {&rec_.ACQUISITION_DATE, &rec_.ACQUISITION_TIME, &rec_.CLIENT, &rec_.COMPANY, &rec_.GENERAL_CONSTANT,
          &rec_.INSTRUMENT, &rec_.JOB_ID, &rec_.OBSERVER, &rec_.PROCESSING_DATE, &rec_.PROCESSING_TIME,
          &rec_.TRACE_SORT, &rec_.reservedText})
        t->fill(' ');
    rec_.NOTE.fill(' ');

    std::int32_t status = 0;
    float unusedBreak = 1e20f;
    bool unusedPositions = false;
    if (!ReadStrings(false, 0, unusedBreak, unusedPositions, status))
        return status;

    if (static_cast<std::size_t>(n) > pointers_.size())
        return Fail("SEG2IN - ERROR, TRACE POINTER BLOCK SHORTER THAN THE NUMBER OF TRACES", 0,
                    "the file gives " + std::to_string(n) + " traces and " +
                        std::to_string(pointers_.size()) + " trace pointers");
    ntrace_ = n;
    if (n == 0 && !RebuildTraceRecord(rec_, 0, 0))
        return Fail("SEG2IN - CANNOT ALLOCATE ARRAYS FOR THE TRACES", 0);

    TraceProgress progress;
    progress.Start(n, fileName_);
    bool receiverPositions = false;
    for (int i = 1; i <= n; ++i) {
        if (progress.Step(i))
            return Fail("SEG2IN - ERROR SETTING TO BEGINNING OF TRACE BLOCK", i);
        float firstBreak = 1e20f;
        if (!ReadTrace(i, status, firstBreak, receiverPositions))
            return status;
    }

    if (!receiverPositions) {
        for (int i = 1; i <= n; ++i)
            rec_.GEOLOC(i) = static_cast<float>(i);
        rec_.TRSPACING = 1.0f;
    }
    if (rec_.TRSPACING <= 0.0f && n >= 2) {
        float lo = 1e20f;
        float hi = -1e20f;
        WidenMinMax(rec_.GEOLOC.data(), n, lo, hi);
        rec_.TRSPACING = (hi - lo) / static_cast<float>(n - 1);
    }
    if (!badValues_.empty()) {
        std::string lines;
        for (const std::string& line : BadValueLines())
            lines += (lines.empty() ? "" : "\r\n") + line;
        ShowInfo(FileFailureText(lines, fileName_, {}));
    }
    if (!IsTrue32(rec_.LPICKS))
        ReadCompanionPicks(rec_, fileName_, pending_);
    return 0;
}

} // namespace

std::int64_t Seg2DataBytes(int format, std::int64_t ns)
{
    switch (format) {
    case 1:
        return 2 * ns;
    case 3:
        return 16 * ((5 * ns + 30) / 32); // 2.5 bytes a sample, rounded up to 16
    case 5:
        return 8 * ns;
    default:
        return 4 * ns;
    }
}

void ConvertSeg2Samples(TraceRecord& rec, std::vector<unsigned char>& buffer, int i, int format, int ns,
                        bool swap, bool negate, bool& error)
{
    error = false;
    if (swap && format == 3) {
        ShowWarning("BYTE SWAP ILLEGAL FOR FORMAT 3");
        error = true;
        return;
    }
    if (ns <= 0) {
        SetTraceExtremes(rec, i);
        return;
    }
    unsigned char* b = buffer.data();
    if (swap) {
        if (format == 1)
            SwapBytes2(b, ns);
        else if (format == 5)
            SwapBytes8(b, ns);
        else
            SwapBytes4(b, ns);
    }
    float* out = rec.TRACES.At(1, i);
    switch (format) {
    case 1:
        for (int k = 0; k < ns; ++k) {
            std::int16_t v;
            std::memcpy(&v, b + 2 * k, 2);
            out[k] = static_cast<float>(v);
        }
        break;
    case 2:
        for (int k = 0; k < ns; ++k) {
            std::int32_t v;
            std::memcpy(&v, b + 4 * k, 4);
            out[k] = static_cast<float>(v);
        }
        break;
    case 3:
        // Groups of 10 bytes: four 4-bit exponents, then four 16-bit mantissas. Negative
        // mantissas are ones' complement, as the instruments write them (a real SmartSeis
        // record decodes to its vendor's values only so).
        for (int k = 0; k < ns; k += 4) {
            const unsigned char* g = b + 10 * (k / 4);
            int e[4];
            SplitNibbles(g, e);
            for (int j = 0; j < 4 && k + j < ns; ++j) {
                std::int16_t word;
                std::memcpy(&word, g + 2 + 2 * j, 2);
                const int mant = word < 0 ? word + 1 : word;
                out[k + j] = std::ldexp(static_cast<float>(mant), e[j]);
            }
        }
        break;
    case 4:
        std::memcpy(out, b, 4 * static_cast<std::size_t>(ns));
        break;
    default:
        for (int k = 0; k < ns; ++k) {
            double v;
            std::memcpy(&v, b + 8 * k, 8);
            out[k] = static_cast<float>(v);
        }
        break;
    }
    if (negate)
        NegateSamples(out, ns);
    SetTraceExtremes(rec, i);
}

void SEG2IN(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool /*batch*/,
            PendingPicks* pending)
{
    Seg2Reader reader(rec, fileName, pending);
    status = reader.Read();
}

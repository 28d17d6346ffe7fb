// SEG2OUT: file descriptor block, pointer table, file strings, then per trace its
// descriptor block, strings and samples, each block on a 4-byte boundary.
#include "tracefiles/seg2_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "kit/kit_menus.h"
#include "support/array_shifts.h"
#include "support/binary_file.h"
#include "support/fortran_edit.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "support/text_edit.h"
#include "support/file_failure.h"
#include "tracefiles/real_to_int.h"
#include "tracefiles/seg2_line.h"
#include "tracefiles/seg2_strings.h"
#include "tracefiles/seg2_terminators.h"
#include "tracefiles/trace_extremes.h"
#include "tracefiles/trace_progress.h"

namespace {

void Put16(std::string& out, std::size_t at, std::uint16_t v, bool msb)
{
    out[at] = static_cast<char>(msb ? v >> 8 : v & 0xff);
    out[at + 1] = static_cast<char>(msb ? v & 0xff : v >> 8);
}

void Put32(std::string& out, std::size_t at, std::uint32_t v, bool msb)
{
    for (int k = 0; k < 4; ++k) {
        const int shift = msb ? 24 - 8 * k : 8 * k;
        out[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> shift) & 0xff);
    }
}

void PadTo4(std::string& out, std::int64_t base)
{
    while ((base + static_cast<std::int64_t>(out.size())) % 4 != 0)
        out.push_back('\0');
}

template <std::size_t N> std::string TextOf(const FixedText<N>& t, int length)
{
    return std::string(t.data(), static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(N))));
}

void FileStrings(const TraceRecord& rec, std::string& out, bool msb)
{
    const auto& len = rec.SEG2LEN;
    struct Entry {
        const char* key;
        int column;
        const FixedText<30>* text;
        int index;
    };
    const Entry entries[] = {
        {"ACQUISITION_DATE", 18, &rec.ACQUISITION_DATE, kSeg2AcquisitionDate},
        {"ACQUISITION_TIME", 18, &rec.ACQUISITION_TIME, kSeg2AcquisitionTime},
        {"CLIENT", 8, &rec.CLIENT, kSeg2Client},
        {"COMPANY", 9, &rec.COMPANY, kSeg2Company},
        {"INSTRUMENT", 12, &rec.INSTRUMENT, kSeg2Instrument},
        {"JOB_ID", 8, &rec.JOB_ID, kSeg2JobId},
        {"OBSERVER", 10, &rec.OBSERVER, kSeg2Observer},
        {"PROCESSING_DATE", 17, &rec.PROCESSING_DATE, kSeg2ProcessingDate},
        {"PROCESSING_TIME", 18, &rec.PROCESSING_TIME, kSeg2ProcessingTime},
    };
    for (const Entry& e : entries) {
        const int n = len[static_cast<std::size_t>(e.index - 1)];
        if (n < 1)
            continue;
        Seg2Line line(e.key);
        line.Put(e.column, TextOf(*e.text, n));
        AppendSeg2String(out, line.Text(), msb);
    }
    Seg2Line sort("TRACE_SORT");
    const int sortLength = len[kSeg2TraceSort - 1];
    sort.Put(12, sortLength > 0 ? TextOf(rec.TRACE_SORT, sortLength) : std::string("AS_ACQUIRED"));
    AppendSeg2String(out, sort.Text(), msb);

    std::string units(rec.UNITS.data(), rec.UNITS.size());
    CleanText(units, static_cast<int>(units.size()));
    if (units.find_first_not_of(' ') != std::string::npos) {
        Seg2Line line("UNITS");
        line.Put(7, units);
        AppendSeg2String(out, line.Text(), msb);
    }
}

// An edit routine writes a value that is not finite as NaN or Infinity, which no reader
// takes back as a number; the trace strings hold no such word otherwise.
bool HoldsUnwritableNumber(const std::string& text)
{
    return text.find("NaN") != std::string::npos || text.find("Infinity") != std::string::npos;
}

// The trace strings of trace i, in the order of the keyword table. state carries the
// integer scaling in and the shift out (when the delay is removed). Returns the keyword
// of a value that cannot be written as a number, or an empty text.
std::string TraceStrings(const TraceRecord& rec, Seg2TraceState& state, std::string& out, bool msb)
{
    for (const Seg2TraceKeyword& k : Seg2TraceKeywords()) {
        if (!k.write)
            continue;
        Seg2Line line(k.keyword);
        if (!k.write(rec, state, line))
            continue;
        const std::string text = line.Text();
        if (HoldsUnwritableNumber(text.substr(k.keyword.size())))
            return std::string(k.keyword);
        AppendSeg2String(out, text, msb);
    }
    return {};
}

// One trace's samples, reused from trace to trace.
struct SampleWork {
    std::vector<float> reals;
    std::vector<std::int32_t> ints;
    std::vector<std::int16_t> shorts;
};

template <typename T> void AppendWords(std::string& out, const std::vector<T>& v, bool msb)
{
    const std::size_t at = out.size();
    out.resize(at + sizeof(T) * v.size());
    std::memcpy(out.data() + at, v.data(), sizeof(T) * v.size());
    if (msb) {
        if constexpr (sizeof(T) == 2)
            SwapBytes2(out.data() + at, static_cast<std::int64_t>(v.size()));
        else
            SwapBytes4(out.data() + at, static_cast<std::int64_t>(v.size()));
    }
}

// The samples of trace i in the file's form: floats as they are, integers scaled so that
// peak becomes full; negated where the trace's negative factor is written as its magnitude.
void AppendSamples(const TraceRecord& rec, int i, int format, int shift, double full, double peak, bool msb,
                   SampleWork& work, std::string& out)
{
    const int ns = rec.NSAMP;
    if (ns <= 0)
        return;
    const float* x = &rec.TRACES(1, i);
    const bool negated = Seg2FoldsSign(rec.DESCALE(i));
    if (format == 1) {
        work.reals.assign(x, x + ns);
        if (negated)
            for (float& v : work.reals)
                v = v == 0.0f ? v : -v; // no -0 for a zero
        ShiftReals(work.reals.data(), ns, shift);
        AppendWords(out, work.reals, msb);
        return;
    }
    const double scale = peak > 0.0 ? (negated ? -full : full) / peak : 0.0;
    if (format == 2) {
        for (int k = 0; k < ns; ++k)
            work.ints[static_cast<std::size_t>(k)] = NintToInt32(x[k] * scale);
        ShiftInts(work.ints.data(), ns, shift);
        AppendWords(out, work.ints, msb);
    } else {
        for (int k = 0; k < ns; ++k)
            work.shorts[static_cast<std::size_t>(k)] = NintToInt16(x[k] * scale);
        ShiftShorts(work.shorts.data(), ns, shift);
        AppendWords(out, work.shorts, msb);
    }
}

struct CursorBusy {
    CursorBusy() { WCursorShape(1); }
    ~CursorBusy() { WCursorShape(0); }
};

} // namespace

void AppendSeg2String(std::string& out, const std::string& text, bool msbFirst)
{
    const std::size_t at = out.size();
    out.resize(at + 2);
    Put16(out, at, static_cast<std::uint16_t>(text.size() + 3), msbFirst);
    out += text;
    out.push_back('\x11');
}

int SEG2OUT(const TraceRecord& rec, const std::string& fileName, bool msbFirst, std::int32_t format,
            bool /*batch*/, bool removeDelay)
{
    const int n = std::max(rec.NTRACE, 0);
    if (n > 16383) {
        ShowInfo("Number of samples must be less than 16,383 to fit 2-byte integer");
        return -1;
    }
    const int kind = format == 1 ? 1 : format == 2 ? 2 : 3;
    const int code = kind == 1 ? 4 : kind == 2 ? 2 : 1;
    const int bytesPerSample = code == 1 ? 2 : 4;
    const double full = kind == 2 ? 2000000.0 : kind == 3 ? 32000.0 : 0.0;
    const std::size_t ns = static_cast<std::size_t>(std::max(rec.NSAMP, 0));
    const std::string name = fileName.substr(0, fileName.find_last_not_of(' ') + 1);

    ReplacementFile file;
    const int opened = file.Open(name);
    if (opened == ReplacementFile::kReadOnly) {
        ShowInfo(FileFailureText("File is Read-Only. Please change file attributes", name, ""));
        return -1;
    }
    if (opened != 0) {
        // The kit's reason says what the name is when it is no file (a named pipe, a folder).
        ShowInfo(FileFailureText("SEG2OUT - ERROR OPENING SEG2 OUTPUT FILE", name));
        return -1;
    }
    const int handle = file.Handle();
    Seg2Terminators = Seg2TerminatorRecord{};
    auto fail = [&](const char* message) {
        ShowInfo(FileFailureText(message, name));
        return -1;
    };

    // The blocks are composed in memory and written whole; a record far larger than the
    // memory left is refused here, not half-written.
    std::string head;
    std::string block;
    try {
        head.reserve(4096 + 4 * static_cast<std::size_t>(n));
        block.reserve(8192 + bytesPerSample * ns);
    } catch (const std::bad_alloc&) {
        ShowInfo("CANNOT ALLOCATE CREC IN SEG2OUT");
        return -1;
    }
    CursorBusy busy;

    // File descriptor block, a pointer table filled in at the end, the file strings.
    head.assign(32, '\0');
    Put16(head, 0, 0x3A55, msbFirst);
    Put16(head, 2, 1, msbFirst);
    Put16(head, 4, static_cast<std::uint16_t>(4 * n), msbFirst);
    Put16(head, 6, static_cast<std::uint16_t>(n), msbFirst);
    head[8] = 1;
    head[9] = 0x11;
    head[11] = 2;
    head[12] = 0x0D;
    head[13] = 0x0A;
    head.append(4 * static_cast<std::size_t>(n), '\0');
    if (BinWrite(handle, head.data(), static_cast<std::int64_t>(head.size())) != 0)
        return fail("SEG2OUT - ERROR WRITING SEG2 TRACE DATA BLOCK");
    head.clear();
    FileStrings(rec, head, msbFirst);
    head.append(2, '\0');
    if (BinWrite(handle, head.data(), static_cast<std::int64_t>(head.size())) != 0)
        return fail("SEG2OUT - ERROR WRITING SEG2 STRING DESCRIPTOR");
    std::string pointers(4 * static_cast<std::size_t>(n), '\0');

    SampleWork work;
    try {
        if (kind == 1)
            work.reals.reserve(ns);
        else if (kind == 2)
            work.ints.resize(ns);
        else
            work.shorts.resize(ns);
    } catch (const std::bad_alloc&) {
        ShowInfo("Cannot allocate array for trace storage in SEG2OUT");
        return -1;
    }

    TraceProgress progress;
    progress.Start(n, name);
    for (int i = 1; i <= n; ++i) {
        if (progress.Step(i)) {
            ShowInfo("OUTPUT TERMINATED BY USER");
            return -1;
        }
        std::int64_t position = 0;
        if (BinSkip(handle, 0, position) != 0)
            return fail("SEG2OUT - ERROR ADVANCING SEG2 FILE POINTER");
        block.clear();
        PadTo4(block, position);
        const std::int64_t start = position + static_cast<std::int64_t>(block.size());
        Put32(pointers, 4 * static_cast<std::size_t>(i - 1), static_cast<std::uint32_t>(start), msbFirst);

        const std::size_t desc = block.size();
        block.append(32, '\0');
        Put16(block, desc, 0x4422, msbFirst);
        Put32(block, desc + 4, static_cast<std::uint32_t>(ns * static_cast<std::size_t>(bytesPerSample)),
              msbFirst);
        Put32(block, desc + 8, static_cast<std::uint32_t>(ns), msbFirst);
        block[desc + 12] = static_cast<char>(code);
        Seg2TraceState state;
        state.i = i;
        state.removeDelay = removeDelay;
        state.integerFull = full;
        state.peak = kind == 1 ? 0.0 : TracePeak(rec, i);
        const std::string unwritable = TraceStrings(rec, state, block, msbFirst);
        if (!unwritable.empty()) {
            ShowInfo(
                FileFailureText("SEG2OUT - ERROR FORMATTING NUMBER", name,
                                unwritable + " of trace " + std::to_string(i) + " is not a finite number"));
            return -1;
        }
        block.append(2, '\0');
        PadTo4(block, position);
        const std::int64_t x = position + static_cast<std::int64_t>(block.size()) - start;
        Put16(block, desc + 2, static_cast<std::uint16_t>(x), msbFirst);
        AppendSamples(rec, i, kind, state.shift, full, state.peak, msbFirst, work, block);
        if (BinWrite(handle, block.data(), static_cast<std::int64_t>(block.size())) != 0)
            return fail("SEG2OUT - ERROR WRITING SEG2 TRACE DATA BLOCK");
    }
    if (BinSeek(handle, 32) != 0)
        return fail("SEG2OUT - ERROR SETTING SEG2 FILE POINTER");
    if (BinWrite(handle, pointers.data(), static_cast<std::int64_t>(pointers.size())) != 0)
        return fail("SEG2OUT - ERROR WRITING SEG2 TRACE DATA BLOCK");
    progress.Finish();
    // A file written whole but not put in place (a rename the folder or the old file
    // refuses) is told apart from one whose bytes were not stored.
    if (file.Commit() != 0)
        return fail(file.Stored() ? "SEG2OUT - CANNOT PUT THE SEG2 OUTPUT FILE IN PLACE"
                                  : "SEG2OUT - ERROR CLOSING SEG2 OUTPUT FILE");
    return 0;
}

// SEG2OUT: file descriptor block, pointer table, file strings, then per trace its
// descriptor block, strings and samples, each block on a 4-byte boundary.
#include "tracefiles/seg2_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kit/kit_menus.h"
#include "support/array_shifts.h"
#include "support/binary_file.h"
#include "support/fortran_edit.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "support/text_edit.h"
#include "tracefiles/real_to_int.h"
#include "tracefiles/seg2_line.h"
#include "tracefiles/seg2_strings.h"
#include "tracefiles/seg2_terminators.h"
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

// The trace strings of trace i, in the order of the keyword table. shift returns the
// samples to shift by when the delay is removed.
void TraceStrings(const TraceRecord& rec, int i, bool removeDelay, int& shift, std::string& out, bool msb)
{
    Seg2TraceState state;
    state.i = i;
    state.removeDelay = removeDelay;
    for (const Seg2TraceKeyword& k : Seg2TraceKeywords()) {
        if (!k.write)
            continue;
        Seg2Line line(k.keyword);
        if (k.write(rec, state, line))
            AppendSeg2String(out, line.Text(), msb);
    }
    shift = state.shift;
}

// The samples of trace i in the file's form: floats as they are, integers scaled to the
// peak of the samples written (a stale TRACEMAX neither wraps nor divides by zero).
void AppendSamples(const TraceRecord& rec, int i, int format, int shift, bool msb, std::string& out)
{
    const int ns = rec.NSAMP;
    if (ns <= 0)
        return;
    const float* x = &rec.TRACES(1, i);
    const std::size_t at = out.size();
    if (format == 1) {
        std::vector<float> v(x, x + ns);
        ShiftReals(v.data(), ns, shift);
        out.resize(at + 4 * static_cast<std::size_t>(ns));
        std::memcpy(out.data() + at, v.data(), 4 * static_cast<std::size_t>(ns));
        if (msb)
            SwapBytes4(out.data() + at, ns);
        return;
    }
    float peak = 0.0f;
    for (int k = 0; k < ns; ++k)
        if (std::isfinite(x[k]))
            peak = std::max(peak, std::fabs(x[k]));
    const double full = format == 2 ? 2000000.0 : 32000.0;
    const double scale = peak > 0.0f ? full / peak : 0.0;
    if (format == 2) {
        std::vector<std::int32_t> v(static_cast<std::size_t>(ns));
        for (int k = 0; k < ns; ++k)
            v[static_cast<std::size_t>(k)] = NintToInt32(x[k] * scale);
        ShiftInts(v.data(), ns, shift);
        out.resize(at + 4 * static_cast<std::size_t>(ns));
        std::memcpy(out.data() + at, v.data(), 4 * static_cast<std::size_t>(ns));
        if (msb)
            SwapBytes4(out.data() + at, ns);
    } else {
        std::vector<std::int16_t> v(static_cast<std::size_t>(ns));
        for (int k = 0; k < ns; ++k)
            v[static_cast<std::size_t>(k)] = NintToInt16(x[k] * scale);
        ShiftShorts(v.data(), ns, shift);
        out.resize(at + 2 * static_cast<std::size_t>(ns));
        std::memcpy(out.data() + at, v.data(), 2 * static_cast<std::size_t>(ns));
        if (msb)
            SwapBytes2(out.data() + at, ns);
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
    const int code = format == 1 ? 4 : format == 2 ? 2 : 1;
    const int bytesPerSample = code == 1 ? 2 : 4;
    const std::string name = fileName.substr(0, fileName.find_last_not_of(' ') + 1);

    ReplacementFile file;
    const int opened = file.Open(name);
    if (opened == ReplacementFile::kReadOnly) {
        ShowInfo("File is Read-Only. Please change file attributes");
        return -1;
    }
    if (opened != 0) {
        ShowInfo("SEG2OUT - ERROR OPENING SEG2 OUTPUT FILE: " + name + ": " +
                 std::to_string(file.Error()).substr(0, 1) + " Be sure existing file is not read-only");
        return -1;
    }
    const int handle = file.Handle();
    Seg2Terminators = Seg2TerminatorRecord{};
    CursorBusy busy;

    // File descriptor block, a pointer table filled in at the end, the file strings.
    std::string head(32, '\0');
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
    FileStrings(rec, head, msbFirst);
    head.append(2, '\0');
    if (BinWrite(handle, head.data(), static_cast<std::int64_t>(head.size())) != 0) {
        ShowInfo("SEG2OUT - ERROR WRITING SEG2 STRING DESCRIPTOR");
        return -1;
    }
    std::int64_t position = static_cast<std::int64_t>(head.size());
    std::string pointers(4 * static_cast<std::size_t>(n), '\0');

    TraceProgress progress;
    progress.Start(n, name);
    std::string block;
    for (int i = 1; i <= n; ++i) {
        if (progress.Step(i)) {
            ShowInfo("OUTPUT TERMINATED BY USER");
            return -1;
        }
        block.clear();
        PadTo4(block, position);
        const std::int64_t start = position + static_cast<std::int64_t>(block.size());
        Put32(pointers, 4 * static_cast<std::size_t>(i - 1), static_cast<std::uint32_t>(start), msbFirst);

        const std::size_t desc = block.size();
        block.append(32, '\0');
        Put16(block, desc, 0x4422, msbFirst);
        Put32(block, desc + 4, static_cast<std::uint32_t>(std::max(rec.NSAMP, 0) * bytesPerSample), msbFirst);
        Put32(block, desc + 8, static_cast<std::uint32_t>(std::max(rec.NSAMP, 0)), msbFirst);
        block[desc + 12] = static_cast<char>(code);
        int shift = 0;
        TraceStrings(rec, i, removeDelay, shift, block, msbFirst);
        block.append(2, '\0');
        PadTo4(block, position);
        const std::int64_t x = position + static_cast<std::int64_t>(block.size()) - start;
        Put16(block, desc + 2, static_cast<std::uint16_t>(x), msbFirst);
        AppendSamples(rec, i, format == 1 ? 1 : format == 2 ? 2 : 3, shift, msbFirst, block);
        if (BinWrite(handle, block.data(), static_cast<std::int64_t>(block.size())) != 0) {
            ShowInfo("SEG2OUT - ERROR WRITING SEG2 TRACE DATA BLOCK");
            return -1;
        }
        position += static_cast<std::int64_t>(block.size());
    }
    if (BinSeek(handle, 32) != 0) {
        ShowInfo("SEG2OUT - ERROR SETTING SEG2 FILE POINTER");
        return -1;
    }
    if (BinWrite(handle, pointers.data(), static_cast<std::int64_t>(pointers.size())) != 0) {
        ShowInfo("SEG2OUT - ERROR WRITING SEG2 TRACE DATA BLOCK");
        return -1;
    }
    progress.Finish();
    if (file.Commit() != 0) {
        ShowInfo("SEG2OUT - ERROR OPENING SEG2 OUTPUT FILE: " + name +
                 ": 0 Be sure existing file is not read-only");
        return -1;
    }
    return 0;
}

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

// One descriptor string composed in a 128-column line: the keyword from column 1, each
// value at its column or two columns after the text so far.
class Seg2Line {
  public:
    explicit Seg2Line(const char* keyword) : line_(128, ' ') { Put(1, keyword); }

    void Put(int column, const std::string& text)
    {
        for (std::size_t k = 0; k < text.size() && column - 1 + k < line_.size(); ++k)
            line_[static_cast<std::size_t>(column - 1) + k] = text[k];
    }
    void PutAfter(const std::string& text) { Put(End() + 2, text); }

    int End() const
    {
        const std::size_t e = line_.find_last_not_of(' ');
        return e == std::string::npos ? 0 : static_cast<int>(e) + 1;
    }
    std::string Text() const { return line_.substr(0, static_cast<std::size_t>(End())); }

  private:
    std::string line_;
};

std::string F(double v, int w, int d)
{
    return EditFixed(v, w, d);
}
std::string I6(long long v)
{
    return EditInteger(v, 6);
}

// Positions at the most decimals (3 down to 1) that fit ten characters: 0.25 m spacings
// survive, large map coordinates still fit.
std::string Position(float v)
{
    for (int d = 3; d > 1; --d) {
        std::string s = EditFixed(v, 10, d);
        if (s.find('*') == std::string::npos)
            return s;
    }
    return EditFixed(v, 10, 1);
}

// Seconds in F12.7; a sample interval that would not read back exactly (intervals
// finer than 0.1 microsecond steps) is written in exponent form instead.
std::string Seconds(double seconds)
{
    return EditFixed(seconds, 12, 7);
}

std::string IntervalSeconds(float sampint)
{
    std::string s = Seconds(sampint / 1000.0);
    if (static_cast<float>(std::strtof(s.c_str(), nullptr)) * 1000.0f != sampint)
        s = EditExponent(sampint / 1000.0, 16, 8, 1);
    return s;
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

void TraceStrings(const TraceRecord& rec, int i, bool removeDelay, int& shift, std::string& out, bool msb)
{
    auto emit = [&](const Seg2Line& line) { AppendSeg2String(out, line.Text(), msb); };
    if (rec.ALIASFREQ(i) != 0.0f) {
        Seg2Line l("ALIAS_FILTER");
        l.Put(14, F(rec.ALIASFREQ(i), 10, 1));
        if (rec.ALIASSLOPE(i) != 0.0f)
            l.Put(25, F(rec.ALIASSLOPE(i), 10, 1));
        emit(l);
    }
    if (rec.IAMPREC(i) >= 1) {
        Seg2Line l("AMPLITUDE_RECOVERY");
        l.Put(20, rec.IAMPREC(i) == 2 ? "SPHERICAL" : rec.IAMPREC(i) == 3 ? "AGC" : "NONE");
        emit(l);
    }
    if (rec.BANDREJ1(i) > 0.0f) {
        Seg2Line l("BAND_REJECT_FILTER");
        l.Put(30, F(rec.BANDREJ1(i), 10, 1));
        if (rec.BANDREJ2(i) > 0.0f)
            l.Put(41, F(rec.BANDREJ2(i), 10, 1));
        emit(l);
    }
    if (rec.ICDPNUM(i) >= 1) {
        Seg2Line l("CDP_NUMBER");
        l.Put(12, I6(rec.ICDPNUM(i)));
        emit(l);
    }
    if (rec.ICDPTRC(i) >= 1) {
        Seg2Line l("CDP_TRACE");
        l.Put(11, I6(rec.ICDPTRC(i)));
        emit(l);
    }
    {
        Seg2Line l("CHANNEL_NUMBER");
        l.Put(16, I6(rec.ICHANNEL(i) < 1 ? i : rec.ICHANNEL(i)));
        emit(l);
    }
    if (rec.DATUM(i) > 0.0f) {
        Seg2Line l("DATUM");
        l.Put(7, F(rec.DATUM(i), 10, 1));
        emit(l);
    }
    {
        Seg2Line l("DELAY");
        if (removeDelay) {
            l.Put(7, F(0.0, 10, 5));
            shift = rec.SAMPINT > 0.0f ? NintToInt32(rec.DELAY / rec.SAMPINT) : 0;
        } else {
            l.Put(7, Seconds(rec.DELAY / 1000.0));
            shift = 0;
        }
        emit(l);
    }
    if (rec.DESCALE(i) > 0.0f) {
        // Calibration factors are small (1e-5 is common): exponent form keeps them.
        Seg2Line l("DESCALING_FACTOR");
        l.Put(18, EditExponent(rec.DESCALE(i), 14, 6, 1));
        emit(l);
    }
    if (rec.DBANDREJ1(i) > 0.0f) {
        Seg2Line l("DIGITAL_BAND_REJECT_FILTER");
        l.Put(28, F(rec.DBANDREJ1(i), 10, 1));
        if (rec.DBANDREJ2(i) > 0.0f)
            l.Put(39, F(rec.DBANDREJ2(i), 10, 1));
        emit(l);
    }
    if (rec.DHICUT1(i) != 0.0f) {
        Seg2Line l("DIGITAL_HIGH_CUT_FILTER");
        l.Put(25, F(rec.DHICUT1(i), 10, 1));
        if (rec.DHICUT2(i) != 0.0f)
            l.Put(36, F(rec.DHICUT2(i), 10, 1));
        emit(l);
    }
    if (rec.DLOCUT1(i) != 0.0f) {
        Seg2Line l("DIGITAL_LOW_CUT_FILTER");
        l.Put(24, F(rec.DLOCUT1(i), 10, 1));
        if (rec.DLOCUT2(i) != 0.0f)
            l.Put(35, F(rec.DLOCUT2(i), 10, 1));
        emit(l);
    }
    if (rec.IENDGRP(i) != 0) {
        Seg2Line l("END_OF_GROUP");
        l.Put(14, I6(rec.IENDGRP(i)));
        emit(l);
    }
    if (rec.IFXGAIN(i) != 0) {
        Seg2Line l("FIXED_GAIN");
        l.Put(12, I6(rec.IFXGAIN(i)));
        emit(l);
    }
    if (rec.IHICUT(i) != 0 || rec.HICUTF1(i) != 0.0f) {
        Seg2Line l("HIGH_CUT_FILTER");
        if (rec.IHICUT(i) != 0) {
            l.Put(17, I6(rec.IHICUT(i)));
        } else {
            l.Put(17, F(rec.HICUTF1(i), 10, 1));
            if (rec.HICUTF2(i) != 0.0f)
                l.Put(28, F(rec.HICUTF2(i), 10, 1));
        }
        emit(l);
    }
    if (rec.ILINEID(i) > 0) {
        Seg2Line l("LINE_ID");
        l.Put(9, I6(rec.ILINEID(i)));
        emit(l);
    }
    if (rec.ILOCUT(i) != 0 || rec.LOCUTF1(i) != 0.0f) {
        Seg2Line l("LOW_CUT_FILTER");
        if (rec.ILOCUT(i) != 0) {
            l.Put(16, I6(rec.ILOCUT(i)));
        } else {
            l.Put(16, F(rec.LOCUTF1(i), 10, 1));
            if (rec.LOCUTF2(i) != 0.0f)
                l.Put(27, F(rec.LOCUTF2(i), 10, 1));
        }
        emit(l);
    }
    if (rec.INOTCH(i) != 0 || rec.NOTCHF(i) != 0.0f) {
        Seg2Line l("NOTCH_FREQUENCY");
        l.Put(17, rec.INOTCH(i) != 0 ? I6(rec.INOTCH(i)) : F(rec.NOTCHF(i), 10, 1));
        emit(l);
    }
    if (rec.IPOLAR(i) == 1 || rec.IPOLAR(i) == -1) {
        Seg2Line l("POLARITY");
        l.Put(10, I6(rec.IPOLAR(i)));
        emit(l);
    }
    if (rec.IRCVSTN(i) != 0) {
        Seg2Line l("RECEIVER_STATION_NUMBER");
        l.Put(25, I6(rec.IRCVSTN(i)));
        emit(l);
    }
    {
        Seg2Line l("RECEIVER_LOCATION");
        l.Put(19, Position(rec.GEOLOC(i)));
        l.PutAfter(F(rec.GEOLOCY(i), 10, 5));
        l.PutAfter(Position(rec.GEOELE(i)));
        emit(l);
    }
    {
        Seg2Line l("SAMPLE_INTERVAL");
        l.Put(17, IntervalSeconds(rec.SAMPINT));
        emit(l);
    }
    if (rec.SHOTNUM > 0) {
        Seg2Line l("SHOT_SEQUENCE_NUMBER");
        l.Put(22, I6(rec.SHOTNUM));
        emit(l);
    }
    if (rec.SKEW(i) != 0.0f) {
        Seg2Line l("SKEW");
        l.Put(6, F(rec.SKEW(i), 10, 5));
        emit(l);
    }
    if (rec.ISHOTSEQ(i) != 0) {
        Seg2Line l("SHOT_SEQUENCE");
        l.Put(15, I6(rec.ISHOTSEQ(i)));
        emit(l);
    }
    {
        Seg2Line l("SOURCE_LOCATION");
        l.Put(17, Position(rec.SHOTLOCX(i)));
        l.PutAfter(Position(rec.SHOTLOCY(i)));
        l.PutAfter(Position(rec.SHOTELEV));
        l.PutAfter(F(0.0, 10, 5));
        emit(l);
    }
    if (rec.ISRCSTN(i) != 0) {
        Seg2Line l("SOURCE_STATION_NUMBER");
        l.Put(23, I6(rec.ISRCSTN(i)));
        emit(l);
    }
    if (rec.IVSTACK(i) != 0) {
        Seg2Line l("STACK");
        l.Put(7, I6(rec.IVSTACK(i)));
        emit(l);
    }
    {
        Seg2Line l("TRACE_TYPE");
        l.Put(12, IsTrue32(rec.LDEAD(i)) ? "DEAD" : IsTrue32(rec.LRADAR) ? "RADAR_DATA" : "SEISMIC_DATA");
        emit(l);
    }
    if (rec.STATIC1(i) != 0.0f || rec.STATIC2(i) != 0.0f || rec.STATIC3(i) != 0.0f) {
        Seg2Line l("STATIC_CORRECTION");
        l.Put(19, Seconds(rec.STATIC1(i)));
        l.PutAfter(Seconds(rec.STATIC2(i)));
        l.PutAfter(Seconds(rec.STATIC3(i)));
        emit(l);
    }
    if (rec.IBPICK(i) > 0) {
        Seg2Line l("FIRST_BREAK_(SECONDS)");
        l.Put(23, Seconds((rec.IBPICK(i) * rec.SAMPINT + rec.DELAY) / 1000.0));
        emit(l);
    }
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

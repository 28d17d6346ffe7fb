// OYO seismograph files.
#include "tracefiles/oyo_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/binary_file.h"
#include "support/dates.h"
#include "support/interrupt_poll.h"
#include "support/sample_formats.h"
#include "support/text_edit.h"
#include "support/text_search.h"
#include "tracefiles/header_fields.h"
#include "tracefiles/instrument_file.h"
#include "tracefiles/rebuild_trace_record.h"
#include "tracefiles/trace_extremes.h"

namespace {

constexpr int kFirstBlock = 1024;
// The first 1024 bytes are read first. The rest of the 3072 is read only when layouts 0 and 1 are
// not recognised, for layout 2.
constexpr int kBlock = 3072;
// Layout 0 keeps one 36-byte entry per trace in its 1024-byte header, room for 24.
constexpr int kLayout0MaxTraces = 24;

// Where the five fields that every layout carries lie: offset and width.
struct OyoCountFields {
    int ntr, ntrW, dt, dtW, ns, nsW, delay, delayW, shot, shotW;
};
// Rows are indexed by layout. In layout 1, for example, the trace count is at offset 20 with width
// 2 and the sample count at 23 with width 4.
constexpr OyoCountFields kCountFields[3] = {
    {99, 2, 107, 6, 102, 4, 114, 9, 0, 4},
    {20, 2, 28, 5, 23, 4, 34, 9, 0, 4},
    {2867, 2, 2875, 5, 2870, 4, 2881, 9, 2816, 4},
};

int TraceCount(const std::string& block, int layout)
{
    const OyoCountFields& f = kCountFields[layout];
    // A negative or unreadable count becomes 0.
    return std::max(HeaderInt(block, f.ntr, f.ntrW), 0);
}

int SampleCount(const std::string& block, int layout)
{
    const OyoCountFields& f = kCountFields[layout];
    return std::max(HeaderInt(block, f.ns, f.nsW), 0);
}

// Layout 0 header: name, comment, date and time, filters, shot and receiver geometry.
void DecodeLayout0(TraceRecord& rec, const std::string& h)
{
    const int ntr = rec.NTRACE;
    SetFixedText(rec.TRNAME, std::string_view(h).substr(5, 12));
    SetFixedText(rec.NOTE, std::string_view(h).substr(31, 62));
    rec.SEG2LEN[kSeg2Note - 1] = TrimLen(h.substr(31, 62), 62);

    const int month = HeaderInt(h, 18, 2);
    const int day = HeaderInt(h, 20, 2);
    int year = HeaderInt(h, 22, 2);
    const int hour = HeaderInt(h, 24, 2);
    const int minute = HeaderInt(h, 26, 2);
    const int second = HeaderInt(h, 28, 2);
    // Two-digit years pivot at 70: 69 gives 2069 and 70 gives 1970.
    if (year < 70)
        year += 2000;
    else if (year < 100)
        year += 1900;
    // The month is clamped only for DayOfYear; the date text keeps the month as read.
    const int dayOfYear = DayOfYear(year, std::clamp(month, 1, 12), day);

    char date[32];
    // Day 5, month 3, year 1998 gives " 5/ 3/1998". Blanks within the trimmed length then become
    // '0', giving "05/03/1998".
    std::snprintf(date, sizeof date, "%2d/%2d/%4d", day, month, year);
    SetFixedText(rec.ACQUISITION_DATE, date);
    const int len = TrimLen(std::string(rec.ACQUISITION_DATE.data(), 30), 30);
    rec.SEG2LEN[kSeg2AcquisitionDate - 1] = len;
    std::replace(rec.ACQUISITION_DATE.begin(), rec.ACQUISITION_DATE.begin() + len, ' ', '0');

    const int highCut = HeaderInt(h, 125, 4);
    rec.SHOTX = HeaderReal(h, 131, 8);
    rec.SHOTY = HeaderReal(h, 140, 8);
    rec.SHOTELEV = HeaderReal(h, 149, 8);
    for (int i = 1; i <= ntr; ++i) {
        rec.IYEAR(i) = static_cast<std::int16_t>(year);
        rec.IDAY(i) = static_cast<std::int16_t>(dayOfYear);
        rec.IHOUR(i) = static_cast<std::int16_t>(hour);
        rec.IMINUTE(i) = static_cast<std::int16_t>(minute);
        rec.ISECOND(i) = static_cast<std::int16_t>(second);
        rec.IHICUT(i) = static_cast<std::int16_t>(highCut);
        rec.HICUTF1(i) = static_cast<float>(highCut);
        rec.SHOTLOCX(i) = rec.SHOTX;
        rec.SHOTLOCY(i) = rec.SHOTY;

        // Entry i starts at 159 + 36(i - 1). Trace 24's last field ends at byte 1021, inside the
        // 1024-byte header.
        const int e = 159 + 36 * (i - 1);
        rec.GEOLOC(i) = HeaderReal(h, e, 8);
        rec.GEOLOCY(i) = HeaderReal(h, e + 9, 8);
        rec.GEOELE(i) = HeaderReal(h, e + 18, 8);
        rec.IVSTACK(i) = HeaderInt(h, e + 28, 2);
        rec.IFXGAIN(i) = HeaderInt(h, e + 31, 3);
    }
    // A single receiver gives no spacing.
    rec.TRSPACING = 0.0f;
    if (ntr >= 2) {
        const float dx = rec.GEOLOC(2) - rec.GEOLOC(1);
        const float dy = rec.GEOLOCY(2) - rec.GEOLOCY(1);
        // The tiny addend keeps the root's argument above zero. Receivers at x = 0 and x = 5 with
        // equal y give a spacing of 5.
        rec.TRSPACING = std::sqrt(dx * dx + dy * dy + 1e-20f);
    }
    for (int i = 1; i <= ntr; ++i) {
        const float dx = rec.GEOLOC(i) - rec.SHOTX;
        const float dy = rec.GEOLOCY(i) - rec.SHOTY;
        // The offset is a distance, so it is never negative here.
        rec.GOFF(i) = std::sqrt(dx * dx + dy * dy + 1e-20f);
    }
}

// Fills rec's header and per-trace arrays from the header block of the given layout
// and rebuilds its arrays. status -1 when the allocation fails.
void DecodeOyoHeader(TraceRecord& rec, const std::string& header, int layout, std::int32_t& status)
{
    status = 0;
    const OyoCountFields& f = kCountFields[layout];
    const int ntr = TraceCount(header, layout);
    const int ns = SampleCount(header, layout);
    // The timing and shot fields are read before the rebuild, from fields every layout has.
    rec.SAMPINT = HeaderReal(header, f.dt, f.dtW);
    rec.DELAY = HeaderReal(header, f.delay, f.delayW);
    rec.SHOTNUM = HeaderInt(header, f.shot, f.shotW);

    if (!RebuildTraceRecord(rec, ns, ntr)) {
        status = -1;
        return;
    }
    // The depth is set after the rebuild, for every layout.
    rec.SHOTDEPTH = 0.0f;

    if (layout == 0) {
        DecodeLayout0(rec, header);
        return;
    }
    // These layouts carry no geometry. The shot is put at 0 rather than left where the
    // previous file had it.
    rec.SHOTX = 0.0f;
    for (int i = 1; i <= ntr; ++i) {
        rec.SHOTLOCX(i) = rec.SHOTX;
        rec.GEOLOC(i) = 0.0f;
        // With the shot and all receivers at 0, every offset is 0.
        rec.GOFF(i) = rec.GEOLOC(i) - rec.SHOTX;
    }
    rec.TRSPACING = 1.0f;
    if (layout == 2) {
        for (int i = 1; i <= ntr; ++i) {
            // Layout 2 keeps picks in 4-character fields from byte 874; trace 3's field is at 882.
            // An all-blank field skips its trace, and the first field that is not a number stops
            // the reading of picks.
            const int at = 874 + 4 * (i - 1);
            if (header.compare(at, 4, "    ") == 0)
                continue;
            bool ok = true;
            const int pick = HeaderInt(header, at, 4, &ok);
            if (!ok)
                break;
            rec.IBPICK(i) = pick;
            if (pick > 0)
                rec.LPICKS = kTrue32;
        }
    }
}

// The layout the header block shows: 0, 1 or 2; -1 for none. Reads the further 2048
// bytes that layout 2 needs; readShort is set when that read falls short.
int RecogniseLayout(int handle, std::string& block, bool& readShort)
{
    readShort = false;
    // Layout 0 has "OYO" at 94 and a model digit from 5 to 9 at 97. ReadOyoFile later passes that
    // byte to TraceLayout as the model.
    if (block.compare(94, 3, "OYO") == 0 && block[97] >= '5' && block[97] <= '9')
        return 0;
    if (block.compare(14, 5, "OYO-4") == 0)
        return 1;
    // The read continues from where the first block ended, filling bytes 1024..3071 of block.
    if (BinReadChars(handle, block.data() + kFirstBlock, kBlock - kFirstBlock) != 0) {
        readShort = true;
        return -1;
    }
    if (block.compare(2861, 5, "OYO-3") == 0 || block.compare(2861, 5, "OYO-2") == 0)
        return 2;
    return -1;
}

// Where the traces lie and how they are stored.
struct OyoTraceLayout {
    std::int64_t start = 0; // file offset of trace 1
    std::int64_t step = 0;  // bytes from one trace to the next
    int bits = 8;           // sample size
    std::int64_t bytes = 0; // bytes read per trace
};

OyoTraceLayout TraceLayout(int layout, char model, const char keep[2], int base, int etx, int ns)
{
    OyoTraceLayout t;
    // 8-bit samples belong to layout 1 and to layout 0 models 5 and 7; all others use 16- or
    // 32-bit samples.
    const bool eightBit = layout == 1 || (layout == 0 && (model == '5' || model == '7'));
    if (!eightBit) {
        // "FP" in bytes 10 and 11, copied before CR and LF are blanked, selects 32-bit samples.
        t.bits = keep[0] == 'F' && keep[1] == 'P' ? 32 : 16;
        t.start = base + (layout == 2 ? 6144 : 1024);
        // Traces occupy whole groups of 128 samples. With 16-bit samples and ns = 1000, step = 256
        // × 7 = 1792 bytes. That yields 896 samples; ConvertOyoTrace zeroes the remaining 104.
        t.step = (t.bits == 32 ? 512 : 256) * static_cast<std::int64_t>(ns / 128);
        t.bytes = t.step;
    } else if (layout == 1) {
        // Layout 1 traces start at the position FindText gave for the ETX byte, shifted by base.
        t.start = base + etx;
        t.step = 256 * static_cast<std::int64_t>(ns / 256);
        t.bytes = ns;
    } else {
        // The number of 256-byte blocks rounds up to even. For ns = 768, q goes from 3 to 4, so
        // step is 1024.
        int q = ns / 256;
        if (q % 2 != 0)
            ++q;
        t.start = base + 1024;
        t.step = 256 * static_cast<std::int64_t>(q);
        t.bytes = ns;
    }
    return t;
}

// Column i of TRACES from the bytes read; samples past them stay 0.
void ConvertOyoTrace(const std::vector<unsigned char>& buf, const OyoTraceLayout& t, TraceRecord& rec, int i)
{
    const int ns = rec.NSAMP;
    const int size = t.bits / 8;
    // nread is the smaller of the samples the bytes hold and NSAMP.
    const int nread = static_cast<int>(std::min<std::int64_t>(t.bytes / size, ns));
    if (t.bits == 8) {
        std::vector<std::int16_t> values(static_cast<std::size_t>(nread));
        Int8ToInt16(reinterpret_cast<const std::int8_t*>(buf.data()), values.data(), nread);
        for (int j = 1; j <= nread; ++j)
            rec.TRACES(j, i) = static_cast<float>(values[j - 1]);
    } else if (t.bits == 16) {
        for (int j = 1; j <= nread; ++j) {
            std::int16_t v;
            std::memcpy(&v, buf.data() + 2 * (j - 1), 2);
            rec.TRACES(j, i) = static_cast<float>(v);
        }
    } else {
        for (int j = 1; j <= nread; ++j) {
            std::int32_t v;
            std::memcpy(&v, buf.data() + 4 * (j - 1), 4);
            rec.TRACES(j, i) = static_cast<float>(v);
        }
    }
    for (int j = nread + 1; j <= ns; ++j)
        rec.TRACES(j, i) = 0.0f;
}

} // namespace

void ReadOyoFile(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool /*showProgress*/)
{
    status = 0;
    const std::string readError = "Error reading file " + fileName;
    InstrumentFile file(fileName, status);
    if (!file.IsOpen())
        return file.Fail("Error opening file " + fileName);
    const int handle = file.Handle();

    // The 3072-byte block starts as blanks; RecogniseLayout fills the part past 1024 only for
    // layout 2.
    std::string block(kBlock, ' ');
    char keep[2] = {' ', ' '};
    int layout = -1;
    int base = 0;
    // Pass 1 looks for a header at byte 0, pass 2 at byte 256. base then offsets every trace
    // position.
    for (int pass = 1; pass <= 2 && layout < 0; ++pass) {
        base = pass == 1 ? 0 : 256;
        if (pass == 2 && BinSeek(handle, base) != 0)
            return file.Fail(readError);
        if (BinReadChars(handle, block.data(), kFirstBlock) != 0)
            return file.Fail(readError);
        // A true result means Cancel; Fail with empty text closes the file without a message.
        if (PollInterrupt(false))
            return file.Fail(std::string());
        keep[0] = block[10];
        keep[1] = block[11];
        // Only the first 1024 bytes are cleaned of CR and LF, so the fixed-column fields of
        // layouts 0 and 1 read as blanks there.
        ReplaceChar(block, kFirstBlock, '\r', ' ');
        ReplaceChar(block, kFirstBlock, '\n', ' ');
        bool readShort = false;
        layout = RecogniseLayout(handle, block, readShort);
        if (readShort)
            return file.Fail(readError);
    }
    if (layout < 0)
        return file.Fail("ERROR! File " + fileName + " not in OYO format.");

    // Counts are two- and four-digit fields; an asterisk in one reads as the blank 9999999.
    const int ntr = TraceCount(block, layout);
    // Layout 0 has header room for 24 traces; the others are held to the two-digit limit of 99.
    if (ntr > (layout == 0 ? kLayout0MaxTraces : 99))
        return file.Fail("ERROR! OYO file " + fileName + " has more traces than its header describes (" +
                         std::to_string(layout == 0 ? kLayout0MaxTraces : 99) + ").");
    if (SampleCount(block, layout) > 9999)
        return file.Fail("ERROR! OYO file " + fileName + " has more than 9999 samples per trace.");

    int etx = 0;
    if (layout == 1)
        etx = FindText(block, kFirstBlock, std::string(1, '\3'), 1);

    DecodeOyoHeader(rec, block, layout, status);
    if (status != 0)
        return file.Fail(std::string());
    PollInterrupt(true);

    const OyoTraceLayout t = TraceLayout(layout, block[97], keep, base, etx, rec.NSAMP);
    ResetSampleRange(rec);
    // One buffer of t.bytes is reused for every trace.
    std::vector<unsigned char> buf(static_cast<std::size_t>(t.bytes));
    std::int64_t position = t.start;
    // Each trace is sought at start + (i - 1) × step, so a short read at any trace fails the whole
    // file.
    for (int i = 1; i <= rec.NTRACE; ++i, position += t.step) {
        if (BinSeek(handle, position) != 0 || BinRead(handle, buf.data(), t.bytes) != 0)
            return file.Fail(readError);
        if (PollInterrupt(false))
            return file.Fail(std::string());
        ConvertOyoTrace(buf, t, rec, i);
        SetTraceExtremes(rec, i);
    }
}

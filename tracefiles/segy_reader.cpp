// SEGYIN and its helpers: file headers, records, trace headers and samples.
#include "tracefiles/segy_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "kit/kit_files.h"
#include "kit/kit_menus.h"
#include "support/array_stats.h"
#include "support/binary_file.h"
#include "support/ebcdic.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"
#include "support/sample_formats.h"
#include "support/value_checks.h"
#include "tracefiles/segy_headers.h"
#include "tracefiles/segy_prompts.h"
#include "tracefiles/trace_extremes.h"
#include "tracefiles/trace_progress.h"

namespace {

// The sample format of a little-endian file with code 1 until its first trace shows
// whether it holds IBM or IEEE floats.
constexpr std::int32_t kFormat1Undecided = -1;

// The record chosen last, offered next time and taken unasked without trace headers.
std::int32_t lastRecordNumber = 1;

// Counts of samples are never negative: 16-bit sample counts are read unsigned, so a
// count above 32767 is not mistaken for a missing one.
std::int32_t Unsigned16(const unsigned char* header, int pos)
{
    return static_cast<std::uint16_t>(SegyGet16(header, pos));
}

// The 4-byte count at a 1-based position of a header as it now stands, in the file's
// byte order.
std::int32_t CountAt(const unsigned char* header, int pos, bool swap)
{
    unsigned char b[4];
    std::memcpy(b, header + pos - 1, 4);
    if (swap)
        SwapBytes4(b, 1);
    std::int32_t v;
    std::memcpy(&v, b, 4);
    return v;
}

bool PositionsFit(const SampleCountPositions& p)
{
    return p.binaryHeader >= 1 && p.binaryHeader <= kSegyBinaryBytes - 3 && p.traceHeader >= 1 &&
           p.traceHeader <= kSegyTraceHeaderBytes - 3;
}

// A header whose first card starts with "C" in neither code is judged by its bytes:
// EBCDIC letters, digits and blanks against printable ASCII. Decided afresh for each file.
bool LooksEbcdic(const unsigned char* text, int n)
{
    int ebcdic = 0;
    int ascii = 0;
    for (int k = 0; k < n; ++k) {
        const unsigned c = text[k];
        if (c == 0x40 || (c >= 0x81 && c <= 0xA9) || (c >= 0xC1 && c <= 0xE9) || (c >= 0xF0 && c <= 0xF9))
            ++ebcdic;
        if (c >= 0x20 && c < 0x7F)
            ++ascii;
    }
    return ebcdic > ascii;
}

// Reads the textual header into the record and the binary header into bin, decides the
// byte order (swap: the file is big-endian). Returns 0, or -1 after its messages.
int ReadSegyHeaders(int handle, TraceRecord& rec, unsigned char* bin, bool& swap)
{
    std::string text(kSegyTextBytes, ' ');
    if (BinReadChars(handle, text.data(), kSegyTextBytes) != 0) {
        ShowInfo("ERROR READING MAIN SEGY HEADER BLOCK");
        return -1;
    }
    bool ebcdic = false;
    if (text[0] != 'C') {
        std::string card = text.substr(0, 80);
        EbcdicToAscii(card, 80);
        if (card[0] == 'C')
            ebcdic = true;
        else
            ebcdic = LooksEbcdic(reinterpret_cast<const unsigned char*>(text.data()), kSegyTextBytes);
    }
    if (ebcdic)
        EbcdicToAscii(text, kSegyTextBytes);
    std::memcpy(rec.SEGYTEXT.data(), text.data(), kSegyTextBytes);

    if (BinRead(handle, bin, kSegyBinaryBytes) != 0) {
        ShowInfo("ERROR READING MAIN SEGY HEADER BLOCK");
        return -1;
    }
    // The format code is 1 to 5 in exactly one byte order.
    const std::int32_t little = SegyGet16(bin, kSegyBinFormat);
    std::int16_t big = SegyGet16(bin, kSegyBinFormat);
    SwapBytes2(&big, 1);
    if (little >= 1 && little <= 5) {
        swap = false;
    } else if (big >= 1 && big <= 5) {
        swap = true;
        SwapSegyBinaryHeader(bin);
    } else {
        ShowInfo("INVALID DATA SAMPLE FORMAT CODE: " + SegyIntField(big, 5));
        ShowInfo("ERROR READING MAIN SEGY HEADER BLOCK");
        return -1;
    }
    return 0;
}

// True when an extended textual header is the last one: it begins with the end stanza,
// in ASCII or in EBCDIC.
bool IsEndTextStanza(const std::string& header)
{
    static constexpr std::string_view kEndText = "((SEG: EndText))";
    std::string start = header.substr(0, kEndText.size());
    if (start == kEndText)
        return true;
    EbcdicToAscii(start, static_cast<int>(start.size()));
    return start == kEndText;
}

// Skips the extended textual headers that follow the binary header (bin in machine order
// for its first 60 bytes; the count at 305-306 is still in the file's order). A count of
// -1 means headers up to and including the end stanza. headerBytes returns where the
// first trace begins. Returns 0, or -1 after a message.
int SkipExtendedTextHeaders(int handle, const unsigned char* bin, bool swap, std::int64_t& headerBytes)
{
    std::int16_t count = SegyGet16(bin, kSegyBinExtendedTextHeaders);
    if (swap)
        SwapBytes2(&count, 1);
    headerBytes = kSegyFileHeaderBytes;
    if (count == 0)
        return 0;
    const std::int64_t fileSize = IFileSize(handle);
    if (count == -1) {
        std::string header(kSegyTextBytes, ' ');
        for (;;) {
            if (BinReadChars(handle, header.data(), kSegyTextBytes) != 0) {
                ShowInfo("SEGY EXTENDED TEXTUAL HEADERS HAVE NO END STANZA");
                return -1;
            }
            headerBytes += kSegyTextBytes;
            if (IsEndTextStanza(header))
                return 0;
        }
    }
    headerBytes += static_cast<std::int64_t>(count) * kSegyTextBytes;
    if (count < 0 || headerBytes > fileSize || BinSeek(handle, headerBytes) != 0) {
        ShowInfo("INVALID NUMBER OF SEGY EXTENDED TEXTUAL HEADERS: " + SegyIntField(count, 6));
        return -1;
    }
    return 0;
}

// A little-endian file with format code 1 holds IBM floats when the first trace's
// non-zero samples (the first 1000 of them, at least 32) are all normalised IBM words;
// other writers put IEEE floats under that code. words: the trace as read.
bool LittleEndianIbmSamples(const void* words, std::int32_t ns)
{
    int nonZero = 0;
    for (std::int32_t k = 0; k < ns && nonZero < 1000; ++k) {
        std::uint32_t w;
        std::memcpy(&w, static_cast<const unsigned char*>(words) + 4 * static_cast<std::size_t>(k), 4);
        if ((w & 0x7FFFFFFFu) == 0)
            continue;
        if ((w & 0x00F00000u) == 0)
            return false; // leading hexadecimal digit of the fraction is 0
        ++nonZero;
    }
    return nonZero >= 32;
}

// Says in the record's note how a little-endian format 1 file was read.
void NoteLittleEndianFormat1(TraceRecord& rec, bool ibm)
{
    const std::string note = std::string("Little-endian format 1 samples read as ") +
                             (ibm ? "IBM floats" : "IEEE floats");
    SetFixedText(rec.NOTE, note);
    rec.SEG2LEN[kSeg2Note - 1] = static_cast<std::int32_t>(note.size());
}

// Day/month/year of the first trace, e.g. "05/03/1998"; blank when the day of the year
// is no day of that year.
void SetAcquisitionDate(TraceRecord& rec, int year, int day)
{
    if (year < 1920)
        year += 1900;
    if (year < 1920)
        year += 100;
    const bool leap = year % 4 == 0;
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day < 1 || day > (leap ? 366 : 365))
        return;
    int month = 1;
    for (int m = 0; m < 12; ++m) {
        const int length = lengths[m] + (m == 1 && leap ? 1 : 0);
        if (day <= length)
            break;
        day -= length;
        ++month;
    }
    std::string date = SegyIntField(day, 2) + "/" + SegyIntField(month, 2) + "/" + SegyIntField(year, 4);
    std::replace(date.begin(), date.end(), ' ', '0');
    SetFixedText(rec.ACQUISITION_DATE, date);
    rec.SEG2LEN[kSeg2AcquisitionDate - 1] = static_cast<std::int32_t>(date.size());
}

double ScaleFactor(std::int16_t scalar)
{
    // A positive scalar is not applied as a multiplier, as the program's writer expects.
    return scalar < 0 ? 1.0 / -static_cast<double>(scalar) : 1.0;
}

// The values of trace i from its header (machine byte order apart from 181-240).
void TakeTraceHeader(TraceRecord& rec, int i, const unsigned char* th)
{
    std::memcpy(rec.SEGYTRHD(i).data(), th, kSegyTraceHeaderBytes);
    const double ef = ScaleFactor(SegyGet16(th, kSegyTrElevationScalar));
    const double cf = ScaleFactor(SegyGet16(th, kSegyTrCoordinateScalar));
    auto scaled = [&](int pos, double factor) { return static_cast<float>(SegyGet32(th, pos) * factor); };
    rec.LDEAD(i) = SegyGet16(th, kSegyTrIdentification) == 2 ? kTrue32 : kFalse32;
    rec.GOFF(i) = scaled(kSegyTrOffset, cf);
    rec.GEOELE(i) = scaled(kSegyTrReceiverElevation, ef);
    rec.SHOTELEV = scaled(kSegyTrSourceElevation, ef);
    rec.SHOTDEPTH = scaled(kSegyTrSourceDepth, ef);
    rec.SHOTX = scaled(kSegyTrSourceX, cf);
    rec.SHOTLOCX(i) = rec.SHOTX;
    rec.SHOTY = scaled(kSegyTrSourceY, cf);
    rec.SHOTLOCY(i) = rec.SHOTY;
    rec.GEOLOC(i) = scaled(kSegyTrReceiverX, cf);
    rec.GEOLOCY(i) = scaled(kSegyTrReceiverY, cf);
    rec.UPHOLE = static_cast<float>(SegyGet16(th, kSegyTrUphole) * 0.001); // microseconds in the file
    rec.STATIC3(i) = SegyGet16(th, kSegyTrTotalStatic);
    rec.DELAY = SegyGet16(th, kSegyTrDelay);
    // Energy source point number, where the program's writer puts the source station.
    rec.ISRCSTN(i) = SegyGet32(th, kSegyTrSourceStation);
    rec.IRCVSTN(i) = SegyGet32(th, kSegyTrReceiverStation);
    rec.IVSTACK(i) = SegyGet16(th, kSegyTrVerticalStack);
    rec.IFXGAIN(i) = SegyGet16(th, kSegyTrGain);
    rec.INOTCH(i) = SegyGet16(th, kSegyTrNotch);
    rec.ILOCUT(i) = SegyGet16(th, kSegyTrLowCut);
    rec.IHICUT(i) = SegyGet16(th, kSegyTrHighCut);
    rec.IYEAR(i) = SegyGet16(th, kSegyTrYear);
    rec.IDAY(i) = SegyGet16(th, kSegyTrDay);
    rec.IHOUR(i) = SegyGet16(th, kSegyTrHour);
    rec.IMINUTE(i) = SegyGet16(th, kSegyTrMinute);
    rec.ISECOND(i) = SegyGet16(th, kSegyTrSecond);
    rec.ITBASE(i) = SegyGet16(th, kSegyTrTimeBasis);
    const std::int32_t pick = SegyGet32(th, kSegyTrPick);
    if (std::memcmp(th + kSegyTrPickTag - 1, "BRAK", 4) == 0 && pick > 0 && pick < rec.NSAMP) {
        rec.IBPICK(i) = pick;
        rec.LPICKS = kTrue32;
    } else {
        rec.IBPICK(i) = 0;
    }
}

// Raw samples of formats 2 and 3, one trace at a time.
struct RawTrace {
    FArray<std::int16_t> int16;
    FArray<std::int32_t> int32;
};

// Integer samples of one trace through the raw buffer into the column.
template <typename Int>
int ReadIntegerSamples(int handle, FArray<Int>& raw, std::int32_t ns, bool swap, float* column)
{
    if (BinRead(handle, raw.data(), static_cast<std::int64_t>(sizeof(Int)) * ns) != 0) {
        ShowInfo("ERROR READING SEGY TRACE");
        return -1;
    }
    if constexpr (sizeof(Int) == 2) {
        if (swap)
            SwapBytes2(raw.data(), ns);
    } else {
        if (swap)
            SwapBytes4(raw.data(), ns);
    }
    for (std::int32_t k = 0; k < ns; ++k)
        column[k] = static_cast<float>(raw.data()[k]);
    return 0;
}

// Reads trace i's samples into its column of TRACES; an undecided format is decided by
// these samples. Returns 0, or -1 after a message.
int ReadSegySamples(TraceRecord& rec, int i, int handle, std::int32_t& format, bool swap, RawTrace& raw)
{
    const std::int32_t ns = rec.NSAMP;
    float* column = rec.TRACES.At(1, i);
    switch (format) {
    case 3:
        return ReadIntegerSamples(handle, raw.int16, ns, swap, column);
    case 2:
        return ReadIntegerSamples(handle, raw.int32, ns, swap, column);
    case 4:
        ShowInfo("SEG-Y FORMAT NUMBER 4 IS UNSUPPORTED");
        return -1;
    default:
        // Formats 1 and 5 land straight in the column, in the file's byte order.
        if (BinRead(handle, column, 4 * static_cast<std::int64_t>(ns)) != 0) {
            ShowInfo("END OF FILE HAS BEEN REACHED WHILE READING TRACES");
            return -1;
        }
        if (format == kFormat1Undecided)
            format = LittleEndianIbmSamples(column, ns) ? 1 : 5;
        if (format == 1) {
            if (!swap)
                SwapBytes4(column, ns); // IbmToIeee takes the words most significant byte first
            IbmToIeee(column, column, ns);
        } else if (swap) {
            SwapBytes4(column, ns);
        }
        return 0;
    }
}

// After the loop: keep-headers flag, spacing fallback, auxiliary traces moved out of the
// count. read is the number of traces now in the record, dataTraces the record's data
// trace count; traces missing at the end are taken from the auxiliary ones first.
void FinishRecord(TraceRecord& rec, int read, int dataTraces, int auxTraces, bool useTraceHeaders)
{
    rec.NTRACE = read;
    rec.KEEPSEGY = useTraceHeaders ? 1 : 0;
    if (rec.TRSPACING <= 0.0f && rec.NTRACE > 1) {
        float lo = 1e30f;
        float hi = -1e30f;
        WidenMinMax(rec.GEOLOC.data(), rec.NTRACE, lo, hi);
        rec.TRSPACING = hi >= lo ? (hi - lo) / static_cast<float>(rec.NTRACE - 1) : 0.0f;
        if (rec.TRSPACING == 0.0f) {
            for (int k = 1; k <= rec.NTRACE; ++k)
                rec.GEOLOC(k) = static_cast<float>(k);
            rec.TRSPACING = 1.0f;
        }
    }
    rec.NAUX = std::clamp(read - dataTraces, 0, auxTraces);
    rec.NTRACE -= rec.NAUX;
}

std::string IntervalField(float ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%6.3f", static_cast<double>(ms));
    return text;
}

} // namespace

void SEGYIN(TraceRecord& rec, const std::string& fileName, std::int32_t& recordNumber, std::int32_t& status,
            bool useTraceHeaders)
{
    status = 0;
    const int handle = BinOpenRead(fileName);
    if (handle < 0) {
        ShowInfo("ERROR OPENING SEGY INPUT FILE");
        status = -1;
        return;
    }
    WCursorShape(1);
    struct CloseOnReturn {
        int handle;
        ~CloseOnReturn()
        {
            BinClose(handle);
            WCursorShape(0);
        }
    } closer{handle};

    rec.SEG2LEN[kSeg2AcquisitionDate - 1] = 0;
    SetFixedText(rec.ACQUISITION_DATE, "");

    std::array<unsigned char, kSegyBinaryBytes> bin;
    bool swap = false;
    if (ReadSegyHeaders(handle, rec, bin.data(), swap) != 0) {
        status = -1;
        return;
    }

    // Sample format and counts of the binary header.
    std::int32_t dataTraces = SegyGet16(bin.data(), kSegyBinDataTraces);
    std::int32_t auxTraces = std::max<std::int32_t>(SegyGet16(bin.data(), kSegyBinAuxTraces), 0);
    SegyPut16(bin.data(), kSegyBinAuxTraces, auxTraces);
    std::int64_t headerBytes = kSegyFileHeaderBytes;
    if (SkipExtendedTextHeaders(handle, bin.data(), swap, headerBytes) != 0) {
        status = -1;
        return;
    }
    std::int32_t format = SegyGet16(bin.data(), kSegyBinFormat);
    if (format == 1 && !swap)
        format = kFormat1Undecided;
    const int bytesPerSample = format == 3 ? 2 : 4;
    std::int32_t nsamp = Unsigned16(bin.data(), kSegyBinSamples);

    // Sizes in 64 bits: files over 2 GB are read.
    const std::int64_t dataSize = std::max<std::int64_t>(IFileSize(handle) - headerBytes, 0);
    auto traceBytes = [&](std::int64_t ns) { return kSegyTraceHeaderBytes + ns * bytesPerSample; };

    if (dataTraces < 1) {
        std::int32_t answer =
            static_cast<std::int32_t>(std::min<std::int64_t>(dataSize / traceBytes(nsamp), 32767));
        SegyPut16(bin.data(), kSegyBinDataTraces, answer);
        SegyPut16(bin.data(), kSegyBinAuxTraces, 0);
        auxTraces = 0;
        if (AskSegyInteger("NUMBER OF TRACES MUST BE POSITIVE:", answer) != 0 || answer < 1 ||
            answer > 32767) {
            status = -1;
            return;
        }
        dataTraces = answer;
        SegyPut16(bin.data(), kSegyBinDataTraces, answer);
    }

    // Records of equal size one after the other.
    const std::int64_t recordBytes = static_cast<std::int64_t>(dataTraces + auxTraces) * traceBytes(nsamp);
    const std::int64_t records = dataSize / recordBytes;
    std::int32_t record = 1;
    if (records >= 2 && nsamp >= 1) {
        if (dataTraces == 1) {
            // Single-trace records make one shot; the counts stay within 16 bits.
            const std::int64_t total = std::min<std::int64_t>(records, 32767 / (1 + auxTraces));
            dataTraces = static_cast<std::int32_t>(total);
            auxTraces = static_cast<std::int32_t>(auxTraces * total);
            SegyPut16(bin.data(), kSegyBinDataTraces, dataTraces);
            SegyPut16(bin.data(), kSegyBinAuxTraces, auxTraces);
        } else {
            record = lastRecordNumber;
            if (useTraceHeaders) {
                const std::string prompt =
                    "Record sequence number to read (1:" + SegyIntField(records, 6) + "):";
                if (AskSegyInteger(prompt, record) != 0) {
                    status = -1;
                    return;
                }
            }
            if (record < 1 || record > records) {
                status = -1;
                return;
            }
            lastRecordNumber = record;
        }
    }

    rec.NTRACE = dataTraces + auxTraces;
    rec.NAUX = auxTraces;
    rec.SAMPINT = static_cast<float>(SegyGet16(bin.data(), kSegyBinInterval) * 0.001);
    rec.SHOTNUM = SegyGet32(bin.data(), kSegyBinShotNumber);
    rec.NSAMP = nsamp;
    std::memcpy(rec.SEGYBIN.data(), bin.data(), kSegyBinaryBytes);
    recordNumber = record;
    std::int32_t freeStatus = 0;
    FreeTraceRecord(rec, freeStatus);

    const std::int64_t recordStart = headerBytes + (record - 1) * recordBytes;
    if (BinSeek(handle, recordStart) != 0) {
        ShowInfo("ERROR ADVANCING SEGY FILE TO RECORD " + SegyIntField(record, 6));
        status = -1;
        return;
    }
    ResetSampleRange(rec);

    const int traceCount = rec.NTRACE;
    TraceProgress progress;
    progress.Start(traceCount, fileName);
    RawTrace raw;
    std::array<unsigned char, kSegyTraceHeaderBytes> th;
    std::int32_t firstCount = 0; // the sample count the first trace header states
    float firstInterval = 0.0f;  // and its sample interval
    int read = 0;                // traces now in the record
    bool allocated = false;

    // A read that ends early keeps the traces before it; the record is still completed.
    auto keepShortened = [&]() {
        if (!allocated) {
            rec.NTRACE = 0;
            std::int32_t allocStatus = 0;
            AllocTraceRecord(rec, allocStatus);
        }
        FinishRecord(rec, read, dataTraces, auxTraces, useTraceHeaders);
    };

    for (int i = 1; i <= traceCount; ++i) {
        if (progress.Step(i)) {
            ShowInfo("INPUT TERMINATED BY USER");
            status = -1;
            return;
        }
        if (BinRead(handle, th.data(), kSegyTraceHeaderBytes) != 0 ||
            (allocated && i > rec.TRACES.Extent(2))) {
            ShowInfo("ERROR READING SEGY TRACE HEADER");
            keepShortened();
            return;
        }
        if (swap)
            SwapSegyTraceHeader(th.data());

        // The sample count this trace states: bytes 115-116, else the 4-byte count.
        std::int32_t stated = Unsigned16(th.data(), kSegyTrSamples);
        if (stated == 0 && PositionsFit(SegySampleCountPositions()))
            stated = CountAt(th.data(), SegySampleCountPositions().traceHeader, swap);
        const float statedInterval = static_cast<float>(SegyGet16(th.data(), kSegyTrInterval) * 0.001);

        if (i == 1) {
            const std::int64_t available = dataSize - (recordStart - headerBytes);
            auto fits = [&](std::int64_t ns) { return ns > 0 && traceCount * traceBytes(ns) <= available; };
            if (useTraceHeaders) {
                const std::int32_t own = Unsigned16(th.data(), kSegyTrSamples);
                // A trace header count that the file cannot hold, where the binary
                // header's can, is a stale field (cropped files keep the old count).
                if (own > 0 && !(own != nsamp && !fits(own) && fits(nsamp)))
                    rec.NSAMP = own;
                if (statedInterval > 0.0f)
                    rec.SAMPINT = statedInterval;
            }
            if (rec.NSAMP <= 0) {
                SampleCountPositions& positions = SegySampleCountPositions();
                if (AskSampleCountPosIn(positions) != 0) {
                    status = -1;
                    return;
                }
                if (!PositionsFit(positions)) {
                    ShowInfo("SAMPLE COUNT POSITIONS MUST LIE WITHIN THE HEADERS");
                    status = -1;
                    return;
                }
                rec.NSAMP = CountAt(bin.data(), positions.binaryHeader, swap);
                // The count comes from a place the user chose: it must be a count the
                // file can hold before anything is allocated for it.
                if (rec.NSAMP <= 0 || traceBytes(rec.NSAMP) > available) {
                    ShowInfo("INVALID NUMBER OF SAMPLES PER TRACE: " + SegyIntField(rec.NSAMP, 11));
                    status = -1;
                    return;
                }
                if (stated == 0)
                    stated = CountAt(th.data(), positions.traceHeader, swap);
            }
            // Never more traces than the file holds, whatever the headers say: the last
            // one may be cut off and is then reported by the trace loop.
            const std::int64_t holds = (available + traceBytes(rec.NSAMP) - 1) / traceBytes(rec.NSAMP);
            rec.NTRACE = static_cast<std::int32_t>(std::clamp<std::int64_t>(holds, 1, traceCount));
            std::int32_t allocStatus = 0;
            AllocTraceRecord(rec, allocStatus);
            if (allocStatus != 0) {
                ShowInfo("Cannot allocate shot arrays: " + SegyIntField(allocStatus, 6));
                status = -1;
                return;
            }
            allocated = true;
            for (int k = 1; k <= rec.NTRACE; ++k)
                rec.GEOLOC(k) = static_cast<float>(k);
            rec.LPICKS = kFalse32;
            SetAcquisitionDate(rec, SegyGet16(th.data(), kSegyTrYear), SegyGet16(th.data(), kSegyTrDay));
            if (format == 3 && !raw.int16.Allocate(rec.NSAMP)) {
                ShowInfo("CANNOT ALLOCATE ITRACE IN SEGYIN");
                status = -1;
                return;
            }
            if (format == 2 && !raw.int32.Allocate(rec.NSAMP)) {
                ShowInfo("CANNOT ALLOCATE JTRACE IN SEGYIN");
                status = -1;
                return;
            }
            firstCount = stated;
            firstInterval = statedInterval;
        }

        if (useTraceHeaders) {
            // A trace is out of step when it states another count or interval than both
            // the record and the first trace (which may state a stale or empty one).
            if (stated != rec.NSAMP && stated != firstCount) {
                ShowInfo("All traces must have same number of samples " + SegyIntField(rec.NSAMP, 6) +
                         " vs " + SegyIntField(stated, 6));
                keepShortened();
                return;
            }
            if (!NearlyEqual(statedInterval, rec.SAMPINT) && !NearlyEqual(statedInterval, firstInterval)) {
                ShowInfo("All traces must have same sample interval " + IntervalField(rec.SAMPINT) + " vs " +
                         IntervalField(statedInterval));
                keepShortened();
                return;
            }
            TakeTraceHeader(rec, i, th.data());
        }
        if (rec.SAMPINT <= 0.0f) {
            ShowInfo("Traces have zero sample rate!");
            rec.NTRACE = read;
            status = -1;
            return;
        }
        const bool undecided = format == kFormat1Undecided;
        if (ReadSegySamples(rec, i, handle, format, swap, raw) != 0) {
            rec.NTRACE = read;
            status = -1;
            return;
        }
        if (undecided) {
            SegyPut16(rec.SEGYBIN.data(), kSegyBinFormat, format);
            NoteLittleEndianFormat1(rec, format == 1);
        }
        SetTraceExtremes(rec, i);
        read = i;
        if (PollInterrupt(false))
            break; // Cancel keeps the traces read
    }
    FinishRecord(rec, read, dataTraces, auxTraces, useTraceHeaders);
}

// SEGYIN and its helpers: file headers, records, trace headers and samples.
#include "tracefiles/segy_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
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
#include "tracefiles/block_reader.h"
#include "tracefiles/segy_headers.h"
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

constexpr const char* kHeaderBlockError = "ERROR READING MAIN SEGY HEADER BLOCK";

// The textual header into the record, converted to ASCII when it is EBCDIC.
void TakeTextHeader(TraceRecord& rec, std::string text)
{
    text.resize(kSegyTextBytes, ' ');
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
}

// The byte order of a binary header: the format code is 1 to 5 in exactly one of them.
// swap: the file is big-endian (the header's first 60 bytes are then reordered). Returns
// false when the code fits neither; big holds the big-endian reading of it.
bool DecideByteOrder(unsigned char* bin, bool& swap, std::int16_t& big)
{
    const std::int32_t little = SegyGet16(bin, kSegyBinFormat);
    big = SegyGet16(bin, kSegyBinFormat);
    SwapBytes2(&big, 1);
    if (little >= 1 && little <= 5) {
        swap = false;
    } else if (big >= 1 && big <= 5) {
        swap = true;
        SwapSegyBinaryHeader(bin);
    } else {
        return false;
    }
    return true;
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
// first trace begins. Returns the message of a count the file cannot hold, else empty.
std::string SkipExtendedTextHeaders(int handle, const unsigned char* bin, bool swap,
                                    std::int64_t& headerBytes)
{
    std::int16_t count = SegyGet16(bin, kSegyBinExtendedTextHeaders);
    if (swap)
        SwapBytes2(&count, 1);
    headerBytes = kSegyFileHeaderBytes;
    if (count == 0)
        return {};
    if (count == -1) {
        std::string header(kSegyTextBytes, ' ');
        for (;;) {
            if (BinReadChars(handle, header.data(), kSegyTextBytes) != 0)
                return "SEGY EXTENDED TEXTUAL HEADERS HAVE NO END STANZA";
            headerBytes += kSegyTextBytes;
            if (IsEndTextStanza(header))
                return {};
        }
    }
    headerBytes += static_cast<std::int64_t>(count) * kSegyTextBytes;
    if (count < 0 || headerBytes > IFileSize(handle) || BinSeek(handle, headerBytes) != 0)
        return "INVALID NUMBER OF SEGY EXTENDED TEXTUAL HEADERS: " + SegyIntField(count, 6);
    return {};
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
    const std::string note =
        std::string("Little-endian format 1 samples read as ") + (ibm ? "IBM floats" : "IEEE floats");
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

// Integer samples of one trace through the raw buffer into the column; false after a
// short read.
template <typename Int>
bool ReadIntegerSamples(BlockReader& file, FArray<Int>& raw, std::int32_t ns, bool swap, float* column)
{
    if (file.Read(raw.data(), static_cast<std::int64_t>(sizeof(Int)) * ns) != 0)
        return false;
    if constexpr (sizeof(Int) == 2) {
        if (swap)
            SwapBytes2(raw.data(), ns);
    } else {
        if (swap)
            SwapBytes4(raw.data(), ns);
    }
    for (std::int32_t k = 0; k < ns; ++k)
        column[k] = static_cast<float>(raw.data()[k]);
    return true;
}

// IEEE or IBM words of a decided format (1 or 5) in the file's byte order (big-endian
// when swap) to floats; src may be dst.
void ConvertFloatSamples(const void* src, float* dst, std::int32_t n, std::int32_t format, bool swap)
{
    if (format == 1)
        swap ? IbmToIeee(src, dst, n) : LittleEndianIbmToIeee(src, dst, n);
    else if (swap)
        BigEndianToFloats(src, dst, n);
    else if (src != dst)
        std::memcpy(dst, src, 4 * static_cast<std::size_t>(n));
}

// Reads trace i's samples into its column of TRACES and takes their smallest and
// largest (mn, mx from 1e30 and -1e30); an undecided format is decided by these samples.
// Returns the message of a failure, else empty.
std::string ReadSegySamples(TraceRecord& rec, int i, BlockReader& file, std::int32_t& format, bool swap,
                            RawTrace& raw, float& mn, float& mx)
{
    const std::int32_t ns = rec.NSAMP;
    float* column = rec.TRACES.At(1, i);
    bool whole = true;
    switch (format) {
    case 3:
        whole = ReadIntegerSamples(file, raw.int16, ns, swap, column);
        break;
    case 2:
        whole = ReadIntegerSamples(file, raw.int32, ns, swap, column);
        break;
    case 4:
        return "SEG-Y FORMAT NUMBER 4 IS UNSUPPORTED";
    case kFormat1Undecided:
        // The raw words decide the format, then are converted where they lie.
        if (file.Read(column, 4 * static_cast<std::int64_t>(ns)) != 0)
            return "END OF FILE HAS BEEN REACHED WHILE READING TRACES";
        format = LittleEndianIbmSamples(column, ns) ? 1 : 5;
        ConvertFloatSamples(column, column, ns, format, swap);
        break;
    default:
        // Converted and measured on their way out of the block: one pass over the trace.
        if (!ReadConvertedSamples(
                file, column, ns, 4,
                [&](const unsigned char* in, float* out, int count, float& lo, float& hi) {
                    if (format == 5 && swap) {
                        BigEndianFloatsWidenMinMax(in, out, count, lo, hi);
                    } else {
                        ConvertFloatSamples(in, out, count, format, swap);
                        WidenMinMax(out, count, lo, hi);
                    }
                },
                mn, mx))
            return "END OF FILE HAS BEEN REACHED WHILE READING TRACES";
        return {};
    }
    if (!whole)
        return "ERROR READING SEGY TRACE";
    WidenMinMax(column, ns, mn, mx);
    return {};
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

// What a phase of the read returns: go on, failed (status -1), or ended early with the
// traces read before (status 0).
constexpr std::int32_t kFailed = -1;
constexpr std::int32_t kShortened = 1;

// One SEGYIN call: the open file and what its phases share. Every failure leaves through
// Fail, every read that ends early but keeps its traces through Shorten.
class SegyReader {
  public:
    SegyReader(TraceRecord& rec, const std::string& fileName, bool useTraceHeaders,
               const TraceFilePrompts& prompts)
        : rec_(rec), fileName_(fileName), useTraceHeaders_(useTraceHeaders), prompts_(prompts)
    {
    }
    ~SegyReader()
    {
        ZeroUnreadTraces();
        progress_.Finish();
        if (handle_ >= 0) {
            BinClose(handle_);
            WCursorShape(0);
        }
    }
    SegyReader(const SegyReader&) = delete;
    SegyReader& operator=(const SegyReader&) = delete;

    std::int32_t Read(std::int32_t& recordNumber);

  private:
    // The failure path: the message (none after a cancelled question).
    std::int32_t Fail(const std::string& message)
    {
        if (!message.empty())
            ShowInfo(message);
        return kFailed;
    }
    // Fails after some traces: the record counts only the traces read.
    std::int32_t FailAfterTraces(const std::string& message)
    {
        rec_.NTRACE = read_;
        return Fail(message);
    }
    // A read that ends early keeps the traces before it; the record is still completed.
    std::int32_t Shorten(const std::string& message)
    {
        ShowInfo(message);
        if (!allocated_) {
            rec_.NTRACE = 0;
            std::int32_t allocStatus = 0;
            AllocTraceRecord(rec_, allocStatus);
        }
        FinishRecord(rec_, read_, dataTraces_, auxTraces_, useTraceHeaders_);
        return kShortened;
    }

    std::int32_t Open();
    // TRACES is allocated unset: the columns of traces not read become zeros.
    void ZeroUnreadTraces()
    {
        if (!samplesUnset_)
            return;
        const int columns = rec_.TRACES.Extent(2);
        if (read_ < columns) {
            const std::size_t first = static_cast<std::size_t>(rec_.TRACES.Extent(1)) * read_;
            std::fill(rec_.TRACES.data() + first, rec_.TRACES.data() + rec_.TRACES.size(), 0.0f);
        }
    }
    std::int32_t TakeBinaryHeader();
    std::int32_t ChooseRecord();
    std::int32_t StartRecord();
    std::int32_t NextTraceHeader(int i);
    std::int32_t SizeRecord();
    std::int32_t ReadTrace(int i);

    std::int64_t TraceBytes(std::int64_t ns) const { return kSegyTraceHeaderBytes + ns * bytesPerSample_; }
    // The sample count trace header th states: bytes 115-116, else the 4-byte count.
    std::int32_t StatedCount() const;
    float StatedInterval() const
    {
        return static_cast<float>(SegyGet16(th_.data(), kSegyTrInterval) * 0.001);
    }

    TraceRecord& rec_;
    const std::string& fileName_;
    bool useTraceHeaders_;
    const TraceFilePrompts& prompts_;
    int handle_ = -1;
    std::array<unsigned char, kSegyBinaryBytes> bin_{};
    std::array<unsigned char, kSegyTraceHeaderBytes> th_{}; // the trace header read last
    bool swap_ = false;                                     // the file is big-endian
    std::int64_t headerBytes_ = kSegyFileHeaderBytes;       // where the first trace begins
    std::int64_t dataSize_ = 0;
    std::int32_t format_ = 0;
    int bytesPerSample_ = 4;
    std::int32_t nsamp_ = 0; // the binary header's sample count
    std::int32_t dataTraces_ = 0;
    std::int32_t auxTraces_ = 0;
    std::int64_t recordBytes_ = 0;
    std::int32_t record_ = 1;
    std::int64_t recordStart_ = 0;
    TraceProgress progress_;
    std::optional<BlockReader> traces_; // the file from the record's first trace on
    RawTrace raw_;
    std::int32_t firstCount_ = 0; // the sample count the first trace header states
    float firstInterval_ = 0.0f;  // and its sample interval
    int read_ = 0;                // traces now in the record
    bool allocated_ = false;
    bool samplesUnset_ = false; // TRACES was allocated without zeros
};

// Opens the file, reads its textual and binary headers and skips the extended ones.
std::int32_t SegyReader::Open()
{
    handle_ = BinOpenRead(fileName_);
    if (handle_ < 0)
        return Fail("ERROR OPENING SEGY INPUT FILE");
    WCursorShape(1);

    rec_.SEG2LEN[kSeg2AcquisitionDate - 1] = 0;
    SetFixedText(rec_.ACQUISITION_DATE, "");

    std::string text(kSegyTextBytes, ' ');
    if (BinReadChars(handle_, text.data(), kSegyTextBytes) != 0)
        return Fail(kHeaderBlockError);
    TakeTextHeader(rec_, std::move(text));
    if (BinRead(handle_, bin_.data(), kSegyBinaryBytes) != 0)
        return Fail(kHeaderBlockError);
    std::int16_t big = 0;
    if (!DecideByteOrder(bin_.data(), swap_, big)) {
        ShowInfo("INVALID DATA SAMPLE FORMAT CODE: " + SegyIntField(big, 5));
        return Fail(kHeaderBlockError);
    }
    const std::string skipFailure = SkipExtendedTextHeaders(handle_, bin_.data(), swap_, headerBytes_);
    if (!skipFailure.empty())
        return Fail(skipFailure);
    // The record does not keep the extended headers: a file written from its kept binary
    // header must not announce them.
    SegyPut16(bin_.data(), kSegyBinExtendedTextHeaders, 0);
    return 0;
}

// Sample format and counts of the binary header; asks for a trace count the file does
// not state.
std::int32_t SegyReader::TakeBinaryHeader()
{
    unsigned char* bin = bin_.data();
    dataTraces_ = SegyGet16(bin, kSegyBinDataTraces);
    auxTraces_ = std::max<std::int32_t>(SegyGet16(bin, kSegyBinAuxTraces), 0);
    SegyPut16(bin, kSegyBinAuxTraces, auxTraces_);
    format_ = SegyGet16(bin, kSegyBinFormat);
    if (format_ == 1 && !swap_)
        format_ = kFormat1Undecided;
    bytesPerSample_ = format_ == 3 ? 2 : 4;
    nsamp_ = Unsigned16(bin, kSegyBinSamples);

    // Sizes in 64 bits: files over 2 GB are read.
    dataSize_ = std::max<std::int64_t>(IFileSize(handle_) - headerBytes_, 0);
    if (dataTraces_ >= 1)
        return 0;
    std::int32_t answer =
        static_cast<std::int32_t>(std::min<std::int64_t>(dataSize_ / TraceBytes(nsamp_), 32767));
    SegyPut16(bin, kSegyBinDataTraces, answer);
    SegyPut16(bin, kSegyBinAuxTraces, 0);
    auxTraces_ = 0;
    if (prompts_.AskInteger("NUMBER OF TRACES MUST BE POSITIVE:", answer) != 0 || answer < 1 ||
        answer > 32767)
        return Fail("");
    dataTraces_ = answer;
    SegyPut16(bin, kSegyBinDataTraces, answer);
    return 0;
}

// Records of equal size one after the other: single-trace records make one shot, of
// others one is chosen.
std::int32_t SegyReader::ChooseRecord()
{
    recordBytes_ = static_cast<std::int64_t>(dataTraces_ + auxTraces_) * TraceBytes(nsamp_);
    const std::int64_t records = dataSize_ / recordBytes_;
    record_ = 1;
    if (records < 2 || nsamp_ < 1)
        return 0;
    if (dataTraces_ == 1) {
        // The counts stay within 16 bits.
        const std::int64_t total = std::min<std::int64_t>(records, 32767 / (1 + auxTraces_));
        dataTraces_ = static_cast<std::int32_t>(total);
        auxTraces_ = static_cast<std::int32_t>(auxTraces_ * total);
        SegyPut16(bin_.data(), kSegyBinDataTraces, dataTraces_);
        SegyPut16(bin_.data(), kSegyBinAuxTraces, auxTraces_);
        return 0;
    }
    record_ = lastRecordNumber;
    if (useTraceHeaders_) {
        const std::string prompt = "Record sequence number to read (1:" + SegyIntField(records, 6) + "):";
        if (prompts_.AskInteger(prompt, record_) != 0)
            return Fail("");
    }
    if (record_ < 1 || record_ > records)
        return Fail("");
    lastRecordNumber = record_;
    return 0;
}

// The record's header values from the binary header, its arrays released, the file at
// the record's first trace.
std::int32_t SegyReader::StartRecord()
{
    rec_.NTRACE = dataTraces_ + auxTraces_;
    rec_.NAUX = auxTraces_;
    rec_.SAMPINT = static_cast<float>(SegyGet16(bin_.data(), kSegyBinInterval) * 0.001);
    rec_.SHOTNUM = SegyGet32(bin_.data(), kSegyBinShotNumber);
    rec_.NSAMP = nsamp_;
    std::memcpy(rec_.SEGYBIN.data(), bin_.data(), kSegyBinaryBytes);
    std::int32_t freeStatus = 0;
    FreeTraceRecord(rec_, freeStatus);

    recordStart_ = headerBytes_ + (record_ - 1) * recordBytes_;
    if (BinSeek(handle_, recordStart_) != 0)
        return Fail("ERROR ADVANCING SEGY FILE TO RECORD " + SegyIntField(record_, 6));
    traces_.emplace(handle_);
    ResetSampleRange(rec_);
    return 0;
}

// Reads the header of trace i into th_ (machine byte order). Returns 0, kFailed after
// Cancel, kShortened when the read ends here with the traces before it.
std::int32_t SegyReader::NextTraceHeader(int i)
{
    if (progress_.Step(i))
        return Fail("INPUT TERMINATED BY USER");
    if (traces_->Read(th_.data(), kSegyTraceHeaderBytes) != 0 || (allocated_ && i > rec_.TRACES.Extent(2)))
        return Shorten("ERROR READING SEGY TRACE HEADER");
    if (swap_)
        SwapSegyTraceHeader(th_.data());
    return 0;
}

std::int32_t SegyReader::StatedCount() const
{
    std::int32_t stated = Unsigned16(th_.data(), kSegyTrSamples);
    if (stated == 0 && PositionsFit(SegySampleCountPositions()))
        stated = CountAt(th_.data(), SegySampleCountPositions().traceHeader, swap_);
    return stated;
}

// Sizes and allocates the record from the first trace header (in th_).
std::int32_t SegyReader::SizeRecord()
{
    std::int32_t stated = StatedCount();
    const float statedInterval = StatedInterval();
    const int traceCount = rec_.NTRACE;
    const std::int64_t available = dataSize_ - (recordStart_ - headerBytes_);
    auto fits = [&](std::int64_t ns) { return ns > 0 && traceCount * TraceBytes(ns) <= available; };
    if (useTraceHeaders_) {
        const std::int32_t own = Unsigned16(th_.data(), kSegyTrSamples);
        // A trace header count that the file cannot hold, where the binary header's can,
        // is a stale field (cropped files keep the old count).
        if (own > 0 && !(own != nsamp_ && !fits(own) && fits(nsamp_)))
            rec_.NSAMP = own;
        if (statedInterval > 0.0f)
            rec_.SAMPINT = statedInterval;
    }
    if (rec_.NSAMP <= 0) {
        SampleCountPositions& positions = SegySampleCountPositions();
        if (prompts_.AskSampleCountPosIn(positions) != 0)
            return Fail("");
        if (!PositionsFit(positions))
            return Fail("SAMPLE COUNT POSITIONS MUST LIE WITHIN THE HEADERS");
        rec_.NSAMP = CountAt(bin_.data(), positions.binaryHeader, swap_);
        // The count comes from a place the user chose: it must be a count the file can
        // hold before anything is allocated for it.
        if (rec_.NSAMP <= 0 || TraceBytes(rec_.NSAMP) > available)
            return Fail("INVALID NUMBER OF SAMPLES PER TRACE: " + SegyIntField(rec_.NSAMP, 11));
        if (stated == 0)
            stated = CountAt(th_.data(), positions.traceHeader, swap_);
    }
    // Never more traces than the file holds, whatever the headers say: the last one may
    // be cut off and is then reported by the trace loop.
    const std::int64_t holds = (available + TraceBytes(rec_.NSAMP) - 1) / TraceBytes(rec_.NSAMP);
    rec_.NTRACE = static_cast<std::int32_t>(std::clamp<std::int64_t>(holds, 1, traceCount));
    std::int32_t allocStatus = 0;
    AllocTraceRecord(rec_, allocStatus, TraceSamples::kLeftForReader);
    samplesUnset_ = rec_.TRACES.Allocated();
    if (allocStatus != 0)
        return Fail("Cannot allocate shot arrays: " + SegyIntField(allocStatus, 6));
    allocated_ = true;
    for (int k = 1; k <= rec_.NTRACE; ++k)
        rec_.GEOLOC(k) = static_cast<float>(k);
    rec_.LPICKS = kFalse32;
    SetAcquisitionDate(rec_, SegyGet16(th_.data(), kSegyTrYear), SegyGet16(th_.data(), kSegyTrDay));
    if (format_ == 3 && !raw_.int16.Allocate(rec_.NSAMP))
        return Fail("CANNOT ALLOCATE ITRACE IN SEGYIN");
    if (format_ == 2 && !raw_.int32.Allocate(rec_.NSAMP))
        return Fail("CANNOT ALLOCATE JTRACE IN SEGYIN");
    firstCount_ = stated;
    firstInterval_ = statedInterval;
    return 0;
}

// Trace i from its header (in th_) and samples. Returns 0, kFailed, or kShortened when
// the read ends here with the traces before it.
std::int32_t SegyReader::ReadTrace(int i)
{
    if (useTraceHeaders_) {
        // A trace is out of step when it states another count or interval than both the
        // record and the first trace (which may state a stale or empty one).
        const std::int32_t stated = i == 1 ? firstCount_ : StatedCount();
        const float statedInterval = StatedInterval();
        if (stated != rec_.NSAMP && stated != firstCount_)
            return Shorten("All traces must have same number of samples " + SegyIntField(rec_.NSAMP, 6) +
                           " vs " + SegyIntField(stated, 6));
        if (!NearlyEqual(statedInterval, rec_.SAMPINT) && !NearlyEqual(statedInterval, firstInterval_))
            return Shorten("All traces must have same sample interval " + IntervalField(rec_.SAMPINT) +
                           " vs " + IntervalField(statedInterval));
        TakeTraceHeader(rec_, i, th_.data());
    }
    if (rec_.SAMPINT <= 0.0f)
        return FailAfterTraces("Traces have zero sample rate!");
    const bool undecided = format_ == kFormat1Undecided;
    float mn = 1e30f;
    float mx = -1e30f;
    if (const std::string failure = ReadSegySamples(rec_, i, *traces_, format_, swap_, raw_, mn, mx);
        !failure.empty())
        return FailAfterTraces(failure);
    if (undecided) {
        SegyPut16(rec_.SEGYBIN.data(), kSegyBinFormat, format_);
        NoteLittleEndianFormat1(rec_, format_ == 1);
    }
    TakeTraceExtremes(rec_, i, mn, mx);
    read_ = i;
    return 0;
}

std::int32_t SegyReader::Read(std::int32_t& recordNumber)
{
    if (Open() != 0 || TakeBinaryHeader() != 0 || ChooseRecord() != 0)
        return -1;
    recordNumber = record_;
    if (StartRecord() != 0)
        return -1;

    const int traceCount = rec_.NTRACE;
    progress_.Start(traceCount, fileName_);
    auto ended = [](std::int32_t step) { return step == kShortened ? 0 : -1; };
    if (const std::int32_t step = NextTraceHeader(1); step != 0)
        return ended(step);
    if (SizeRecord() != 0)
        return -1;
    for (int i = 1;; ++i) {
        if (const std::int32_t step = ReadTrace(i); step != 0)
            return ended(step);
        if (PollInterrupt(false) || i == traceCount)
            break; // Cancel keeps the traces read
        if (const std::int32_t step = NextTraceHeader(i + 1); step != 0)
            return ended(step);
    }
    FinishRecord(rec_, read_, dataTraces_, auxTraces_, useTraceHeaders_);
    return 0;
}

} // namespace

void SEGYIN(TraceRecord& rec, const std::string& fileName, std::int32_t& recordNumber, std::int32_t& status,
            bool useTraceHeaders, const TraceFilePrompts& prompts)
{
    SegyReader reader(rec, fileName, useTraceHeaders, prompts);
    status = reader.Read(recordNumber);
}

// SEGYOUT and its header writer.
#include "tracefiles/segy_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "kit/kit_menus.h"
#include "support/binary_file.h"
#include "support/file_failure.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "support/sample_formats.h"
#include "support/text_edit.h"
#include "support/text_search.h"
#include "tracefiles/common_scale.h"
#include "tracefiles/real_to_int.h"
#include "tracefiles/segy_headers.h"
#include "tracefiles/trace_progress.h"

namespace {

// The sample interval in microseconds: an unsigned 16-bit field for other readers, so
// 40 ms (40000) stays readable as such.
std::int32_t MicrosecondInterval(float sampint)
{
    // Multiplies the millisecond interval by 1000 and rounds, then clamps to 0..65535. For
    // example, 0.25 ms gives 250, and 70 ms gives 70000, which is written as 65535.
    return std::clamp(NintToInt32(static_cast<double>(sampint) * 1000.0), 0, 65535);
}

// True when the interval in microseconds falls below 1 or above 32767, the signed 16-bit limit.
// For example, 40 ms is true, so the generated text header gets the C39 line and the revision 2
// ending on C40.
bool IsRevision2Interval(float sampint)
{
    return sampint < 0.001f || sampint > 32.767f;
}

// The column is 1-based, and the text overwrites as many characters as it has, starting there.
void PlaceText(std::string& line, int column, const std::string& text)
{
    line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// The 40 lines of the generated textual header, each 80 characters, in ASCII.
std::string GeneratedTextHeader(const TraceRecord& rec, const unsigned char* bin, int bytesPerSample,
                                bool revision2)
{
    // The counts and sizes below go into five-character fields made by SegyIntField.
    auto i5 = [](std::int32_t v) { return SegyIntField(v, 5); };
    std::string all;
    all.reserve(kSegyTextBytes);
    // Forty 80-character lines make the whole textual header.
    for (int n = 1; n <= 40; ++n) {
        std::string line(80, ' ');
        // Every line first gets "C" and its two-column number, so lines with no case of their own
        // still carry their label. The cases below then overwrite from column 1 with the same
        // label followed by their text.
        PlaceText(line, 1, "C" + SegyIntField(n, 2));
        switch (n) {
        case 1:
            PlaceText(line, 1, "C 1 CLIENT ");
            PlaceText(line, 35, "COMPANY ");
            PlaceText(line, 65, "CREW NO");
            break;
        case 2:
            PlaceText(line, 1, "C 2 LINE ");
            // The whole TRNAME array goes in from column 11, trailing characters included.
            PlaceText(line, 11, std::string(rec.TRNAME.data(), rec.TRNAME.size()));
            break;
        case 3:
            PlaceText(line, 1, "C 3 REEL NO");
            PlaceText(line, 23, "DAY-START OF REEL ");
            PlaceText(line, 45, "YEAR      OBSERVER ");
            break;
        case 4:
            PlaceText(line, 1, "C 4 INSTRUMENT: ");
            break;
        case 5:
            // The counts are read back from bin, which is still in machine byte order here:
            // WriteSegyHeaders swaps a copy only after this text is made.
            PlaceText(line, 1, "C 5 DATA TRACES/RECORD" + i5(SegyGet16(bin, kSegyBinDataTraces)));
            PlaceText(line, 31, "AUXILIARY TRACES/RECORD");
            PlaceText(line, 63, "CDP FOLD");
            break;
        case 6:
            PlaceText(line, 1, "C 6 SAMPLE INTERVAL" + i5(SegyGet16(bin, kSegyBinInterval)));
            // This field is 0 when NSAMP exceeds 32767, as GeneratedBinaryHeader writes it.
            PlaceText(line, 29, "SAMPLES/TRACE " + i5(SegyGet16(bin, kSegyBinSamples)) + " BITS/IN");
            PlaceText(line, 62, "BYTES/SAMPLE" + i5(bytesPerSample));
            break;
        case 7:
            PlaceText(line, 1, "C 7 RECORDING FORMAT");
            PlaceText(line, 29, "FORMAT THIS REEL");
            PlaceText(line, 53, "MEASUREMENT SYSTEM");
            break;
        case 8:
            PlaceText(line, 1, "C 8 SAMPLE CODE: FLOATING PT");
            PlaceText(line, 34, "FIXED PT     FIXED PT-GAIN");
            PlaceText(line, 66, "CORRELATED");
            break;
        case 9:
            PlaceText(line, 1, "C 9 GAIN TYPE: FIXED     BINARY");
            PlaceText(line, 38, "FLOATING POINT     OTHER");
            break;
        case 10:
            PlaceText(line, 1, "C10 FILTERS: ALIAS     HZ  NOTCH");
            PlaceText(line, 38, "HZ  BAND     -     HZ");
            PlaceText(line, 61, "SLOPE    -    DB/OCT");
            break;
        case 11:
            PlaceText(line, 1, "C11 SOURCE: ");
            break;
        case 12:
            PlaceText(line, 1, "C12      PATTERN [N] X,Y,Z: ");
            break;
        case 13:
            PlaceText(line, 1, "C13 SWEEP: SEE BINARY HEADER");
            break;
        case 15:
            PlaceText(line, 1, "C15 SPREAD: OFFSET");
            PlaceText(line, 27, "MAX DISTANCE         GROUP INTERVAL");
            break;
        case 16:
            PlaceText(line, 1, "C16 GEOPHONES: ");
            break;
        case 17:
            PlaceText(line, 1, "C17      PATTERN [N] X,Y,Z ");
            break;
        case 18:
            PlaceText(line, 1, "C18 TRACES SORTED BY: SEE BINARY HEADER");
            break;
        case 19:
            PlaceText(line, 1, "C19 AMPLITUDE RECOVERY: SEE BINARY HEADER");
            break;
        case 20:
            PlaceText(line, 1, "C20 MAP PROJECTION");
            PlaceText(line, 41, "ZONE ID");
            PlaceText(line, 55, "COORDINATE UNITS");
            break;
        case 21:
            PlaceText(line, 1, "C21 SEGY JOBID ");
            break;
        case 39:
            if (revision2)
                PlaceText(line, 1, "C39 SEG Y REV2.0");
            break;
        case 40:
            PlaceText(line, 1, revision2 ? "C40 END TEXTUAL HEADER" : "C40 END EBCDIC");
            break;
        default:
            break;
        }
        UpperCase(line, 80);
        if (n == 24) {
            // The note keeps its own case.
            const std::int32_t length = std::min(rec.SEG2LEN[kSeg2Note - 1], 64);
            if (length > 0 && TrimLen(std::string_view(rec.NOTE.data(), rec.NOTE.size()),
                                      static_cast<int>(rec.NOTE.size())) > 0)
                line.replace(4, static_cast<std::size_t>(length), rec.NOTE.data(),
                             static_cast<std::size_t>(length));
        }
        all += line;
    }
    return all;
}

// Every field not set below stays zero.
void GeneratedBinaryHeader(const TraceRecord& rec, std::int32_t format, unsigned char* bin)
{
    std::memset(bin, 0, kSegyBinaryBytes);
    const std::int32_t interval = MicrosecondInterval(rec.SAMPINT);
    // Counts above 32767 do not fit the signed 16-bit field: 0 is written here, and
    // WriteSegyHeaders places the real count at the position the user chose.
    const std::int32_t ns16 = rec.NSAMP <= 32767 ? rec.NSAMP : 0;
    SegyPut32(bin, kSegyBinShotNumber, rec.SHOTNUM);
    // Data and auxiliary traces are counted separately, as SEGYIN lowers NTRACE by NAUX on
    // reading.
    SegyPut16(bin, kSegyBinDataTraces, rec.NTRACE);
    SegyPut16(bin, kSegyBinAuxTraces, rec.NAUX);
    SegyPut16(bin, kSegyBinInterval, interval);
    SegyPut16(bin, kSegyBinOriginalInterval, interval);
    SegyPut16(bin, kSegyBinSamples, ns16);
    SegyPut16(bin, kSegyBinOriginalSamples, ns16);
    SegyPut16(bin, kSegyBinFormat, format);
    SegyPut16(bin, kSegyBinSorting, 1);
    SegyPut16(bin, kSegyBinMeasurementSystem, 1);
}

// Distances are stored times 100 with the scalar -100, which SEG-Y readers take as "divide by
// 100". For example, an offset of 12.345 is written as 1235 and read back as 12.35.
void GeneratedTraceHeader(const TraceRecord& rec, int e, unsigned char* th)
{
    std::memset(th, 0, kSegyTraceHeaderBytes);
    auto x100 = [](float v) { return NintToInt32(static_cast<double>(v) * 100.0); };
    // e is the 1-based trace index, used for both sequence numbers.
    SegyPut32(th, kSegyTrLineSequence, e);
    SegyPut32(th, kSegyTrFileSequence, e);
    SegyPut32(th, kSegyTrFieldRecord, rec.SHOTNUM);
    SegyPut32(th, kSegyTrReceiverStation, rec.IRCVSTN(e));
    SegyPut32(th, kSegyTrSourceStation, rec.ISRCSTN(e));
    // Dead traces get identification code 2, all others 1.
    SegyPut16(th, kSegyTrIdentification, IsTrue32(rec.LDEAD(e)) ? 2 : 1);
    SegyPut16(th, kSegyTrVerticalStack, rec.IVSTACK(e));
    SegyPut16(th, kSegyTrHorizontalStack, 1);
    SegyPut16(th, kSegyTrDataUse, 1);
    SegyPut32(th, kSegyTrOffset, x100(rec.GOFF(e)));
    SegyPut32(th, kSegyTrReceiverElevation, x100(rec.GEOELE(e)));
    SegyPut32(th, kSegyTrSourceElevation, x100(rec.SHOTELEV));
    SegyPut32(th, kSegyTrSourceDepth, x100(rec.SHOTDEPTH));
    SegyPut16(th, kSegyTrElevationScalar, -100);
    SegyPut16(th, kSegyTrCoordinateScalar, -100);
    SegyPut32(th, kSegyTrSourceX, x100(rec.SHOTLOCX(e)));
    SegyPut32(th, kSegyTrSourceY, x100(rec.SHOTLOCY(e)));
    SegyPut32(th, kSegyTrReceiverX, x100(rec.GEOLOC(e)));
    SegyPut32(th, kSegyTrReceiverY, x100(rec.GEOLOCY(e)));
    SegyPut16(th, kSegyTrCoordinateUnits, 1);
    // Microseconds, as the program's reader expects.
    SegyPut16(th, kSegyTrUphole, NintToInt16(static_cast<double>(rec.UPHOLE) * 1000.0));
    SegyPut16(th, kSegyTrTotalStatic, NintToInt16(rec.STATIC3(e)));
    SegyPut16(th, kSegyTrDelay, NintToInt16(rec.DELAY));
    // The same 16-bit rule as the binary header's sample count.
    SegyPut16(th, kSegyTrSamples, rec.NSAMP <= 32767 ? rec.NSAMP : 0);
    SegyPut16(th, kSegyTrInterval, MicrosecondInterval(rec.SAMPINT));
    SegyPut16(th, kSegyTrGain, rec.IFXGAIN(e));
    SegyPut16(th, kSegyTrNotch, rec.INOTCH(e));
    SegyPut16(th, kSegyTrLowCut, rec.ILOCUT(e));
    SegyPut16(th, kSegyTrHighCut, rec.IHICUT(e));
    SegyPut16(th, kSegyTrYear, rec.IYEAR(e));
    SegyPut16(th, kSegyTrDay, rec.IDAY(e));
    SegyPut16(th, kSegyTrHour, rec.IHOUR(e));
    SegyPut16(th, kSegyTrMinute, rec.IMINUTE(e));
    SegyPut16(th, kSegyTrSecond, rec.ISECOND(e));
    SegyPut16(th, kSegyTrTimeBasis, rec.ITBASE(e));
}

// The 4-byte sample count at a 1-based position, in the file's byte order.
void PlaceSampleCount(unsigned char* header, int pos, std::int32_t nsamp, bool msbFirst)
{
    // The header has already been swapped to file order when this runs, so the count, put in like
    // the other fields before their swap, is swapped on its own for a most-significant-first file.
    // pos is 1-based, hence pos - 1.
    SegyPut32(header, pos, nsamp);
    if (msbFirst)
        SwapBytes4(header + pos - 1, 1);
}

// Trace e's samples as a floating-point format takes them: the stored ones, or, on a
// common scale, rescaled into work.
const float* FloatSamples(const TraceRecord& rec, int e, double gain, std::vector<float>& work)
{
    // The code reads NSAMP consecutive samples starting at trace e's first one.
    const float* x = &rec.TRACES(1, e);
    // A gain of exactly 1 needs no copy, and the stored samples are used directly.
    if (gain == 1.0)
        return x;
    // work is resized on each call, so the returned pointer is only good until the next call that
    // uses the same work.
    work.resize(static_cast<std::size_t>(std::max(rec.NSAMP, 0)));
    for (std::size_t k = 0; k < work.size(); ++k)
        work[k] = static_cast<float>(ScaledSample(x[k], gain));
    return work.data();
}

double GainOf(const std::vector<double>& gains, int e)
{
    // No gains means no common scale, so every trace gets gain 1. e is 1-based.
    return gains.empty() ? 1.0 : gains[static_cast<std::size_t>(e - 1)];
}

// Trace e's samples in the file's form; out holds NSAMP * bytesPerSample bytes. Integers
// are rescaled in double precision, so a 32-bit file keeps every digit a float lacks.
void ConvertTrace(const TraceRecord& rec, int e, double gain, std::int32_t format, bool msbFirst,
                  std::vector<float>& work, unsigned char* out)
{
    // A negative NSAMP counts as zero samples, so nothing is converted.
    const std::int32_t nsamp = std::max(rec.NSAMP, 0);
    const float* x = &rec.TRACES(1, e);
    switch (format) {
    case 1:
        IeeeToIbm(FloatSamples(rec, e, gain, work), out, nsamp); // most significant byte first in any file
        return;
    case 2:
        for (std::int32_t k = 0; k < nsamp; ++k) {
            // Rounded from the double product. For example, a sample of 1.5 with a gain of 1000
            // gives 1500.
            const std::int32_t v = NintToInt32(static_cast<double>(x[k]) * gain);
            std::memcpy(out + 4 * static_cast<std::size_t>(k), &v, 4);
        }
        // Samples are copied in machine order and then swapped as a block for a
        // most-significant-first file.
        if (msbFirst)
            SwapBytes4(out, nsamp);
        return;
    case 3:
        for (std::int32_t k = 0; k < nsamp; ++k) {
            const auto v = static_cast<std::int16_t>(NintToInt16(static_cast<double>(x[k]) * gain));
            std::memcpy(out + 2 * static_cast<std::size_t>(k), &v, 2);
        }
        if (msbFirst)
            SwapBytes2(out, nsamp);
        return;
    // Only format 5 reaches here, because SEGYOUT refuses every other code before calling.
    default:
        std::memcpy(out, FloatSamples(rec, e, gain, work), 4 * static_cast<std::size_t>(nsamp));
        if (msbFirst)
            SwapBytes4(out, nsamp);
        return;
    }
}

bool IsIntegerFormat(std::int32_t format)
{
    return format == 2 || format == 3;
}

// The largest magnitude the integer formats hold, the scale their common factor is chosen
// from; 0 for the floats.
double FormatPeak(std::int32_t format)
{
    // For example, format 3 gives 32767, so the integer range checked is -32768 to 32767.
    return format == 3 ? 32767.0 : format == 2 ? 2147483647.0 : 0.0;
}

// What a format loses of a record: samples beyond an integer format's range (written as
// its limits), traces whose non-zero samples are all written as zeros, traces that the
// common scale writes coarser than stored with fewer than kFewestPeakSteps steps to their
// peak, and traces of fractional samples whose rounding errs by more than
// kRoundingLossShare of the trace's peak. A trace counts once, in the first of these.
struct WriteLoss {
    // Samples whose rounded value lies outside the format's range, plus infinities in integer
    // formats.
    long long clippedSamples = 0;
    int clippedTraces = 0;
    int zeroedTraces = 0;
    int coarseTraces = 0;
    // The smallest written peak among the coarse traces, set by the first coarse trace.
    double lowestCoarsePeak = 0.0;
    int roundedTraces = 0;
};

// A record in physical units (peaks of a few units) loses most of a trace to the rounding;
// one percent of the peak is below what a wiggle display shows.
constexpr double kRoundingLossShare = 0.01;
// Fewer than 8 significant bits leave a far trace's first break a staircase.
constexpr double kFewestPeakSteps = 256.0;

// Whether a float goes into the format as zero: IBM words have no denormals.
bool WrittenAsZero(float w, std::int32_t format)
{
    // For format 5 only an exact zero vanishes, so tiny values still count as written.
    return format == 1 ? w == 0.0f || std::fpclassify(w) == FP_SUBNORMAL : w == 0.0f;
}

WriteLoss CountWriteLoss(const TraceRecord& rec, int ntraces, std::int32_t format,
                         const std::vector<double>& gains)
{
    const bool integers = IsIntegerFormat(format);
    const double hi = integers ? FormatPeak(format) : 0.0;
    // One below the negative peak, as two's complement integers reach. For example, -32768 for
    // format 3.
    const double lo = -hi - 1.0;
    WriteLoss loss;
    std::vector<float> work;
    for (int e = 1; e <= ntraces; ++e) {
        const float* x = &rec.TRACES(1, e);
        const double gain = GainOf(gains, e);
        // Integer formats recompute each product in double below. Float formats check the rescaled
        // float copy.
        const float* w = integers ? x : FloatSamples(rec, e, gain, work);
        long long clipped = 0;
        bool live = false; // a non-zero sample stored
        bool allZero = true;
        double peak = 0.0;        // of the rescaled samples
        double writtenPeak = 0.0; // of the whole numbers written
        double worstRounding = 0.0;
        for (std::int32_t k = 0; k < rec.NSAMP; ++k) {
            // NaNs are skipped without counting, while infinities count as clipped only in integer
            // formats.
            if (!std::isfinite(x[k])) {
                clipped += integers && std::isinf(x[k]) ? 1 : 0;
                continue;
            }
            live = live || x[k] != 0.0f;
            if (!integers) {
                // For the float formats, peak and worstRounding stay 0, so only zeroed traces can
                // be counted there.
                allZero = allZero && WrittenAsZero(w[k], format);
                continue;
            }
            const double v = static_cast<double>(x[k]) * gain;
            const double r = std::round(v);
            clipped += r < lo || r > hi ? 1 : 0;
            allZero = allZero && r == 0.0;
            peak = std::max(peak, std::fabs(v));
            // Capped at the format's limit, since clipped samples are written as that limit.
            writtenPeak = std::max(writtenPeak, std::min(std::fabs(r), hi));
            worstRounding = std::max(worstRounding, std::fabs(r - v));
        }
        // A trace stored as all zeros is not counted: nothing is lost.
        const bool zeroed = live && allZero;
        // Coarseness is only counted when the common scale shrinks the trace. For example, a gain
        // of 0.01 on a stored peak of 20000 writes a peak of 200, which is below 256.
        const bool coarse =
            integers && !zeroed && live && std::fabs(gain) < 1.0 && writtenPeak < kFewestPeakSteps;
        loss.clippedSamples += clipped;
        loss.clippedTraces += clipped > 0 ? 1 : 0;
        loss.zeroedTraces += zeroed ? 1 : 0;
        if (coarse)
            loss.lowestCoarsePeak =
                loss.coarseTraces++ == 0 ? writtenPeak : std::min(loss.lowestCoarsePeak, writtenPeak);
        // With a gain of 1 and a peak of 3.2, a rounding error of up to 0.5 exceeds 0.032, so such
        // a trace is counted here.
        loss.roundedTraces += !zeroed && !coarse && worstRounding > kRoundingLossShare * peak ? 1 : 0;
    }
    return loss;
}

// The question put before a format would lose samples; empty when nothing is lost.
std::string WriteLossQuestion(const WriteLoss& loss, std::int32_t format)
{
    // SEGYOUT asks its question only when this text is non-empty.
    if (loss.clippedSamples == 0 && loss.zeroedTraces == 0 && loss.coarseTraces == 0 &&
        loss.roundedTraces == 0)
        return {};
    const bool short16 = format == 3;
    // Formats 1 and 5 are also described as "32-bit", as floating point.
    std::string text = std::string("The ") + (short16 ? "16" : "32") + "-bit " +
                       (IsIntegerFormat(format) ? "integer" : "floating-point") +
                       " samples chosen cannot hold this shot as it is:";
    if (loss.clippedSamples > 0)
        text += "\r\n" + std::to_string(loss.clippedSamples) + " samples in " +
                std::to_string(loss.clippedTraces) + " traces lie beyond " +
                (short16 ? "-32768 to 32767" : "-2147483648 to 2147483647") +
                " and would be written as those limits.";
    if (loss.zeroedTraces > 0)
        text += "\r\n" + std::to_string(loss.zeroedTraces) +
                " traces with non-zero samples would be written as all zeros.";
    if (loss.coarseTraces > 0)
        text += "\r\n" + std::to_string(loss.coarseTraces) +
                " traces would be written coarser than they are stored, with peaks below 256 (fewer than 8 "
                "significant bits), the lowest " +
                std::to_string(static_cast<long long>(loss.lowestCoarsePeak)) + ".";
    if (loss.roundedTraces > 0)
        text += "\r\n" + std::to_string(loss.roundedTraces) +
                " traces would lose more than 1 % of their peak in the rounding to whole numbers.";
    return text + "\r\nWrite the file anyway?";
}

bool SampleCountPositionsFit(const SampleCountPositions& p)
{
    // Positions are 1-based, and the 4-byte count must end inside its header. For example, the
    // last start in the 400-byte binary header is 397.
    return p.binaryHeader >= 1 && p.binaryHeader <= kSegyBinaryBytes - 3 && p.traceHeader >= 1 &&
           p.traceHeader <= kSegyTraceHeaderBytes - 3;
}

} // namespace

void WriteSegyHeaders(const TraceRecord& rec, const unsigned char* binaryHeader, int handle,
                      std::int32_t nsamp, int bytesPerSample, bool msbFirst, bool ebcdic, bool revision2,
                      bool& headerFailed)
{
    headerFailed = false;
    // Bit 0 of KEEPSEGY selects the textual header kept from a read file instead of a generated
    // one.
    const bool kept = (rec.KEEPSEGY & 1) != 0;
    std::string text = kept ? std::string(reinterpret_cast<const char*>(rec.SEGYTEXT.data()), kSegyTextBytes)
                            : GeneratedTextHeader(rec, binaryHeader, bytesPerSample, revision2);
    // The conversion to EBCDIC is applied to the kept text as well as to the generated text.
    if (ebcdic)
        AsciiToEbcdic(text.data(), kSegyTextBytes);
    for (int line = 0; line < 40; ++line) {
        // Written line by line, with the first failed line ending the header write.
        if (BinWriteChars(handle, text.data() + 80 * line, 80) != 0) {
            headerFailed = true;
            return;
        }
    }

    std::array<unsigned char, kSegyBinaryBytes> bin;
    // The swap is done on a copy, so the caller's header stays in machine order.
    std::memcpy(bin.data(), binaryHeader, kSegyBinaryBytes);
    if (msbFirst)
        SwapSegyBinaryHeader(bin.data());
    // Kept headers carry their own count fields as read, so the count is only placed into
    // generated ones.
    if (!kept && nsamp > 32767)
        PlaceSampleCount(bin.data(), SegySampleCountPositions().binaryHeader, nsamp, msbFirst);
    if (BinWrite(handle, bin.data(), kSegyBinaryBytes) != 0)
        headerFailed = true;
}

int SEGYOUT(const TraceRecord& rec, const std::string& fileName, std::int32_t format, bool ebcdic,
            bool msbFirst, bool& headerFailed, const TraceFilePrompts& prompts)
{
    headerFailed = false;
    // An empty record asks nothing and writes nothing.
    if (rec.NTRACE < 1)
        return -1;
    if (rec.NSAMP > 32767) {
        // Asked before anything is opened. A nonzero answer is a Cancel and returns silently.
        if (prompts.AskSampleCountPosOut(SegySampleCountPositions()) != 0)
            return -1;
        if (!SampleCountPositionsFit(SegySampleCountPositions())) {
            ShowInfo("SEGYOUT - SAMPLE COUNT POSITIONS MUST LIE WITHIN THE HEADERS");
            return -1;
        }
    }
    // A wrong code is refused before any file exists, not once per trace after the
    // headers were written.
    if (format != 1 && format != 2 && format != 3 && format != 5) {
        ShowInfo("ILLEGAL FORMAT IN SEGYOUT: " + SegyIntField(format, 5));
        return -1;
    }

    // Format 3 is the only 2-byte format of the four accepted.
    const int bytesPerSample = format == 3 ? 2 : 4;
    const bool kept = (rec.KEEPSEGY & 1) != 0;
    const std::int32_t nsamp = std::max(rec.NSAMP, 0);
    // Only the traces the arrays really hold.
    const int n = std::min(rec.NTRACE + std::max(rec.NAUX, 0), rec.TRACES.Extent(2));
    // The name without trailing blanks, used in messages.
    const std::string name =
        fileName.substr(0, static_cast<std::size_t>(TrimLen(fileName, static_cast<int>(fileName.size()))));
    // Computed once on all n traces and reused for both the loss check and the writing, so what
    // was checked is what is written.
    const std::vector<double> gains = CommonScaleGains(rec, n, FormatPeak(format));
    // Checked on the samples as they are written: the user decides, before anything is
    // written, whether clipped, vanished or coarsely written traces are acceptable.
    if (const std::string question = WriteLossQuestion(CountWriteLoss(rec, n, format, gains), format);
        !question.empty() && prompts.AskGoOn(question) != 0)
        return -1;
    // One trace's worth of bytes, reused for every trace. Its ByteSize is the length written for
    // each trace.
    FArray<unsigned char> buffer;
    if (!buffer.Allocate(static_cast<std::int64_t>(nsamp) * bytesPerSample)) {
        ShowInfo("CANNOT ALLOCATE ARRAY IN SEGYOUT");
        return -1;
    }

    // A busy cursor. The destructor below restores the arrow on every return.
    WCursorShape(1);
    struct ArrowOnReturn {
        ~ArrowOnReturn() { WCursorShape(0); }
    } arrow;
    // Every return before Commit leaves an existing file at fileName as it was.
    ReplacementFile out;
    if (int opened = out.Open(fileName); opened != 0) {
        if (opened == ReplacementFile::kReadOnly)
            ShowInfo("File \"" + name + "\" is Read-Only. Please change file attributes");
        else
            ShowInfo(FileFailureText("SEGYOUT - ERROR OPENING SEGY OUTPUT FILE", name));
        return -1;
    }
    auto fail = [&name](const char* message) {
        ShowInfo(FileFailureText(message, name));
        return -1;
    };

    std::array<unsigned char, kSegyBinaryBytes> bin;
    if (kept) {
        std::memcpy(bin.data(), rec.SEGYBIN.data(), kSegyBinaryBytes);
        // Only the format code is replaced in a kept binary header, so that it matches the samples
        // written.
        SegyPut16(bin.data(), kSegyBinFormat, format);
    } else {
        GeneratedBinaryHeader(rec, format, bin.data());
    }
    WriteSegyHeaders(rec, bin.data(), out.Handle(), nsamp, bytesPerSample, msbFirst, ebcdic,
                     IsRevision2Interval(rec.SAMPINT), headerFailed);
    if (headerFailed)
        return fail("SEGYOUT - ERROR WRITING MAIN SEGY HEADER BLOCK"); // out discards the partial file

    TraceProgress progress;
    progress.Start(n, fileName);
    std::array<unsigned char, kSegyTraceHeaderBytes> th;
    std::vector<float> work;
    // Each trace is a header followed by its samples, in index order: data traces first, then
    // auxiliary traces.
    for (int e = 1; e <= n; ++e) {
        // Step reports a user Cancel, which stops the write before Commit.
        if (progress.Step(e)) {
            ShowInfo("OUTPUT TERMINATED BY USER");
            return -1;
        }
        if (kept)
            std::memcpy(th.data(), rec.SEGYTRHD(e).data(), kSegyTraceHeaderBytes);
        else
            GeneratedTraceHeader(rec, e, th.data());
        // The pick and its tag are written into kept and generated headers alike, before the swap
        // to file order.
        SegyPut32(th.data(), kSegyTrPick, rec.IBPICK(e));
        std::memcpy(th.data() + kSegyTrPickTag - 1, "BRAK", 4);
        if (msbFirst)
            SwapSegyTraceHeader(th.data());
        // Placed after the swap for the same reason as in WriteSegyHeaders.
        if (!kept && nsamp > 32767)
            PlaceSampleCount(th.data(), SegySampleCountPositions().traceHeader, nsamp, msbFirst);
        if (BinWrite(out.Handle(), th.data(), kSegyTraceHeaderBytes) != 0)
            return fail("SEGYOUT - ERROR WRITING TRACE HEADER");
        // With no samples, only the trace headers are written.
        if (nsamp > 0) {
            ConvertTrace(rec, e, GainOf(gains, e), format, msbFirst, work, buffer.data());
            if (BinWrite(out.Handle(), buffer.data(), buffer.ByteSize()) != 0)
                return fail("SEGYOUT - ERROR WRITING TRACE");
        }
    }
    // A file written whole but not put in place (a rename the folder refuses) is told
    // apart from one whose bytes were not stored.
    if (out.Commit() != 0)
        return fail(out.Stored() ? "SEGYOUT - CANNOT PUT THE SEGY OUTPUT FILE IN PLACE"
                                 : "SEGYOUT - ERROR CLOSING SEGY OUTPUT FILE");
    // The file has been written whole and put in place.
    return 0;
}

// Binary-header seismograph files with 6-byte or 8-byte real headers.
#include "tracefiles/r6_trace_reader.h"

#include <cmath>
#include <cstring>
#include <string>

#include "support/binary_file.h"
#include "tracefiles/instrument_file.h"
#include "tracefiles/real_to_int.h"
#include "tracefiles/rebuild_trace_record.h"
#include "tracefiles/trace_extremes.h"

namespace {

constexpr int kBlockSamples = 1024;

// Byte offsets (0-based) of the header values of one variant.
struct R6Layout {
    int headerBytes;
    int realBytes;
    int sampint, delay, highCut, lowCut, notch;
};
constexpr R6Layout kLayouts[2] = {
    {985, 6, 300, 306, 312, 318, 324},
    {1197, 8, 300, 308, 316, 324, 332},
};

// Counts, timing and filters of both variants; shot and first receiver of the 985-byte
// one. Rebuilds rec's arrays; status -1 when the allocation fails.
void ParseR6Header(const unsigned char* h, const R6Layout& l, int variant, TraceRecord& rec,
                   std::int32_t& status)
{
    status = 0;
    std::int16_t ntrace, nsamp;
    std::memcpy(&ntrace, h + 296, 2);
    std::memcpy(&nsamp, h + 298, 2);
    rec.SAMPINT = R6HeaderNumber(h + l.sampint, l.realBytes) * 1000.0f;
    rec.DELAY = R6HeaderNumber(h + l.delay, l.realBytes) * 1000.0f;

    if (!RebuildTraceRecord(rec, nsamp, ntrace)) {
        status = -1;
        return;
    }
    rec.IHICUT.Fill(NintToInt16(R6HeaderNumber(h + l.highCut, l.realBytes)));
    rec.ILOCUT.Fill(NintToInt16(R6HeaderNumber(h + l.lowCut, l.realBytes)));
    rec.INOTCH.Fill(NintToInt16(R6HeaderNumber(h + l.notch, l.realBytes)));
    if (variant == 0) {
        rec.SHOTX = R6HeaderNumber(h + 330, 6);
        if (rec.NTRACE >= 1)
            rec.GEOLOC(1) = R6HeaderNumber(h + 349, 6);
        rec.TRSPACING = std::fabs(R6HeaderNumber(h + 355, 6));
    } else {
        // The 1197-byte header has no geometry: no shot or receiver positions from an
        // earlier file are carried over, and the spacing is left for the caller to find.
        rec.SHOTX = 0.0f;
        rec.TRSPACING = 0.0f;
        rec.SHOTY = 0.0f;
    }
    for (int i = 1; i <= rec.NTRACE; ++i)
        rec.GOFF(i) = rec.GEOLOC(i) - rec.SHOTX;
    rec.LPICKS = kFalse32;
    rec.SHOTELEV = 0.0f;
}

} // namespace

float R6HeaderNumber(const unsigned char* b, int length)
{
    if (length == 8) {
        double d;
        std::memcpy(&d, b, 8);
        return static_cast<float>(d);
    }
    if (length != 6)
        return 0.0f;
    // Exponent bytes 0 and 1 stand for magnitudes below the single-precision range.
    if (b[0] < 2)
        return 0.0f;
    const unsigned e = b[0];
    unsigned char ieee[4];
    ieee[0] = b[3];
    ieee[1] = b[4];
    ieee[2] = static_cast<unsigned char>((b[5] & 0x7F) | ((e & 1) ? 0x80 : 0));
    ieee[3] = static_cast<unsigned char>(((e >> 1) - 1) | (b[5] & 0x80));
    // Round on the next fraction bit, without carrying out of the low byte.
    if (b[2] >= 128 && b[3] != 255)
        ++ieee[0];
    float v;
    std::memcpy(&v, ieee, 4);
    return v;
}

void ReadR6TraceFile(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool /*headerOnly*/,
                     int variant)
{
    rec.DELAY = 0.0f;
    status = 0;
    const R6Layout& l = kLayouts[variant == 1 ? 1 : 0];
    const std::string readError = "Error reading file " + fileName;

    InstrumentFile file(fileName, status);
    if (!file.IsOpen())
        return file.Fail("Error opening file " + fileName);
    const int handle = file.Handle();

    unsigned char header[1197];
    if (BinRead(handle, header, l.headerBytes) != 0)
        return file.Fail(readError);
    std::int16_t nsamp;
    std::memcpy(&nsamp, header + 298, 2);
    if (nsamp > kBlockSamples)
        return file.Fail("ERROR! File " + fileName + " has " + std::to_string(nsamp) +
                         " samples per trace; its trace blocks hold 1024.");

    ParseR6Header(header, l, variant, rec, status);
    if (status != 0)
        return file.Fail(std::string());

    ResetSampleRange(rec);
    std::int16_t block[kBlockSamples];
    for (int i = 1; i <= rec.NTRACE; ++i) {
        std::memset(block, 0, sizeof block);
        if (BinRead(handle, block, sizeof block) != 0)
            return file.Fail(readError);
        for (int k = 1; k <= rec.NSAMP; ++k)
            rec.TRACES(k, i) = static_cast<float>(block[k - 1]);
        SetTraceExtremes(rec, i);
    }
}

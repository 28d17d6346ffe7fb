// FPX direct-access trace files.
#include "tracefiles/fpx_reader.h"

#include <cmath>
#include <cstring>
#include <string>

#include "support/binary_file.h"
#include "tracefiles/instrument_file.h"
#include "tracefiles/rebuild_trace_record.h"
#include "tracefiles/trace_extremes.h"

namespace {

// 512 bytes hold 128 float32 values or 256 int16 samples. That is where the limits below come
// from.
constexpr int kRecordBytes = 512;
// One record of float32 values per trace quantity, four records of samples per trace.
constexpr int kMaxTraces = 128;
// Four records of 256 int16 samples give 1024. FPIXIN holds ns to this before anything is copied
// into samples[] in ReadFpxBody.
constexpr int kMaxSamples = 1024;

// Record n (from 1) as the 512 bytes at offset 512 (n - 1); false when it is not all there.
bool ReadFpxRecord(int handle, std::int64_t n, unsigned char* record)
{
    // n is 64-bit, so the product is too. Record 12, for example, starts at 512 × 11 = 5632.
    return BinSeek(handle, kRecordBytes * (n - 1)) == 0 && BinRead(handle, record, kRecordBytes) == 0;
}

// memcpy copies the bytes as they lie, in host byte order. This works for unaligned fields such as
// those at offsets 57 and 61.
template <typename T> T FieldAt(const unsigned char* record, int offset)
{
    T v;
    std::memcpy(&v, record + offset, sizeof v);
    return v;
}

struct FpxHeader {
    int ns = 0;
    int ntr = 0;
    int shot = 0;
    float sampint = 0.0f;
    float shotx = 0.0f;
    float shotdepth = 0.0f;
    float shotelev = 0.0f;
    float spacing = 0.0f;
    float uphole = 0.0f;
    float delay = 0.0f;
    bool picks = false;
};

// Offsets are 0-based within record 1. The int16 counts widen to int, and bit 0 of byte 66 tells
// whether record 11 holds picks.
FpxHeader DecodeFpxHeader(const unsigned char* r)
{
    FpxHeader h;
    h.ns = FieldAt<std::int16_t>(r, 2);
    h.ntr = FieldAt<std::int16_t>(r, 4);
    h.shot = FieldAt<std::int16_t>(r, 6);
    h.sampint = FieldAt<float>(r, 10);
    h.shotx = FieldAt<float>(r, 18);
    h.shotdepth = FieldAt<float>(r, 24);
    h.shotelev = FieldAt<float>(r, 28);
    h.spacing = FieldAt<float>(r, 44);
    h.uphole = FieldAt<float>(r, 57); // packed: not aligned
    h.delay = FieldAt<float>(r, 61);
    h.picks = (r[66] & 1) != 0;
    return h;
}

// Header values that go into the record once the reads are over, read or failed.
void CopyFpxHeader(const FpxHeader& h, TraceRecord& rec)
{
    rec.SAMPINT = h.sampint;
    rec.DELAY = h.delay;
    rec.UPHOLE = h.uphole;
    rec.SHOTX = h.shotx;
    rec.SHOTDEPTH = h.shotdepth;
    rec.SHOTELEV = h.shotelev;
    // A negative spacing in the file is kept as its magnitude.
    rec.TRSPACING = std::fabs(h.spacing);
    rec.SHOTNUM = h.shot;
    rec.LPICKS = h.picks ? kTrue32 : kFalse32;
    rec.NAUX = 0;
    // The loop runs to the NTRACE of the rebuilt record. Both station numbers of every trace take
    // the shot number.
    for (int i = 1; i <= rec.NTRACE; ++i) {
        rec.ISRCSTN(i) = h.shot;
        rec.IRCVSTN(i) = h.shot;
    }
}

// Reads everything after the header into rec; false at the first record that is missing.
bool ReadFpxBody(int handle, const FpxHeader& h, TraceRecord& rec)
{
    const int ntr = rec.NTRACE;
    unsigned char record[kRecordBytes];
    // Records 2, 5 and 10 hold one float per trace, trace i at byte 4(i - 1). Trace 3, for
    // example, is at byte 8.
    FArray<float>* perTrace[3] = {&rec.GEOLOC, &rec.GEOELE, &rec.GOFF};
    const int recordOf[3] = {2, 5, 10};
    for (int q = 0; q < 3; ++q) {
        if (!ReadFpxRecord(handle, recordOf[q], record))
            return false;
        for (int i = 1; i <= ntr; ++i)
            (*perTrace[q])(i) = FieldAt<float>(record, 4 * (i - 1));
    }
    // Picks are int16, trace i at byte 2(i - 1) of record 11. They are read only when the header
    // flag is set.
    if (h.picks) {
        if (!ReadFpxRecord(handle, 11, record))
            return false;
        for (int i = 1; i <= ntr; ++i)
            rec.IBPICK(i) = FieldAt<std::int16_t>(record, 2 * (i - 1));
    }

    std::int16_t samples[kMaxSamples];
    for (int i = 1; i <= ntr; ++i) {
        for (int part = 0; part < 4; ++part) {
            // Trace i occupies records 12 + 4(i - 1) to 15 + 4(i - 1), so trace 2 is records 16 to
            // 19. Part p lands at sample 256p.
            if (!ReadFpxRecord(handle, 12 + 4 * (i - 1) + part, record))
                return false;
            std::memcpy(samples + 256 * part, record, kRecordBytes);
        }
        // Only the first NSAMP of the 1024 values are kept.
        for (int k = 1; k <= rec.NSAMP; ++k)
            rec.TRACES(k, i) = static_cast<float>(samples[k - 1]);
        SetTraceExtremes(rec, i);
    }
    return true;
}

} // namespace

void FPIXIN(TraceRecord& rec, const std::string& fileName, std::int32_t& status)
{
    status = 0;
    const std::string readError = "Error reading trace (FPIXIN): " + fileName;
    // The object keeps a reference to status, so each Fail below sets it to -1.
    InstrumentFile file(fileName, status);
    if (!file.IsOpen())
        return file.Fail("Cannot open file: " + fileName);

    unsigned char record[kRecordBytes];
    if (!ReadFpxRecord(file.Handle(), 1, record))
        return file.Fail(readError);
    const FpxHeader h = DecodeFpxHeader(record);
    // The limits are checked before the record is rebuilt, so a header that is too large allocates
    // nothing.
    if (h.ntr > kMaxTraces || h.ns > kMaxSamples)
        return file.Fail("ERROR! FPX file " + fileName +
                         " has more than 128 traces or 1024 samples per trace, more than the format holds.");
    if (!RebuildTraceRecord(rec, h.ns, h.ntr))
        return file.Fail(std::string());

    // This runs before SetTraceExtremes is applied trace by trace in ReadFpxBody.
    ResetSampleRange(rec);
    // A missing record still leaves the header values in the record.
    if (!ReadFpxBody(file.Handle(), h, rec))
        file.Fail(readError);
    file.Close();
    CopyFpxHeader(h, rec);
}

// BISON-1 seismograph files.
#include "tracefiles/bison1_reader.h"

#include <string>

#include "support/binary_file.h"
#include "support/sample_formats.h"
#include "support/text_edit.h"
#include "tracefiles/even_receivers.h"
#include "tracefiles/header_fields.h"
#include "tracefiles/instrument_file.h"
#include "tracefiles/rebuild_trace_record.h"
#include "tracefiles/trace_extremes.h"

namespace {

constexpr int kHeaderBytes = 441;
constexpr int kBlockBytes = 975;

// Takes the header text apart into rec and rebuilds its arrays for the file's counts.
// Returns the reason a header is refused (empty when it is usable); status -1 when the
// allocation fails.
std::string ParseBison1Header(const std::string& text, TraceRecord& rec, std::int32_t& status)
{
    status = 0;
    const int shot = HeaderInt(text, 0, 3);
    const int ntrace = HeaderInt(text, 36, 2);
    const int nsamp = HeaderInt(text, 39, 3);
    // An asterisk in a count field reads as the blank 9999999, which no file holds.
    if (ntrace < 1 || ntrace > 99)
        return " has a trace count outside 1 to 99.";
    // A trace block holds 975 samples; the field allows 999.
    if (nsamp < 1 || nsamp > kBlockBytes)
        return " has a sample count outside 1 to 975.";

    rec.SHOTNUM = shot;
    if (!RebuildTraceRecord(rec, nsamp, ntrace)) {
        status = -1;
        return std::string();
    }
    rec.SAMPINT = HeaderReal(text, 43, 3);
    TakeBisonGeometry(rec, text, {64, 4, 72, 4, 91, 4, false});
    rec.SHOTELEV = 0.0f;
    return std::string();
}

} // namespace

void ReadBison1File(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool /*batch*/)
{
    status = 0;
    rec.DELAY = 0.0f;
    const std::string readError = "Error reading file " + fileName;
    InstrumentFile file(fileName, status);
    if (!file.IsOpen())
        return file.Fail("Error opening file " + fileName);

    std::string text(kHeaderBytes, ' ');
    if (BinReadChars(file.Handle(), text.data(), kHeaderBytes) != 0)
        return file.Fail(readError);
    ReplaceChar(text, kHeaderBytes, '\r', ' ');
    ReplaceChar(text, kHeaderBytes, '\n', ' ');

    const std::string refused = ParseBison1Header(text, rec, status);
    if (!refused.empty())
        return file.Fail("ERROR! BISON-1 file " + fileName + refused);
    if (status != 0)
        return file.Fail(std::string());

    ResetSampleRange(rec);
    char block[kBlockBytes];
    std::int16_t samples[kBlockBytes];
    for (int i = 1; i <= rec.NTRACE; ++i) {
        if (BinReadChars(file.Handle(), block, kBlockBytes) != 0)
            return file.Fail(readError);
        Int8ToInt16(reinterpret_cast<const std::int8_t*>(block), samples, rec.NSAMP);
        for (int k = 1; k <= rec.NSAMP; ++k)
            rec.TRACES(k, i) = static_cast<float>(samples[k - 1]);
        SetTraceExtremes(rec, i);
    }
}

// SUSPENS logger files.
#include "tracefiles/suspens_reader.h"

#include <string>
#include <vector>

#include "support/binary_file.h"
#include "support/interrupt_poll.h"
#include "tracefiles/header_fields.h"
#include "tracefiles/instrument_file.h"
#include "tracefiles/rebuild_trace_record.h"
#include "tracefiles/trace_extremes.h"

namespace {

// The text header's fixed size. The trace data starts right after it.
constexpr int kHeaderBytes = 1024;

} // namespace

void ReadSuspensFile(TraceRecord& rec, const std::string& fileName, std::int32_t& status)
{
    status = 0;
    const std::string q = "\"";
    // Fail reports through status. An empty text fails without a message, as the interrupt path
    // does.
    InstrumentFile file(fileName, status);
    if (!file.IsOpen())
        return file.Fail("Cannot open file: " + q + fileName + q);
    const int handle = file.Handle();

    std::string h(kHeaderBytes, ' ');
    if (BinReadChars(handle, h.data(), kHeaderBytes) != 0)
        return file.Fail("Cannot read " + q + "SUSPENS" + q + " header from file: " + q + fileName + q);
    // A pending Cancel stops the read before any trace is read.
    if (PollInterrupt(false))
        return file.Fail(std::string());

    bool ok = true;
    // An unreadable shot number falls back to 1 instead of failing.
    int shot = HeaderInt(h, 2, 3, &ok);
    if (!ok)
        shot = 1;
    const int sampint = HeaderInt(h, 88, 3, &ok);
    if (!ok)
        return file.Fail("ERROR READING DATA");
    HeaderInt(h, 91, 3, &ok);
    if (!ok)
        return file.Fail("ERROR READING DATA");
    // Only the six-trace measurement records a delay; the others start at time 0.
    int delay = 0;
    int ntrace = 0;
    // The measurement code sets the trace count: '0' gives 6, '1' gives 4, '2' gives 2.
    switch (h[113]) {
    case '0':
        delay = HeaderInt(h, 94, 2, &ok);
        if (!ok)
            return file.Fail("ERROR READING DATA");
        ntrace = 6;
        break;
    case '1':
        ntrace = 4;
        break;
    case '2':
        ntrace = 2;
        break;
    default:
        return file.Fail("Invalid code for measurement items (byte 113): " + q + std::string(1, h[113]) + q);
    }
    // The field holds four digits; an asterisk in it reads as the blank 9999999.
    const int nsamp = HeaderInt(h, 109, 4, &ok);
    // Besides any other failure, this also rejects the blank value 9999999.
    if (!ok || nsamp > 9999)
        return file.Fail("ERROR READING DATA");

    rec.SHOTNUM = shot;
    if (!RebuildTraceRecord(rec, nsamp, ntrace))
        return file.Fail(std::string());
    // The header values are divided by 1000. For example, 500 becomes 0.5 in SAMPINT.
    rec.SAMPINT = static_cast<float>(sampint) / 1000.0f;
    rec.DELAY = static_cast<float>(delay) / 1000.0f;

    ResetSampleRange(rec);
    // The trace buffer follows the header's sample count.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rec.NSAMP));
    for (int i = 1; i <= ntrace; ++i) {
        // Traces follow one another, each NSAMP two-byte samples long.
        if (BinRead(handle, samples.data(), 2 * static_cast<std::int64_t>(rec.NSAMP)) != 0)
            return file.Fail("Cannot read traces from " + q + "SUSPENS" + q + " file");
        for (int k = 1; k <= rec.NSAMP; ++k)
            rec.TRACES(k, i) = static_cast<float>(samples[k - 1]);
        // Each trace's extremes are set once it is filled, after ResetSampleRange cleared them
        // above.
        SetTraceExtremes(rec, i);
    }
}

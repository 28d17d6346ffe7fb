// ABEM seismograph files.
#include "tracefiles/abem_reader.h"

#include <cmath>
#include <cstring>
#include <string>

#include "support/binary_file.h"
#include "support/interrupt_poll.h"
#include "support/text_edit.h"
#include "support/text_words.h"
#include "tracefiles/even_receivers.h"
#include "tracefiles/header_fields.h"
#include "tracefiles/instrument_file.h"
#include "tracefiles/rebuild_trace_record.h"
#include "tracefiles/trace_extremes.h"

namespace {

constexpr int kHeaderText = 622;
constexpr int kBlockBytes = 2048;
constexpr int kSamples = 1000;
// The per-channel header fields are laid out for 24 channels.
constexpr int kMaxChannels = 24;

// Sample interval codes 0..7 in microseconds (the first two really are 24 and 48).
constexpr float kIntervalMicros[8] = {24.0f, 48.0f, 100.0f, 200.0f, 500.0f, 1000.0f, 2000.0f, 5000.0f};

// Header values of one file, parsed before the record is touched.
struct AbemHeader {
    int channels = 0;
    int shotNumber = 0;
    int intervalCode = 0;
    float shotX = 0.0f;
    float firstReceiver = 0.0f;
    float lastReceiver = 0.0f;
    bool picked[kMaxChannels + 1] = {};
    int pick[kMaxChannels + 1] = {};
};

// Puts the header values into rec, rebuilt for the file's channels. status -1 when the
// allocation fails.
void ParseAbemHeader(TraceRecord& rec, const AbemHeader& h, std::int32_t& status)
{
    status = 0;
    const int n = h.channels;
    rec.SHOTNUM = h.shotNumber;
    rec.SHOTX = h.shotX;

    if (!RebuildTraceRecord(rec, kSamples, n)) {
        status = -1;
        return;
    }

    if (std::isnan(h.firstReceiver) || std::isnan(h.lastReceiver)) {
        rec.TRSPACING = 0.0f;
    } else {
        // The header gives only the two ends of the spread (a single channel sits at the
        // last receiver position).
        float spacing = rec.TRSPACING;
        if (n > 1) {
            spacing = (h.lastReceiver - h.firstReceiver) / static_cast<float>(n - 1);
            SpreadReceiversEvenly(rec, h.firstReceiver, spacing);
        } else {
            SpreadReceiversEvenly(rec, h.lastReceiver, 0.0f);
        }
        rec.TRSPACING = std::fabs(spacing);
    }

    rec.SAMPINT = kIntervalMicros[h.intervalCode] / 1000.0f;
    for (int j = 1; j <= n; ++j)
        if (h.picked[j])
            rec.IBPICK(j) = h.pick[j];
}

// Reads the header fields from the cleaned text. Returns an empty string when the header
// is usable, else the reason it is refused.
std::string ReadAbemHeader(const std::string& text, AbemHeader& h)
{
    h.channels = HeaderInt(text, 620, 2);
    if (h.channels < 1 || h.channels > kMaxChannels)
        return " has a channel count outside 1 to 24.";
    bool ok = true;
    h.intervalCode = HeaderInt(text, 92, 1, &ok);
    if (!ok || h.intervalCode < 0 || h.intervalCode > 7)
        return " has a sample-interval code outside 0 to 7.";

    const std::string pickList = text.substr(500, 120);
    int pos = 1;
    for (int j = 1; j <= h.channels; ++j) {
        h.picked[j] = text[209 + 7 * j] == '1';
        std::string word(3, ' ');
        NextWord(pickList, 120, pos, word, 3);
        h.pick[j] = HeaderInt(word, 0, 3);
    }
    h.shotNumber = HeaderInt(text, 18, 3);
    h.shotX = HeaderReal(text, 38, 6);
    h.firstReceiver = HeaderReal(text, 46, 6);
    h.lastReceiver = HeaderReal(text, 54, 6);
    return std::string();
}

} // namespace

void ReadAbemFile(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool /*batch*/)
{
    status = 0;
    rec.DELAY = 0.0f;
    const std::string readError = "Error reading file " + fileName;
    InstrumentFile file(fileName, status);
    if (!file.IsOpen())
        return file.Fail(readError);

    std::string text(kHeaderText, ' ');
    if (BinReadChars(file.Handle(), text.data(), kHeaderText) != 0)
        return file.Fail(readError);
    ReplaceChar(text, kHeaderText, '\n', ' ');
    ReplaceChar(text, kHeaderText, '\r', ' ');
    if (text.compare(0, 4, "ABEM") != 0)
        return file.Fail("ERROR! File " + fileName + " not in ABEM format.");

    AbemHeader header;
    const std::string refused = ReadAbemHeader(text, header);
    if (!refused.empty())
        return file.Fail("ERROR! File " + fileName + refused);
    ParseAbemHeader(rec, header, status);
    if (status != 0)
        return file.Fail(std::string());

    unsigned char block[kBlockBytes];
    if (BinRead(file.Handle(), block, kBlockBytes - kHeaderText) != 0)
        return file.Fail(readError);

    PollInterrupt(true);
    ResetSampleRange(rec);
    for (int i = 1; i <= rec.NTRACE; ++i) {
        if (BinRead(file.Handle(), block, kBlockBytes) != 0)
            return file.Fail(readError);
        if (PollInterrupt(false))
            return file.Fail(std::string());
        for (int k = 1; k <= kSamples; ++k) {
            std::int16_t v;
            std::memcpy(&v, block + 2 * (k - 1), 2);
            rec.TRACES(k, i) = static_cast<float>(v);
        }
        SetTraceExtremes(rec, i);
    }
}

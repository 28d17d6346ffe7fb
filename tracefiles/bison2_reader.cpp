// BISON-2 seismograph files.
#include "tracefiles/bison2_reader.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kit/kit_files.h"
#include "support/binary_file.h"
#include "support/message_boxes.h"
#include "support/text_edit.h"
#include "tracefiles/even_receivers.h"
#include "tracefiles/header_fields.h"
#include "tracefiles/instrument_file.h"
#include "tracefiles/rebuild_trace_record.h"
#include "tracefiles/trace_extremes.h"

namespace {

constexpr int kFixedHeader = 538;

// Bytes of one trace for the sample format letter.
std::int64_t TraceBytes(char format, std::int64_t nsamp)
{
    if (format == 'W')
        return 2 * nsamp;
    if (format == 'L')
        return 4 * nsamp;
    return 10 * ((nsamp + 3) / 4);
}

// Takes the header text apart into rec and rebuilds its arrays for the file's counts.
// status -1 when the allocation fails.
void ParseBison2Header(const std::string& text, TraceRecord& rec, std::int32_t& status, char& format)
{
    status = 0;
    rec.SHOTNUM = HeaderInt(text, 130, 4);
    format = text[145];
    const int ntrace = HeaderInt(text, 218, 4);
    const int nsamp = HeaderInt(text, 238, 6);
    rec.SAMPINT = HeaderReal(text, 246, 4);
    rec.DELAY = HeaderReal(text, 252, 4);

    if (!RebuildTraceRecord(rec, nsamp, ntrace)) {
        status = -1;
        return;
    }
    TakeBisonGeometry(rec, text, {292, 4, 374, 3, 456, 3, true});
}

// Decodes one trace of B bytes into column i of TRACES.
void DecodeBison2Trace(const unsigned char* bytes, char format, TraceRecord& rec, int i)
{
    const int ns = rec.NSAMP;
    if (format == 'W') {
        for (int k = 1; k <= ns; ++k) {
            std::int16_t v;
            std::memcpy(&v, bytes + 2 * (k - 1), 2);
            rec.TRACES(k, i) = static_cast<float>(v);
        }
    } else if (format == 'L') {
        for (int k = 1; k <= ns; ++k) {
            std::int32_t v;
            std::memcpy(&v, bytes + 4 * (k - 1), 4);
            rec.TRACES(k, i) = static_cast<float>(v);
        }
    } else {
        // Per group: mantissas of samples 1-4, then exponent byte 9 (samples 3 and 4 in
        // its high and low half) and byte 10 (samples 1 and 2).
        for (int k0 = 0; k0 < ns; k0 += 4) {
            const unsigned char* g = bytes + 10 * (k0 / 4);
            int nib[4];
            SplitNibbles(g + 8, nib);
            const int exponent[4] = {nib[3], nib[2], nib[1], nib[0]};
            for (int j = 0; j < 4 && k0 + j < ns; ++j) {
                std::int16_t m;
                std::memcpy(&m, g + 2 * j, 2);
                rec.TRACES(k0 + j + 1, i) = std::ldexp(static_cast<float>(m), -exponent[j]);
            }
        }
    }
}

} // namespace

void ReadBison2File(TraceRecord& rec, const std::string& fileName, std::int32_t& status, bool /*batch*/)
{
    status = 0;
    const std::string readError = "Error reading file " + fileName;
    InstrumentFile file(fileName, status);
    if (!file.IsOpen())
        return file.Fail("Error open/close file " + fileName);

    std::string text(kFixedHeader, ' ');
    if (BinReadChars(file.Handle(), text.data(), kFixedHeader) != 0)
        return file.Fail(readError);
    bool ok = true;
    const int ntrace = HeaderInt(text, 218, 4, &ok);
    // The field holds four digits; an asterisk in it reads as the blank 9999999.
    if (!ok || ntrace < 1 || ntrace > 9999)
        return file.Fail(readError);
    const int perTrace = text[148] == '7' ? 42 : 48;
    const int rest = perTrace * ntrace + 2;
    text.resize(kFixedHeader + rest, ' ');
    if (BinReadChars(file.Handle(), text.data() + kFixedHeader, rest) != 0)
        return file.Fail(readError);
    const int n = static_cast<int>(text.size());
    ReplaceChar(text, n, '\r', ' ');
    ReplaceChar(text, n, '\n', ' ');
    ReplaceChar(text, n, '\3', ' ');

    const int nsamp = HeaderInt(text, 238, 6);
    if (nsamp < 1)
        return file.Fail("ERROR! BISON-2 file " + fileName + " has no samples per trace.");

    // A file too short for its traces is refused before the record is sized from its
    // counts, which can ask for far more memory than the file could fill.
    const char letter = text[145];
    const std::int64_t traceBytes = TraceBytes(letter, nsamp);
    const auto endOfFile = [&] {
        if (letter == 'W')
            ShowInfo("END OF FILE HAS BEEN REACHED WHILE READING TRACES");
        else
            ShowWarning("END OF FILE WHILE READING TRACES");
        file.Fail(std::string());
    };
    if (IFileSize(file.Handle()) - static_cast<std::int64_t>(text.size()) < traceBytes * ntrace)
        return endOfFile();

    char format = ' ';
    ParseBison2Header(text, rec, status, format);
    if (status != 0)
        return file.Fail(std::string());

    ResetSampleRange(rec);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(traceBytes));
    for (int i = 1; i <= rec.NTRACE; ++i) {
        if (BinRead(file.Handle(), bytes.data(), traceBytes) != 0)
            return endOfFile();
        DecodeBison2Trace(bytes.data(), format, rec, i);
        SetTraceExtremes(rec, i);
    }
}

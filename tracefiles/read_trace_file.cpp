// ReadTraceFile: dispatch to the format's reader, then the completion every format gets.
#include "tracefiles/read_trace_file.h"

#include <algorithm>

#include "support/message_boxes.h"
#include "tracefiles/abem_reader.h"
#include "tracefiles/bison1_reader.h"
#include "tracefiles/bison2_reader.h"
#include "tracefiles/fpx_reader.h"
#include "tracefiles/oyo_reader.h"
#include "tracefiles/pending_picks.h"
#include "tracefiles/r6_trace_reader.h"
#include "tracefiles/seg2_reader.h"
#include "tracefiles/segy_reader.h"
#include "tracefiles/suspens_reader.h"

namespace {

// Calls the reader of code; false when the format has no reader (message shown).
bool Dispatch(int code, TraceRecord& rec, const std::string& name, std::int32_t& recordIndex,
              std::int32_t& status, bool batch, bool forcedSegy, PendingPicks& pending,
              const TraceFilePrompts& prompts)
{
    switch (code) {
    case kFormatAbem:
        ReadAbemFile(rec, name, status, batch);
        return true;
    case kFormatBison1:
        ReadBison1File(rec, name, status, batch);
        return true;
    case kFormatBison2:
        ReadBison2File(rec, name, status, batch);
        return true;
    case kFormatR6First:
    case kFormatR6Second:
        ReadR6TraceFile(rec, name, status, batch, code == kFormatR6First ? 0 : 1);
        return true;
    case kFormatOyo:
        ReadOyoFile(rec, name, status, batch);
        return true;
    case kFormatSeg2:
        SEG2IN(rec, name, status, batch, &pending);
        return true;
    case kFormatSegy:
        SEGYIN(rec, name, recordIndex, status, !forcedSegy, prompts);
        return true;
    case kFormatFpx:
        FPIXIN(rec, name, status);
        return true;
    case kFormatSuspens:
        ReadSuspensFile(rec, name, status);
        return true;
    case kFormatGeometrics2401:
        ShowInfo("EG&G Geometrics 2401 FORMAT NOT YET SUPPORTED");
        return false;
    case kFormatScintrex:
        ShowInfo("SCINTREX S-2 Echo FORMAT NOT YET SUPPORTED");
        return false;
    case kFormatMultiplexedTf:
        ShowInfo("multiplexed .TF format FORMAT NOT YET SUPPORTED");
        return false;
    case kFormatDolang:
        ShowInfo("Dolang FORMAT NOT YET SUPPORTED");
        return false;
    default:
        ShowInfo("Trace file format " + std::to_string(code) + " is not available");
        return false;
    }
}

// The record name: the file name without folder and extension, or, when fewer than two
// characters stand before the extension's point, the 32 characters after the folder.
void SetRecordName(TraceRecord& rec, const std::string& name)
{
    const std::size_t sepAt = name.find_last_of("\\/");
    const std::size_t dotAt = name.find_last_of('.');
    const int s = sepAt == std::string::npos ? 0 : static_cast<int>(sepAt) + 1; // 1-based
    const int d = dotAt == std::string::npos ? 0 : static_cast<int>(dotAt) + 1;
    int first = s + 1;
    int last = d - 1;
    if (last <= first)
        last = s + 32;
    last = std::min(last, static_cast<int>(name.size()));
    std::string result;
    if (first <= static_cast<int>(name.size()))
        result = name.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
    SetFixedText(rec.TRNAME, result);
}

// The digits of the record name as a shot number; more than nine do not fit and give
// nothing.
void ShotNumberFromName(TraceRecord& rec)
{
    std::string digits;
    for (char c : FixedTextTrim(rec.TRNAME))
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    if (!digits.empty() && digits.size() <= 9)
        rec.SHOTNUM = std::stoi(digits);
}

// Asks until a positive interval is given or the user cancels.
int AskSampleInterval(TraceRecord& rec, const TraceFilePrompts& prompts)
{
    static float lastAnswer = 0.0f;
    for (;;) {
        float value = lastAnswer;
        if (prompts.AskRealNumber("Sample interval must be positive:", value) != 0)
            return -1;
        lastAnswer = value;
        if (value > 0.0f) {
            rec.SAMPINT = value;
            return 0;
        }
    }
}

} // namespace

void ReadTraceFile(TraceRecord& rec, const std::string& fileName, std::int32_t& recordIndex,
                   std::int32_t& status, bool batch, bool /*segyOption*/, std::int32_t flags,
                   const TraceFilePrompts& prompts)
{
    status = 0;
    // The whole path: however deep its folder, the file is read where it lies.
    std::string work = fileName;
    const bool forcedSegy = (flags & 1) != 0;
    const int code = forcedSegy ? static_cast<int>(kFormatSegy) : IdentifyTraceFormat(work);
    if (code < 1) {
        status = -1;
        return;
    }
    rec.SHOTNUM = 0;
    PendingPicks pending;
    if (!Dispatch(code, rec, work, recordIndex, status, batch, forcedSegy, pending, prompts))
        status = -1;

    SetRecordName(rec, work);
    rec.IFORMAT = code;
    if (status != 0)
        return;

    if (rec.TRSPACING <= 0.0f && rec.NTRACE > 1)
        rec.TRSPACING = (rec.GEOLOC(rec.NTRACE) - rec.GEOLOC(1)) / static_cast<float>(rec.NTRACE - 1);
    if (rec.SHOTNUM <= 0)
        ShotNumberFromName(rec);
    if (rec.SAMPINT <= 0.0f) {
        status = AskSampleInterval(rec, prompts);
        if (status == 0)
            ApplyPendingPicks(rec, pending);
    }
}

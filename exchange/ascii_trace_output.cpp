// The ASCII trace table.
#include "exchange/ascii_trace_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "exchange/exchange_state.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "support/file_failure.h"
#include "support/fixed_text.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "tracefiles/common_scale.h"

namespace {

constexpr char kFilter[] =
    "Flat ASCII Trace Data File|*.DAT|Comma-Separated Value|*.CSV|Text Files|*.TXT|All Files|*.*|";
constexpr char kTitle[] = "ASCII Trace Data File";
constexpr int kMostTraces = 1000;
constexpr int kWidth = 13;

// 1P,E13.5: one digit before the point, five after, a two-digit exponent (more when it
// needs them, as C writes it); a value that fits nowhere gives asterisks.
void AppendE(std::string& line, double value)
{
    char text[32];
    const int n = std::isfinite(value) ? std::snprintf(text, sizeof text, "%13.5E", value) : -1;
    if (n == kWidth)
        line.append(text, kWidth);
    else
        line.append(kWidth, '*');
}

// "TRACE " and the number in four columns, reshaped by the label style.
std::string Label(int i, int style)
{
    char raw[32];
    std::snprintf(raw, sizeof raw, "TRACE %4d", i);
    std::string label = raw;
    if (style == 1) {
        std::erase(label, ' ');
    } else if (style == 2) {
        std::replace(label.begin(), label.end(), ' ', '0');
    } else {
        std::string collapsed;
        for (char c : label)
            if (c != ' ' || collapsed.empty() || collapsed.back() != ' ')
                collapsed += c;
        label = collapsed;
    }
    return label;
}

std::string LabelLine(int traces, bool times, bool commas, int style)
{
    const int step = commas ? kWidth + 1 : kWidth;
    std::string line(static_cast<std::size_t>((times ? kWidth : 0) + step * traces + (commas ? 1 : 0)), ' ');
    if (times)
        line.replace(0, kWidth, "        TIMES");
    // The labels stand a little to the right of their 13-column numbers.
    const int first = times ? (commas ? 18 : 17) : 1;
    for (int i = 1; i <= traces; ++i) {
        const std::string label = Label(i, style);
        const std::size_t at = static_cast<std::size_t>(first + (i - 1) * step - 1);
        line.replace(at, std::min(label.size(), line.size() - at), label, 0, line.size() - at);
    }
    return line;
}

} // namespace

int WriteAsciiTraces(const std::string& path, const TraceRecord& rec, int trace,
                     const AsciiTraceOutputOptions& options, bool commas)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return -1;
    }
    const int traces = std::max(0, std::min({rec.NTRACE, rec.TRACES.Extent(2), rec.GEOLOC.Extent()}));
    const int samples = std::max(0, std::min(rec.NSAMP, rec.TRACES.Extent(1)));
    const bool one = trace >= 1 && trace <= traces;
    const bool times = one || options.TimeColumn;
    // One trace: time and sample in fixed columns whatever was chosen.
    const bool separated = commas && !one;
    auto add = [&](std::string& line, double value) {
        if (separated && !line.empty())
            line += ',';
        AppendE(line, value);
    };
    // The columns have no factor of their own: traces of different DESCALING_FACTORs
    // are written on one common scale, so their ratios and signs stay as recorded. The
    // rescaled samples are written in double precision, so no ratio is too wide for the
    // table.
    const std::vector<double> gains = CommonScaleGains(rec, traces);
    auto sample = [&](int j, int i) {
        const double x = rec.TRACES(j, i);
        return gains.empty() ? x : ScaledSample(x, gains[static_cast<std::size_t>(i - 1)]);
    };
    if (!one && options.ColumnLabels >= 1 && options.ColumnLabels <= 3)
        file.WriteLine(LabelLine(traces, times, separated, options.ColumnLabels));
    std::string line;
    if (!one && options.PositionRow) {
        if (times)
            add(line, rec.DELAY);
        for (int i = 1; i <= traces; ++i)
            add(line, rec.GEOLOC(i));
        file.WriteLine(line);
    }
    for (int j = 1; j <= samples; ++j) {
        line.clear();
        if (times)
            add(line, rec.DELAY + static_cast<float>(j) * rec.SAMPINT);
        for (int i = one ? trace : 1; i <= (one ? trace : traces); ++i)
            add(line, sample(j, i));
        if (file.WriteLine(line) != 0)
            break;
    }
    if (file.Commit() != 0) {
        // Every line written and stored, only the rename refused: no write failed.
        const std::string text = file.Stored() ? "CANNOT PUT THE FILE IN PLACE: " : "Error writing to file ";
        ShowInfo(FileFailureMessage(text + path, path));
        return -1;
    }
    return 0;
}

void ASCIOUT(const TraceRecord& rec, int trace, std::string& fileName, int& status,
             AsciiTraceOutputOptions& options, const EditAsciiOptions& editOptions)
{
    if (rec.NTRACE > kMostTraces) {
        ShowInfo("ASCIII file output limited to 1000 traces.");
        return;
    }
    status = 0;
    const bool all = trace < 1 || trace > rec.NTRACE;
    bool& commas = ExchangeState().asciiTraceCommas;
    auto end = fileName.find_last_not_of(' ');
    if (end == std::string::npos) {
        std::string proposed = FixedTextTrim(rec.TRNAME);
        const auto point = proposed.find('.');
        if (point != std::string::npos && point >= 1)
            proposed.resize(point);
        int filter = 1;
        WSelectFileDialog(kFileSaveStandard, kFilter, proposed, kTitle, &filter);
        end = proposed.find_last_not_of(' ');
        if (WDialogQuery(4) != 1 || end == std::string::npos)
            return;
        fileName = proposed.substr(0, end + 1);
        commas = filter != 1;
        if (all) {
            if (editOptions)
                editOptions(options, status);
            if (status != 0) {
                status = -1;
                return;
            }
        }
    }
    end = fileName.find_last_not_of(' ');
    if (WriteAsciiTraces(fileName.substr(0, end + 1), rec, trace, options, commas) != 0)
        status = -1;
}

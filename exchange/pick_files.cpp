// WritePickBlock and WritePickFile.
#include "exchange/pick_files.h"

#include <algorithm>
#include <cmath>

#include "exchange/grm_layout.h"
#include "support/file_failure.h"
#include "support/fixed_text.h"
#include "support/fortran_format.h"
#include "support/message_boxes.h"

namespace {

// The trace count is bounded by NTRACE and by the extents of IBPICK, GEOLOC and GEOELE, and is
// never negative, so no loop here indexes past any of the three arrays.
int Traces(const TraceRecord& rec)
{
    return std::max(0, std::min({rec.NTRACE, rec.IBPICK.Extent(), rec.GEOLOC.Extent(), rec.GEOELE.Extent()}));
}

// A pick is a 1-based sample index; for example, pick 40 at interval 0.25 with delay -2 gives 40 ×
// 0.25 − 2 = 8.0.
float PickTime(const TraceRecord& rec, int i)
{
    return static_cast<float>(rec.IBPICK(i)) * rec.SAMPINT + rec.DELAY;
}

// The dead-trace text is cut or padded to exactly 8 characters, so every dead line has the same
// width.
std::string DeadText(const DeadTraceExport& dead)
{
    std::string text = dead.text.substr(0, std::min<std::size_t>(dead.text.size(), 8));
    text.resize(8, ' ');
    return text;
}

std::string Field(const char* format, FormatValue value)
{
    std::string text;
    WriteFormatted(text, format, std::span<const FormatValue>(&value, 1));
    return text;
}

} // namespace

int WritePickBlock(ReplacementTextFile& file, const TraceRecord& rec, const DeadTraceExport& dead)
{
    const int traces = Traces(rec);
    bool picked = false;
    // Any trace with a pick of 1 or more makes the block worth writing, and the search stops at
    // the first one.
    for (int i = 1; i <= traces && !picked; ++i)
        picked = rec.IBPICK(i) >= 1;
    if (!picked)
        return 0;
    // Unlike the GRM file's own shot lines, the block gives the shot's depth.
    file.WriteLine(GrmShotLine(rec.SHOTNUM, rec.SHOTX, rec.SHOTELEV) + WideRealField(rec.SHOTDEPTH, 8, 2));
    // GRM readers take the line after a shot line for the column header whatever it
    // holds: without it the shot's first pick would be lost on reading.
    file.WriteLine(kGrmColumnHeader);
    for (int i = 1; i <= traces; ++i) {
        std::string line;
        if (rec.IBPICK(i) >= 1)
            line = GrmDataLine(rec.GEOLOC(i), PickTime(rec, i), rec.GEOELE(i));
        else if (dead.mode == 2)
            line = WideRealField(rec.GEOLOC(i), 13, 4) + std::string(5, ' ') + DeadText(dead) +
                   WideRealField(rec.GEOELE(i), 13, 4);
        else
            continue;
        if (file.WriteLine(line) != 0) {
            ShowInfo("Error writing file at record " + I5(i));
            return -1;
        }
    }
    // The empty line closes the block, and a failure here reports the full trace count.
    if (file.WriteLine("") != 0) {
        ShowInfo("Error writing file at record " + I5(traces));
        return -1;
    }
    return 0;
}

int WritePickFile(const TraceRecord& rec, const std::string& fileName, const DeadTraceExport& dead,
                  const BreakPickExportFormat& format)
{
    // Trailing spaces are trimmed, and a name of only spaces becomes empty and gets the
    // open-failure message.
    const auto end = fileName.find_last_not_of(' ');
    const std::string name = end == std::string::npos ? std::string() : fileName.substr(0, end + 1);
    ReplacementTextFile file;
    if (name.empty() || file.Open(name) != 0) {
        ShowInfo(FileFailureMessage("Cannot open file:" + name, name));
        return -1;
    }
    std::string title = FixedTextTrim(rec.TRNAME);
    title.resize(32, ' ');
    // The first line is the record's name, trimmed and then padded to exactly 32 characters.
    if (file.WriteLine(Field("(A32)", title)) != 0) {
        ShowInfo("Error writing first record in pick file");
        return -1;
    }
    // Clamping makes 0 or below act as 1 (trace number and time), and 3 or above act as 3 (trace
    // number, position and time).
    const int layout = std::clamp(format.layout, 1, 3);
    const std::string comma = format.commas ? "," : "";
    const int traces = Traces(rec);
    int last = 0;
    for (int i = 1; i <= traces; ++i) {
        std::string time;
        if (rec.IBPICK(i) >= 1)
            time = Field("(F10.3)", PickTime(rec, i));
        else if (dead.mode == 2)
            time = "  " + DeadText(dead);
        else
            continue;
        // With positionKind 1 the inline position is written; otherwise the distance from the shot
        // is used, so GEOLOC 12 with SHOTX 20 gives 8.
        const float position =
            format.positionKind == 1 ? rec.GEOLOC(i) : std::fabs(rec.GEOLOC(i) - rec.SHOTX);
        std::string line;
        if (layout != 2)
            line = Field("(I5)", i) + comma;
        if (layout != 1)
            line += Field("(F10.3)", position) + comma;
        // The index of the last line attempted is kept so that the error message can name it.
        last = i;
        // A failed write ends the loop, and only a nonzero Commit is reported.
        if (file.WriteLine(line + time) != 0)
            break;
    }
    if (file.Commit() != 0) {
        ShowInfo("Error writing file at record " + I5(last));
        return -1;
    }
    return 0;
}

// Loading a shot of the survey into a trace record.
#include "shots/shot_loading.h"

#include "kit/kit_files.h"
#include "support/file_failure.h"
#include "support/message_boxes.h"
#include "survey/trace_file_path.h"
#include "tracefiles/read_trace_file.h"
#include "tracefiles/real_to_int.h"
#include "views/section_columns.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr float kBlank = 1e10f;
constexpr int kImportedAsSegy = 6;

std::string BareName(const std::string& path)
{
    const std::size_t sep = path.find_last_of("\\/");
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

bool SameLetters(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

// The bare name in folder (blank: the current folder), exactly or with another letter
// case: the name as the folder holds it; empty when there is none.
std::string InFolder(const std::string& folder, const std::string& bare)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (bare.empty())
        return {};
    const fs::path in = folder.empty() ? fs::path(".") : fs::path(folder);
    if (fs::is_regular_file(in / bare, error))
        return bare;
    for (const auto& entry : fs::directory_iterator(in, error)) {
        const std::string name = entry.path().filename().string();
        if (SameLetters(name, bare) && entry.is_regular_file(error))
            return name;
    }
    return {};
}

// Number of picks whose per-pick entries exist.
int StoredPicks(const SpreadShot& shot)
{
    return std::clamp(shot.pickCount, 0,
                      std::min({shot.OFFSETS.Extent(), shot.TRTIMES.Extent(), shot.MapLoc.Extent(),
                                shot.GEOLOC.Extent(), shot.GEOLOCY.Extent()}));
}

int RecordTraces(const TraceRecord& record)
{
    return std::clamp(record.NTRACE, 0,
                      std::min({record.IBPICK.Extent(), record.GEOLOC.Extent(), record.GEOLOCY.Extent(),
                                record.GEOELE.Extent()}));
}

} // namespace

std::int32_t PickSample(float time, float delay, float dt)
{
    if (!(std::fabs(time) <= kBlank) || !(dt > 0))
        return 0;
    const std::int32_t p = NintToInt32((static_cast<double>(time) - delay) / dt);
    return std::max(p, 0);
}

bool LocateTraceFile(SpreadShot& shot, const std::string& projectFolder, std::string& path, bool writeBack)
{
    path = TraceFileAt(shot.tracePath, projectFolder);
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error))
        return true;
    // A folder, a named pipe or a device there is no file gone missing: say what it is.
    if (!path.empty() && IFileNotRegular(path)) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
        return false;
    }
    const std::string stored = shot.tracePath.substr(0, shot.tracePath.find_last_not_of(' ') + 1);
    const std::string bare = BareName(stored);
    const std::string found = InFolder("", bare);
    // Opened through a link, the current folder is the link's: the records may lie beside
    // the file the link names (projectFolder), from where the bare name is read as any
    // relative path is.
    std::string beside;
    if (found.empty() && !projectFolder.empty())
        beside = InFolder(projectFolder, bare);
    if (found.empty() && beside.empty()) {
        // The stored text alone does not say where a relative path was looked for.
        const std::string searched = path.empty() || path == stored ? "" : " at \"" + path + "\"";
        ShowInfo("File \"" + stored + "\" not found" + searched +
                 ". It may have been deleted or moved.\r\n\r\n" +
                 "Use File/Find Shot Records to redirect input");
        return false;
    }
    path = found.empty() ? TraceFileAt(beside, projectFolder) : found;
    if (writeBack)
        shot.tracePath = found.empty() ? beside : found;
    return true;
}

void PicksIntoRecord(const SpreadShot& shot, float stationSpacing, const LayeredModel& model, PickRule rule,
                     TraceRecord& record)
{
    const int ntr = RecordTraces(record);
    const int n = StoredPicks(shot);
    const bool mapped = shot.MapLoc.Extent() >= 1 && shot.MapLoc(1) >= 1;
    const float dt = record.SAMPINT;
    const float delay = record.DELAY;
    if (rule == PickRule::kShotWindow) {
        for (int i = 1; i <= ntr; ++i)
            record.IBPICK(i) = 0;
    } else if (!mapped && rule == PickRule::kHeaders) {
        // Positions by pick index, as far as both the picks and the traces go.
        for (int i = 1; i <= std::min(ntr, n); ++i) {
            record.GEOLOC(i) = shot.GEOLOC(i);
            record.GEOLOCY(i) = shot.GEOLOCY(i);
        }
    }
    auto place = [&](int trace, int j, float position) {
        record.IBPICK(trace) = PickSample(shot.TRTIMES(j), delay, dt);
        record.GEOLOC(trace) = position;
        record.GEOLOCY(trace) = shot.GEOLOCY(j);
    };
    if (mapped) {
        for (int j = 1; j <= n; ++j) {
            const int k = shot.MapLoc(j);
            if (k >= 1 && k <= ntr)
                place(k, j, shot.OFFSETS(j));
        }
    } else {
        const float tolerance = stationSpacing / 10.0f;
        for (int j = 1; j <= n; ++j) {
            const float position = rule == PickRule::kHeaders ? shot.GEOLOC(j) : shot.OFFSETS(j);
            for (int i = 1; i <= ntr; ++i) {
                if (std::fabs(shot.OFFSETS(j) - record.GEOLOC(i)) <= tolerance) {
                    place(i, j, position);
                    break;
                }
            }
        }
    }
    for (int i = 1; i <= ntr; ++i)
        record.GEOELE(i) = TopographyAt(model, record.GEOLOC(i));
}

void ReadShotTraces(SpreadShot& shot, const std::string& path, TraceRecord& record,
                    const TraceFilePrompts& prompts, int& status)
{
    const std::int32_t flags = shot.importFormat == kImportedAsSegy ? 1 : 0;
    std::int32_t recordNumber = shot.recordNumber;
    std::int32_t read = 0;
    ReadTraceFile(record, path, recordNumber, read, false, false, flags, prompts);
    status = read == 0 ? 0 : -1;
    if (status == 0)
        shot.recordNumber = recordNumber;
}

void SetRecordUnit(TraceRecord& record, const std::string& unitCaption)
{
    std::string unit = unitCaption;
    unit.erase(
        std::remove_if(unit.begin(), unit.end(), [](char c) { return c == '(' || c == ')' || c == ' '; }),
        unit.end());
    if (!unit.empty())
        SetFixedText(record.UNITS, unit);
}

void LoadSpreadShot(Spread& spread, TraceRecord& record, const LayeredModel& model, int shotIndex,
                    const std::string& projectFolder, const TraceFilePrompts& prompts, int& status)
{
    status = -1;
    if (shotIndex < 1 || shotIndex > std::min(spread.shotCount, spread.shots.Extent()))
        return;
    SpreadShot& shot = spread.shots(shotIndex);
    // Found as the shot window finds it, also beside the file a project's link names.
    std::string path;
    if (!LocateTraceFile(shot, projectFolder, path, false))
        return;
    ReadShotTraces(shot, path, record, prompts, status);
    if (status != 0)
        return;
    if (shot.delay < kBlank)
        record.DELAY = shot.delay;
    record.SHOTX = shot.fileShotInline;
    record.SHOTY = shot.fileShotOffline;
    record.SHOTNUM = shot.shotNumber;
    SetRecordUnit(record, spread.unitCaption);
    PicksIntoRecord(shot, spread.stationSpacing, model, PickRule::kHeaders, record);
    record.LPICKS = kTrue32;
}

// ImportSpread: the wizard, the trace-file passes and the dispatch to the file imports.
#include "exchange/import_spread.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "exchange/file_preview.h"
#include "exchange/flat_times.h"
#include "exchange/grm_file_io.h"
#include "exchange/store_shot_picks.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "model/station_table.h"
#include "resources/dialog_ids.h"
#include "support/file_failure.h"
#include "support/graph_frame.h"
#include "support/interrupt_poll.h"
#include "support/message_boxes.h"
#include "support/text_file.h"
#include "survey/spread_storage.h"
#include "tracefiles/read_trace_file.h"
#include "tracefiles/trace_bin_file.h"

namespace {

constexpr char kTraceTitle[] = "Seismic Trace Data Files to be imported";
constexpr char kSegyFilter[] = "SEG-Y Trace Data Files|*SGY|All Files|*.*|";
constexpr char kSegyTitle[] = "SEG-Y Trace Data Files to be imported";
constexpr char kZtdFilter[] = "Draventhor Trace Data Files|*.ZTD|";
constexpr char kNoFiles[] = "No files available for Import. Import aborted.";
constexpr char kNewName[] = "new *";

std::string Quoted(const std::string& path)
{
    return "File not found: \"" + path + "\".\r\nImport aborted";
}

// The import's progress dialog, closed on every way out once shown.
class ImportProgress {
  public:
    void Show(int count)
    {
        WDialogLoad(kDlgFileImportProgress);
        WDialogSelect(kDlgFileImportProgress);
        WDialogPutString(ProgressField::kImportingFiles, "Counting Files...");
        WDialogRangeProgressBar(ProgressField::kImportProgress, 0, std::max(count, 1));
        WDialogPutProgressBar(ProgressField::kImportProgress, 0);
        WDialogShow(-1, -1, 0, 3);
        PollInterrupt(true);
        shown_ = true;
    }
    void Stage(const std::string& label, int count)
    {
        WDialogSelect(kDlgFileImportProgress);
        WDialogPutString(ProgressField::kImportingFiles, label);
        WDialogRangeProgressBar(ProgressField::kImportProgress, 0, std::max(count, 1));
        WDialogPutProgressBar(ProgressField::kImportProgress, 0);
    }
    // Moves the bar; true when the user asked to stop.
    bool Step(int done)
    {
        WDialogSelect(kDlgFileImportProgress);
        WDialogPutProgressBar(ProgressField::kImportProgress, done);
        return PollInterrupt(false);
    }
    ~ImportProgress()
    {
        if (!shown_)
            return;
        PollInterrupt(true);
        WDialogSelect(kDlgFileImportProgress);
        WDialogHide();
        WDialogUnload();
    }

  private:
    bool shown_ = false;
};

// Reads one file of the kind into rec; true when it was read.
bool ReadOne(TraceRecord& rec, const std::string& path, int kind, std::int32_t& recordNumber,
             const ImportSpreadServices& services)
{
    std::int32_t status = -1;
    if (kind == kImportZtdFiles) {
        GraphFrame frame;
        std::array<unsigned char, kTracePlotParamsStoredBytes> plot{};
        std::string name = path;
        ReadWriteTraceBin(rec, frame, plot, "RELOAD", name, status);
    } else {
        ReadTraceFile(rec, path, recordNumber, status, false, false, kind == kImportSegyFiles ? 1 : 0,
                      services.prompts);
    }
    return status == 0;
}

void Release(TraceRecord& rec)
{
    std::int32_t status = 0;
    FreeTraceRecord(rec, status);
}

std::int32_t TraceFileKindOf(int kind, int format)
{
    if (kind == kImportZtdFiles)
        return kTraceZtd;
    if (format == kFormatSeg2)
        return kTraceSeg2;
    if (format == kFormatSegy)
        return kTraceSegy;
    return kTraceOther;
}

// The record's own picks, or automatic ones on every trace: a record that brings picks
// keeps its unpicked traces unpicked. True when the record brought picks.
bool CompletePicks(TraceRecord& rec, const ImportSpreadServices& services)
{
    const int traces = std::min({rec.NTRACE, rec.IBPICK.Extent(), rec.TRACEMAX.Extent(), rec.TRACES.Extent(2)});
    bool own = IsTrue32(rec.LPICKS);
    for (int i = 1; i <= traces && !own; ++i)
        own = rec.IBPICK(i) >= 1;
    if (own)
        return true;
    const int samples = std::max(0, std::min(rec.NSAMP, rec.TRACES.Extent(1)));
    const int window = ImportPickWindow(rec.SAMPINT);
    for (int i = 1; i <= traces; ++i) {
        int pick = 0;
        if (services.simplePick && samples > 0)
            pick = services.simplePick(std::span<const float>(rec.TRACES.At(1, i), static_cast<std::size_t>(samples)),
                                       std::fabs(rec.TRACEMAX(i)), kImportStepFraction, kImportLevelFraction, window);
        rec.IBPICK(i) = pick >= 1 ? pick : kImportFallbackPick;
    }
    return false;
}

// A new shot from the record just read; false when its arrays could not be made.
bool MakeShot(TraceRecord& rec, const std::string& path, int kind, std::int32_t recordNumber, int capacity,
              const ImportSpreadServices& services, SpreadShot& shot)
{
    const bool own = CompletePicks(rec, services);
    int status = 0;
    AllocShotArrays(shot, std::max(capacity, rec.NTRACE), status);
    if (status != 0)
        return false;
    StoreShotPicks(rec, shot);
    // The whole path, however deep its folder: a save stores it relative to the project's
    // folder or refuses it when it is too long for the file, never cut.
    shot.tracePath = path;
    shot.recordNumber = kind == kImportZtdFiles ? 0 : recordNumber;
    shot.traceKind = TraceFileKindOf(kind, rec.IFORMAT);
    shot.importFormat = kind;
    shot.hidden = false;
    shot.picksPresent = own;
    // The file's shot offline is not taken.
    shot.shotOffline = 0.0f;
    shot.fileShotOffline = 0.0f;
    return true;
}

// Puts the new shots into the Spread; false (nothing changed) when the room could not be
// had.
bool StoreNewShots(Spread& spread, std::vector<SpreadShot>& shots, bool create, int capacity)
{
    const int n = static_cast<int>(shots.size());
    int status = 0;
    if (create) {
        Spread fresh;
        AllocSpread(fresh, n, status);
        if (status != 0)
            return false;
        FreeSpread(spread, status);
        spread.shots = std::move(fresh.shots);
        spread.CALCFLAG = std::move(fresh.CALCFLAG);
        spread.shotCount = n;
        spread.pickCapacity = capacity;
        spread.projectName = kNewName;
        for (int k = 1; k <= n; ++k)
            spread.shots(k) = std::move(shots[static_cast<std::size_t>(k) - 1]);
        return true;
    }
    // Every shot keeps room for the largest pick count.
    GrowPickCapacity(spread, capacity, status);
    if (status != 0)
        return false;
    const int old = spread.shotCount;
    GrowSpread(spread, old + n, status);
    if (status != 0)
        return false;
    for (int k = 1; k <= n; ++k)
        spread.shots(old + k) = std::move(shots[static_cast<std::size_t>(k) - 1]);
    spread.shotCount = old + n;
    return true;
}

bool AskFiles(int kind, std::vector<std::string>& files)
{
    if (kind == kImportZtdFiles)
        return AskFileNames(kZtdFilter, kTraceTitle, files);
    if (kind == kImportSegyFiles)
        return AskFileNames(kSegyFilter, kSegyTitle, files);
    return AskFileNames(kTraceFileFilter, kTraceTitle, files);
}

} // namespace

int ImportPickWindow(float dt)
{
    const float samples = kImportPulseMs / dt;
    if (!(dt > 0.0f) || !std::isfinite(samples) || samples > 1e6f)
        return 3;
    return std::max(3, static_cast<int>(std::lround(samples)));
}

int ImportTraceFiles(Spread& spread, LayeredModel& model, const std::vector<std::string>& paths, int kind,
                     bool create, const ImportSpreadServices& services)
{
    // Counting: only the files that exist go on.
    std::vector<std::string> existing;
    for (const std::string& path : paths) {
        if (InquireFile(path))
            existing.push_back(path);
        else
            ShowInfo(NotFoundMessage("File not found: " + path, path) +
                     "\r\n\r\nBe sure there are no \".\" or special characters in the folder names");
    }
    if (create && existing.size() < 2) {
        ShowInfo("At least two shot files must be imported to create spread");
        return -1;
    }
    if (existing.empty()) {
        ShowInfo(kNoFiles);
        return -1;
    }
    ImportProgress progress;
    progress.Show(static_cast<int>(existing.size()));

    // Sizing: the largest trace count, so that every shot gets room for all picks.
    TraceRecord rec;
    std::vector<std::string> readable;
    int capacity = create ? 0 : std::max(spread.pickCapacity, 0);
    for (std::size_t f = 0; f < existing.size(); ++f) {
        const std::string& path = existing[f];
        if (!InquireFile(path)) {
            ShowInfo(Quoted(path));
        } else {
            std::int32_t scratch = 0;
            if (ReadOne(rec, path, kind, scratch, services)) {
                readable.push_back(path);
                capacity = std::max(capacity, rec.NTRACE);
            }
            Release(rec);
        }
        if (progress.Step(static_cast<int>(f) + 1))
            break;
    }

    // Import: the new shots are made aside and join the Spread only at the end.
    progress.Stage("Importing Files...", static_cast<int>(readable.size()));
    std::vector<SpreadShot> shots;
    shots.reserve(readable.size());
    for (std::size_t f = 0; f < readable.size(); ++f) {
        const std::string& path = readable[f];
        if (!InquireFile(path)) {
            ShowInfo(Quoted(path));
        } else {
            std::int32_t recordNumber = 0;
            if (ReadOne(rec, path, kind, recordNumber, services)) {
                SpreadShot shot;
                if (!MakeShot(rec, path, kind, recordNumber, capacity, services, shot)) {
                    Release(rec);
                    ShowInfo("Cannot allocate arrays in ImportSpread");
                    return -1;
                }
                capacity = std::max(capacity, rec.NTRACE);
                shots.push_back(std::move(shot));
            }
            Release(rec);
        }
        if (progress.Step(static_cast<int>(f) + 1))
            break;
    }

    if (shots.empty()) {
        ShowInfo(kNoFiles);
        return -1;
    }
    // A file that grew between the passes: every new shot gets the final room.
    for (SpreadShot& shot : shots) {
        int status = 0;
        GrowShotArrays(shot, capacity, status);
        if (status != 0) {
            ShowInfo("Cannot allocate arrays in ImportSpread");
            return -1;
        }
    }
    const std::size_t imported = shots.size();
    if (!StoreNewShots(spread, shots, create, capacity)) {
        ShowInfo("Cannot allocate arrays in ImportSpread");
        return -1;
    }
    if (imported < paths.size())
        ShowInfo(std::to_string(imported) + " of " + std::to_string(paths.size()) + " files imported");
    int status = 0;
    BuildStationTable(spread, model, create, status);
    return 0;
}

namespace {

bool ImportChosenKind(Spread& spread, LayeredModel& model, bool create, int& status, ImportColumns& columns,
                      const ImportSpreadServices& services)
{
    int kind = std::clamp(columns.formatColumn, 1, 6);
    int step = 1;
    while (step == 1) {
        status = -1;
        if (services.askImportFormat)
            services.askImportFormat(kind, step, spread.unitCaption, status);
        if (status != 0)
            return false;
        spread.saved = false;
    }
    columns.formatColumn = kind;

    if (kind == kImportGrmFile || kind == kImportFlatFile) {
        // These files make a whole Spread of their own.
        if (!create) {
            bool replace = false;
            AskYesNo("This replaces the current spread. Continue?", replace);
            if (!replace) {
                status = -1;
                return false;
            }
        }
        if (kind == kImportGrmFile)
            GrmFileIO(spread, model, "Read", status, false);
        else
            ImportFlatTimes(spread, model, status, columns);
        return status == 0;
    }
    if (kind == kImportAsciiPerShot) {
        status = 0;
        return false;
    }
    std::vector<std::string> files;
    if (!AskFiles(kind, files)) {
        status = -1;
        return false;
    }
    status = ImportTraceFiles(spread, model, files, kind, create, services);
    return status == 0;
}

} // namespace

bool ImportSpread(Spread& spread, LayeredModel& model, bool create, int& status, ImportColumns& columns,
                  const ImportSpreadServices& services)
{
    // A refused or cancelled import leaves the survey as it was, its saved state and unit
    // too: a survey marked unsaved by an import that never happened would be saved over
    // its own file or another one for nothing.
    const bool saved = spread.saved;
    const std::string unitCaption = spread.unitCaption;
    const bool imported = ImportChosenKind(spread, model, create, status, columns, services);
    if (status != 0) {
        spread.saved = saved;
        spread.unitCaption = unitCaption;
    }
    return imported;
}

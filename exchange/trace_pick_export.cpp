// ExportTracePicks: the dialogs, then a shot block per trace file.
#include "exchange/trace_pick_export.h"

#include "exchange/exchange_state.h"
#include "exchange/file_preview.h"
#include "exchange/grm_layout.h"
#include "exchange/import_spread.h"
#include "exchange/pick_files.h"
#include "support/file_failure.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "tracefiles/read_trace_file.h"

namespace {

constexpr char kTraceTitle[] = "Seismic Trace Data Files to be exported";
constexpr char kGrmFilter[] = "Sorvel ASCII|*.GRM|";
constexpr char kGrmTitle[] = "Sorvel ASCII File";

void Release(TraceRecord& rec)
{
    std::int32_t status = 0;
    FreeTraceRecord(rec, status);
}

} // namespace

int WriteTracePicksGrmFile(const std::string& path, const std::vector<std::string>& traceFiles,
                           const Spread& spread, const DeadTraceExport& dead, const TraceFilePrompts& prompts)
{
    ReplacementTextFile file;
    if (file.Open(path) != 0) {
        ShowInfo(FileFailureMessage("CANNOT OPEN FILE.;" + path, path));
        return -1;
    }
    file.WriteLine(GrmHeaderLine(spread));
    for (int i = 0; i < 5; ++i)
        file.WriteLine("");
    std::vector<std::string> unread;
    TraceRecord rec;
    for (const std::string& traceFile : traceFiles) {
        std::int32_t record = 0;
        std::int32_t status = -1;
        // The reader says why a file cannot be read; the names come together at the end.
        ReadTraceFile(rec, traceFile, record, status, false, false, 0, prompts);
        const int written = status == 0 ? WritePickBlock(file, rec, dead) : 0;
        Release(rec);
        if (written != 0)
            return -1;
        if (status != 0)
            unread.push_back(traceFile);
    }
    const std::size_t read = traceFiles.size() - unread.size();
    std::string names;
    for (const std::string& name : unread)
        names += "\r\n" + name;
    if (read == 0) {
        ShowInfo("No trace file could be read. Nothing was exported." + names);
        return -1;
    }
    if (file.Commit() != 0) {
        ShowInfo(FileFailureMessage("Error writing file " + path, path));
        return -1;
    }
    if (!unread.empty())
        ShowInfo("Picks of " + std::to_string(read) + " of " + std::to_string(traceFiles.size()) +
                 " files exported. Not read:" + names);
    return 0;
}

void ExportTracePicks(const Spread& spread, int& status, const TracePickExportServices& services)
{
    status = -1;
    DeadTraceExport& dead = ExchangeState().deadTraces;
    if (services.askDeadTraceExport) {
        int answer = -1;
        services.askDeadTraceExport(dead, answer);
        if (answer != 0)
            return;
    }
    std::vector<std::string> traceFiles;
    if (!AskFileNames(kTraceFileFilter, kTraceTitle, traceFiles))
        return;
    std::string path;
    if (!AskFileName(true, kGrmFilter, kGrmTitle, path))
        return;
    // The save dialog has confirmed the replacement of an existing file.
    status = WriteTracePicksGrmFile(path, traceFiles, spread, dead, services.prompts);
}

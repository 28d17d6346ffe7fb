// ExportTracePicks: the dialogs, then a shot block per trace file.
#include "exchange/trace_pick_export.h"

#include "exchange/exchange_state.h"
#include "exchange/file_preview.h"
#include "exchange/grm_layout.h"
#include "exchange/import_spread.h"
#include "exchange/pick_files.h"
#include "kit/kit_os.h"
#include "support/file_failure.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "tracefiles/read_trace_file.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr char kTraceTitle[] = "Seismic Trace Data Files to be exported";
constexpr char kGrmFilter[] = "Sorvel ASCII|*.GRM|";
constexpr char kGrmTitle[] = "Sorvel ASCII File";

void Release(TraceRecord& rec)
{
    std::int32_t status = 0;
    FreeTraceRecord(rec, status);
}

// Whether path names one of the files, by another spelling or through a link too: the
// same file of the same device, or the same name.
bool IsOneOf(const std::string& path, const std::vector<std::string>& files)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path name = fs::absolute(path, error).lexically_normal();
    for (const std::string& file : files) {
        std::error_code e;
        if (fs::equivalent(path, file, e) || (!error && fs::absolute(file, e).lexically_normal() == name))
            return true;
    }
    return false;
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
        // Chosen by the user, a missing file is named as chosen: not looked for by its bare
        // name elsewhere as a project's shot is.
        if (!IOsPathPresent(traceFile)) {
            ShowInfo(NotFoundMessage("FILE NOT FOUND: " + traceFile, traceFile));
            unread.push_back(traceFile);
            continue;
        }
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
    // Replacing a record with its own picks would lose the record.
    if (IsOneOf(path, traceFiles)) {
        ShowInfo("The GRM file chosen is one of the trace files to be exported. Nothing was exported.\r\n" +
                 path);
        return;
    }
    if (!MayOverwrite(path, ExchangeState().tracePicksOverwrite))
        return;
    status = WriteTracePicksGrmFile(path, traceFiles, spread, dead, services.prompts);
}

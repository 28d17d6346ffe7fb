#include "survey/project_file_io.h"

#include "kit/kit_common_dialogs.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_files.h"
#include "kit/kit_os.h"
#include "support/binary_file.h"
#include "support/file_failure.h"
#include "support/file_names.h"
#include "support/fixed_text.h"
#include "support/keyword_match.h"
#include "support/message_boxes.h"
#include "support/replacement_file.h"
#include "survey/project_blocks.h"
#include "survey/stored_headers.h"
#include "survey/trace_file_path.h"

#include <utility>
#include <vector>

namespace {

enum class Mode { Reload, Load, Open, SaveAs, Save };

constexpr char kFilter[] = "Kestrails Binary File|*.KVQ|";
constexpr char kTitle[] = "Kestrails Binary File";

Mode MatchMode(const std::string& word)
{
    std::string w = word;
    w.resize(10, ' ');
    if (MatchKeyword(w, "Reload    ", 10))
        return Mode::Reload;
    if (MatchKeyword(w, "Load      ", 10))
        return Mode::Load;
    if (MatchKeyword(w, "Open      ", 10))
        return Mode::Open;
    if (MatchKeyword(w, "SaveAs    ", 10))
        return Mode::SaveAs;
    return Mode::Save;
}

// The project name a file gives: its name without folder and extension, cut to 32 bytes
// and trimmed as the name the project holds is, so that the two compare equal.
std::string ProjectTitle(const std::string& path)
{
    std::string title = path;
    FileTitle(title);
    return TrimmedRight(title.substr(0, kProjectNameBytes));
}

// The file dialog: the chosen path, or blank when the user cancelled.
std::string ChooseFile(bool save)
{
    std::string file;
    WSelectFileDialog(save ? kFileSaveStandard : kFileOpenStandard, kFilter, file, kTitle);
    if (WDialogQuery(4) != 1)
        return {};
    return TrimmedRight(file);
}

// The file named once, with the system's reason.
void ShowCannotOpen(const std::string& path)
{
    ShowInfo(FileFailureMessage("CANNOT OPEN FILE: " + path, path));
}

// A trace path the file cannot hold whole is refused rather than cut.
bool TracePathsFit(const Spread& spread)
{
    for (int i = 1; i <= spread.shotCount; ++i)
        if (spread.shots(i).tracePath.size() > kTracePathBytes) {
            ShowInfo("CANNOT SAVE PROJECT: THE TRACE FILE PATH OF SHOT " + std::to_string(i) +
                     " IS LONGER THAN 256 CHARACTERS: " + spread.shots(i).tracePath);
            return false;
        }
    return true;
}

// A copy of the project for a load to read into, without what the file's "MAINHEAD"
// frees first whenever the project has shots: the shots with their arrays and the arrays
// per shot, most of a survey's memory, which would be copied only to be thrown away.
ProjectData CopyForLoad(ProjectData& project)
{
    Spread& s = project.spread;
    if (s.shotCount <= 0)
        return project;
    // Held out of the project while it is copied; back in place however the copy ends.
    struct HeldOut {
        Spread& spread;
        FArray<SpreadShot> shots;
        FArray<std::int32_t> flags;
        FArray<float, 3> recip;
        FArray<float, 3> xy;
        FArray<std::int32_t, 3> kolor;
        void Swap()
        {
            std::swap(shots, spread.shots);
            std::swap(flags, spread.CALCFLAG);
            std::swap(recip, spread.RECIP);
            std::swap(xy, spread.XYVALUES);
            std::swap(kolor, spread.KOLOR);
        }
        explicit HeldOut(Spread& s) : spread(s) { Swap(); }
        ~HeldOut() { Swap(); }
    } held(s);
    return project;
}

ProjectFileOutcome Load(ProjectData& project, const ProjectFileServices& services, const std::string& path)
{
    if (!IOsPathPresent(path)) {
        ShowInfo(NotFoundMessage("CANNOT FIND FILE: " + path, path));
        return ProjectFileOutcome::Failed;
    }
    // Reading needs no write access: read-only projects open too. The file is read in
    // large runs through one buffer, and parsed from it.
    const int handle = BinOpenReadBuffered(path);
    if (handle < 0) {
        ShowCannotOpen(path);
        return ProjectFileOutcome::Failed;
    }
    // The load reads into a copy of the project, so that what a file does not carry (a
    // frame it lacks, the background velocity) stays as it was, and so that nothing of a
    // load that fails part-way reaches the program's own objects.
    ProjectData loading = CopyForLoad(project);
    const LoadEnd end = ReadProjectBlocks(handle, loading, services, ProjectTitle(path), path);
    BinClose(handle);
    if (end == LoadEnd::NotProject) {
        ShowInfo("File is not Soldanet Refraction file\r\n" + path);
        return ProjectFileOutcome::NotProject;
    }
    if (end != LoadEnd::Complete)
        return ProjectFileOutcome::Failed;
    project = std::move(loading);
    return ProjectFileOutcome::Ok;
}

// Writes a complete new file beside the old one and only then puts it in the old one's
// place, so a failed save never costs the previous version, and leaves no part-written
// file behind. Through a link the user may follow, the file it names is replaced and the
// link stays; a read-only project stays as it is.
ProjectFileOutcome Save(const ProjectData& project, const std::string& path)
{
    if (!TracePathsFit(project.spread))
        return ProjectFileOutcome::Failed;
    ReplacementFile file;
    const int opened = file.Open(path);
    if (opened == ReplacementFile::kReadOnly) {
        // The box's own hint, and the reason: the file is read-only.
        ShowInfo("CANNOT OPEN FILE: " + path + " Be sure existing file is not read-only\r\n" +
                 IFileLastError());
        return ProjectFileOutcome::Failed;
    }
    if (opened != 0) {
        ShowCannotOpen(path);
        return ProjectFileOutcome::Failed;
    }
    // The blocks go to the file through one buffer, a large run per write.
    const int handle = BinOpenBufferedOn(file.Handle());
    const bool written = WriteProjectBlocks(handle, project, path);
    BinClose(handle);
    if (!written)
        return ProjectFileOutcome::Failed;
    if (file.Commit() != 0) {
        ShowInfo(FileFailureMessage("CANNOT REPLACE FILE: " + path, path));
        return ProjectFileOutcome::Failed;
    }
    return ProjectFileOutcome::Ok;
}

// Saves the project with its relative trace paths rewritten from fromFolder to the saved
// file's folder. A path too long for the file is stored relative to that folder when the
// record lies in it or below it and the shorter path fits; the open project then holds the
// path as stored. A failed save puts the old paths back.
ProjectFileOutcome SaveFromFolder(ProjectData& project, const std::string& path,
                                  const std::string& fromFolder)
{
    Spread& spread = project.spread;
    std::vector<std::string> before;
    // Through a link, the folder of the file the link names, which the save writes.
    const std::string toFolder = ProjectFileFolder(path);
    for (int i = 1; i <= spread.shotCount; ++i) {
        std::string& trace = spread.shots(i).tracePath;
        before.push_back(trace);
        if (!fromFolder.empty())
            trace = TracePathFrom(trace, fromFolder, toFolder);
        if (trace.size() > kTracePathBytes) {
            std::string relative = TracePathBelow(trace, fromFolder, toFolder);
            if (!relative.empty() && relative.size() <= kTracePathBytes)
                trace = std::move(relative);
        }
    }
    const ProjectFileOutcome outcome = Save(project, path);
    if (outcome != ProjectFileOutcome::Ok)
        for (std::size_t i = 0; i < before.size(); ++i)
            spread.shots(static_cast<int>(i) + 1).tracePath = std::move(before[i]);
    return outcome;
}

} // namespace

ProjectFileOutcome ProjectFileIO(ProjectData& project, const std::string& mode, std::string& projectPath,
                                 std::string& lastFile, const ProjectFileServices& services,
                                 const std::string& traceFolder)
{
    Spread& spread = project.spread;
    const Mode m = MatchMode(mode);
    const bool save = m == Mode::Save || m == Mode::SaveAs;
    const std::string name = TrimmedRight(spread.projectName.substr(0, kProjectNameBytes));
    const bool usableName = !name.empty() && name.find('*') == std::string::npos;
    const std::string remembered = TrimmedRight(projectPath);

    std::string path;
    bool chosen = m == Mode::Open || m == Mode::SaveAs || (m == Mode::Save && !usableName);
    if (m == Mode::Load) {
        path = remembered;
    } else if (m == Mode::Reload) {
        path = name.empty() ? std::string() : name + ".KVQ";
    } else if (m == Mode::Save && usableName) {
        // The file this project came from or went to last, while it is still that
        // project; otherwise the name in the current folder.
        path = !remembered.empty() && ProjectTitle(remembered) == name ? remembered : name + ".KVQ";
        // Another project's file is never replaced unasked (a GRM import names the
        // survey after the project it came from): the file dialog asks, as Save As does.
        chosen = path != remembered && IOsPathPresent(path);
    }
    if (chosen)
        path = ChooseFile(save);
    if (path.empty())
        return ProjectFileOutcome::Cancelled;

    const ProjectFileOutcome outcome =
        save ? SaveFromFolder(project, path, traceFolder) : Load(project, services, path);
    if (outcome != ProjectFileOutcome::Ok)
        return outcome;
    if (save && chosen)
        spread.projectName = ProjectTitle(path);
    projectPath = path;
    lastFile = spread.projectName;
    return outcome;
}

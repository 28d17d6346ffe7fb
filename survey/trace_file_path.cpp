/*
 * Maps a shot's stored trace path to a file and back. A relative path is read from the project
 * file's folder. On a save to another folder it is rewritten relative to the new folder, or made
 * absolute when the file lies outside it. ResolvedPath removes "." and ".." steps on the text,
 * consulting the file system only where a ".." follows a symbolic link.
 */
#include "survey/trace_file_path.h"

#include <filesystem>
#include <system_error>

#include "kit/kit_os.h"
#include "support/fixed_text.h"

namespace {

namespace fs = std::filesystem;

// The caller must pass a non-empty path, since the first character is read unchecked; a colon in
// second place ("C:x") also counts as a root.
bool HasRoot(const std::string& path)
{
    return path[0] == '/' || path[0] == '\\' || (path.size() >= 2 && path[1] == ':');
}

// The path of file relative to folder when it lies in folder or below it; blank otherwise.
std::string Below(const fs::path& file, const fs::path& folder)
{
    const fs::path relative = file.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == ".." || relative == ".")
        return {};
    return relative.generic_string();
}

} // namespace

std::string ResolvedPath(const std::string& path)
{
    fs::path resolved;
    for (const fs::path& step : fs::path(path)) {
        if (step.empty() || step == ".")
            continue;
        // An empty step comes from a trailing separator.
        if (step != "..") {
            resolved /= step;
            continue;
        }
        std::error_code error;
        if (fs::is_symlink(resolved, error)) {
            const fs::path target = fs::canonical(resolved, error);
            if (!error) {
                resolved = target.parent_path();
                continue;
            }
        }
        // At "/" there is no filename and there is a root, so "/.." stays "/". Leading ".." steps
        // of a relative path are kept: "a/../../b" gives "../b".
        if (resolved.has_filename() && resolved.filename() != "..")
            resolved = resolved.parent_path();
        else if (!resolved.has_root_directory())
            resolved /= step; // above the start of a relative path
    }
    // "a/.." reduces to nothing and comes back as "."; an empty input stays empty.
    return resolved.empty() && !path.empty() ? "." : resolved.string();
}

std::string TraceFileAt(const std::string& tracePath, const std::string& projectFolder)
{
    const std::string path = TrimmedRight(tracePath);
    // The blank test must come before HasRoot, which reads the first character.
    if (path.empty() || HasRoot(path) || projectFolder.empty())
        return path;
    return ResolvedPath((fs::path(projectFolder) / path).string());
}

std::string TracePathFrom(const std::string& tracePath, const std::string& fromFolder,
                          const std::string& toFolder)
{
    const std::string path = TrimmedRight(tracePath);
    std::error_code error;
    // On error, equivalent gives false, for example when a folder is missing; the textual
    // comparison of both resolved folders then decides.
    if (path.empty() || HasRoot(path) || fs::equivalent(fromFolder, toFolder, error) ||
        ResolvedPath(fromFolder) == ResolvedPath(toFolder))
        return tracePath;
    const std::string relative = TracePathBelow(path, fromFolder, toFolder);
    // Outside toFolder, the file's path as seen from fromFolder is returned.
    return relative.empty() ? TraceFileAt(path, fromFolder) : relative;
}

std::string TracePathBelow(const std::string& tracePath, const std::string& fromFolder,
                           const std::string& toFolder)
{
    const std::string file = TraceFileAt(tracePath, fromFolder);
    if (file.empty())
        return {};
    const fs::path to = ResolvedPath(toFolder);
    std::string relative = Below(file, to);
    // The same place reached through links: compare where both really lie.
    if (relative.empty()) {
        std::error_code error;
        const fs::path realFile = fs::weakly_canonical(file, error);
        // A failed first call skips the second and leaves relative blank.
        const fs::path realFolder = error ? fs::path() : fs::weakly_canonical(to, error);
        if (!error)
            relative = Below(realFile, realFolder);
    }
    return relative;
}

std::string ProjectFileFolder(const std::string& projectFile)
{
    std::error_code error;
    // IOsReplacedFile gets the absolute name where one could be formed, else the name as given.
    const fs::path full = fs::absolute(projectFile, error);
    const std::string file = IOsReplacedFile(error ? projectFile : full.string());
    return fs::path(ResolvedPath(file)).parent_path().string();
}

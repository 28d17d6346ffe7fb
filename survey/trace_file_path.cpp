#include "survey/trace_file_path.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

bool HasRoot(const std::string& path)
{
    return path[0] == '/' || path[0] == '\\' || (path.size() >= 2 && path[1] == ':');
}

std::string TrimRight(const std::string& path)
{
    const std::size_t end = path.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

} // namespace

std::string ResolvedPath(const std::string& path)
{
    fs::path resolved;
    for (const fs::path& step : fs::path(path)) {
        if (step.empty() || step == ".")
            continue;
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
        if (resolved.has_filename() && resolved.filename() != "..")
            resolved = resolved.parent_path();
        else if (!resolved.has_root_directory())
            resolved /= step; // above the start of a relative path
    }
    return resolved.empty() && !path.empty() ? "." : resolved.string();
}

std::string TraceFileAt(const std::string& tracePath, const std::string& projectFolder)
{
    const std::string path = TrimRight(tracePath);
    if (path.empty() || HasRoot(path) || projectFolder.empty())
        return path;
    return ResolvedPath((fs::path(projectFolder) / path).string());
}

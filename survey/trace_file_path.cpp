#include "survey/trace_file_path.h"

#include <filesystem>

namespace {

bool HasRoot(const std::string& path)
{
    return path[0] == '/' || path[0] == '\\' || (path.size() >= 2 && path[1] == ':');
}

} // namespace

std::string TraceFileAt(const std::string& tracePath, const std::string& projectFolder)
{
    const std::size_t end = tracePath.find_last_not_of(' ');
    if (end == std::string::npos)
        return tracePath;
    const std::string path = tracePath.substr(0, end + 1);
    if (HasRoot(path) || projectFolder.empty())
        return path;
    return (std::filesystem::path(projectFolder) / path).lexically_normal().string();
}

// Reading the source tree's #include lines, for the tests that keep the folders apart.
#pragma once
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// The header an #include line names, or an empty text.
inline std::string IncludedHeader(const std::string& line)
{
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return std::string();
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0)
        return std::string();
    at = line.find_first_of("<\"", at + 7);
    if (at == std::string::npos)
        return std::string();
    std::size_t end = line.find_first_of(">\"", at + 1);
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

inline bool IsSourceFile(const std::filesystem::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".h" || ext == ".hpp";
}

// Calls visit(file, line number, header) for every #include of every source file below
// folder, in a stable order.
inline void ForEachInclude(const std::filesystem::path& folder,
                           const std::function<void(const std::filesystem::path&, int, const std::string&)>& visit)
{
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder))
        return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && IsSourceFile(entry.path()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::string header = IncludedHeader(line);
            if (!header.empty())
                visit(file, number, header);
        }
    }
}

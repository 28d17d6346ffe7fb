// Where the tests find the real-world files of tests/data and the project's own fixtures.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The path of a file under the test data folder. A missing folder fails the calling test
// with the folder's name, so that a copy of the project without its data cannot pass by
// reading nothing.
inline std::string TestDataPath(const std::string& relative)
{
    const char* over = std::getenv("KESTRAIL_TESTDATA");
    const std::filesystem::path path = std::filesystem::path(over ? over : KESTRAIL_TESTDATA) / relative;
    if (!std::filesystem::is_directory(path.parent_path()))
        ADD_FAILURE() << "test data folder " << path.parent_path().string() << " is missing";
    return path.string();
}

inline std::string SourcePath(const std::string& relative)
{
    return std::string(KESTRAIL_SOURCE_DIR) + "/" + relative;
}

// The working files a save leaves in the output's folder (none, when it cleaned up).
inline std::vector<std::string> WorkingFilesBeside(const std::string& output)
{
    std::vector<std::string> left;
    std::filesystem::path folder = std::filesystem::path(output).parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().rfind(".kestrail-", 0) == 0)
            left.push_back(entry.path().string());
    return left;
}

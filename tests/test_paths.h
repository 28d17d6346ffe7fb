// Where the tests find shared real-world files and the project's own fixtures.
#pragma once
#include <cstdlib>
#include <string>

inline std::string TestDataPath(const std::string& relative)
{
    const char* over = std::getenv("KESTRAIL_TESTDATA");
    return std::string(over ? over : KESTRAIL_TESTDATA) + "/" + relative;
}

inline std::string SourcePath(const std::string& relative)
{
    return std::string(KESTRAIL_SOURCE_DIR) + "/" + relative;
}

// A fresh folder per test holding the settings file (KESTRAIL_INI points there); the
// current folder, which the settings reader changes, is put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include "kit/kit_testing.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// Each test runs with its own folder as the current folder, and KESTRAIL_INI is set to that
// folder's Kestrail.INI.
class SettingsFileTest : public ::testing::Test {
  protected:
    std::filesystem::path dir;
    std::filesystem::path startFolder;
    std::string iniPath;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id, suite name and test name together keep parallel runs and separate tests
        // from sharing a folder.
        dir = std::filesystem::temp_directory_path() / ("kestrail_shell_" + std::to_string(::getpid()) + "_" +
                                                        info->test_suite_name() + "_" + info->name());
        // Clears anything left behind by an earlier run under the same name, so every test starts
        // from an empty folder.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Saved before the change of folder so that TearDown can restore it.
        startFolder = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        iniPath = (dir / "Kestrail.INI").string();
        ::setenv("KESTRAIL_INI", iniPath.c_str(), 1);
        // Lets transcript checks see only lines from this test.
        KitTranscriptClear();
    }

    void TearDown() override
    {
        std::filesystem::current_path(startFolder);
        ::unsetenv("KESTRAIL_INI");
        std::filesystem::remove_all(dir);
    }

    // Replaces the whole settings file, written byte for byte.
    void WriteIni(const std::string& text) const { std::ofstream(iniPath, std::ios::binary) << text; }

    // Reads a whole file byte for byte; a missing file yields an empty string.
    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

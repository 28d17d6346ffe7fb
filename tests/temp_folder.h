// A fresh folder per test, removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

// Each test gets its own folder, named by process id, suite and test, so parallel runs and tests
// do not meet.
class TempFolderTest : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() / ("kestrail_support_" + std::to_string(::getpid()) +
                                                        "_" + info->test_suite_name() + "_" + info->name());
        // Clearing first removes anything left by an earlier run with the same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
};

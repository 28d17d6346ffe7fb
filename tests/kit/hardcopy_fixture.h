// Hard-copy tests: a fresh kit, a main window, a folder for the files written, and the
// outside programs that read those files back.
#pragma once
#include "kit_test_fixture.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

class HardCopyTest : public KitTest {
  protected:
    std::filesystem::path dir;

    void SetUp() override
    {
        KitTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("kestrail_hardcopy_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        KitTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Runs a shell command; its standard output in out, its exit status returned.
    static int Run(const std::string& command, std::string& out)
    {
        out.clear();
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        if (!pipe)
            return -1;
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            out.append(buffer.data(), n);
        return ::pclose(pipe);
    }

    static bool Have(const std::string& program) { return ::access(program.c_str(), X_OK) == 0; }
};

// Skips a test whose outside reader is not installed.
#define REQUIRE_TOOL(program, package)                                                                       \
    do {                                                                                                     \
        if (!Have(program))                                                                                  \
            GTEST_SKIP() << program << " is missing (Debian package " << package << ")";                     \
    } while (0)

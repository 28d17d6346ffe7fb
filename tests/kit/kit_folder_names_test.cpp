/*
 * Checks IOsFirstPresentIn, which gives the index in names of the first name present in a folder,
 * or -1 when none is. Each test gets a fresh folder, and the main test changes it step by step,
 * asking twice after each change. It runs once as the folder was just changed and once with its
 * change time set a minute back. Names differ only in case, so "1.vs" and "1.VS" count as separate
 * entries.
 */
#include "kit/kit_folder_names.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class KitFolderNames : public ::testing::Test {
  protected:
    // The process id in the name keeps test runs in separate processes out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("kit_folder_names_" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    // The folder as if last changed a minute ago, so that its listing is kept.
    void Settle() { fs::last_write_time(dir, fs::file_time_type::clock::now() - std::chrono::minutes(1)); }
    int FirstPresent() { return IOsFirstPresentIn(dir.string(), names); }

    // Order is the answer: 0 "1.VS", 1 "1.vs", 2 "1.PIK", 3 "1.pik". With only 1.pik present the
    // answer is 3, and adding 1.vs makes it 1, since that name comes earlier.
    std::array<std::string, 4> names = {"1.VS", "1.vs", "1.PIK", "1.pik"};
};

} // namespace

// Each step changes the folder and asks again: a kept listing must never hide a change.
TEST_F(KitFolderNames, FindsTheFirstNamePresentAsTheFolderChanges)
{
    for (bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "folder settled before each question" : "folder just changed");
        // Cleared for each pass, so that both passes start from a folder holding only 1.dat, which
        // matches none of the names.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Touch("1.dat");
        auto ask = [&] {
            if (settled)
                Settle();
            const int first = FirstPresent();
            EXPECT_EQ(FirstPresent(), first) << "asked again, unchanged";
            return first;
        };
        EXPECT_EQ(ask(), -1);
        Touch("1.pik");
        EXPECT_EQ(ask(), 3);
        Touch("1.vs");
        EXPECT_EQ(ask(), 1);
        fs::remove(dir / "1.vs");
        EXPECT_EQ(ask(), 3);
        // A dangling link named 1.VS must not be counted, so the answer stays at 3.
        fs::create_symlink(dir / "nowhere", dir / "1.VS");
        EXPECT_EQ(ask(), 3) << "a link to nothing is no file";
        fs::rename(dir / "1.pik", dir / "1.PIK");
        EXPECT_EQ(ask(), 2);
        fs::remove(dir / "1.PIK");
        EXPECT_EQ(ask(), -1);
    }
}

TEST_F(KitFolderNames, AMissingFolderOrARelativeOneIsAskedNameByName)
{
    EXPECT_EQ(IOsFirstPresentIn((dir / "missing").string(), names), -1);
    Touch("1.PIK");
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    // An empty folder name asks the current folder, here dir, where 1.PIK sits at index 2.
    EXPECT_EQ(IOsFirstPresentIn("", names), 2);
    fs::current_path(before);
}

/*
 * Tests where the INI file and the user data folder are found. IniFilePathIn reads the file beside
 * the program until the user folder under the config home exists, then prefers that folder, and
 * creates it when asked for a path to write. UserDataFolderIn creates the user folder, or falls
 * back to the program's folder when it cannot. KESTRAIL_INI overrides the path that IniFilePath
 * returns. The fixture points IniLocations at a fresh temporary bin and config folder.
 */
#include "support/ini_path.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class IniPath : public TempFolderTest {
  protected:
    IniLocations where;
    fs::path makerFolder;
    void SetUp() override
    {
        TempFolderTest::SetUp();
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "config");
        where.programPath = (dir / "bin" / "kestrail").string();
        where.configHome = (dir / "config").string();
        makerFolder = dir / "config" / "Soldanet";
    }
};

TEST_F(IniPath, ReadsBesideTheProgramUntilTheUserFolderExists)
{
    const std::string beside = (dir / "bin" / "Kestrail.INI").string();
    const std::string inFolder = (makerFolder / "Kestrail.INI").string();
    std::string path;

    IniFilePathIn(where, false, path);
    EXPECT_EQ(path, inFolder) << "nothing beside the program: the not yet existing user file";
    EXPECT_FALSE(fs::exists(makerFolder));

    std::ofstream(beside) << "[Directories]\n";
    IniFilePathIn(where, false, path);
    EXPECT_EQ(path, beside);

    IniFilePathIn(where, true, path);
    EXPECT_EQ(path, inFolder);
    EXPECT_TRUE(fs::is_directory(makerFolder)) << "the writer makes the folder";

    IniFilePathIn(where, false, path);
    EXPECT_EQ(path, inFolder) << "once the folder exists it wins";

    where.configHome.clear();
    IniFilePathIn(where, true, path);
    EXPECT_EQ(path, beside) << "no user folder to be had";
}

TEST_F(IniPath, UserDataFolderAndOverride)
{
    std::string path;
    UserDataFolderIn(where, path);
    EXPECT_EQ(path, makerFolder.string());
    EXPECT_TRUE(fs::is_directory(makerFolder));
    where.configHome = (dir / "bin" / "kestrail" / "not-a-folder").string();
    std::ofstream(where.programPath) << "";
    UserDataFolderIn(where, path);
    EXPECT_EQ(path, (dir / "bin").string()) << "the folder cannot be made: the program's folder";

    const std::string file = (dir / "my.ini").string();
    ::setenv("KESTRAIL_INI", file.c_str(), 1);
    IniFilePath(path, true);
    ::unsetenv("KESTRAIL_INI");
    EXPECT_EQ(path, file);
}

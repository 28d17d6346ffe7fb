// The settings file on a home folder of a network file system, which has no unnamed files
// and gives an exclusive lock only through a descriptor open for writing.
#include "shell/settings_file.h"

#include "settings_fixture.h"

#include "kit/kit_testing.h"

#include <filesystem>
#include <fstream>
#include <string>

// A run cut off while it wrote the settings left its working file: the next run's settings
// are written all the same, the working file is gone, and the run after reads them.
TEST_F(SettingsFileTest, SettingsAreKeptOnANetworkHomeAfterARunCutOffWhileWritingThem)
{
    WriteIni("LRAYS=T\n");
    std::ofstream(dir / "Kestrail.INW") << "LRAYS=T\n";
    KitWithoutUnnamedFiles(true);
    KitFileLocks(KitLockRule::ExclusiveNeedsWriting);
    TRPARMS trparms;
    GRMParameters grm;
    ProgramSettings settings;
    settings.view.LEBars = true;
    WriteSettings(trparms, grm, settings, "/survey/line 2.kvq");
    KitWithoutUnnamedFiles(false);
    KitFileLocks(KitLockRule::System);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "Kestrail.INW")));

    std::string lastFile;
    ProgramSettings read;
    ReadSettings(lastFile, trparms, grm, read);
    EXPECT_EQ(lastFile, "/survey/line 2.kvq");
    EXPECT_TRUE(read.view.LEBars);
    EXPECT_FALSE(read.view.LRAYS) << "the old settings file is still in place";
}

// Whose settings file the program starts from: only the file the writer would replace
// (links judged as the writer judges them), and only one of the user's own or root's.
#include "shell/settings_file.h"

#include "settings_fixture.h"

#include "ordinary_user.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t kOtherUser = 61002;

} // namespace

// A settings file in a shared folder, or a link at the settings path, that another user
// put there would hand the user their last project and send the user into their folder:
// it is read as no file at all. The user's own file, root's, and a link the writer
// follows are read.
TEST_F(SettingsFileTest, OnlyTheUsersOwnOrRootsSettingsFileIsRead)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "settings files of root and of another user (uid 61002) need root to make";
    const fs::path home = dir / "home"; // the user's own folder
    const fs::path theirs = dir / "theirs";
    fs::create_directories(home);
    fs::create_directories(theirs);
    const std::string values = "[Directories]\nLastDir=" + theirs.string() +
                               "\n \n[Files]\nLast File=" + (theirs / "theirs.kvq").string() + "\nLEBars=T\n";
    const fs::perms sticky = fs::perms::all | fs::perms::sticky_bit;
    const fs::perms team = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                           fs::perms::others_exec | fs::perms::set_gid;
    const fs::perms rootsOnly = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec;
    struct Case {
        const char* what;
        fs::perms folderMode;
        uid_t owner; // of the file, or of the link to a file of the user's own
        bool link;
        bool read;
    };
    const Case cases[] = {
        {"the user's own file, sticky folder", sticky, kOrdinaryUser, false, true},
        {"root's file, sticky folder", sticky, 0, false, true},
        {"another user's file, sticky folder", sticky, kOtherUser, false, false},
        {"another user's file, team folder", team, kOtherUser, false, false},
        {"another user's link, sticky folder", sticky, kOtherUser, true, false},
        {"another user's link, team folder", team, kOtherUser, true, false},
        {"another user's link, folder only root writes", rootsOnly, kOtherUser, true, true},
    };
    for (const Case& c : cases) {
        const fs::path folder = dir / c.what;
        fs::create_directory(folder);
        fs::permissions(folder, c.folderMode);
        const fs::path settings = folder / "Kestrail.INI";
        if (c.link) {
            std::ofstream(home / (std::string(c.what) + ".INI")) << values;
            fs::create_symlink(home / (std::string(c.what) + ".INI"), settings);
        } else {
            std::ofstream(settings) << values;
        }
        ASSERT_EQ(::lchown(settings.c_str(), c.owner, c.owner), 0);
    }

    const OrdinaryUser user(home); // the user's own folder and files become the user's
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("KESTRAIL_INI", (dir / c.what / "Kestrail.INI").c_str(), 1);
        fs::current_path(dir);
        std::string lastFile = "untouched";
        TRPARMS trparms;
        GRMParameters grm;
        ProgramSettings settings;
        ReadSettings(lastFile, trparms, grm, settings);
        EXPECT_EQ(lastFile, c.read ? (theirs / "theirs.kvq").string() : "untouched");
        EXPECT_EQ(settings.view.LEBars, c.read);
        EXPECT_EQ(fs::current_path(), c.read ? theirs : dir) << "the folder the file remembers";
    }
}

// Settings go only where the reader reads them back: over another user's settings file
// nothing is written, root's run too (root could write it, keeping that user as its
// owner), and the file stays theirs as it was; over the user's own file or root's they
// are written.
TEST_F(SettingsFileTest, SettingsAreWrittenOnlyWhereTheyAreRead)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "settings files of root and of another user (uid 61002) need root to make";
    const fs::path home = dir / "home"; // the ordinary user's own folder
    fs::create_directories(home);
    const std::string values = "[Files]\nLast File=/shared/theirs.kvq\nLEBars=T\n";
    const std::string mine = "/survey/mine.kvq";
    struct Case {
        const char* what;
        bool root; // root writes, else the ordinary user
        uid_t owner;
        bool read;
    };
    const Case cases[] = {
        {"root over root's file", true, 0, true},
        {"root over another user's file", true, kOtherUser, false},
        {"a user over their own file", false, kOrdinaryUser, true},
        {"a user over root's file", false, 0, true},
        {"a user over another user's file", false, kOtherUser, false},
    };
    // Folders anyone may write into without a sticky bit: any file in them may be replaced.
    for (const Case& c : cases) {
        const fs::path folder = dir / c.what;
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::all);
        std::ofstream(folder / "Kestrail.INI") << values;
        fs::permissions(folder / "Kestrail.INI", static_cast<fs::perms>(0666));
        ASSERT_EQ(::lchown((folder / "Kestrail.INI").c_str(), c.owner, c.owner), 0);
    }
    const auto run = [&](const Case& c) {
        SCOPED_TRACE(c.what);
        const fs::path settings = dir / c.what / "Kestrail.INI";
        ::setenv("KESTRAIL_INI", settings.c_str(), 1);
        fs::current_path(home);
        TRPARMS trparms;
        GRMParameters grm;
        ProgramSettings before;
        std::string lastFile;
        ReadSettings(lastFile, trparms, grm, before);
        EXPECT_EQ(before.view.LEBars, c.read);
        WriteSettings(trparms, grm, ProgramSettings{}, mine);
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / c.what / "Kestrail.INW")));
        ProgramSettings after;
        lastFile.clear();
        ReadSettings(lastFile, trparms, grm, after);
        EXPECT_EQ(lastFile, c.read ? mine : "") << "the settings written come back";
        if (!c.read) {
            EXPECT_EQ(Contents(settings.string()), values) << "another user's file is written over";
            EXPECT_EQ(fs::status(settings).permissions(), static_cast<fs::perms>(0666));
            struct stat st {};
            ASSERT_EQ(::lstat(settings.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, kOtherUser);
        }
    };
    for (const Case& c : cases)
        if (c.root)
            run(c);
    const OrdinaryUser user(home);
    if (!user.Ready())
        GTEST_SKIP() << user.Why();
    for (const Case& c : cases)
        if (!c.root)
            run(c);
}

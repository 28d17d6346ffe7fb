// The settings a session starts from, in runs of the real program as two users: a
// settings file or link another user put at the settings path in a shared folder is not
// read, while the user's own file and root's still are.
#include <gtest/gtest.h>

#include "resources/command_ids.h"

#include "shared_folder_run.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

// The settings path (KESTRAIL_INI) lies in a team and in a sticky folder. A file there
// that remembers another user's folder and their project, by its bare name as older
// files do, opens that project only when the file is the saver's own or root's. Another
// user's file the saver may write is replaced at Exit by the saver's own settings where
// the folder lets the saver replace it (the team folder), and stays theirs where it does
// not (the sticky folder); another user's link is not followed by the writer either.
TEST_F(SharedFolderRun, AnotherUsersSettingsAreNotRead)
{
    const fs::path theirs = dir / "theirs";
    fs::create_directory(theirs);
    fs::copy_file(kExample / kProject, theirs / "THEIRS.KVQ");
    for (const auto& entry : fs::directory_iterator(kExample))
        if (entry.path().extension() == ".dat")
            fs::copy_file(entry.path(), theirs / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(theirs))
        Own(entry.path(), kOtherUser, kOtherUser);
    Own(theirs, kOtherUser, kOtherUser);
    const std::string values =
        "[Directories]\nLastDir=" + theirs.string() + "\n \n[Files]\nLast File=THEIRS\n";
    const std::string opened = "title 0 Soldanet Seismic Refraction Interpretation [THEIRS]";

    struct Case {
        const char* what;
        uid_t owner;
        bool link; // to a file of the saver's own with the same values
        bool read;
    };
    const Case cases[] = {
        {"the saver's own file", kUser, false, true},
        {"root's file", 0, false, true},
        {"another user's file", kOtherUser, false, false},
        {"another user's link", kOtherUser, true, false},
    };
    for (const SharedFolder& kind : kSharedFolders) {
        for (const Case& c : cases) {
            const std::string what = std::string(kind.what) + ", " + c.what;
            SCOPED_TRACE(what);
            const fs::path folder = dir / what;
            fs::create_directory(folder);
            Own(folder, 0, kind.group);
            fs::permissions(folder, kind.mode);
            const fs::path settings = folder / "Kestrail.INI";
            if (c.link) {
                const fs::path mine = private_ / (what + ".INI");
                std::ofstream(mine) << values;
                Own(mine, kUser, kUser);
                fs::create_symlink(mine, settings);
            } else {
                std::ofstream(settings) << values;
                fs::permissions(settings, static_cast<fs::perms>(0666));
            }
            Own(settings, c.owner, c.owner);

            const ProgramOutcome run = RunProgramAs(kSaver, folder.string(), {Command(kCmdExit)});
            ASSERT_EQ(run.code, 0) << run.raw;
            EXPECT_EQ(HasLine(run.transcript, opened), c.read) << run.raw;
            if (c.read || c.link)
                continue;
            const bool replaced = kind.group != 0; // a team folder: no sticky bit
            const struct stat st = Lstat(settings);
            EXPECT_EQ(st.st_uid, replaced ? kUser : kOtherUser);
            EXPECT_EQ(Text(settings).find(theirs.string()) == std::string::npos, replaced) << Text(settings);
        }
    }
}

// The settings a session starts from and leaves, in runs of the real program as two users
// and as root: a settings file or link another user put at the settings path in a shared
// folder is neither read nor written over, while the user's own file and root's still
// are.
#include <gtest/gtest.h>

#include "resources/command_ids.h"

#include "shared_folder_run.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// The settings path (KESTRAIL_INI) lies in a team and in a sticky folder. A file there
// that remembers another user's folder and their project, by its bare name as older
// files do, opens that project only when the file is the saver's own or root's. Another
// user's file, which the saver may write, stays theirs and as it was at Exit, also where
// the folder would let the saver replace it (the team folder): settings are written only
// where they are read back. Another user's link is not followed by the writer either.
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
            EXPECT_EQ(Lstat(settings).st_uid, kOtherUser);
            EXPECT_EQ(Text(settings), values);
            EXPECT_EQ(Complaints(run), std::vector<std::string>{});
        }
    }
}

// Root's run over another user's settings file neither reads it nor writes root's folder
// and last project into it: they would land in a file that user owns and never be read
// back. Nothing is said. Over a file of root's own there, both are done.
TEST_F(SharedFolderRun, RootWritesItsSettingsOnlyIntoAFileItReads)
{
    CopyExample(dir / "survey");
    const std::string project = (dir / "survey" / kProject).string();
    const std::string values = "[Files]\nLast File=THEIRS\n";
    for (const uid_t owner : {kOtherUser, uid_t{0}}) {
        const bool roots = owner == 0;
        SCOPED_TRACE(roots ? "root's file" : "another user's file");
        const fs::path folder = dir / (roots ? "root's" : "theirs");
        fs::create_directory(folder);
        const fs::path settings = folder / "Kestrail.INI";
        std::ofstream(settings) << values;
        fs::permissions(settings, static_cast<fs::perms>(0644));
        Own(settings, owner, owner);

        const ProgramOutcome run = RunProgram(folder.string(), {Command(kCmdExit)}, {project});
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_TRUE(
            HasLine(run.transcript, "title 0 Soldanet Seismic Refraction Interpretation [field-example-02]"))
            << run.raw;
        EXPECT_EQ(Complaints(run), std::vector<std::string>{});
        EXPECT_EQ(Lstat(settings).st_uid, owner);
        EXPECT_EQ(Text(settings).find("Last File=" + project) != std::string::npos, roots) << Text(settings);
        if (!roots) {
            EXPECT_EQ(Text(settings), values);
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Kestrail.INW")));
    }
}

// Runs of the real program as another user that see a user database of the test's
// making in the machine's stead: the program names users as that database does.
#include <gtest/gtest.h>

#include "resources/command_ids.h"

#include "shared_folder_run.h"
#include "user_database.h"

#include <filesystem>
#include <string>
#include <vector>

// The other user's link at the name chosen for Save As in a sticky folder is refused,
// naming its owner: by the name the rows' database gives it, which the machine does not
// know, in a run as in one whose open-file links are hidden (the two in one namespace).
TEST_F(SharedFolderRun, ARunNamesUsersAsItsUserDatabaseDoes)
{
    const fs::path database = dir / "users";
    ASSERT_TRUE(WriteUserDatabase(database));
    ProgramUser saver = kSaver;
    saver.userDatabase = database.string();
    const fs::path folder = Shared(kStickyFolder);
    const fs::path link = folder / "new.kvq";
    fs::create_symlink(Victim(private_, "planted"), link);
    Own(link, kOtherUser, kOtherUser);
    const std::vector<std::string> script = {Command(kCmdSaveAs), "file " + link.string(), Command(kCmdExit)};
    const std::vector<std::string> args = {(folder / kProject).string()};
    const std::string refusal =
        link.string() + " is a symbolic link of user " + DatabaseName(kOtherUser) + " in a folder";
    for (const bool withoutProc : {false, true}) {
        SCOPED_TRACE(withoutProc ? "open-file links hidden" : "open-file links seen");
        const ProgramOutcome run = withoutProc ? RunProgramAsWithoutProc(saver, folder.string(), script, args)
                                               : RunProgramAs(saver, folder.string(), script, args);
        if (run.code == 124)
            GTEST_SKIP() << "no mount namespace with the user database bound in it can be made here (or a "
                            "name service cache runs)";
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_TRUE(HasLineContaining(run.transcript, refusal)) << run.raw;
        EXPECT_EQ(Text(private_ / "planted"), "the user's own file");
    }
}

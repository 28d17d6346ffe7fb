// Saves where /proc is not mounted (a chroot, a container, a build sandbox), in runs of
// the real program as an ordinary user: the replaced files keep their modes, access
// lists and notes, save after save.
#include <gtest/gtest.h>

#include "resources/command_ids.h"

#include "access_lists.h"
#include "shared_folder_run.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>

// The saver's own project (mode 640), SEG-2 export (644), DXF drawing shared with the
// other user through its list and noted (660) and settings file, saved and exported over
// twice without /proc: each keeps its mode, the drawing its list and note, and nothing
// is said but what every session says.
TEST_F(SharedFolderRun, WithoutProcAReplacedFileKeepsItsModeListAndNotes)
{
    const fs::path home = private_;
    CopyExample(home);
    std::ofstream(home / "shot.sg2") << "an earlier recording";
    std::ofstream(home / "view.DXF") << "an earlier drawing";
    for (const auto& entry : fs::directory_iterator(home))
        Own(entry.path(), kUser, kUser);
    const fs::path drawing = home / "view.DXF";
    fs::permissions(home / kProject, static_cast<fs::perms>(0640));
    fs::permissions(home / "shot.sg2", static_cast<fs::perms>(0644));
    fs::permissions(drawing, static_cast<fs::perms>(0600));
    const std::string acl = SharedWithUser(kOtherUser);
    if (!SetAccessList(drawing, acl) || ::setxattr(drawing.c_str(), "user.note", "line 7", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no access lists or user attributes";

    const std::pair<const char*, mode_t> kept[] = {
        {kProject, 0640}, {"shot.sg2", 0644}, {"view.DXF", 0660}, {"Kestrail.INI", 0644}};
    for (const int save : {1, 2}) {
        SCOPED_TRACE("save " + std::to_string(save));
        const ProgramOutcome run =
            RunProgramAsWithoutProc(kSaver, home.string(), SaveAndExportScript(home, {Command(kCmdSave)}),
                                    {(home / kProject).string()});
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_TRUE(Complaints(run).empty()) << run.raw;
        for (const auto& [name, mode] : kept) {
            SCOPED_TRACE(name);
            const struct stat st = Lstat(home / name);
            EXPECT_EQ(st.st_uid, kUser);
            EXPECT_EQ(st.st_mode & 0777, mode) << std::oct << (st.st_mode & 0777);
        }
        EXPECT_EQ(AccessListAt(drawing), acl);
        char note[16] = {};
        EXPECT_EQ(::getxattr(drawing.c_str(), "user.note", note, sizeof note), 6);
        EXPECT_EQ(std::string(note), "line 7");
    }
}

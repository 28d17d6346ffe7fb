// Saves over files a team shares, in runs of the real program as the team's members: a
// member's save keeps the team's group and rights, so that the next member's save lands
// too; a group the saver may not keep, or another user's file at the name, gives nobody
// more than before; the saver's own file of a group the saver is not in keeps its named
// entries.
#include <gtest/gtest.h>

#include "resources/command_ids.h"

#include "access_lists.h"
#include "shared_folder_run.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The member who made the team's files; the saver's own group, which many users share
// (as "users"); a group the saver is not in, and one an access list names.
constexpr uid_t kFileOwner = 61004;
constexpr gid_t kUsers = 61100;
constexpr gid_t kForeign = 61006;
constexpr gid_t kNamed = 61007;
// The saver and the next member of the team.
const ProgramUser kMember{kUser, kUsers, {kTeam}};
const ProgramUser kNextMember{kOtherUser, kOtherUser, {kTeam}};

// A folder anyone may write into, without the sticky bit.
const SharedFolder kOpenFolder = {"open folder", fs::perms::all, 0};

// The files a session replaces: the project saved over team.kvq, a SEG-2 export and a
// DXF drawing.
const char* const kReplaced[] = {"team.kvq", "shot.sg2", "view.DXF"};

// u::rw-, g::r--, g:<named>:rw-, m::rw-, o::--- (mode 660), and the same once the group
// entry and everyone's are narrowed to each other.
const std::string kNamedGroupList = AccessListOf({{kAclUserObj, 6, kAclNoId},
                                                  {kAclGroupObj, 4, kAclNoId},
                                                  {kAclGroup, 6, kNamed},
                                                  {kAclMask, 6, kAclNoId},
                                                  {kAclOther, 0, kAclNoId}});
const std::string kNamedGroupListNarrowed = AccessListOf({{kAclUserObj, 6, kAclNoId},
                                                          {kAclGroupObj, 0, kAclNoId},
                                                          {kAclGroup, 6, kNamed},
                                                          {kAclMask, 6, kAclNoId},
                                                          {kAclOther, 0, kAclNoId}});

// The session's outputs: the changed project saved as team.kvq over the earlier one, and
// the exports over theirs.
std::vector<std::string> SaveOverScript(const fs::path& folder)
{
    return SaveAndExportScript(folder, {Command(kCmdSaveAs), "file " + (folder / "team.kvq").string()});
}

} // namespace

// Files of the team's, another user's file at the name, and the saver's own file of a
// group the saver is not in, each saved over by the saver, a member of the team whose own
// group many users share, under mask 022.
TEST_F(SharedFolderRun, ATeamMatesSaveKeepsTheTeamsGroupAndRights)
{
    struct Case {
        const char* what;
        const SharedFolder* folder;
        uid_t owner;
        gid_t group;
        mode_t mode;
        std::string acl;
        mode_t modeAfter;
        gid_t groupAfter;
        std::string aclAfter;
    };
    const Case cases[] = {
        // The team keeps its file in its folder, and its members may go on writing it.
        {"team file in a team folder", &kTeamFolder, kFileOwner, kTeam, 0664, "", 0664, kTeam, ""},
        // A file of a group the folder does not share is as one planted there: nobody but
        // the saver gets more than a new file gives (mask 022, a group the saver shares
        // with many).
        {"team file in an open folder", &kOpenFolder, kFileOwner, kTeam, 0660, "", 0600, kUsers, ""},
        // Write access for everyone, whose members the saver's group was: no read for it.
        {"another user's file others may write", &kOpenFolder, kFileOwner, kFileOwner, 0662, "", 0600, kUsers,
         ""},
        // Planted at the saver's name: no write for the team nor anyone.
        {"another user's file in a team folder", &kTeamFolder, kOtherUser, kOtherUser, 0666, "", 0644, kTeam,
         ""},
        // The owning group's entry and everyone's narrowed to each other; the named group
        // keeps its access.
        {"own file of a group the saver is not in", &kOpenFolder, kUser, kForeign, 0660, kNamedGroupList,
         0660, kUsers, kNamedGroupListNarrowed},
    };
    const fs::path home = HomeOf(dir, kMember);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = Shared(*c.folder);
        for (const char* name : kReplaced) {
            std::ofstream(folder / name) << "an earlier file";
            Own(folder / name, c.owner, c.group);
            fs::permissions(folder / name, static_cast<fs::perms>(c.mode));
            if (!c.acl.empty()) {
                ASSERT_TRUE(SetAccessList(folder / name, c.acl)) << "this file system keeps no access lists";
            }
        }

        const ProgramOutcome run =
            RunProgramAs(kMember, home.string(), SaveOverScript(folder), {(folder / kProject).string()});
        ASSERT_EQ(run.code, 0) << run.raw;
        EXPECT_TRUE(Complaints(run).empty()) << run.raw;
        for (const char* name : kReplaced) {
            SCOPED_TRACE(name);
            const struct stat st = Lstat(folder / name);
            EXPECT_EQ(st.st_uid, kUser) << "not replaced";
            EXPECT_EQ(st.st_gid, c.groupAfter);
            EXPECT_EQ(st.st_mode & 0777, c.modeAfter) << std::oct << (st.st_mode & 0777);
            EXPECT_EQ(AccessListAt(folder / name), c.aclAfter);
        }
        if (c.folder != &kTeamFolder || c.owner != kFileOwner) {
            fs::remove_all(folder);
            continue;
        }

        // The next member of the team saves the files the saver saved.
        const ProgramOutcome next =
            RunProgramAs(kNextMember, HomeOf(dir, kNextMember).string(),
                         SaveAndExportScript(folder, {Command(kCmdSave)}), {(folder / "team.kvq").string()});
        ASSERT_EQ(next.code, 0) << next.raw;
        EXPECT_TRUE(Complaints(next).empty()) << next.raw;
        for (const char* name : kReplaced) {
            SCOPED_TRACE(std::string("the next member's ") + name);
            const struct stat st = Lstat(folder / name);
            EXPECT_EQ(st.st_uid, kOtherUser) << "not replaced";
            EXPECT_EQ(st.st_gid, kTeam);
            EXPECT_EQ(st.st_mode & 0777, 0664u) << std::oct << (st.st_mode & 0777);
        }
        fs::remove_all(folder);
    }
}

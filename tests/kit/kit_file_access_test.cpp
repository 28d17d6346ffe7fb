// The access a replaced file passes on: a team-mate's save keeps the team's group and
// rights, a file of a group the user cannot keep keeps its named entries, the old file's
// access list and notes are read from the file itself where /proc is missing, a list that
// cannot be read leaves the group nothing and is told, and saves land where the system
// will not name an unnamed file.
#include "kit/kit_file_replacement.h"

#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include "access_lists.h"
#include "mount_namespace.h"
#include "real_access.h"
#include "replaced_files.h"
#include "temp_folder.h"
#include "user_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The users of one machine, ids nobody on it has: the saver, whose own group many users
// share (as "users"), a member of the team and of a group an access list names; the next
// member of the team; the owner of the team's files.
constexpr uid_t kSaver = 61001;
constexpr uid_t kNextMember = 61002;
constexpr uid_t kFileOwner = 61003;
constexpr gid_t kUsers = 61100;
constexpr gid_t kTeam = 61005;
constexpr gid_t kForeign = 61006; // a group the saver is not in
constexpr gid_t kNamed = 61007;   // a group an access list names
const ChildUser kSaverUser{kSaver, kUsers, {kTeam, kNamed}};

constexpr mode_t kOpenFolder = 0777;
constexpr mode_t kTeamFolder = 02775; // new files take the folder's group

std::string Octal(mode_t mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// The boxes a save shows when it landed without some of the old file's access: its
// access list, the folder's lists, its notes.
std::string AccessMessage(const std::string& what, const fs::path& file, const std::string& why)
{
    return "message File access | " + what + "\\n" + file.string() + "\\n" + why;
}
std::string AccessListLostMessage(const fs::path& file)
{
    return AccessMessage("Saved without the access list of the file it replaced", file,
                         "The saved file may be open to fewer users than before.");
}
std::string FolderListsUnreadMessage(const fs::path& file)
{
    return AccessMessage(
        "Saved without reading the access lists of its folder", file,
        "Users and groups the folder's lists let save there may have lost their rights to the saved file.");
}
std::string NotesLostMessage(const fs::path& file)
{
    return AccessMessage("Saved without the notes of the file it replaced", file,
                         "Its user.* extended attributes could not be carried over.");
}

// Whether the file system of folder keeps access lists and user attributes.
bool ListsAndNotesKept(const fs::path& folder)
{
    const fs::path probe = folder / "probe";
    Write(probe, "");
    const bool kept = SetAccessList(probe, SharedWithUser(kFileOwner, 6)) &&
                      ::setxattr(probe.c_str(), "user.note", "x", 1, 0) == 0;
    fs::remove(probe);
    return kept;
}

// Hides /proc from the child: a mount namespace of its own with an empty folder there.
bool WithoutProcMounted()
{
    return OwnMountNamespace() && ::mount("none", "/proc", "tmpfs", 0, nullptr) == 0 &&
           ::access("/proc/self/fd", F_OK) != 0;
}

// As a system without /proc whose kernel names an open file only for a privileged user:
// a filter refuses every way of giving an unnamed file a name (a link through /proc or
// from the descriptor itself) as such a system does, and lets every other call through.
bool WithoutNamingUnnamedFiles()
{
    return RefuseLinks(ENOENT, AT_EMPTY_PATH | AT_SYMLINK_FOLLOW);
}

class FileAccess : public TempFolderTest {
  protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        ::chmod(dir.c_str(), 0755);
        KitTranscriptClear();
    }
    void TearDown() override
    {
        KitAccessListsUnreadable(false);
        KitWithoutProc(false);
        TempFolderTest::TearDown();
    }

    // A folder of mode and group (root's) for one case.
    fs::path Folder(const std::string& name, mode_t mode, gid_t group)
    {
        const fs::path folder = dir / name;
        fs::create_directories(folder);
        EXPECT_EQ(::chown(folder.c_str(), 0, group), 0);
        ::chmod(folder.c_str(), mode);
        return folder;
    }

    // A file of text with owner, group and mode.
    static void Make(const fs::path& file, uid_t owner, gid_t group, mode_t mode)
    {
        Write(file, "old");
        ASSERT_EQ(::chown(file.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    }

    static void ExpectStatus(const fs::path& file, mode_t mode, uid_t owner, gid_t group)
    {
        const struct stat st = Lstat(file);
        EXPECT_EQ(Octal(st.st_mode), Octal(mode));
        EXPECT_EQ(st.st_uid, owner);
        EXPECT_EQ(st.st_gid, group);
    }
};

} // namespace

// A team member saves over a file another member made: the group stays the team's
// wherever the saver may set it, with the rights the team had (the saver's mask does not
// narrow them), so that the next member's save lands too. A file of a group the folder
// does not share is as one planted there: its group and owner get no more than a new
// file gives them. Names a list gives rights stay, with no more than a new file gives
// them; and nobody gets more than the old owner had. A team's file keeps the user's own
// notes (user.* attributes), as the saver's own does; a planted one passes on none.
TEST_F(FileAccess, ATeamMatesSaveKeepsTheTeamsGroupAndRights)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as several users of one machine needs root";
    struct Case {
        const char* what;
        mode_t folderMode;
        gid_t folderGroup;
        uid_t owner;
        gid_t group;
        mode_t mode;
        std::string acl;
        mode_t modeAfter;
        gid_t groupAfter;
        std::string aclAfter;
        bool notesKept; // the user.* attributes, a team's file's as the saver's own
    };
    const Case cases[] = {
        {"team file in an open folder", kOpenFolder, 0, kFileOwner, kTeam, 0660, "", 0600, kUsers, "", false},
        {"team file in a team folder", kTeamFolder, kTeam, kFileOwner, kTeam, 0664, "", 0664, kTeam, "",
         true},
        {"team file the owner may only read", kTeamFolder, kTeam, kFileOwner, kTeam, 0466, "", 0644, kTeam,
         "", true},
        {"team file whose list gives the group less than its mask", kTeamFolder, kTeam, kFileOwner, kTeam,
         0660,
         AccessListOf({{kAclUserObj, 6, kAclNoId},
                       {kAclGroupObj, 4, kAclNoId},
                       {kAclGroup, 6, kNamed},
                       {kAclMask, 6, kAclNoId},
                       {kAclOther, 0, kAclNoId}}),
         0640, kTeam,
         AccessListOf({{kAclUserObj, 6, kAclNoId},
                       {kAclGroupObj, 4, kAclNoId},
                       {kAclGroup, 4, kNamed},
                       {kAclMask, 4, kAclNoId},
                       {kAclOther, 0, kAclNoId}}),
         true},
        {"file of a group the saver is not in, open to write", kOpenFolder, 0, kFileOwner, kFileOwner, 0662,
         "", 0600, kUsers, "", false},
        {"another user's file planted in a team folder", kTeamFolder, kTeam, kNextMember, kNextMember, 0666,
         "", 0644, kTeam, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = Folder(c.what, c.folderMode, c.folderGroup) / "survey.kvq";
        Make(file, c.owner, c.group, c.mode);
        if (!c.acl.empty() && !SetAccessList(file, c.acl))
            continue; // a file system without lists: the case shows nothing, the others run
        const bool noted = ::setxattr(file.c_str(), "user.note", "line 7", 6, 0) == 0;
        const Outcome outcome = ReplaceAs(kSaver, kUsers, {kTeam, kNamed}, file, "new");
        ASSERT_EQ(outcome.answer, 0) << outcome.reason;
        EXPECT_EQ(Text(file), "new");
        ExpectStatus(file, c.modeAfter, kSaver, c.groupAfter);
        EXPECT_EQ(AccessListAt(file), c.aclAfter);
        EXPECT_EQ(outcome.messages, std::vector<std::string>{});
        if (noted) {
            char note[16] = {};
            EXPECT_EQ(::getxattr(file.c_str(), "user.note", note, sizeof note) >= 0, c.notesKept) << note;
        }
    }

    // The next member saves the file the first member saved in the team folder.
    const fs::path teams = dir / "team file in a team folder" / "survey.kvq";
    const Outcome next = ReplaceAs(kNextMember, kNextMember, {kTeam}, teams, "next");
    ASSERT_EQ(next.answer, 0) << next.reason;
    EXPECT_EQ(Text(teams), "next");
    ExpectStatus(teams, 0664, kNextMember, kTeam);
}

// The rows of saves in shared folders, each saved in turn by real users through the file
// routine, the users of the rows in the user database the savers see: the saved file is
// what the rule gives, every user of the rows may do with it no more than with the file
// before (but the saver), and the readers and writers each row names may read and write
// it. The rows whose folder has access lists are saved again where /proc is not mounted,
// the folder's lists read from the folder itself; a row that asks for it only so.
TEST_F(FileAccess, SharedFolderRowsAsRealUsers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as several users of one machine needs root";
    if (!ListsAndNotesKept(dir))
        GTEST_SKIP() << "this file system keeps no access lists";
    const fs::path database = dir / "users";
    if (!WriteUserDatabase(database) ||
        InChild([&] { return UseUserDatabase(database); }, nullptr, [] { return 0; }).answer != 0)
        GTEST_SKIP() << "the rows' users cannot be put in a user database of the savers' own";
    // A row that fails stops there; the next rows still run.
    const auto saveInTurn = [&](const SharedFolderRow& row, bool withoutProc) {
        const fs::path folder = dir / (std::string(row.what, 1) + (withoutProc ? " without /proc" : ""));
        const fs::path file = folder / "team.kvq";
        ASSERT_TRUE(MakeRow(row, folder, file));
        std::vector<RealRights> before = RowUsersRights(file);
        for (std::size_t turn = 0; turn < row.savers.size(); ++turn) {
            const RowSaver& s = row.savers[turn];
            SCOPED_TRACE("saved by " + std::to_string(s.user));
            const ChildUser who{RealId(s.user), RealId(s.group), RealGroups(s.groups), s.mask};
            const std::string text = "saved by " + std::to_string(s.user);
            const auto prepare = [&] {
                return UseUserDatabase(database) && (!withoutProc || WithoutProcMounted());
            };
            const Outcome outcome =
                InChild(prepare, &who, [&] { return IFileReplaceWith(file.string(), text); });
            ASSERT_EQ(outcome.answer, 0) << outcome.reason;
            ASSERT_EQ(Text(file), text);
            EXPECT_EQ(outcome.messages, std::vector<std::string>{});
            if (turn == 0) {
                EXPECT_EQ(RowShown(file), row.saved);
            }
            const std::vector<RealRights> after = RowUsersRights(file);
            EXPECT_EQ(RowSaveFaults(row, s.user, before, after), std::vector<std::string>{});
            before = after;
        }
    };
    for (const SharedFolderRow& row : SharedFolderRows()) {
        SCOPED_TRACE(row.what);
        if (!row.withoutProc)
            saveInTurn(row, false);
        if (row.withoutProc || !row.folderList.empty() || !row.folderDefault.empty()) {
            SCOPED_TRACE("without /proc");
            saveInTurn(row, true);
        }
    }
}

// The saver's own file of a group the saver is not in, shared through its list with a
// named group: the owning group's entry and everyone's are narrowed to each other (the
// group's by what the mask let it have), and the named group keeps its access (the mask
// stays).
TEST_F(FileAccess, AnOwnFileOfAGroupNotKeptKeepsItsNamedEntries)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of a group its owner is not in needs root to make";
    // The group's, the mask's and everyone's permissions before and after.
    struct Case {
        const char* what;
        std::uint16_t group, mask, other;
        std::uint16_t groupAfter, otherAfter;
        mode_t modeAfter;
    };
    const Case cases[] = {
        {"group may read", 4, 6, 0, 0, 0, 0660},
        {"everyone may read", 0, 6, 4, 0, 0, 0660},
        {"the mask lets the group read only", 6, 4, 6, 6, 4, 0644},
    };
    if (!ListsAndNotesKept(dir))
        GTEST_SKIP() << "this file system keeps no access lists";
    const fs::path folder = Folder("own", kOpenFolder, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto list = [&](std::uint16_t group, std::uint16_t other) {
            return AccessListOf({{kAclUserObj, 6, kAclNoId},
                                 {kAclGroupObj, group, kAclNoId},
                                 {kAclGroup, 6, kNamed},
                                 {kAclMask, c.mask, kAclNoId},
                                 {kAclOther, other, kAclNoId}});
        };
        const fs::path file = folder / (std::string(c.what) + ".kvq");
        Make(file, kSaver, kForeign, 0600);
        ASSERT_TRUE(SetAccessList(file, list(c.group, c.other)));
        const Outcome outcome = ReplaceAs(kSaver, kUsers, {kTeam, kNamed}, file, "new");
        ASSERT_EQ(outcome.answer, 0) << outcome.reason;
        EXPECT_EQ(Text(file), "new");
        EXPECT_EQ(AccessListAt(file), list(c.groupAfter, c.otherAfter));
        ExpectStatus(file, c.modeAfter, kSaver, kUsers);
    }
}

// What a save could not give the new file of the old one's access is told once the save
// has landed: the notes of a team's file the saver may not read (their names may be
// listed, not their values); and, where /proc is missing and the saver may not list the
// folder, the folder's lists that made the team, on which another user's file depends.
// With /proc the team keeps the file; the saver's own file depends on no folder list.
TEST_F(FileAccess, WhatASaveCouldNotCarryOverIsTold)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as several users of one machine needs root";
    if (!ListsAndNotesKept(dir))
        GTEST_SKIP() << "this file system keeps no access lists or user attributes";
    // A folder the team may write into by its list, but not list.
    const std::string unlisted = AccessListOf({{kAclUserObj, 7, kAclNoId},
                                               {kAclGroupObj, 5, kAclNoId},
                                               {kAclGroup, 3, kTeam},
                                               {kAclMask, 7, kAclNoId},
                                               {kAclOther, 1, kAclNoId}});
    enum class Told { Nothing, Notes, FolderLists };
    struct Case {
        const char* what;
        mode_t folderMode;
        gid_t folderGroup;
        std::string folderList;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool withoutProc;
        mode_t modeAfter;
        gid_t groupAfter;
        Told told;
    };
    const Case cases[] = {
        {"team file the saver may not read", kTeamFolder, kTeam, "", kFileOwner, kTeam, 0620, false, 0620,
         kTeam, Told::Notes},
        {"team file in a folder the saver may not list", 0751, 0, unlisted, kFileOwner, kTeam, 0660, false,
         0660, kTeam, Told::Nothing},
        {"team file in a folder the saver may not list, without /proc", 0751, 0, unlisted, kFileOwner, kTeam,
         0660, true, 0600, kUsers, Told::FolderLists},
        {"own file in a folder the saver may not list, without /proc", 0751, 0, unlisted, kSaver, kUsers,
         0640, true, 0640, kUsers, Told::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = Folder(c.what, c.folderMode, c.folderGroup);
        if (!c.folderList.empty()) {
            ASSERT_TRUE(SetAccessList(folder, c.folderList));
        }
        const fs::path file = folder / "survey.kvq";
        Make(file, c.owner, c.group, c.mode);
        ASSERT_EQ(::setxattr(file.c_str(), "user.note", "line 7", 6, 0), 0);
        const auto prepare = [&] { return !c.withoutProc || WithoutProcMounted(); };
        const Outcome outcome =
            InChild(prepare, &kSaverUser, [&] { return IFileReplaceWith(file.string(), "new"); });
        ASSERT_EQ(outcome.answer, 0) << outcome.reason;
        EXPECT_EQ(Text(file), "new");
        ExpectStatus(file, c.modeAfter, kSaver, c.groupAfter);
        const std::vector<std::string> told = c.told == Told::Notes ? std::vector{NotesLostMessage(file)}
                                              : c.told == Told::FolderLists
                                                  ? std::vector{FolderListsUnreadMessage(file)}
                                                  : std::vector<std::string>{};
        EXPECT_EQ(outcome.messages, told);
    }
}

// Where the old file's access list cannot be read, its mode's group bits may be a mask
// over less: the group gets nothing, everyone no more than the group, and the save lands
// saying that the list was not carried over.
TEST_F(FileAccess, AnUnreadableAccessListLeavesTheGroupNothing)
{
    KitAccessListsUnreadable(true);
    for (const mode_t mode : {0644, 0664, 0604}) {
        SCOPED_TRACE(Octal(mode));
        const fs::path file = dir / ("own " + Octal(mode) + ".kvq");
        Write(file, "old");
        ::chmod(file.c_str(), mode);
        KitTranscriptClear();
        ASSERT_EQ(IFileReplaceWith(file.string(), "new"), 0) << IFileLastError();
        EXPECT_EQ(Text(file), "new");
        EXPECT_EQ(Octal(Lstat(file).st_mode), "0600");
        EXPECT_EQ(KitTranscriptLines(), std::vector<std::string>{AccessListLostMessage(file)});
    }
    KitAccessListsUnreadable(false);

    if (::geteuid() != 0)
        return;
    // A team-mate's file whose group is kept.
    const fs::path team = Folder("team", kTeamFolder, kTeam) / "survey.kvq";
    Make(team, kFileOwner, kTeam, 0664);
    const Outcome outcome = InChild(
        [] {
            KitAccessListsUnreadable(true);
            return true;
        },
        &kSaverUser, [&] { return IFileReplaceWith(team.string(), "new"); });
    ASSERT_EQ(outcome.answer, 0) << outcome.reason;
    EXPECT_EQ(Text(team), "new");
    ExpectStatus(team, 0600, kSaver, kTeam);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{AccessListLostMessage(team)});
}

// Where /proc is not mounted (a chroot, a container, a build sandbox), the old file's
// mode, access list and notes are read from the file itself and kept; a file the user
// may not read, whose list only /proc could give, leaves the group nothing and is told.
// The kit works as without /proc; where the suite runs as root, /proc is also really
// hidden from the saver.
TEST_F(FileAccess, AccessIsCarriedOverWhereProcIsMissing)
{
    const bool root = ::geteuid() == 0;
    struct Way {
        const char* what;
        std::function<bool()> prepare;
    };
    if (!ListsAndNotesKept(dir))
        GTEST_SKIP() << "this file system keeps no access lists or user attributes";
    std::vector<Way> ways = {{"kit without /proc", [] {
                                  KitWithoutProc(true);
                                  return true;
                              }}};
    if (root)
        ways.push_back({"empty /proc mounted", WithoutProcMounted});
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        const fs::path home = dir / way.what;
        fs::create_directories(home);
        // Files of the saver's, who is not root: root may read any file.
        const auto own = [&](const fs::path& file, mode_t mode) {
            Write(file, "old");
            if (root) {
                ASSERT_EQ(::chown(file.c_str(), kSaver, kUsers), 0);
            }
            ::chmod(file.c_str(), mode);
        };
        if (root) {
            ASSERT_EQ(::chown(home.c_str(), kSaver, kUsers), 0);
        }
        const auto save = [&](const fs::path& file) {
            return InChild(way.prepare, root ? &kSaverUser : nullptr,
                           [&] { return IFileReplaceWith(file.string(), "new"); });
        };

        own(home / "640.kvq", 0640);
        own(home / "644.kvq", 0644);
        own(home / "shared.kvq", 0600);
        own(home / "unreadable.kvq", 0262);
        const std::string acl = SharedWithUser(kFileOwner, 6);
        ASSERT_TRUE(SetAccessList(home / "shared.kvq", acl));
        ASSERT_EQ(::setxattr((home / "shared.kvq").c_str(), "user.note", "line 7", 6, 0), 0);

        const std::pair<const char*, mode_t> kept[] = {
            {"640.kvq", 0640}, {"644.kvq", 0644}, {"644.kvq", 0644}, {"shared.kvq", 0660}};
        for (const auto& [name, mode] : kept) {
            SCOPED_TRACE(name);
            Write(home / name, "old");
            const Outcome outcome = save(home / name);
            ASSERT_EQ(outcome.answer, 0) << outcome.reason;
            EXPECT_EQ(Text(home / name), "new");
            EXPECT_EQ(Octal(Lstat(home / name).st_mode), Octal(mode));
            EXPECT_EQ(outcome.messages, std::vector<std::string>{});
        }
        EXPECT_EQ(AccessListAt(home / "shared.kvq"), acl);
        char note[16] = {};
        EXPECT_EQ(::getxattr((home / "shared.kvq").c_str(), "user.note", note, sizeof note), 6);
        EXPECT_EQ(std::string(note), "line 7");

        const Outcome unreadable = save(home / "unreadable.kvq");
        ASSERT_EQ(unreadable.answer, 0) << unreadable.reason;
        EXPECT_EQ(Octal(Lstat(home / "unreadable.kvq").st_mode), "0200");
        EXPECT_EQ(unreadable.messages,
                  std::vector<std::string>{AccessListLostMessage(home / "unreadable.kvq")});
    }
}

// Where the system will not give an unnamed file a name (no /proc, and a kernel that
// names an open file only for a privileged user), saves still land: the bytes, mode,
// list and notes go to a named working file, later saves make one from the start, the
// fixed working name of the settings file serves too, and only the outputs are left.
TEST_F(FileAccess, SavesLandWhereTheSystemWillNotNameAnUnnamedFile)
{
    if (!ListsAndNotesKept(dir))
        GTEST_SKIP() << "this file system keeps no access lists or user attributes";
    const fs::path shared = dir / "shared.kvq";
    Write(shared, "old");
    ::chmod(shared.c_str(), 0600);
    const std::string acl = SharedWithUser(kFileOwner, 6);
    ASSERT_TRUE(SetAccessList(shared, acl));
    ASSERT_EQ(::setxattr(shared.c_str(), "user.note", "line 7", 6, 0), 0);
    Write(dir / "Kestrail.INI", "old");
    ::chmod((dir / "Kestrail.INI").c_str(), 0640);

    const Outcome outcome = InChild(WithoutNamingUnnamedFiles, nullptr, [&] {
        if (IFileReplaceWith(shared.string(), "new") != 0 ||
            IFileReplaceWith((dir / "new.kvq").string(), "made") != 0)
            return -1;
        IFileReplacement r;
        if (IFileReplaceOpen((dir / "Kestrail.INI").string(), r, 0, (dir / "Kestrail.INW").string()) != 0)
            return -1;
        std::int64_t done = 0;
        IFileWrite(r.handle, "settings", 8, done);
        return IFileReplaceCommit(r);
    });
    ASSERT_EQ(outcome.answer, 0) << outcome.reason;
    EXPECT_EQ(outcome.messages, std::vector<std::string>{});
    EXPECT_EQ(Text(shared), "new");
    EXPECT_EQ(AccessListAt(shared), acl);
    EXPECT_EQ(Octal(Lstat(shared).st_mode), "0660");
    char note[16] = {};
    EXPECT_EQ(::getxattr(shared.c_str(), "user.note", note, sizeof note), 6);
    EXPECT_EQ(std::string(note), "line 7");
    EXPECT_EQ(Text(dir / "new.kvq"), "made");
    EXPECT_EQ(Octal(Lstat(dir / "new.kvq").st_mode), "0644");
    EXPECT_EQ(Text(dir / "Kestrail.INI"), "settings");
    EXPECT_EQ(Octal(Lstat(dir / "Kestrail.INI").st_mode), "0640");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Kestrail.INI", "new.kvq", "shared.kvq"}));
}

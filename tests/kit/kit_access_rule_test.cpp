// The access a saved file gets in place of the old one: the cases teams and other users
// meet in shared folders, one row each, and a check over many random old files, folders
// and savers that nobody but the saver gains, that the folder's teams keep what the old
// file gave them, and that another user's file gives nobody more than a new file would.
#include "kit/kit_access_rule.h"

#include "access_rights.h"
#include "shared_folder_rows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const std::vector<RightsUser>& kUsers = RowUsers();

KitSaver Saver(uid_t user, gid_t group, std::vector<gid_t> groups, mode_t mask)
{
    return {user, group, std::move(groups), static_cast<mode_t>(0666 & ~mask), user == 0};
}

KitFolderAccess Folder(uid_t owner, gid_t group, mode_t mode, const std::string& list = {},
                       const std::string& defaults = {})
{
    KitFolderAccess folder{owner, group, mode, KitAccessListOfMode(mode), false, {}};
    if (!list.empty())
        folder.list = ListOf(list);
    if (!defaults.empty()) {
        folder.hasDefault = true;
        folder.defaultList = ListOf(defaults);
    }
    return folder;
}

// A file of owner and group whose rights are a mode ("0660") or a list.
RightsFile File(uid_t owner, gid_t group, const std::string& rights)
{
    if (rights[0] == '0')
        return {owner, group, KitAccessListOfMode(static_cast<mode_t>(std::stoul(rights, nullptr, 8)))};
    return {owner, group, ListOf(rights)};
}

RightsFile Saved(const RightsFile& old, const KitSaver& saver, const KitFolderAccess& folder)
{
    const KitNewFileAccess access =
        KitReplacedFileAccess({old.owner, old.group, old.list, true}, saver, folder);
    return {access.owner, access.group, access.list};
}

// Nobody but the saver may do more with after than with before.
void ExpectNobodyGains(const RightsFile& before, const RightsFile& after, uid_t saver,
                       const std::vector<RightsUser>& users)
{
    for (const RightsUser& user : users) {
        if (user.uid != saver && user.uid != 0) {
            EXPECT_EQ(Granted(after, user) & ~Granted(before, user), 0u)
                << "user " << user.uid << " gains: " << TextOf(before.list) << " -> " << TextOf(after.list);
        }
    }
}

std::string Shown(const RightsFile& file)
{
    return std::to_string(file.owner) + ":" + std::to_string(file.group) + " " + TextOf(file.list);
}

} // namespace

// Each row: a folder, the file in it, who saves it in turn, and what the saved file is;
// then, after every save, who may read and write it.
TEST(AccessRule, SharedFolderRows)
{
    for (const SharedFolderRow& row : SharedFolderRows()) {
        SCOPED_TRACE(row.what);
        const KitFolderAccess folder =
            Folder(row.folderOwner, row.folderGroup, row.folderMode, row.folderList, row.folderDefault);
        RightsFile file = File(row.owner, row.group, row.rights);
        for (std::size_t turn = 0; turn < row.savers.size(); ++turn) {
            const RowSaver& s = row.savers[turn];
            SCOPED_TRACE("saved by " + std::to_string(s.user));
            const RightsFile after = Saved(file, Saver(s.user, s.group, s.groups, s.mask), folder);
            if (turn == 0) {
                EXPECT_EQ(Shown(after), row.saved);
            }
            ExpectNobodyGains(file, after, s.user, kUsers);
            for (const uid_t uid : row.readers)
                EXPECT_TRUE(MayRead(after, RowUser(uid))) << uid;
            for (const uid_t uid : row.writers)
                EXPECT_TRUE(MayWrite(after, RowUser(uid))) << uid;
            for (const uid_t uid : row.shutOut)
                EXPECT_FALSE(MayRead(after, RowUser(uid)) || MayWrite(after, RowUser(uid))) << uid;
            for (const uid_t uid : row.readOnly)
                EXPECT_TRUE(MayRead(after, RowUser(uid)) && !MayWrite(after, RowUser(uid))) << uid;
            file = after;
        }
    }
}

// Files whose owner is kept: the saver's own and those root saves, but a file in a sticky
// folder that its owner could have planted there; where the old list could not be read,
// neither the group nor everyone keeps anything.
TEST(AccessRule, OwnersKeptAndListsUnknown)
{
    const KitSaver root = Saver(0, 0, {0}, 022);
    const RightsFile shared = File(1002, 1005, "u::rw,u:1003:r,g::rw,m::rw,o::r");
    struct Case {
        const char* what;
        KitFolderAccess folder;
        KitSaver saver;
        bool listKnown;
        std::string expected;
        bool notes;
    };
    const Case cases[] = {
        {"root keeps another user's file", Folder(0, 1005, 02775), root, true,
         "1002:1005 u::rw-,u:1003:r--,g::rw-,m::rw-,o::r--", true},
        {"root keeps the file of a sticky folder's owner", Folder(1002, 0, 01777), root, true,
         "1002:1005 u::rw-,u:1003:r--,g::rw-,m::rw-,o::r--", true},
        {"root's save over a file planted in a sticky folder is root's", Folder(0, 0, 01777), root, true,
         "0:0 u::rw-,u:1003:r--,g::r--,m::r--,o::r--", false},
        {"the saver's own file", Folder(0, 1005, 02775), Saver(1002, 1002, {1002, 1005}, 077), true,
         "1002:1005 u::rw-,u:1003:r--,g::rw-,m::rw-,o::r--", true},
        {"an unread list", Folder(0, 1005, 02775), Saver(1002, 1002, {1002, 1005}, 022), false,
         "1002:1005 u::rw-,g::---,o::---", true},
        {"another user's file of an unread list", Folder(0, 1005, 02775),
         Saver(1001, 1001, {1001, 1005}, 022), false, "1001:1005 u::rw-,g::---,o::---", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KitOldFileAccess old{shared.owner, shared.group, shared.list, c.listKnown};
        if (!c.listKnown)
            old.list = KitAccessListOfMode(shared.list.Mode());
        const KitNewFileAccess access = KitReplacedFileAccess(old, c.saver, c.folder);
        EXPECT_EQ(Shown({access.owner, access.group, access.list}), c.expected);
        EXPECT_EQ(access.carriesNotes, c.notes);
        ExpectNobodyGains(shared, {access.owner, access.group, access.list}, c.saver.user, kUsers);
    }
}

// The sticky bit keeps a file from everyone but its owner, the folder's owner and root.
TEST(AccessRule, StickyFolderKeepsOtherUsersFiles)
{
    struct Case {
        uid_t fileOwner, saver, folderOwner;
        mode_t folderMode;
        bool kept;
    };
    const Case cases[] = {
        {1002, 1001, 0, 01777, true},     {1002, 1001, 0, 0777, false}, {1001, 1001, 0, 01777, false},
        {1002, 1001, 1001, 01775, false}, {1002, 0, 0, 01777, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileOwner) + " saved by " + std::to_string(c.saver));
        EXPECT_EQ(KitStickyKeeps(c.fileOwner, Saver(c.saver, c.saver, {c.saver}, 022),
                                 Folder(c.folderOwner, 0, c.folderMode)),
                  c.kept);
    }
}

namespace {

// Draws the pieces of random cases from a few users, groups and rights, so that the same
// ids meet as owners, groups, named entries and teams.
class Draw {
  public:
    explicit Draw(unsigned seed) : random_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }
    KitRights Rights() { return static_cast<KitRights>(Below(8)); }
    uid_t User() { return Chance(8) ? 0 : static_cast<uid_t>(1001 + Below(6)); }
    gid_t Group() { return Chance(5) ? 0 : static_cast<gid_t>(2001 + Below(5)); }

    KitAccessList List()
    {
        KitAccessList list;
        list.owner = Rights();
        list.group = Rights();
        list.other = Rights();
        if (Chance(40))
            return list;
        for (int i = Below(3); i > 0; --i)
            Add(list.users, kAclUser, static_cast<std::uint32_t>(User()));
        for (int i = Below(3); i > 0; --i)
            Add(list.groups, kAclGroup, static_cast<std::uint32_t>(Group()));
        list.hasMask = !list.users.empty() || !list.groups.empty() || Chance(20);
        if (list.hasMask)
            list.mask = Rights();
        return list;
    }

  private:
    void Add(std::vector<KitAclEntry>& entries, std::uint16_t tag, std::uint32_t id)
    {
        if (KitNamedEntry(entries, id) != nullptr)
            return;
        entries.push_back({tag, Rights(), id});
        std::sort(entries.begin(), entries.end(),
                  [](const KitAclEntry& a, const KitAclEntry& b) { return a.id < b.id; });
    }

    std::mt19937 random_;
};

// The requests a team the old file names keeps: what its entry gave, through the mask,
// narrowed to the old owner's. 0 for no team.
KitRights TeamKeeps(const KitFolderAccess& folder, const RightsFile& old, bool user, std::uint32_t id)
{
    const auto writesInto = [&](KitRights rights) { return (folder.list.Masked(rights) & 3) == 3; };
    const KitAclEntry* inFolder = KitNamedEntry(user ? folder.list.users : folder.list.groups, id);
    const bool team = user ? (id == folder.owner || (inFolder && writesInto(inFolder->rights)))
                           : ((id == folder.group && writesInto(folder.list.group)) ||
                              (inFolder && writesInto(inFolder->rights)));
    if (!team || id == 0)
        return 0;
    if (user && id == old.owner)
        return old.list.owner;
    if (!user && id == old.group)
        return old.list.Masked(old.list.group) & old.list.owner;
    const KitAclEntry* named = KitNamedEntry(user ? old.list.users : old.list.groups, id);
    return named ? old.list.Masked(named->rights) & old.list.owner : 0;
}

} // namespace

// Over many random old files, folders and savers (root among them), with users in several
// groups each: nobody but the saver may do more with the saved file than with the old one,
// in the system's order of checks; a team the folder lets write keeps what the old file's
// entry for it gave; in another user's file nobody gets more than a new file of the
// saver's would give, but a team; and the owner is the saver's or kept only by root.
TEST(AccessRule, NobodyGainsOverRandomFilesFoldersAndSavers)
{
    constexpr int kCases = 20000;
    Draw draw(20261214);
    const mode_t masks[] = {022, 077, 002, 027, 0, 066};
    for (int n = 0; n < kCases; ++n) {
        std::vector<RightsUser> users;
        for (uid_t uid = 1001; uid <= 1006; ++uid) {
            RightsUser user{uid, {static_cast<gid_t>(2001 + draw.Below(5))}};
            for (gid_t group = 2001; group <= 2005; ++group)
                if (draw.Chance(30) && !user.In(group))
                    user.groups.push_back(group);
            users.push_back(user);
        }
        const RightsFile old{draw.User(), draw.Group(), draw.List()};
        KitFolderAccess folder;
        folder.owner = draw.User();
        folder.group = draw.Group();
        folder.mode = static_cast<mode_t>(draw.Below(01000)) | (draw.Chance(30) ? S_ISGID : 0) |
                      (draw.Chance(30) ? S_ISVTX : 0);
        folder.list = draw.Chance(50) ? draw.List() : KitAccessListOfMode(folder.mode);
        folder.hasDefault = draw.Chance(40);
        if (folder.hasDefault)
            folder.defaultList = draw.List();
        const int who = draw.Below(8);
        KitSaver saver;
        if (who < 7 && draw.Chance(90)) {
            const RightsUser& user = users[static_cast<std::size_t>(who % 6)];
            saver = {user.uid, user.groups[0], user.groups, static_cast<mode_t>(0666 & ~masks[draw.Below(6)]),
                     false};
        } else {
            saver = {0, 0, {0}, static_cast<mode_t>(0666 & ~masks[draw.Below(6)]), true};
        }
        const bool listKnown = draw.Chance(90);
        KitOldFileAccess given{old.owner, old.group, old.list, listKnown};
        if (!listKnown)
            given.list = KitAccessListOfMode(old.list.Mode());

        const KitNewFileAccess access = KitReplacedFileAccess(given, saver, folder);
        const RightsFile after{access.owner, access.group, access.list};
        SCOPED_TRACE("case " + std::to_string(n) + ": " + Shown(old) + " in folder " +
                     std::to_string(folder.owner) + ":" + std::to_string(folder.group) + " " +
                     std::to_string(folder.mode) + " " + TextOf(folder.list) +
                     (folder.hasDefault ? " default " + TextOf(folder.defaultList) : "") + " saved by " +
                     std::to_string(saver.user) + " gives " + Shown(after));

        const bool planted =
            saver.user == 0 && (folder.mode & S_ISVTX) && old.owner != 0 && old.owner != folder.owner;
        const bool ownerKept = old.owner == saver.user || (saver.user == 0 && !planted);
        ASSERT_EQ(access.owner, ownerKept ? old.owner : saver.user);
        ASSERT_FALSE(!access.list.Minimal() && !access.list.hasMask);
        // Each team the old file names keeps what its entry gave, in the entry that names
        // it now (a member the list names apart keeps what that entry gives).
        std::vector<std::uint32_t> named = {old.owner};
        for (const KitAclEntry& e : old.list.users)
            named.push_back(e.id);
        for (const std::uint32_t user : named) {
            const KitRights keeps = listKnown ? TeamKeeps(folder, old, true, user) : 0;
            if (keeps == 0 || user == saver.user)
                continue;
            const KitAclEntry* entry = KitNamedEntry(after.list.users, user);
            const KitRights now = user == after.owner ? after.list.owner
                                  : entry             ? after.list.Masked(entry->rights)
                                                      : 0;
            ASSERT_EQ(keeps & ~now, 0) << "team user " << user << " loses what it had";
        }
        std::vector<std::uint32_t> groups = {old.group};
        for (const KitAclEntry& e : old.list.groups)
            groups.push_back(e.id);
        for (const std::uint32_t group : groups) {
            const KitRights keeps = listKnown ? TeamKeeps(folder, old, false, group) : 0;
            const KitAclEntry* entry = KitNamedEntry(after.list.groups, group);
            const KitRights owning = group == after.group ? after.list.Masked(after.list.group) : 0;
            const KitRights byName = entry ? after.list.Masked(entry->rights) : 0;
            ASSERT_TRUE((keeps & ~owning) == 0 || (keeps & ~byName) == 0)
                << "team group " << group << " loses what it had";
        }
        std::vector<RightsUser> everyone = users;
        everyone.push_back({old.owner, {}});
        everyone.push_back({folder.owner, {}});
        for (const RightsUser& user : everyone) {
            if (user.uid == saver.user || user.uid == 0)
                continue;
            ASSERT_EQ(Granted(after, user) & ~Granted(old, user), 0u) << "user " << user.uid << " gains";
            if (!listKnown)
                continue;
            // In another user's file, no more than a new file gives but what a team the
            // user is in keeps.
            if (ownerKept)
                continue;
            unsigned teams = Grants(TeamKeeps(folder, old, true, user.uid));
            for (const gid_t group : user.groups)
                teams |= Grants(TeamKeeps(folder, old, false, group));
            const RightsFile fresh{saver.user, KitNewFileGroup(saver, folder), KitNewFileList(saver, folder)};
            ASSERT_EQ(Granted(after, user) & ~(Granted(fresh, user) | teams), 0u)
                << "user " << user.uid << " gets more than a new file gives";
        }
    }
}

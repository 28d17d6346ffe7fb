// The access a saved file gets in place of the old one: the cases teams and other users
// meet in shared folders, one row each, and a check over many random old files, folders
// and savers that nobody but the saver gains, that the folder's teams keep what the old
// file gave them, and that another user's file gives nobody more than a new file would.
#include "kit/kit_access_rule.h"

#include "access_rights.h"
#include "shared_folder_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// The groups of the users the lists name, as the routine hands them to the rule from the
// user database, which here holds the users of the rows.
KitMemberships RowMemberships(const KitOldFileAccess& old, const KitSaver& saver,
                              const KitFolderAccess& folder)
{
    KitMemberships members;
    for (const uid_t uid : KitNamedUsers(old, saver, folder))
        for (const RightsUser& user : kUsers)
            if (user.uid == uid)
                members[uid] = user.groups;
    return members;
}

RightsFile Saved(const RightsFile& old, const KitSaver& saver, const KitFolderAccess& folder)
{
    const KitOldFileAccess given{old.owner, old.group, old.list, true};
    const KitNewFileAccess access =
        KitReplacedFileAccess(given, saver, folder, RowMemberships(given, saver, folder));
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

// The users of the random cases, each in a group of its own choosing and others by
// chance, and the groups they may be in.
constexpr uid_t kFirstUser = 1001;
constexpr int kUserCount = 12;
constexpr gid_t kFirstGroup = 2001;
constexpr int kGroupCount = 6;

// Draws the pieces of random cases from a few users, groups and rights, so that the same
// ids meet as owners, groups, named entries, teams and members.
class Draw {
  public:
    explicit Draw(unsigned seed) : random_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }
    KitRights Rights() { return static_cast<KitRights>(Below(8)); }
    uid_t User() { return Chance(8) ? 0 : static_cast<uid_t>(kFirstUser + Below(kUserCount)); }
    gid_t Group() { return Chance(5) ? 0 : static_cast<gid_t>(kFirstGroup + Below(kGroupCount)); }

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

    std::vector<RightsUser> Users()
    {
        std::vector<RightsUser> users;
        for (int i = 0; i < kUserCount; ++i) {
            RightsUser user{static_cast<uid_t>(kFirstUser + i),
                            {static_cast<gid_t>(kFirstGroup + Below(kGroupCount))}};
            for (int g = 0; g < kGroupCount; ++g)
                if (Chance(30) && !user.In(static_cast<gid_t>(kFirstGroup + g)))
                    user.groups.push_back(static_cast<gid_t>(kFirstGroup + g));
            users.push_back(user);
        }
        return users;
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

// How many random cases to check: KESTRAIL_ACCESS_CASES where set, for a longer run.
int CaseCount()
{
    const char* set = std::getenv("KESTRAIL_ACCESS_CASES");
    const int count = set != nullptr ? std::atoi(set) : 0;
    return count > 0 ? count : 20000;
}

// A list as the system reads it: where the mask is empty, the mode alone.
KitAccessList AsRead(const KitAccessList& list)
{
    return list.hasMask && list.mask == 0 ? KitAccessListOfMode(list.Mode()) : list;
}

// The requests a team the old file names was given: what the entries naming it gave as
// the system reads them (a user's entry; a group's own entry and its named entry
// together). 0 for no team, or one the file does not name.
unsigned TeamGave(const KitFolderAccess& folder, const RightsFile& old, bool user, std::uint32_t id)
{
    const auto writesInto = [&](KitRights rights) { return (folder.list.Masked(rights) & 3) == 3; };
    const KitAclEntry* inFolder = KitNamedEntry(user ? folder.list.users : folder.list.groups, id);
    const bool team = user ? (id == folder.owner || (inFolder && writesInto(inFolder->rights)))
                           : ((id == folder.group && writesInto(folder.list.group)) ||
                              (inFolder && writesInto(inFolder->rights)));
    if (!team || id == 0)
        return 0;
    const KitAccessList list = AsRead(old.list);
    unsigned gave = 0;
    if (user && id == old.owner)
        gave = Grants(list.owner);
    if (!user && id == old.group)
        gave |= Grants(list.Masked(list.group));
    if (const KitAclEntry* named = KitNamedEntry(user ? list.users : list.groups, id);
        named && id != old.owner)
        gave |= Grants(list.Masked(named->rights));
    return gave;
}

} // namespace

// Over many random old files, folders, savers (root among them) and users in several
// groups each, asked as the system asks (request by request, an empty mask reading no
// list): nobody but the saver may do more with the saved file than with the old one; each
// member of a team the folder lets write keeps what the old file gave the team, as far as
// the old file let that member and the folder's default list names the member; in another
// user's file nobody gets more than a new file of the saver's would give, but what a team
// keeps; and the owner is the saver's or kept only by root. The rule gets the groups of
// the users the lists name, as the routine gathers them from the user database, which
// does not know some of them.
TEST(AccessRule, NobodyGainsOverRandomFilesFoldersAndSavers)
{
    const int cases = CaseCount();
    Draw draw(20261214);
    const mode_t masks[] = {022, 077, 002, 027, 0, 066};
    for (int n = 0; n < cases; ++n) {
        const std::vector<RightsUser> users = draw.Users();
        const auto userOf = [&](uid_t uid) {
            return *std::find_if(users.begin(), users.end(),
                                 [&](const RightsUser& u) { return u.uid == uid; });
        };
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
        KitSaver saver;
        if (draw.Chance(90)) {
            const RightsUser& user = users[static_cast<std::size_t>(draw.Below(kUserCount))];
            saver = {user.uid, user.groups[0], user.groups, static_cast<mode_t>(0666 & ~masks[draw.Below(6)]),
                     false};
        } else {
            saver = {0, 0, {0}, static_cast<mode_t>(0666 & ~masks[draw.Below(6)]), true};
        }
        const bool listKnown = draw.Chance(90);
        KitOldFileAccess given{old.owner, old.group, old.list, listKnown};
        if (!listKnown)
            given.list = KitAccessListOfMode(old.list.Mode());
        KitMemberships members;
        std::vector<uid_t> unknown; // named, but not in the user database
        for (const uid_t uid : KitNamedUsers(given, saver, folder)) {
            if (draw.Chance(85))
                members[uid] = userOf(uid).groups;
            else
                unknown.push_back(uid);
        }

        const KitNewFileAccess access = KitReplacedFileAccess(given, saver, folder, members);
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
        const RightsFile fresh{saver.user, KitNewFileGroup(saver, folder), KitNewFileList(saver, folder)};
        const KitAccessList freshRead = AsRead(fresh.list);
        for (const RightsUser& user : users) {
            if (user.uid == saver.user)
                continue;
            const unsigned had = Granted(old, user);
            const unsigned has = Granted(after, user);
            ASSERT_EQ(has & ~had, 0u) << "user " << user.uid << " gains";
            if (!listKnown)
                continue;
            // What the user's teams were given, and keep: no more than the old owner had.
            unsigned gave = TeamGave(folder, old, true, user.uid);
            for (const gid_t group : user.groups)
                gave |= TeamGave(folder, old, false, group);
            // A member the folder's default list names keeps no more than it gives.
            const KitAclEntry* named = KitNamedEntry(freshRead.users, user.uid);
            unsigned teams = gave & Grants(AsRead(old.list).owner);
            if (!ownerKept && named != nullptr)
                teams &= Grants(freshRead.Masked(named->rights));
            if (!ownerKept) {
                ASSERT_EQ(has & ~(Granted(fresh, user) | teams), 0u)
                    << "user " << user.uid << " gets more than a new file gives";
            }
            // What the member's teams had, as far as the old file let the member.
            if (std::find(unknown.begin(), unknown.end(), user.uid) != unknown.end())
                continue;
            // Read by one team's entry and write by another's: no one entry gives both
            // without giving them at once, and the rule may keep either.
            if ((gave & had) != KitGrants(KitWidest(static_cast<KitRequests>(gave & had))))
                continue;
            const unsigned keeps = teams & had;
            ASSERT_EQ(keeps & ~has, 0u) << "member " << user.uid << " loses what the team had";
        }
    }
}

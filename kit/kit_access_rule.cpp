// The access of a file that replaces another: who keeps what, entry by entry.
#include "kit/kit_access_rule.h"

#include <algorithm>
#include <bit>
#include <sys/stat.h>

namespace {

// Writing into a folder needs the right to search it as well.
constexpr KitRights kWriteInto = kRightsWrite | kRightsExecute;
// A new file is made with read and write for every class, before the mask.
constexpr KitRights kCreated = kRightsRead | kRightsWrite;

bool Contains(const std::vector<gid_t>& groups, gid_t group)
{
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool WritesInto(const KitAccessList& folder, KitRights rights)
{
    return (folder.Masked(rights) & kWriteInto) == kWriteInto;
}

// A user the folder lets write into it: its owner, or a user its list names so.
bool TeamUser(const KitFolderAccess& folder, uid_t user)
{
    if (user == folder.owner)
        return true;
    const KitAclEntry* named = KitNamedEntry(folder.list.users, user);
    return named != nullptr && WritesInto(folder.list, named->rights);
}

// A group the folder lets write into it: its own group, or a group its list names so.
bool TeamGroup(const KitFolderAccess& folder, gid_t group)
{
    if (group == folder.group && WritesInto(folder.list, folder.list.group))
        return true;
    const KitAclEntry* named = KitNamedEntry(folder.list.groups, group);
    return named != nullptr && WritesInto(folder.list, named->rights);
}

// Whether saver may give a file group: any, as root; one the saver is in; or the one a
// new file gets in folder anyway.
bool MayKeepGroup(const KitSaver& saver, const KitFolderAccess& folder, gid_t group)
{
    return saver.mayGiveAway || group == KitNewFileGroup(saver, folder) || group == saver.group ||
           Contains(saver.groups, group);
}

// A list whose named entries are unknown: the owner's rights are the mode's; the group's
// bits may be a mask over less, and a named entry may have shut someone out who is now
// among everyone, so neither the group nor everyone may be counted on for anything.
KitAccessList UnknownList(const KitAccessList& mode)
{
    KitAccessList list;
    list.owner = mode.owner;
    return list;
}

// A list as the system reads it: where the mask is empty the system reads the mode alone
// (the owning group gets the empty mask, everyone else everyone's), and no named entry
// counts for anything.
KitAccessList AsTheSystemReadsIt(const KitAccessList& list)
{
    return list.hasMask && list.mask == 0 ? KitAccessListOfMode(list.Mode()) : list;
}

// The narrowest of what a list gives a user it does not name: everyone's rights, or
// those of any one group entry the user may match.
KitRights Narrowest(const KitAccessList& list)
{
    KitRights rights = list.other & list.Masked(list.group);
    for (const KitAclEntry& e : list.groups)
        rights &= list.Masked(e.rights);
    return rights;
}

// What one file, its list as the system reads it, grants the users and groups it names,
// and at the least those it does not name.
struct FileGrants {
    const KitAccessList& list;
    uid_t owner;
    gid_t group;

    bool NamesUser(uid_t user) const { return user == owner || KitNamedEntry(list.users, user) != nullptr; }
    bool NamesGroup(gid_t id) const { return id == group || KitNamedEntry(list.groups, id) != nullptr; }

    // What user may do: the owner's entry, or a named user's; for anyone else what the
    // group entries of the user's groups give together, or everyone's. Where the user's
    // groups are unknown (groups null), the narrowest any user it does not name gets.
    KitRequests User(uid_t user, const std::vector<gid_t>* groups) const
    {
        if (user == owner)
            return KitGrants(list.owner);
        if (const KitAclEntry* named = KitNamedEntry(list.users, user))
            return KitGrants(list.Masked(named->rights));
        if (groups == nullptr)
            return KitGrants(Narrowest(list));
        bool matched = false;
        KitRequests granted = 0;
        for (const gid_t id : *groups) {
            if (NamesGroup(id)) {
                matched = true;
                granted |= Group(id);
            }
        }
        return matched ? granted : KitGrants(list.other);
    }
    // What every member of group id may do but one named apart: what the owning group's
    // entry and a named entry of the group give together; for a group it does not name,
    // the narrowest any user it does not name gets.
    KitRequests Group(gid_t id) const
    {
        if (!NamesGroup(id))
            return KitGrants(Narrowest(list));
        KitRequests granted = 0;
        if (id == group)
            granted |= KitGrants(list.Masked(list.group));
        if (const KitAclEntry* named = KitNamedEntry(list.groups, id))
            granted |= KitGrants(list.Masked(named->rights));
        return granted;
    }
};

// The widest rights of allowed that hold all of the widest rights of kept (a part of
// allowed): what a team keeps goes before what a new file would give besides, where one
// entry cannot give both (a team's write, a new file's read).
KitRights WidestKeeping(KitRequests allowed, KitRequests kept)
{
    const KitRights keep = KitWidest(kept);
    KitRights widest = keep;
    for (KitRights rights = 1; rights <= kRightsAll; ++rights)
        if ((allowed & KitGrants(rights)) == KitGrants(rights) && (rights & keep) == keep &&
            std::popcount(rights) > std::popcount(widest))
            widest = rights;
    return widest;
}

// Adds id to entries (rising order) unless it is there.
void AddId(std::vector<std::uint32_t>& ids, std::uint32_t id)
{
    const auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at == ids.end() || *at != id)
        ids.insert(at, id);
}

// The mask a list of named entries needs so that every entry gives what it holds. Where
// the entries hold nothing the mask is everyone's rights, not empty: the system reads no
// list under an empty mask, and the named entries that shut users out would count for
// nothing. Over entries that hold nothing, the mask itself gives nobody anything.
void MaskOverEntries(KitAccessList& list)
{
    list.hasMask = !list.users.empty() || !list.groups.empty();
    list.mask = list.group;
    for (const KitAclEntry& e : list.users)
        list.mask |= e.rights;
    for (const KitAclEntry& e : list.groups)
        list.mask |= e.rights;
    if (!list.hasMask)
        list.mask = kRightsAll;
    else if (list.mask == 0)
        list.mask = list.other;
}

// The saver's own file whose group the saver may not keep: it goes to the group a new
// file gets. The list stays as it was, but that group's members get no more than they
// may have had (its named entry, or the narrowest any entry gave), the old group's
// members, now among everyone, no more than that group had, and a team that was the old
// group stays as a named entry with what its entries gave together.
KitAccessList OwnListInAnotherGroup(const KitAccessList& old, gid_t oldGroup, gid_t newGroup,
                                    bool oldGroupTeam)
{
    KitAccessList list = old;
    const KitAclEntry* named = KitNamedEntry(old.groups, newGroup);
    list.group = old.group & old.other;
    if (named != nullptr) {
        list.group &= named->rights;
    } else {
        for (const KitAclEntry& e : old.groups)
            list.group &= e.rights;
    }
    list.other = old.other & old.Masked(old.group);
    if (oldGroupTeam) {
        // Its members matched the owning group's entry: it is theirs now by name.
        const auto at = std::lower_bound(list.groups.begin(), list.groups.end(), oldGroup,
                                         [](const KitAclEntry& e, gid_t id) { return e.id < id; });
        if (at != list.groups.end() && at->id == oldGroup)
            at->rights = KitWidest(KitGrants(old.Masked(old.group)) | KitGrants(old.Masked(at->rights)));
        else
            list.groups.insert(at, {kAclGroup, old.group, oldGroup});
        if (!old.hasMask)
            MaskOverEntries(list);
    }
    return list;
}

// Whether the file's old owner could have planted it where root now saves it: the
// system's rule for regular files in a folder with the sticky bit.
bool PlantedForRoot(const KitOldFileAccess& old, const KitFolderAccess& folder)
{
    return (folder.mode & S_ISVTX) != 0 && old.owner != 0 && old.owner != folder.owner;
}

// Whether the saved file stays the old owner's: the saver's own, or one root saves but
// one planted for root.
bool OwnerKept(const KitOldFileAccess& old, const KitSaver& saver, const KitFolderAccess& folder)
{
    return old.owner == saver.user || (saver.mayGiveAway && !PlantedForRoot(old, folder));
}

// Another user's file, saved as the saver's own new file: each user and group the old
// file or a new file names gets no more than the old file gave them (nor than its old
// owner had), and no more than a new file would give them but what a team the old file
// named keeps.
KitNewFileAccess AnotherUsersFile(const KitOldFileAccess& oldFile, const KitAccessList& oldList,
                                  const KitSaver& saver, const KitFolderAccess& folder,
                                  const KitMemberships& members)
{
    const KitAccessList seen = AsTheSystemReadsIt(oldList);
    const KitAccessList fresh = AsTheSystemReadsIt(KitNewFileList(saver, folder));
    const gid_t freshGroup = KitNewFileGroup(saver, folder);
    const FileGrants before{seen, oldFile.owner, oldFile.group};
    const FileGrants made{fresh, saver.user, freshGroup};
    const KitRequests ownerHad = KitGrants(seen.owner);
    const auto groupsOf = [&](uid_t user) -> const std::vector<gid_t>* {
        const auto found = members.find(user);
        return found == members.end() ? nullptr : &found->second;
    };

    // A named user keeps what the teams the user is (or is a member of) keep, as far as
    // the old file let the user and a default list that names the user gives; else no
    // more than a new file gives the user.
    const auto userRights = [&](uid_t user) -> KitRights {
        const std::vector<gid_t>* groups = groupsOf(user);
        KitRequests teams = 0;
        if (TeamUser(folder, user) && before.NamesUser(user))
            teams |= before.User(user, nullptr);
        if (groups != nullptr)
            for (const gid_t group : *groups)
                if (TeamGroup(folder, group) && before.NamesGroup(group))
                    teams |= before.Group(group);
        const KitRequests newFile = made.User(user, groups);
        if (KitNamedEntry(fresh.users, user) != nullptr)
            teams &= newFile;
        const KitRequests bound = before.User(user, groups) & ownerHad;
        return WidestKeeping(bound & (teams | newFile), bound & teams);
    };
    // A group keeps what the old file gave it, where it is a team the old file named;
    // else no more than a new file gives it.
    const auto groupRequests = [&](gid_t group) -> KitRequests {
        const KitRequests bound = before.Group(group) & ownerHad;
        return TeamGroup(folder, group) && before.NamesGroup(group) ? bound : bound & made.Group(group);
    };

    KitNewFileAccess access;
    access.owner = saver.user;
    access.usesFolderLists = true;
    const bool oldGroupTeam = TeamGroup(folder, oldFile.group);
    access.group = oldGroupTeam && MayKeepGroup(saver, folder, oldFile.group) ? oldFile.group : freshGroup;

    // Root passes every check, and the saver is the owner: neither needs an entry.
    std::vector<std::uint32_t> users, groups;
    for (const KitAclEntry& e : seen.users)
        AddId(users, e.id);
    for (const KitAclEntry& e : fresh.users)
        AddId(users, e.id);
    if (TeamUser(folder, oldFile.owner))
        AddId(users, oldFile.owner);
    for (const KitAclEntry& e : seen.groups)
        AddId(groups, e.id);
    for (const KitAclEntry& e : fresh.groups)
        AddId(groups, e.id);
    if (oldGroupTeam)
        AddId(groups, oldFile.group);

    KitAccessList& list = access.list;
    list.owner = fresh.owner;
    // The owning group's entry gives the widest of what the group may do; a named entry of
    // the same group what one entry cannot hold besides (read by one, write by another).
    const KitRequests owning = groupRequests(access.group);
    list.group = KitWidest(owning);
    AddId(groups, access.group);
    for (const std::uint32_t user : users)
        if (user != saver.user && user != 0)
            list.users.push_back({kAclUser, userRights(user), user});
    for (const std::uint32_t group : groups) {
        const KitRights rights =
            group == access.group ? KitWidest(owning, list.group) : KitWidest(groupRequests(group));
        if (group != access.group || rights != 0)
            list.groups.push_back({kAclGroup, rights, group});
    }
    // The old group's members are among everyone now, unless an entry still names it;
    // so are the members of the group a new file would get, which it would give less
    // than everyone, maybe.
    const auto named = [&](gid_t group) {
        return access.group == group || KitNamedEntry(list.groups, group) != nullptr;
    };
    KitRequests other = KitGrants(seen.other) & ownerHad & KitGrants(fresh.other);
    if (!named(oldFile.group))
        other &= before.Group(oldFile.group);
    if (!named(freshGroup))
        other &= made.Group(freshGroup);
    list.other = KitWidest(other);
    MaskOverEntries(list);

    access.carriesNotes = TeamUser(folder, oldFile.owner) || oldGroupTeam;
    for (const KitAclEntry& e : seen.users)
        access.carriesNotes = access.carriesNotes || (TeamUser(folder, e.id) && seen.Masked(e.rights) != 0);
    for (const KitAclEntry& e : seen.groups)
        access.carriesNotes = access.carriesNotes || (TeamGroup(folder, e.id) && seen.Masked(e.rights) != 0);
    return access;
}

} // namespace

gid_t KitNewFileGroup(const KitSaver& saver, const KitFolderAccess& folder)
{
    return (folder.mode & S_ISGID) != 0 ? folder.group : saver.group;
}

KitAccessList KitNewFileList(const KitSaver& saver, const KitFolderAccess& folder)
{
    if (!folder.hasDefault)
        return KitAccessListOfMode(saver.newFileMode);
    // The default list stands in for the mask: the classes the mode sets are cut to what
    // the file is made with, and the named entries stay as the list gives them.
    KitAccessList list = folder.defaultList;
    list.owner &= kCreated;
    list.other &= kCreated;
    if (list.hasMask)
        list.mask &= kCreated;
    else
        list.group &= kCreated;
    return list;
}

bool KitStickyKeeps(uid_t owner, const KitSaver& saver, const KitFolderAccess& folder)
{
    return (folder.mode & S_ISVTX) != 0 && !saver.mayGiveAway && owner != saver.user &&
           folder.owner != saver.user;
}

std::vector<uid_t> KitNamedUsers(const KitOldFileAccess& old, const KitSaver& saver,
                                 const KitFolderAccess& folder)
{
    std::vector<std::uint32_t> users;
    if (OwnerKept(old, saver, folder))
        return {};
    if (old.listKnown)
        for (const KitAclEntry& e : old.list.users)
            AddId(users, e.id);
    if (folder.hasDefault)
        for (const KitAclEntry& e : folder.defaultList.users)
            AddId(users, e.id);
    std::erase(users, 0u);
    return {users.begin(), users.end()};
}

KitNewFileAccess KitReplacedFileAccess(const KitOldFileAccess& old, const KitSaver& saver,
                                       const KitFolderAccess& folder, const KitMemberships& members)
{
    const KitAccessList oldList = old.listKnown ? old.list : UnknownList(old.list);
    if (!OwnerKept(old, saver, folder))
        return AnotherUsersFile(old, oldList, saver, folder, members);
    KitNewFileAccess access{old.owner, old.group, oldList, true, false};
    if (!MayKeepGroup(saver, folder, old.group)) {
        access.group = KitNewFileGroup(saver, folder);
        access.list = OwnListInAnotherGroup(oldList, old.group, access.group, TeamGroup(folder, old.group));
        access.usesFolderLists = true;
    }
    return access;
}

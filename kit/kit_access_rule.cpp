// The access of a file that replaces another: who keeps what, entry by entry.
#include "kit/kit_access_rule.h"

#include <algorithm>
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

// The narrowest of what a list gives a user it does not name: everyone's rights, or
// those of any one group entry the user may match.
KitRights Narrowest(const KitAccessList& list)
{
    KitRights rights = list.other & list.Masked(list.group);
    for (const KitAclEntry& e : list.groups)
        rights &= list.Masked(e.rights);
    return rights;
}

// What one list lets a user or group do that it names, and the narrowest for one it does
// not: the owner's entry counts for owner, the owning group's for group.
struct ListRights {
    const KitAccessList& list;
    uid_t owner;
    gid_t group;

    KitRights User(uid_t user) const
    {
        if (user == owner)
            return list.owner;
        const KitAclEntry* named = KitNamedEntry(list.users, user);
        return named != nullptr ? list.Masked(named->rights) : Narrowest(list);
    }
    KitRights Group(gid_t id) const
    {
        if (id == group)
            return list.Masked(list.group);
        const KitAclEntry* named = KitNamedEntry(list.groups, id);
        return named != nullptr ? list.Masked(named->rights) : Narrowest(list);
    }
    bool NamesUser(uid_t user) const { return user == owner || KitNamedEntry(list.users, user) != nullptr; }
    bool NamesGroup(gid_t id) const { return id == group || KitNamedEntry(list.groups, id) != nullptr; }
};

// Adds id to entries (rising order) unless it is there.
void AddId(std::vector<std::uint32_t>& ids, std::uint32_t id)
{
    const auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at == ids.end() || *at != id)
        ids.insert(at, id);
}

// The mask a list of named entries needs so that every entry gives what it holds.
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
}

// The saver's own file whose group the saver may not keep: it goes to the group a new
// file gets. The list stays as it was, but that group's members get no more than they
// may have had (its named entry, or the narrowest any entry gave), the old group's
// members, now among everyone, no more than that group had, and a team that was the old
// group stays as a named entry.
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
            at->rights = old.group;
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

// Another user's file, saved as the saver's own new file: each user and group the old
// file or a new file names gets no more than the old file gave them (nor than its old
// owner had), and no more than a new file would give them unless it is a team the old
// file named.
KitNewFileAccess AnotherUsersFile(const KitOldFileAccess& oldFile, const KitAccessList& oldList,
                                  const KitSaver& saver, const KitFolderAccess& folder)
{
    const KitAccessList fresh = KitNewFileList(saver, folder);
    const gid_t freshGroup = KitNewFileGroup(saver, folder);
    const ListRights before{oldList, oldFile.owner, oldFile.group};
    const ListRights made{fresh, saver.user, freshGroup};
    const KitRights ownerHad = oldList.owner;

    const auto userRights = [&](uid_t user) -> KitRights {
        const KitRights bound = before.User(user) & ownerHad;
        return TeamUser(folder, user) && before.NamesUser(user) ? bound : bound & made.User(user);
    };
    const auto groupRights = [&](gid_t group) -> KitRights {
        const KitRights bound = before.Group(group) & ownerHad;
        return TeamGroup(folder, group) && before.NamesGroup(group) ? bound : bound & made.Group(group);
    };

    KitNewFileAccess access;
    access.owner = saver.user;
    const bool oldGroupTeam = TeamGroup(folder, oldFile.group);
    access.group = oldGroupTeam && MayKeepGroup(saver, folder, oldFile.group) ? oldFile.group : freshGroup;

    // Root passes every check, and the saver is the owner: neither needs an entry.
    std::vector<std::uint32_t> users, groups;
    for (const KitAclEntry& e : oldList.users)
        AddId(users, e.id);
    for (const KitAclEntry& e : fresh.users)
        AddId(users, e.id);
    if (TeamUser(folder, oldFile.owner))
        AddId(users, oldFile.owner);
    for (const KitAclEntry& e : oldList.groups)
        AddId(groups, e.id);
    for (const KitAclEntry& e : fresh.groups)
        AddId(groups, e.id);
    if (oldGroupTeam)
        AddId(groups, oldFile.group);

    KitAccessList& list = access.list;
    list.owner = fresh.owner;
    list.group = groupRights(access.group);
    for (const std::uint32_t user : users)
        if (user != saver.user && user != 0)
            list.users.push_back({kAclUser, userRights(user), user});
    for (const std::uint32_t group : groups)
        if (group != access.group)
            list.groups.push_back({kAclGroup, groupRights(group), group});
    // The old group's members are among everyone now, unless an entry still names it;
    // so are the members of the group a new file would get, which it would give less
    // than everyone, maybe.
    const auto named = [&](gid_t group) {
        return access.group == group || KitNamedEntry(list.groups, group) != nullptr;
    };
    list.other = oldList.other & ownerHad & fresh.other;
    if (!named(oldFile.group))
        list.other &= oldList.Masked(oldList.group);
    if (!named(freshGroup))
        list.other &= fresh.Masked(fresh.group);
    MaskOverEntries(list);

    access.carriesNotes = TeamUser(folder, oldFile.owner) || oldGroupTeam;
    for (const KitAclEntry& e : oldList.users)
        access.carriesNotes =
            access.carriesNotes || (TeamUser(folder, e.id) && oldList.Masked(e.rights) != 0);
    for (const KitAclEntry& e : oldList.groups)
        access.carriesNotes =
            access.carriesNotes || (TeamGroup(folder, e.id) && oldList.Masked(e.rights) != 0);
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

KitNewFileAccess KitReplacedFileAccess(const KitOldFileAccess& old, const KitSaver& saver,
                                       const KitFolderAccess& folder)
{
    const KitAccessList oldList = old.listKnown ? old.list : UnknownList(old.list);
    const bool ownerKept = old.owner == saver.user || (saver.mayGiveAway && !PlantedForRoot(old, folder));
    if (!ownerKept)
        return AnotherUsersFile(old, oldList, saver, folder);
    KitNewFileAccess access{old.owner, old.group, oldList, true};
    if (!MayKeepGroup(saver, folder, old.group)) {
        access.group = KitNewFileGroup(saver, folder);
        access.list = OwnListInAnotherGroup(oldList, old.group, access.group, TeamGroup(folder, old.group));
    }
    return access;
}

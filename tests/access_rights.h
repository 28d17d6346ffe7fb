// What a file lets a user do, computed as the system checks it, and access lists written
// as getfacl shows them, for the tests of what a save gives whom.
#pragma once
#include "kit/kit_access_list.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <vector>

// A user of the machine and every group the user is in.
struct RightsUser {
    uid_t uid = 0;
    std::vector<gid_t> groups;
    bool In(gid_t group) const { return std::find(groups.begin(), groups.end(), group) != groups.end(); }
};

// A file's owner, group and rights.
struct RightsFile {
    uid_t owner = 0;
    gid_t group = 0;
    KitAccessList list;
};

// The requests a set of rights grants: bit n for the request of rights n (1-7), so that a
// user in two groups, one giving read and one write, may read and may write but may not
// open for both at once, as the system decides.
inline unsigned Grants(KitRights rights)
{
    unsigned requests = 0;
    for (unsigned want = 1; want <= kRightsAll; ++want)
        if ((rights & want) == want)
            requests |= 1u << want;
    return requests;
}

// The requests file grants user, as the system decides (acl_permission_check): the
// owner's entry; where the list has an empty mask the system reads no list, only the
// mode (the owning group gets the group bits, the empty mask; everyone else everyone's);
// else a named user's entry through the mask; the union of the group entries the user is
// in through the mask; everyone's. Root is not asked: it passes every check.
inline unsigned Granted(const RightsFile& file, const RightsUser& user)
{
    const KitAccessList& list = file.list;
    if (user.uid == file.owner)
        return Grants(list.owner);
    if (!list.Minimal() && list.hasMask && list.mask == 0)
        return Grants(user.In(file.group) ? 0 : list.other);
    if (const KitAclEntry* named = KitNamedEntry(list.users, user.uid))
        return Grants(list.Masked(named->rights));
    bool matched = false;
    unsigned requests = 0;
    if (user.In(file.group)) {
        matched = true;
        requests |= Grants(list.Masked(list.group));
    }
    for (const KitAclEntry& e : list.groups)
        if (user.In(e.id)) {
            matched = true;
            requests |= Grants(list.Masked(e.rights));
        }
    return matched ? requests : Grants(list.other);
}

inline bool MayRead(const RightsFile& file, const RightsUser& user)
{
    return (Granted(file, user) & Grants(kRightsRead)) != 0;
}
inline bool MayWrite(const RightsFile& file, const RightsUser& user)
{
    return (Granted(file, user) & Grants(kRightsWrite)) != 0;
}

// Rights as getfacl writes them: "rw-", "r--", "rwx", "---" (or shorter: "rw", "r").
inline KitRights RightsOf(const std::string& text)
{
    KitRights rights = 0;
    for (const char c : text)
        rights |= c == 'r' ? kRightsRead : c == 'w' ? kRightsWrite : c == 'x' ? kRightsExecute : 0;
    return rights;
}

// A list as setfacl takes it, entries apart by commas: "u::rw,u:1003:-,g::r,g:1005:rw,
// m::rw,o::r". A list without named entries or mask is a mode's.
inline KitAccessList ListOf(const std::string& text)
{
    KitAccessList list;
    std::stringstream entries(text);
    for (std::string entry; std::getline(entries, entry, ',');) {
        const std::size_t first = entry.find(':');
        const std::size_t second = entry.find(':', first + 1);
        const std::string tag = entry.substr(0, first);
        const std::string id = entry.substr(first + 1, second - first - 1);
        const KitRights rights = RightsOf(entry.substr(second + 1));
        const auto number = static_cast<std::uint32_t>(std::strtoul(id.c_str(), nullptr, 10));
        if (tag == "u" && id.empty())
            list.owner = rights;
        else if (tag == "u")
            list.users.push_back({kAclUser, rights, number});
        else if (tag == "g" && id.empty())
            list.group = rights;
        else if (tag == "g")
            list.groups.push_back({kAclGroup, rights, number});
        else if (tag == "m") {
            list.hasMask = true;
            list.mask = rights;
        } else if (tag == "o")
            list.other = rights;
    }
    const auto byId = [](const KitAclEntry& a, const KitAclEntry& b) { return a.id < b.id; };
    std::sort(list.users.begin(), list.users.end(), byId);
    std::sort(list.groups.begin(), list.groups.end(), byId);
    return list;
}

// A list written back as ListOf reads it, for messages.
inline std::string TextOf(const KitAccessList& list)
{
    const auto rights = [](KitRights r) {
        return std::string{(r & kRightsRead) ? 'r' : '-', (r & kRightsWrite) ? 'w' : '-',
                           (r & kRightsExecute) ? 'x' : '-'};
    };
    std::ostringstream text;
    text << "u::" << rights(list.owner);
    for (const KitAclEntry& e : list.users)
        text << ",u:" << e.id << ':' << rights(e.rights);
    text << ",g::" << rights(list.group);
    for (const KitAclEntry& e : list.groups)
        text << ",g:" << e.id << ':' << rights(e.rights);
    if (list.hasMask)
        text << ",m::" << rights(list.mask);
    text << ",o::" << rights(list.other);
    return text.str();
}

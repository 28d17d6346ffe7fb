// Access lists as the system stores them (system.posix_acl_access), for tests that give a
// file one and read back what a save left on it.
#pragma once
#include "kit/kit_access_list.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <sys/types.h>
#include <sys/xattr.h>

constexpr char kAccessListAttribute[] = "system.posix_acl_access";

// One entry: its tag (kAclUserObj and the others), permissions (rwx as 4, 2, 1) and id
// (the owner's, group's, mask's and others' entries carry kAclNoId).
struct AccessEntry {
    std::uint16_t tag;
    std::uint16_t perm;
    std::uint32_t id;
};

// A version word, then tag, permissions and id per entry, little-endian; entries in the
// system's order (owner, users, group, groups, mask, others).
inline std::string AccessListOf(std::initializer_list<AccessEntry> entries)
{
    std::string acl = {2, 0, 0, 0};
    for (const AccessEntry& e : entries)
        for (const auto& [value, bytes] : {std::pair<std::uint32_t, int>{e.tag, 2}, {e.perm, 2}, {e.id, 4}})
            for (int i = 0; i < bytes; ++i)
                acl.push_back(static_cast<char>(value >> (8 * i)));
    return acl;
}

// user::rw-, user:<user>:rw-, group::<group>, mask::rw-, other::--- (the mode reads 660):
// a file shared with one more user.
inline std::string SharedWithUser(std::uint32_t user, std::uint16_t group = 0)
{
    return AccessListOf({{kAclUserObj, 6, kAclNoId},
                         {kAclUser, 6, user},
                         {kAclGroupObj, group, kAclNoId},
                         {kAclMask, 6, kAclNoId},
                         {kAclOther, 0, kAclNoId}});
}

// The list stored on path; blank for none.
inline std::string AccessListAt(const std::filesystem::path& path)
{
    char buffer[256];
    const ssize_t n = ::getxattr(path.c_str(), kAccessListAttribute, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// Gives path the list acl; false where the file system keeps none.
inline bool SetAccessList(const std::filesystem::path& path, const std::string& acl)
{
    return ::setxattr(path.c_str(), kAccessListAttribute, acl.data(), acl.size(), 0) == 0;
}

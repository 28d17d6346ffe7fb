// A file's access as the system checks it: its owner's, its group's and everyone's
// rights, and the named users and groups of an access list with the mask over them. A
// file without a list is the same three classes without names or mask, so one shape
// serves both.
#pragma once
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

// Rights as the system writes them: 4 read, 2 write, 1 execute (or search a folder).
using KitRights = std::uint16_t;
constexpr KitRights kRightsRead = 4;
constexpr KitRights kRightsWrite = 2;
constexpr KitRights kRightsExecute = 1;
constexpr KitRights kRightsAll = 7;

// The tags of an entry, as the system stores them, and the id of an entry that names
// nobody (the owner's, the owning group's, the mask's and everyone's).
constexpr std::uint16_t kAclUserObj = 0x01;
constexpr std::uint16_t kAclUser = 0x02;
constexpr std::uint16_t kAclGroupObj = 0x04;
constexpr std::uint16_t kAclGroup = 0x08;
constexpr std::uint16_t kAclMask = 0x10;
constexpr std::uint16_t kAclOther = 0x20;
constexpr std::uint32_t kAclNoId = 0xFFFFFFFF;

struct KitAclEntry {
    std::uint16_t tag = 0;
    KitRights rights = 0;
    std::uint32_t id = 0; // a named user's or group's; none for the other tags
    bool operator==(const KitAclEntry&) const = default;
};

// A file's rights: the owner's, the owning group's entry and everyone's always; named
// users and groups (each id once, in rising order) and a mask only where the file has an
// access list of more than its mode.
struct KitAccessList {
    KitRights owner = 0;
    KitRights group = 0;
    KitRights other = 0;
    bool hasMask = false;
    KitRights mask = kRightsAll;
    std::vector<KitAclEntry> users;  // tag kAclUser
    std::vector<KitAclEntry> groups; // tag kAclGroup
    bool operator==(const KitAccessList&) const = default;

    // Whether the mode alone says it all: no named entries and no mask.
    bool Minimal() const { return !hasMask && users.empty() && groups.empty(); }
    // What an entry's rights give through the mask (the owner's and everyone's are not
    // masked).
    KitRights Masked(KitRights rights) const { return hasMask ? rights & mask : rights; }
    // The rights of the mode's nine bits: the group's bits are the mask where there is one.
    mode_t Mode() const;
};

// The classes of a mode's nine permission bits.
KitAccessList KitAccessListOfMode(mode_t mode);

// A list as the system stores it (system.posix_acl_access, and a folder's
// system.posix_acl_default alike); false for a value that is no well-formed list.
bool KitAccessListRead(const std::string& stored, KitAccessList& list);

// The stored form of a list that is not minimal: entries in the system's order.
std::string KitAccessListStored(const KitAccessList& list);

// The requests a set of rights lets a user make, as the system checks each open: bit n
// for the request of rights n (1-7), so that what two entries give a user together (read
// by one, write by the other: read, or write, but not both in one open) is a set too.
using KitRequests = std::uint8_t;
KitRequests KitGrants(KitRights rights);
// The widest rights whose every request is in requests and which besides does not hold:
// one entry's rights for what may be granted (besides: what another entry gives already).
// Where two rights are as wide and neither holds the other (read from one entry, write
// from another), read comes before write, write before execute. 0 for none.
KitRights KitWidest(KitRequests requests, KitRights besides = 0);

// The named entry for id among entries, or nullptr.
const KitAclEntry* KitNamedEntry(const std::vector<KitAclEntry>& entries, std::uint32_t id);

// Access lists between the system's stored form and the shape the access rule reads.
#include "kit/kit_access_list.h"

#include <algorithm>

namespace {

// The version word the stored form starts with: KitAccessListRead refuses any other, and
// KitAccessListStored always writes it.
constexpr std::uint32_t kAclVersion = 2;
// After the header, each entry is 8 bytes: tag in 2, rights in 2, id in 4.
constexpr std::size_t kAclHeader = 4;
constexpr std::size_t kAclEntrySize = 8;

// Builds the value from the highest byte down, so bytes 02 00 00 00 read as 2; the caller keeps at
// + count within the text.
std::uint32_t Little(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Appends the lowest byte first; bits above count bytes are dropped.
void PutLittle(std::string& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

void PutEntry(std::string& bytes, std::uint16_t tag, KitRights rights, std::uint32_t id)
{
    PutLittle(bytes, tag, 2);
    PutLittle(bytes, rights, 2);
    PutLittle(bytes, id, 4);
}

// Named entries in rising order of id, each id once. The system checks a list's order of
// tags but not of ids: of two entries for one user the first counts; of two for one group
// a member has either, so the narrower is all that may be counted on.
void Canonical(std::vector<KitAclEntry>& entries, bool firstCounts)
{
    // A stable sort keeps stored order among equal ids, so the kept first entry of a user is the
    // one the system counts.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const KitAclEntry& a, const KitAclEntry& b) { return a.id < b.id; });
    std::vector<KitAclEntry> kept;
    for (const KitAclEntry& e : entries) {
        if (kept.empty() || kept.back().id != e.id)
            kept.push_back(e);
        else if (!firstCounts)
            kept.back().rights &= e.rights;
    }
    entries = kept;
}

} // namespace

mode_t KitAccessList::Mode() const
{
    // With a mask, the group bits carry the mask, not the owning group's entry: owner 7, mask 5,
    // other 4 give 0754.
    return static_cast<mode_t>(owner << 6 | (hasMask ? mask : group) << 3 | other);
}

KitAccessList KitAccessListOfMode(mode_t mode)
{
    KitAccessList list;
    list.owner = static_cast<KitRights>(mode >> 6 & kRightsAll);
    list.group = static_cast<KitRights>(mode >> 3 & kRightsAll);
    list.other = static_cast<KitRights>(mode & kRightsAll);
    return list;
}

bool KitAccessListRead(const std::string& stored, KitAccessList& list)
{
    // Reset first, so a refused text leaves an empty list rather than a partial one.
    list = KitAccessList{};
    // The size must be 4 plus a whole number of 8-byte entries before any Little read, so no read
    // passes the end.
    if (stored.size() < kAclHeader || (stored.size() - kAclHeader) % kAclEntrySize != 0 ||
        Little(stored, 0, 4) != kAclVersion)
        return false;
    int owners = 0, groupEntries = 0, others = 0, masks = 0;
    for (std::size_t at = kAclHeader; at < stored.size(); at += kAclEntrySize) {
        const auto tag = static_cast<std::uint16_t>(Little(stored, at, 2));
        // Bits beyond kRightsAll are dropped, not refused.
        const auto rights = static_cast<KitRights>(Little(stored, at + 2, 2) & kRightsAll);
        const std::uint32_t id = Little(stored, at + 4, 4);
        switch (tag) {
        case kAclUserObj:
            list.owner = rights;
            ++owners;
            break;
        case kAclUser:
            list.users.push_back({tag, rights, id});
            break;
        case kAclGroupObj:
            list.group = rights;
            ++groupEntries;
            break;
        case kAclGroup:
            list.groups.push_back({tag, rights, id});
            break;
        case kAclMask:
            list.mask = rights;
            list.hasMask = true;
            ++masks;
            break;
        case kAclOther:
            list.other = rights;
            ++others;
            break;
        default:
            // One unknown tag refuses the whole list.
            return false;
        }
    }
    Canonical(list.users, true);
    Canonical(list.groups, false);
    const bool named = !list.users.empty() || !list.groups.empty();
    // Exactly one owner, group and other entry, at most one mask, and a mask whenever named users
    // or groups are present.
    return owners == 1 && groupEntries == 1 && others == 1 && masks <= 1 && (masks == 1 || !named);
}

std::string KitAccessListStored(const KitAccessList& list)
{
    std::string bytes;
    PutLittle(bytes, kAclVersion, 4);
    PutEntry(bytes, kAclUserObj, list.owner, kAclNoId);
    for (const KitAclEntry& e : list.users)
        PutEntry(bytes, kAclUser, e.rights, e.id);
    PutEntry(bytes, kAclGroupObj, list.group, kAclNoId);
    for (const KitAclEntry& e : list.groups)
        PutEntry(bytes, kAclGroup, e.rights, e.id);
    if (list.hasMask)
        PutEntry(bytes, kAclMask, list.mask, kAclNoId);
    PutEntry(bytes, kAclOther, list.other, kAclNoId);
    return bytes;
}

KitRequests KitGrants(KitRights rights)
{
    KitRequests requests = 0;
    // Sets bit want for each non-empty set want of rights rights holds: rights 3 covers 1, 2 and
    // 3, giving 2 + 4 + 8 = 14.
    for (KitRights want = 1; want <= kRightsAll; ++want)
        if ((rights & want) == want)
            requests = static_cast<KitRequests>(requests | 1u << want);
    return requests;
}

KitRights KitWidest(KitRequests requests, KitRights besides)
{
    // From the widest rights down, read before write before execute among those as wide.
    constexpr KitRights kWidestFirst[] = {7, 6, 5, 3, 4, 2, 1};
    // Takes the first rights whose every subset is requested and that adds some right besides
    // lacks: requests of 6 with besides 4 skip 7 (1 not requested) and give 6; 0 when none does.
    for (const KitRights rights : kWidestFirst)
        if ((requests & KitGrants(rights)) == KitGrants(rights) && (rights & ~besides) != 0)
            return rights;
    return 0;
}

const KitAclEntry* KitNamedEntry(const std::vector<KitAclEntry>& entries, std::uint32_t id)
{
    // Gives the first entry with the id; the pointer lasts only while the vector is unchanged.
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const KitAclEntry& e) { return e.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

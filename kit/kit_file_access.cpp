// Passing a replaced file's access to the file that replaces it, never wider.
#include "kit/detail/kit_file_access.h"

#include "kit/detail/kit_file_notes.h"
#include "kit/kit_testing.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kAclName[] = "system.posix_acl_access";
constexpr char kUserAttributePrefix[] = "user.";
// Tries at reading an attribute that keeps growing between the size query and the read.
constexpr int kMostAttributeReads = 4;

// The entries of an access list as the system stores it: a version word, then a tag, the
// permissions and an id per entry, little-endian.
struct AclEntry {
    std::uint16_t tag = 0;
    std::uint16_t perm = 0;
    std::uint32_t id = 0;
};
constexpr std::uint16_t kAclUserObj = 0x01;
constexpr std::uint16_t kAclGroupObj = 0x04;
constexpr std::uint16_t kAclMask = 0x10;
constexpr std::uint16_t kAclOther = 0x20;
constexpr std::size_t kAclHeader = 4;
constexpr std::size_t kAclEntrySize = 8;
constexpr std::uint16_t kReadWrite = 6;
constexpr std::uint16_t kAll = 7;

bool accessListsUnreadable = false; // KitAccessListsUnreadable

std::vector<AclEntry> AclEntries(const std::string& stored)
{
    std::vector<AclEntry> entries;
    for (std::size_t at = kAclHeader; at + kAclEntrySize <= stored.size(); at += kAclEntrySize) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(stored[at + i]));
        };
        entries.push_back({static_cast<std::uint16_t>(byte(0) | byte(1) << 8),
                           static_cast<std::uint16_t>(byte(2) | byte(3) << 8),
                           byte(4) | byte(5) << 8 | byte(6) << 16 | byte(7) << 24});
    }
    return entries;
}

void SetAclPerm(std::string& stored, std::size_t entry, std::uint16_t perm)
{
    const std::size_t at = kAclHeader + entry * kAclEntrySize + 2;
    stored[at] = static_cast<char>(perm & 0xFF);
    stored[at + 1] = static_cast<char>(perm >> 8);
}

std::uint16_t AclPerm(const std::vector<AclEntry>& entries, std::uint16_t tag, std::uint16_t otherwise)
{
    for (const AclEntry& e : entries)
        if (e.tag == tag)
            return e.perm;
    return otherwise;
}

// One attribute's value through get(buffer, size), which answers as getxattr does. The
// size of the value, or -1 with errno.
using AttributeGet = std::function<ssize_t(void*, std::size_t)>;
ssize_t ReadAttribute(const AttributeGet& get, std::string& value)
{
    for (int attempt = 0; attempt < kMostAttributeReads; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return -1;
        value.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t got = get(value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return got;
        }
        if (errno != ERANGE)
            return -1;
    }
    errno = ERANGE;
    return -1;
}

enum class ListRead { None, Read, Failed };

// An access list read through get. Only "no such attribute" and "not supported" mean the
// file has none; any other failure (an I/O error, a list that keeps changing, no way to
// reach the file) is a list unknown.
ListRead ReadList(const AttributeGet& get, std::string& stored)
{
    if (ReadAttribute(get, stored) < 0)
        return errno == ENODATA || errno == ENOTSUP ? ListRead::None : ListRead::Failed;
    return stored.empty() ? ListRead::None : ListRead::Read;
}

// The old file's access list, from readable, a descriptor of it open for reading; where
// the user may not read it, through entry (an O_PATH descriptor, which the attribute
// calls do not take) by way of /proc.
ListRead ReadAccessList(int readable, int entry, std::string& stored)
{
    if (accessListsUnreadable)
        return ListRead::Failed;
    if (readable >= 0)
        return ReadList(
            [&](void* value, std::size_t size) { return ::fgetxattr(readable, kAclName, value, size); },
            stored);
    const std::string at = KitThroughDescriptor(entry);
    return ReadList(
        [&](void* value, std::size_t size) { return ::getxattr(at.c_str(), kAclName, value, size); }, stored);
}

// The old file open for reading, from its folder, once it is known to be a regular file:
// the very file checked (old), or -1 where the user may not read it or it has left its
// name.
int OpenChecked(int folder, const std::string& name, const struct stat& old)
{
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_dev != old.st_dev || st.st_ino != old.st_ino) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The user's own notes on a file (user.* attributes) go from the open file from to fd; a
// failure costs only the note. Reading them needs the right to read the file, so a file
// the user may not read has none to give.
void CopyUserAttributes(int fd, int from)
{
    std::string names;
    if (ReadAttribute(
            [&](void* list, std::size_t size) { return ::flistxattr(from, static_cast<char*>(list), size); },
            names) <= 0)
        return;
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = names.find('\0', start);
        const std::string name =
            names.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? names.size() : end + 1;
        if (name.rfind(kUserAttributePrefix, 0) != 0)
            continue;
        std::string value;
        if (ReadAttribute([&](void* v, std::size_t size) { return ::fgetxattr(from, name.c_str(), v, size); },
                          value) >= 0)
            ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
    }
}

// Rights by class: owner, group, others, each 0-7.
struct Classes {
    mode_t user, group, other;
};

Classes ClassesOf(mode_t mode)
{
    return {(mode >> 6) & 7, (mode >> 3) & 7, mode & 7};
}

mode_t ModeOf(const Classes& c)
{
    return c.user << 6 | c.group << 3 | c.other;
}

// The old owner is now among the group or everyone: neither class gets more than the
// owner had. The user who saved becomes the owner and may read and write.
Classes NarrowedForOwner(Classes c)
{
    c.group &= c.user;
    c.other &= c.user;
    c.user |= kReadWrite;
    return c;
}

// The old group's members are now among everyone, and the new group's members had what
// everyone had: each class gets no more than the other.
Classes NarrowedToEachOther(Classes c)
{
    const mode_t group = c.group;
    c.group &= c.other;
    c.other &= group;
    return c;
}

// The classes an access list gives without its named entries.
Classes ClassesOfList(const std::string& acl)
{
    const std::vector<AclEntry> entries = AclEntries(acl);
    return {AclPerm(entries, kAclUserObj, 0),
            static_cast<mode_t>(AclPerm(entries, kAclGroupObj, 0) & AclPerm(entries, kAclMask, kAll)),
            AclPerm(entries, kAclOther, 0)};
}

// What the owning group had: its entry narrowed by the mask where the file has a list
// (the mode's group bits are then the mask's).
mode_t GroupRights(const Classes& mode, ListRead list, const std::string& acl)
{
    return list == ListRead::Read ? ClassesOfList(acl).group : mode.group;
}

// Where the old list could not be read, the mode's group bits may be a mask over less:
// the group gets nothing, and everyone no more than the group.
Classes ShutOutForUnreadList(Classes c)
{
    c.group = 0;
    c.other = 0;
    return c;
}

// Another user's file (not root's), whose owner the user cannot keep: the user's own new
// file. Where the user may keep its group, the group keeps what it had (the team goes on
// sharing the file); otherwise the new group's members, who were among everyone, get no
// more than everyone had. Everyone gets no more than they had nor than a new file of the
// user's gives them; neither class gets more than the old owner, who is now among them.
// No access list is passed on. False when the old list could not be read, and the group
// gets nothing.
bool GiveAnotherUsersAccess(int fd, const struct stat& old, bool groupKept, ListRead list,
                            const std::string& acl)
{
    const Classes before = ClassesOf(old.st_mode);
    const Classes fresh = ClassesOf(KitNewFileMode());
    Classes c{fresh.user, before.other & before.user & fresh.group, before.other & before.user & fresh.other};
    if (groupKept)
        c.group = GroupRights(before, list, acl) & before.user;
    if (groupKept && list == ListRead::Failed)
        c = ShutOutForUnreadList(c);
    [[maybe_unused]] const int moded = ::fchmod(fd, ModeOf(c));
    return !groupKept || list != ListRead::Failed;
}

// The file's access list narrowed as the classes are: where the owner is not kept, no
// entry but the new owner's gets more than the old owner had; where the group is not
// kept, the owning group's entry and everyone's get no more than each other had (the
// mask and the named entries stay as they were).
void NarrowList(std::string& acl, bool ownerKept, bool groupKept)
{
    const std::vector<AclEntry> entries = AclEntries(acl);
    const std::uint16_t owner = AclPerm(entries, kAclUserObj, kAll);
    const std::uint16_t other = AclPerm(entries, kAclOther, 0);
    const std::uint16_t group = AclPerm(entries, kAclGroupObj, 0) & AclPerm(entries, kAclMask, kAll);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::uint16_t perm = entries[i].perm;
        if (!ownerKept)
            perm = entries[i].tag == kAclUserObj ? (perm | kReadWrite) : (perm & owner);
        if (!groupKept && entries[i].tag == kAclGroupObj)
            perm &= other;
        if (!groupKept && entries[i].tag == kAclOther)
            perm &= group;
        SetAclPerm(acl, i, perm);
    }
}

// A file of the user's own or root's, or one whose owner the system lets the user keep:
// its mode and list as they were, narrowed where its owner or group cannot be kept. False
// when its list could not be read or set; where it could not be read, neither the group
// nor everyone gets anything.
bool GiveKeptAccess(int fd, const struct stat& old, bool ownerKept, bool groupKept, ListRead list,
                    std::string& acl)
{
    if (list != ListRead::Read) {
        Classes classes = ClassesOf(old.st_mode);
        if (!ownerKept)
            classes = NarrowedForOwner(classes);
        if (!groupKept)
            classes = NarrowedToEachOther(classes);
        if (list == ListRead::Failed)
            classes = ShutOutForUnreadList(classes);
        // A list the folder's default list gave the new file is not the old file's.
        ::fremovexattr(fd, kAclName);
        [[maybe_unused]] const int moded = ::fchmod(fd, ModeOf(classes));
        return list != ListRead::Failed;
    }
    NarrowList(acl, ownerKept, groupKept);
    // Until the list is set the file gives what the list gives without its named entries.
    [[maybe_unused]] const int moded = ::fchmod(fd, ModeOf(ClassesOfList(acl)));
    return ::fsetxattr(fd, kAclName, acl.data(), acl.size(), 0) == 0;
}

} // namespace

void KitAccessListsUnreadable(bool on)
{
    accessListsUnreadable = on;
}

mode_t KitNewFileMode()
{
    // The status file tells the mask without changing it for other threads.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0)
            return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

bool KitCopyAccess(int fd, const struct stat& old, int folder, const std::string& name, int oldEntry)
{
    const bool ownerKept = old.st_uid == ::geteuid() || ::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) == 0;
    struct stat now {};
    const bool groupKept = (::fstat(fd, &now) == 0 && now.st_gid == old.st_gid) ||
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    const int readable = OpenChecked(folder, name, old);
    std::string acl;
    const ListRead list = ReadAccessList(readable, oldEntry, acl);
    bool carried = false;
    if (!ownerKept && old.st_uid != 0) {
        carried = GiveAnotherUsersAccess(fd, old, groupKept, list, acl);
    } else {
        carried = GiveKeptAccess(fd, old, ownerKept, groupKept, list, acl);
        if (readable >= 0)
            CopyUserAttributes(fd, readable);
    }
    if (readable >= 0)
        ::close(readable);
    return carried;
}

int KitCopyAccessOf(int fd, int from)
{
    struct stat source {
    }, now{};
    if (::fstat(from, &source) != 0 || ::fstat(fd, &now) != 0)
        return errno;
    if ((now.st_uid != source.st_uid || now.st_gid != source.st_gid) &&
        ::fchown(fd, source.st_uid, source.st_gid) != 0)
        return errno;
    if (::fchmod(fd, source.st_mode & 07777) != 0)
        return errno;
    std::string acl;
    const ListRead list = ReadList(
        [&](void* value, std::size_t size) { return ::fgetxattr(from, kAclName, value, size); }, acl);
    if (list == ListRead::Failed)
        return errno != 0 ? errno : EIO;
    if (list == ListRead::Read) {
        if (::fsetxattr(fd, kAclName, acl.data(), acl.size(), 0) != 0)
            return errno;
    } else if (::fremovexattr(fd, kAclName) != 0 && errno != ENODATA && errno != ENOTSUP) {
        return errno;
    }
    CopyUserAttributes(fd, from);
    return 0;
}

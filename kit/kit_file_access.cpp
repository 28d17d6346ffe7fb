// Passing a replaced file's access to the file that replaces it, never wider.
#include "kit/detail/kit_file_access.h"

#include "kit/detail/kit_file_notes.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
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

enum class ListRead { None, Read, Failed };

// The old file's access list. Only "no such attribute" and "not supported" mean it has
// none; any other failure (an I/O error, a list that keeps changing) is a list unknown.
ListRead ReadAccessList(int entry, std::string& stored)
{
    // The attribute calls take no O_PATH descriptor: the old file is reached through it,
    // the file checked, not whatever its name holds now.
    const std::string at = KitThroughDescriptor(entry);
    for (int attempt = 0; attempt < kMostAttributeReads; ++attempt) {
        const ssize_t size = ::getxattr(at.c_str(), kAclName, nullptr, 0);
        if (size < 0)
            return errno == ENODATA || errno == ENOTSUP ? ListRead::None : ListRead::Failed;
        stored.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::getxattr(at.c_str(), kAclName, stored.data(), stored.size());
        if (got >= 0) {
            stored.resize(static_cast<std::size_t>(got));
            return got == 0 ? ListRead::None : ListRead::Read;
        }
        if (errno == ENODATA)
            return ListRead::None;
        if (errno != ERANGE)
            return ListRead::Failed;
    }
    return ListRead::Failed;
}

// The user's own notes on the file (user.* attributes) go with it; a failure costs only
// the note.
void CopyUserAttributes(int fd, int entry)
{
    const std::string at = KitThroughDescriptor(entry);
    const ssize_t size = ::listxattr(at.c_str(), nullptr, 0);
    if (size <= 0)
        return;
    std::string names(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::listxattr(at.c_str(), names.data(), names.size());
    if (got <= 0)
        return;
    names.resize(static_cast<std::size_t>(got));
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = names.find('\0', start);
        const std::string name =
            names.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? names.size() : end + 1;
        if (name.rfind(kUserAttributePrefix, 0) != 0)
            continue;
        const ssize_t length = ::getxattr(at.c_str(), name.c_str(), nullptr, 0);
        if (length < 0)
            continue;
        std::string value(static_cast<std::size_t>(length), '\0');
        const ssize_t read = ::getxattr(at.c_str(), name.c_str(), value.data(), value.size());
        if (read >= 0)
            ::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(read), 0);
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

} // namespace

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

void KitCopyAccess(int fd, const struct stat& old, int oldEntry)
{
    const uid_t me = ::geteuid();
    Classes classes = ClassesOf(old.st_mode);
    const bool ownerKept = old.st_uid == me || ::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) == 0;
    if (!ownerKept && old.st_uid != 0) {
        // Another user's file: what a new file gets, and for the others no more than they
        // had, nor more than its owner had, who is now one of them.
        const Classes fresh = ClassesOf(KitNewFileMode());
        const Classes c{fresh.user, fresh.group & classes.group & classes.user,
                        fresh.other & classes.other & classes.user};
        [[maybe_unused]] const int moded = ::fchmod(fd, ModeOf(c));
        return;
    }
    struct stat now {};
    const bool groupKept = (::fstat(fd, &now) == 0 && now.st_gid == old.st_gid) ||
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    const Classes before = classes;
    if (!ownerKept)
        classes = NarrowedForOwner(classes);
    if (!groupKept)
        classes = NarrowedToEachOther(classes);

    std::string acl;
    const ListRead list = ReadAccessList(oldEntry, acl);
    if (list == ListRead::Failed)
        classes.group = 0;
    if (list != ListRead::Read) {
        // A list the folder's default list gave the new file is not the old file's.
        ::fremovexattr(fd, kAclName);
        [[maybe_unused]] const int moded = ::fchmod(fd, ModeOf(classes));
        CopyUserAttributes(fd, oldEntry);
        return;
    }

    const std::vector<AclEntry> entries = AclEntries(acl);
    const std::uint16_t owner = AclPerm(entries, kAclUserObj, static_cast<std::uint16_t>(before.user));
    const std::uint16_t other = AclPerm(entries, kAclOther, 0);
    const std::uint16_t group = AclPerm(entries, kAclGroupObj, 0) & AclPerm(entries, kAclMask, 7);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::uint16_t perm = entries[i].perm;
        if (!ownerKept)
            perm = entries[i].tag == kAclUserObj ? (perm | kReadWrite) : (perm & owner);
        if (!groupKept && (entries[i].tag == kAclGroupObj || entries[i].tag == kAclMask))
            perm &= other;
        if (!groupKept && entries[i].tag == kAclOther)
            perm &= group;
        SetAclPerm(acl, i, perm);
    }
    [[maybe_unused]] const int moded = ::fchmod(fd, ModeOf(classes));
    if (::fsetxattr(fd, kAclName, acl.data(), acl.size(), 0) != 0) {
        // Without the list its named users and groups lose their access, and the owning
        // group keeps what the list let it have.
        Classes c = classes;
        c.group &= group;
        [[maybe_unused]] const int narrowed = ::fchmod(fd, ModeOf(c));
    }
    CopyUserAttributes(fd, oldEntry);
}

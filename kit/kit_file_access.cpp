// Passing a replaced file's access to the file that replaces it, never wider.
#include "kit/detail/kit_file_access.h"

#include "kit/detail/kit_file_notes.h"
#include "kit/detail/kit_user_groups.h"
#include "kit/kit_access_rule.h"
#include "kit/kit_testing.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kAclName[] = "system.posix_acl_access";
constexpr char kDefaultAclName[] = "system.posix_acl_default";
constexpr char kUserAttributePrefix[] = "user.";
// Tries at reading an attribute that keeps growing between the size query and the read.
constexpr int kMostAttributeReads = 4;

bool accessListsUnreadable = false; // KitAccessListsUnreadable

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

// Whether a name of an extended attribute is one of the user's own notes.
bool IsNote(const std::string& name)
{
    return name.rfind(kUserAttributePrefix, 0) == 0;
}

// The names of the extended attributes list gives (as flistxattr answers), each ending in
// a zero; false where they cannot be listed.
bool ListNames(const AttributeGet& list, std::vector<std::string>& names)
{
    std::string listed;
    if (ReadAttribute(list, listed) < 0)
        return errno == ENOTSUP;
    for (std::size_t start = 0; start < listed.size();) {
        const std::size_t end = listed.find('\0', start);
        names.push_back(listed.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? listed.size() : end + 1;
    }
    return true;
}

// The user's own notes on a file (user.* attributes) go from the open file from to fd.
// False where one could not be carried over; the file is saved all the same.
bool CopyUserAttributes(int fd, int from)
{
    std::vector<std::string> names;
    if (!ListNames(
            [&](void* list, std::size_t size) { return ::flistxattr(from, static_cast<char*>(list), size); },
            names))
        return false;
    bool carried = true;
    for (const std::string& name : names) {
        if (!IsNote(name))
            continue;
        std::string value;
        carried =
            ReadAttribute([&](void* v, std::size_t size) { return ::fgetxattr(from, name.c_str(), v, size); },
                          value) >= 0 &&
            ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0 && carried;
    }
    return carried;
}

// Whether the old file, which the user may not read, has notes of its own: reading them
// needs the right to read the file, listing their names only the file's name (through
// /proc, held by entry). False where it has none, or they cannot be listed.
bool HasUnreadableNotes(int entry)
{
    const std::string at = KitThroughDescriptor(entry);
    std::vector<std::string> names;
    if (at.empty() ||
        !ListNames([&](void* list,
                       std::size_t size) { return ::listxattr(at.c_str(), static_cast<char*>(list), size); },
                   names))
        return false;
    return std::any_of(names.begin(), names.end(), IsNote);
}

// The groups of each user the rule judges by, from the user database; a user it does
// not know is left out, and the rule counts on nothing for that user but what anyone
// unnamed may.
KitMemberships MembershipsOf(const std::vector<uid_t>& users)
{
    KitMemberships members;
    for (const uid_t user : users)
        if (std::optional<std::vector<gid_t>> groups = KitGroupsOfUser(user))
            members[user] = std::move(*groups);
    return members;
}

// Gives fd the owner and group access names, where they are not its own already.
bool GiveOwner(int fd, const KitNewFileAccess& access)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if (now.st_uid == access.owner && now.st_gid == access.group)
        return true;
    return ::fchown(fd, now.st_uid == access.owner ? static_cast<uid_t>(-1) : access.owner,
                    now.st_gid == access.group ? static_cast<gid_t>(-1) : access.group) == 0;
}

// Gives fd the rights of list: its mode alone, with any list the folder's default list
// gave it removed, or the list. Where that fails, only the owner keeps any right, since
// the mode without the list's named entries may give a group or everyone more than the
// list did. False then.
bool GiveRights(int fd, const KitAccessList& list)
{
    constexpr mode_t kOwnerOnly = 0700;
    if (list.Minimal()) {
        if (::fremovexattr(fd, kAclName) != 0 && errno != ENODATA && errno != ENOTSUP) {
            [[maybe_unused]] const int moded = ::fchmod(fd, list.Mode() & kOwnerOnly);
            return false;
        }
        return ::fchmod(fd, list.Mode()) == 0;
    }
    [[maybe_unused]] const int moded = ::fchmod(fd, list.Mode() & kOwnerOnly);
    const std::string stored = KitAccessListStored(list);
    return ::fsetxattr(fd, kAclName, stored.data(), stored.size(), 0) == 0;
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

KitSaver KitThisSaver()
{
    KitSaver saver;
    saver.user = ::geteuid();
    saver.group = ::getegid();
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        saver.groups.resize(static_cast<std::size_t>(count));
        saver.groups.resize(static_cast<std::size_t>(std::max(0, ::getgroups(count, saver.groups.data()))));
    }
    saver.newFileMode = KitNewFileMode();
    saver.mayGiveAway = saver.user == 0;
    return saver;
}

KitFolderAccess KitFolderAccessOf(int folder)
{
    KitFolderAccess access;
    struct stat st {};
    if (::fstat(folder, &st) != 0)
        return access;
    access.owner = st.st_uid;
    access.group = st.st_gid;
    access.mode = st.st_mode & 07777;
    access.list = KitAccessListOfMode(st.st_mode);
    // The folder is held without the right to list it: its lists are read through /proc,
    // else (no /proc: a chroot, a container) through the folder opened for reading. Where
    // neither serves, the folder counts as one without lists: no team its list names, new
    // files as the mask makes them; and the user is told.
    int listed = -1;
    const std::string at = KitThroughDescriptor(folder);
    const auto read = [&](const char* name, std::string& stored) {
        if (!at.empty()) {
            const ListRead got = ReadList(
                [&](void* value, std::size_t size) { return ::getxattr(at.c_str(), name, value, size); },
                stored);
            if (got != ListRead::Failed)
                return got;
        }
        if (listed < 0)
            listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        if (listed < 0)
            return ListRead::Failed;
        return ReadList([&](void* value, std::size_t size) { return ::fgetxattr(listed, name, value, size); },
                        stored);
    };
    std::string stored;
    const ListRead list = read(kAclName, stored);
    if (list == ListRead::Failed || (list == ListRead::Read && !KitAccessListRead(stored, access.list))) {
        access.list = KitAccessListOfMode(st.st_mode);
        access.listsKnown = false;
    }
    const ListRead defaults = read(kDefaultAclName, stored);
    if (defaults == ListRead::Read)
        access.hasDefault = KitAccessListRead(stored, access.defaultList);
    if (defaults == ListRead::Failed || (defaults == ListRead::Read && !access.hasDefault))
        access.listsKnown = false;
    if (listed >= 0)
        ::close(listed);
    return access;
}

KitAccessLosses KitCopyAccess(int fd, const struct stat& old, int folder, const std::string& name,
                              int oldEntry, KitSaver saver, const KitFolderAccess& where)
{
    const int readable = OpenChecked(folder, name, old);
    KitOldFileAccess oldFile{old.st_uid, old.st_gid, KitAccessListOfMode(old.st_mode), true};
    std::string stored;
    const ListRead read = ReadAccessList(readable, oldEntry, stored);
    if (read == ListRead::Failed || (read == ListRead::Read && !KitAccessListRead(stored, oldFile.list))) {
        oldFile.list = KitAccessListOfMode(old.st_mode);
        oldFile.listKnown = false;
    }
    const auto accessFor = [&](const KitSaver& who) {
        return KitReplacedFileAccess(oldFile, who, where, MembershipsOf(KitNamedUsers(oldFile, who, where)));
    };
    KitNewFileAccess access = accessFor(saver);
    if (!GiveOwner(fd, access)) {
        // The system would not give the owner or group the rule chose (root on a file
        // system that maps root to nobody, say): the file is the saver's, of the group
        // it was made with.
        saver.mayGiveAway = false;
        saver.groups.clear();
        access = accessFor(saver);
        GiveOwner(fd, access);
    }
    KitAccessLosses losses;
    losses.list = !GiveRights(fd, access.list) || !oldFile.listKnown;
    losses.folderLists = access.usesFolderLists && !where.listsKnown;
    if (access.carriesNotes)
        losses.notes = readable >= 0 ? !CopyUserAttributes(fd, readable) : HasUnreadableNotes(oldEntry);
    if (readable >= 0)
        ::close(readable);
    return losses;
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

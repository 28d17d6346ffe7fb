// Replacing a file safely in a folder other users may write into.
#include "kit/kit_file_replacement.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "kit/detail/kit_file_notes.h"
#include "kit/kit_files.h"

namespace {

// As many links as the system follows before it gives up on a loop.
constexpr int kMostLinks = 40;
// Names tried for a working file before giving up: a clash is someone else's entry.
constexpr int kMostWorkingNames = 100;
constexpr char kWorkingPrefix[] = ".kestrail-";
constexpr int kWorkingRandomChars = 8;
constexpr char kAclName[] = "system.posix_acl_access";

int Fail(const std::string& reason)
{
    KitNoteFileError(reason);
    return kReplaceFailed;
}

// errno keeps the reason too, for callers that name it themselves.
int FailErrno(int error)
{
    if (error == 0)
        error = EIO;
    Fail(std::strerror(error));
    errno = error;
    return kReplaceFailed;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string OwnerName(uid_t uid)
{
    if (const passwd* pw = ::getpwuid(uid))
        return pw->pw_name;
    return std::to_string(uid);
}

bool Trusted(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

// Whether a user other than this one (or root) may add, remove or rename entries in a
// folder: its owner is someone else, or its group or everyone may write. Named entries
// of an access list that may write show in the group bits too (its mask).
bool OthersMayWrite(const std::string& folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return true;
    return !Trusted(st.st_uid) || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// A name of kWorkingPrefix and random letters and digits that nobody can foresee.
std::string RandomWorkingName()
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, kWorkingRandomChars> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    std::string name = kWorkingPrefix;
    for (const unsigned char b : bytes)
        name.push_back(kChars[b % (sizeof kChars - 1)]);
    return name;
}

// The entries of an access list as the system stores it: a version word, then a tag, the
// permissions and an id per entry, little-endian.
struct AclEntry {
    std::uint16_t tag = 0;
    std::uint16_t perm = 0;
    std::uint32_t id = 0;
};
constexpr std::uint16_t kAclGroupObj = 0x04;
constexpr std::uint16_t kAclMask = 0x10;
constexpr std::uint16_t kAclOther = 0x20;
constexpr std::size_t kAclHeader = 4;
constexpr std::size_t kAclEntrySize = 8;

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

// The replaced file's access list; blank when it has none or it cannot be read.
std::string AccessListOf(const std::string& path)
{
    const ssize_t size = ::lgetxattr(path.c_str(), kAclName, nullptr, 0);
    if (size <= 0)
        return {};
    std::string stored(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::lgetxattr(path.c_str(), kAclName, stored.data(), stored.size());
    if (got <= 0)
        return {};
    stored.resize(static_cast<std::size_t>(got));
    return stored;
}

// Gives the working file the replaced file's permissions, group and access list, never
// wider: where the old group cannot be kept the group gets no more than everyone had,
// and where the access list cannot be kept its named users and groups lose their access
// and the owning group keeps what the list gave it.
void CopyAccess(int fd, const struct stat& old, const std::string& target)
{
    mode_t permissions = old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    struct stat now {};
    const bool groupKept = (::fstat(fd, &now) == 0 && now.st_gid == old.st_gid) ||
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    if (!groupKept)
        permissions = (permissions & ~S_IRWXG) | (permissions & S_IRWXG & ((permissions & S_IRWXO) << 3));

    std::string acl = AccessListOf(target);
    const std::vector<AclEntry> entries = AclEntries(acl);
    // A list the folder's default list gave the new file is not the old file's.
    if (acl.empty())
        ::fremovexattr(fd, kAclName);
    [[maybe_unused]] const int moded = ::fchmod(fd, permissions);
    if (acl.empty())
        return;
    const std::uint16_t other = AclPerm(entries, kAclOther, 0);
    if (!groupKept)
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].tag == kAclGroupObj)
                SetAclPerm(acl, i, entries[i].perm & other);
    if (::fsetxattr(fd, kAclName, acl.data(), acl.size(), 0) == 0)
        return;
    // The owning group's own entry, as the list's mask let it act.
    std::uint16_t group = AclPerm(entries, kAclGroupObj, 0) & AclPerm(entries, kAclMask, 7);
    if (!groupKept)
        group &= other;
    [[maybe_unused]] const int narrowed =
        ::fchmod(fd, (permissions & ~S_IRWXG) | (static_cast<mode_t>(group & 7) << 3));
}

// Opens the working file in folder; the name is nobody's to foresee unless fixed.
int CreateWorking(IFileReplacement& r, const std::string& fixedName, mode_t mode)
{
    constexpr int kFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    if (!fixedName.empty()) {
        // A stale entry of the user's own goes (a link itself, not what it names);
        // another user's stays, and then the new file is not made.
        struct stat stale {};
        if (::fstatat(r.folder, fixedName.c_str(), &stale, AT_SYMLINK_NOFOLLOW) == 0) {
            if (stale.st_uid != ::geteuid())
                return EEXIST;
            if (::unlinkat(r.folder, fixedName.c_str(), 0) != 0 && errno != ENOENT)
                return errno;
        }
        const int fd = ::openat(r.folder, fixedName.c_str(), kFlags, mode);
        if (fd < 0)
            return errno;
        r.handle = fd;
        r.working = fixedName;
        return 0;
    }
    for (int attempt = 0; attempt < kMostWorkingNames; ++attempt) {
        const std::string name = RandomWorkingName();
        const int fd = ::openat(r.folder, name.c_str(), kFlags, mode);
        if (fd >= 0) {
            r.handle = fd;
            r.working = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

} // namespace

int IFileReplacedTarget(const std::string& chosen, std::string& target)
{
    std::string file = chosen;
    for (int link = 0; link < kMostLinks; ++link) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = file;
            return 0;
        }
        const std::string folder = FolderOf(file);
        if (!Trusted(st.st_uid) && OthersMayWrite(folder))
            return Fail(file + " is a symbolic link of user " + OwnerName(st.st_uid) +
                        " in a folder other users can write into; it is not followed");
        std::string named(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(file.c_str(), named.data(), named.size());
        if (n < 0)
            return FailErrno(errno);
        named.resize(static_cast<std::size_t>(n));
        // The link read must be the link judged: a swap in between is tried again.
        struct stat again {};
        if (::lstat(file.c_str(), &again) != 0 || again.st_ino != st.st_ino || again.st_dev != st.st_dev ||
            again.st_uid != st.st_uid)
            continue;
        file = !named.empty() && named[0] == '/' ? named : (folder == "/" ? "/" : folder + "/") + named;
    }
    return FailErrno(ELOOP);
}

int IFileReplaceOpen(const std::string& chosen, IFileReplacement& r, int options,
                     const std::string& workingName)
{
    IFileReplaceDiscard(r);
    r = IFileReplacement{};
    r.chosen = KitTrimmedName(chosen);
    if (r.chosen.empty())
        return FailErrno(ENOENT);
    if (IFileReplacedTarget(r.chosen, r.target) != 0)
        return kReplaceFailed;
    r.name = NameOf(r.target);
    if (r.name.empty() || r.name == "." || r.name == "..")
        return FailErrno(EISDIR);

    struct stat old {};
    if (::lstat(r.target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode))
            return Fail(KitNotRegularReason(old.st_mode));
        r.replacing = true;
    } else if (errno != ENOENT) {
        return FailErrno(errno);
    }
    if (r.replacing && (options & kReplaceRefuseReadOnly) != 0) {
        // Renaming would replace a read-only file too: the file itself is asked first.
        const int probe = ::open(r.target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0 && errno == EACCES) {
            KitNoteFileError(std::strerror(EACCES));
            return kReplaceReadOnly;
        }
        if (probe >= 0)
            ::close(probe);
    }

    KitIgnoreFileSizeSignal();
    r.folder = ::open(FolderOf(r.target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (r.folder < 0)
        return FailErrno(errno);
    // A new file gets what the user's mask gives; a replacement is closed to everyone but
    // the user until it has the old file's access.
    const mode_t mode = r.replacing ? S_IRUSR | S_IWUSR : 0666;
    const int error = CreateWorking(r, workingName.empty() ? std::string() : NameOf(workingName), mode);
    if (error != 0) {
        ::close(r.folder);
        r.folder = -1;
        return FailErrno(error);
    }
    KitNoteFileStep("create " + r.working);
    if (r.replacing)
        CopyAccess(r.handle, old, r.target);
    return kReplaceOpened;
}

int IFileReplaceCommit(IFileReplacement& r)
{
    if (r.handle < 0 || r.folder < 0)
        return FailErrno(EBADF);
    int error = 0;
    KitNoteFileStep("sync " + r.working);
    if (::fsync(r.handle) != 0)
        error = errno;
    if (::close(r.handle) != 0 && error == 0)
        error = errno;
    r.handle = -1;
    if (error == 0) {
        KitNoteFileStep("rename " + r.working + " " + r.name);
        if (::renameat(r.folder, r.working.c_str(), r.folder, r.name.c_str()) != 0)
            error = errno;
    }
    if (error != 0) {
        IFileReplaceDiscard(r);
        return FailErrno(error);
    }
    r.working.clear();
    // The rename itself reaches the disk only with the folder.
    KitNoteFileStep("sync folder");
    ::fsync(r.folder);
    ::close(r.folder);
    r.folder = -1;
    return 0;
}

void IFileReplaceDiscard(IFileReplacement& r)
{
    if (r.handle >= 0)
        ::close(r.handle);
    r.handle = -1;
    if (r.folder >= 0) {
        if (!r.working.empty())
            ::unlinkat(r.folder, r.working.c_str(), 0);
        ::close(r.folder);
    }
    r.folder = -1;
    r.working.clear();
}

int IFileReplaceWith(const std::string& chosen, const std::string& bytes)
{
    IFileReplacement r;
    const int opened = IFileReplaceOpen(chosen, r, kReplaceRefuseReadOnly);
    if (opened != kReplaceOpened)
        return opened;
    std::int64_t done = 0;
    IFileWrite(r.handle, bytes.data(), static_cast<std::int64_t>(bytes.size()), done);
    if (done != static_cast<std::int64_t>(bytes.size())) {
        IFileReplaceDiscard(r);
        return kReplaceFailed; // IFileWrite said why
    }
    return IFileReplaceCommit(r);
}

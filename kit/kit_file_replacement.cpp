// Replacing a file safely in a folder other users may write into.
#include "kit/kit_file_replacement.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kit/detail/kit_file_access.h"
#include "kit/detail/kit_file_notes.h"
#include "kit/detail/kit_path_walk.h"
#include "kit/kit_common_dialogs.h"
#include "kit/kit_files.h"
#include "kit/kit_testing.h"

const char* const kReplaceSwappedReason =
    "another entry took the place of the file written before it was put in place: the save did not land";
const char* const kReplaceRemovedReason =
    "the file written was removed before it was put in place: the save did not land";
const char* const kReplaceReplacedReason = "another entry took the place of the file written at or after its "
                                           "rename: the previous file is no longer under that name";
const char* const kReplaceReadOnlyReason = "Is read-only, kept as it is";
const char* const kReplaceStickyReason =
    "the file is another user's in a folder with the sticky bit: only its "
    "owner or the folder's owner may replace it";

namespace {

// Names tried for a working file before giving up: a clash is someone else's entry.
constexpr int kMostWorkingNames = 100;
constexpr char kWorkingPrefix[] = ".kestrail-";
constexpr int kWorkingRandomChars = 8;
// Walks of the chosen path before giving up on a last entry that keeps turning into a
// link between the walk and the look at it.
constexpr int kMostWalks = 8;
// How long a stale fixed working file that another copy of the program holds is waited
// for: that copy is between naming its file and renaming it, a moment.
constexpr int kLockWaits = 500;
constexpr useconds_t kLockWaitMicroseconds = 10000;
// A working file left unnamed: its bytes reach a name only at commit.
constexpr char kUnnamed[] = "(unnamed)";
// Bytes copied at a time to a named working file.
constexpr std::size_t kCopyBlock = 65536;
// The caption of the warning of a save that landed without the old file's access list.
constexpr char kAccessCaption[] = "File access";
// What IFileLastError says when the chosen name holds nothing after the rename.
constexpr char kRemovedAfterRenameReason[] =
    "the file written was removed from the name at or after its rename: the previous file is no longer "
    "under that name";

int Fail(const std::string& reason)
{
    KitNoteFileError(reason);
    return kReplaceFailed;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What an entry of a folder holds, as against an open file.
enum class Holds { TheFile, Another, Nothing, Unknown };

// What entry name of folder holds: the open file fd itself (not a link to it), another
// entry, nothing, or Unknown when the look failed (errno says why).
Holds WhatNameHolds(int folder, const std::string& name, int fd)
{
    struct stat named {
    }, open{};
    if (::fstat(fd, &open) != 0)
        return Holds::Unknown;
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Holds::Nothing : Holds::Unknown;
    return named.st_dev == open.st_dev && named.st_ino == open.st_ino ? Holds::TheFile : Holds::Another;
}

// Whether entry name of folder is the open file fd (not a link to it, not another file).
bool NameHolds(int folder, const std::string& name, int fd)
{
    return WhatNameHolds(folder, name, fd) == Holds::TheFile;
}

// Fills bytes from the system's random source; false, with errno, when fewer came.
bool RandomBytes(unsigned char* bytes, std::size_t count)
{
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::getrandom(bytes + got, count - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got == count)
        return true;
    // Where the call is refused (an old system, a filter), the random device serves.
    const int device = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (device < 0)
        return false;
    while (got < count) {
        const ssize_t n = ::read(device, bytes + got, count - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    const int error = errno;
    ::close(device);
    errno = error;
    return got == count;
}

// A name of kWorkingPrefix and random letters and digits that nobody can foresee; blank
// when no random bytes could be had (errno says why).
std::string RandomWorkingName()
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kWorkingRandomChars] = {};
    if (!RandomBytes(bytes, sizeof bytes))
        return {};
    std::string name = kWorkingPrefix;
    for (const unsigned char b : bytes)
        name.push_back(kChars[b % (sizeof kChars - 1)]);
    return name;
}

int FailNoRandomName()
{
    const int error = errno != 0 ? errno : EIO;
    Fail(std::string("no unforeseeable name can be made for the working file: ") + std::strerror(error));
    errno = error;
    return kReplaceFailed;
}

// An unnamed file can be given a name through the process's descriptor links, or by root.
bool UnnamedFilesUsable()
{
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0 || ::geteuid() == 0;
    return usable;
}

// Cleared once the system would not name an unnamed file: the rest of the run makes named
// working files from the start.
bool unnamedFilesNameable = true;

// Gives the unnamed open file fd the name name in folder. 0, or an error number (EEXIST
// when the name is taken).
int NameUnnamed(int fd, int folder, const std::string& name)
{
    if (::linkat(AT_FDCWD, KitThroughDescriptor(fd).c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

bool withoutUnnamedFiles = false; // KitWithoutUnnamedFiles

// Makes an unnamed file in folder; -1 with errno when the system cannot (then errno is one
// of EOPNOTSUPP, EISDIR and EINVAL where the file system has no unnamed files).
int OpenUnnamed(int folder, mode_t mode)
{
    if (withoutUnnamedFiles || !unnamedFilesNameable || !UnnamedFilesUsable()) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

bool NoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

KitLockRule lockRule = KitLockRule::System; // KitFileLocks

// flock, as the file system under test gives it.
int Lock(int fd, int operation)
{
    if (lockRule == KitLockRule::None) {
        errno = ENOLCK;
        return -1;
    }
    if (lockRule == KitLockRule::ExclusiveNeedsWriting && (operation & LOCK_EX) != 0 &&
        (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return ::flock(fd, operation);
}

// A lock the file system cannot give: a network file system that refuses an exclusive
// lock through a descriptor open for reading, or one without locks.
bool NoLocking(int error)
{
    return error == EBADF || error == ENOLCK || error == EOPNOTSUPP;
}

// Opens the user's own stale working file name for its lock: for writing, as a network
// file system wants for an exclusive lock; for reading when the user made it read-only.
int OpenStale(int folder, const std::string& name)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | kFlags);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::openat(folder, name.c_str(), O_RDONLY | kFlags);
}

// Clears the way for a fixed working name: a stale entry of the user's own goes (a link
// itself, not what it names); another user's stays. A file of that name that another copy
// of the program still writes is locked by it: it is waited for, 5 s at the most, and then
// is either gone from the name (renamed into place) or stale. Where the file system gives
// no lock, the file is taken for stale. 0 to try the name again, or an error number.
int ClearFixedName(int folder, const std::string& name)
{
    struct stat stale {};
    if (::fstatat(folder, name.c_str(), &stale, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (stale.st_uid != ::geteuid())
        return EEXIST;
    if (!S_ISREG(stale.st_mode))
        return ::unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT ? 0 : errno;
    const int fd = OpenStale(folder, name);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    // Another user's entry swapped in after the look stays.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
        ::close(fd);
        return EEXIST;
    }
    int waits = 0;
    while (Lock(fd, LOCK_EX | LOCK_NB) != 0 && !NoLocking(errno)) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || ++waits > kLockWaits) {
            const int error = errno == EINTR ? EWOULDBLOCK : errno;
            ::close(fd);
            return error;
        }
        if (waits == 1)
            KitNoteFileStep("wait " + name);
        ::usleep(kLockWaitMicroseconds);
    }
    // Locked, or no locks to be had: no other writer is between naming this file and
    // renaming it, as far as the file system can tell.
    int error = 0;
    if (NameHolds(folder, name, fd) && ::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
        error = errno;
    ::close(fd);
    return error;
}

// Tries names by chance until place(name) takes one: a clash tries another. 0, -1 (no
// random name, errno says why), or an error number.
template <typename Place> int TryRandomNames(Place place)
{
    for (int attempt = 0; attempt < kMostWorkingNames; ++attempt) {
        const std::string name = RandomWorkingName();
        if (name.empty())
            return -1;
        const int error = place(name);
        if (error != EEXIST)
            return error;
    }
    return EEXIST;
}

// Tries working names, the fixed one or names by chance, until place(name) takes one: a
// clash with the fixed name clears a stale entry first. 0, -1 (no random name, errno says
// why), or an error number.
template <typename Place> int TryWorkingNames(IFileReplacement& r, Place place)
{
    if (r.fixedWorking.empty())
        return TryRandomNames(place);
    for (int attempt = 0; attempt < kMostWorkingNames; ++attempt) {
        const int error = place(r.fixedWorking);
        if (error != EEXIST)
            return error;
        const int cleared = ClearFixedName(r.folder, r.fixedWorking);
        if (cleared != 0)
            return cleared;
    }
    return EEXIST;
}

// Locks a working file that is to have the fixed name, before it has that name, so that a
// second copy of the program never takes it for a stale one. Without a lock (the file
// system gives none, or another user holds one on the file) it is written all the same.
void LockForFixedName(int fd)
{
    Lock(fd, LOCK_EX | LOCK_NB);
}

// A file system without hard links (vfat, exFAT) refuses one.
bool NoHardLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP;
}

// Makes an empty working file of mode afresh at the fixed name name and locks it there:
// fd is set to it. Between the two another copy of the program may find it unlocked,
// take it for stale and remove it; then EEXIST asks for the name to be tried again. 0,
// or an error number.
int CreateAtFixedName(int folder, const std::string& name, mode_t mode, int& fd)
{
    const int made = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (made < 0)
        return errno;
    LockForFixedName(made);
    if (!NameHolds(folder, name, made)) {
        ::close(made);
        return EEXIST;
    }
    fd = made;
    return 0;
}

// Gives the locked working file made under the name by chance made the fixed working
// name as well, and takes the name by chance away. Where the file system has no hard
// links, the file is renamed to the fixed name, never over an entry there; where it has
// no such rename either (some FUSE file systems), the working file, which holds no bytes
// yet, is made afresh at the fixed name. 0, or an error number.
int NameFixed(IFileReplacement& r, const std::string& made, mode_t mode)
{
    const char* how = "link ";
    int fresh = -1;
    const int error = TryWorkingNames(r, [&](const std::string& name) {
        if (::linkat(r.folder, made.c_str(), r.folder, name.c_str(), 0) == 0)
            return 0;
        if (!NoHardLinks(errno))
            return errno;
        how = "move ";
        if (::renameat2(r.folder, made.c_str(), r.folder, name.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL)
            return errno;
        how = "create ";
        return CreateAtFixedName(r.folder, name, mode, fresh);
    });
    if (error == 0) {
        r.working = r.fixedWorking;
        KitNoteFileStep(how + r.working);
    }
    if (NameHolds(r.folder, made, r.handle))
        ::unlinkat(r.folder, made.c_str(), 0);
    if (fresh >= 0) {
        ::close(r.handle);
        r.handle = fresh;
    }
    return error;
}

// Makes the working file, unnamed where the system allows, else under a name by chance.
// A file that is to have the fixed name is locked before it has it and until its rename.
// Callers give it access and bytes only once it is made, which NameFixed relies on. 0, -1
// (no random name), or an error number.
int CreateWorking(IFileReplacement& r, mode_t mode)
{
    const int unnamed = OpenUnnamed(r.folder, mode);
    if (unnamed >= 0) {
        r.handle = unnamed;
        if (!r.fixedWorking.empty())
            LockForFixedName(unnamed);
        KitNoteFileStep("create " + std::string(kUnnamed));
        return 0;
    }
    if (!NoUnnamedFiles(errno))
        return errno;
    std::string made;
    const int error = TryRandomNames([&](const std::string& name) {
        const int fd =
            ::openat(r.folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0)
            return errno;
        r.handle = fd;
        made = name;
        KitNoteFileStep("create " + name);
        return 0;
    });
    if (error != 0 || r.fixedWorking.empty()) {
        r.working = made;
        return error;
    }
    LockForFixedName(r.handle);
    return NameFixed(r, made, mode);
}

// Copies all the bytes of from to the start of to. 0, or an error number.
int CopyBytes(int from, int to)
{
    std::vector<char> block(kCopyBlock);
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(from, block.data(), block.size(), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        std::int64_t done = 0;
        IFileWrite(to, block.data(), got, done);
        if (done != got)
            return errno != 0 ? errno : ENOSPC;
        at += got;
    }
}

// Where the system will not name the unnamed working file (no /proc, and a kernel that
// names an open file only for a privileged user; or no hard links), its access and bytes
// go to a working file made under a name, stored as the unnamed one was. 0, -1 (no random
// name), or an error number.
int NameThroughCopy(IFileReplacement& r)
{
    unnamedFilesNameable = false;
    const int unnamed = r.handle;
    r.handle = -1;
    int error = CreateWorking(r, S_IRUSR | S_IWUSR);
    if (error == 0) {
        error = KitCopyAccessOf(r.handle, unnamed);
        if (error == 0)
            error = CopyBytes(unnamed, r.handle);
        if (error == 0) {
            KitNoteFileStep("sync " + r.working);
            if (::fsync(r.handle) != 0)
                error = errno;
        }
        r.stored = error == 0;
    }
    ::close(unnamed);
    return error;
}

// The system will not give an unnamed file a name: without /proc a kernel names an open
// file only for a privileged user, and a file system without hard links names none.
bool WillNotName(int error)
{
    return error == ENOENT || NoHardLinks(error);
}

// Names the unnamed working file; where the system will not, a named copy of it takes its
// place. Any other failure, a stale entry at the fixed name that could not be cleared
// among them, fails the commit and leaves unnamed files to later saves. 0, -1 (no random
// name, errno says why), or an error number.
int NameWorking(IFileReplacement& r)
{
    bool refused = false;
    const int named = TryWorkingNames(r, [&](const std::string& name) {
        const int error = NameUnnamed(r.handle, r.folder, name);
        if (error == 0) {
            r.working = name;
            KitNoteFileStep("link " + name);
        }
        refused = WillNotName(error);
        return error;
    });
    return refused ? NameThroughCopy(r) : named;
}

// Tells the user, once a save has landed, what the new file did not get of the old
// file's access: its access list, the folder's lists it depends on, its notes.
void TellAccessLosses(const IFileReplacement& r)
{
    const auto tell = [&](const std::string& what, const std::string& why) {
        WMessageBox(kButtonsOk, kIconExclamation, kDefaultFirst, what + "\r\n" + r.target + "\r\n" + why,
                    kAccessCaption);
    };
    if (r.accessLost.list)
        tell("Saved without the access list of the file it replaced",
             "The saved file may be open to fewer users than before.");
    if (r.accessLost.folderLists)
        tell("Saved without reading the access lists of its folder",
             "Users and groups the folder's lists let save there may have lost their rights to the saved "
             "file.");
    if (r.accessLost.notes)
        tell("Saved without the notes of the file it replaced",
             "Its user.* extended attributes could not be carried over.");
}

// The message for a working file that cannot be made: a folder the user may not write
// into is named.
int FailCreate(const IFileReplacement& r, int error)
{
    if (error == -1)
        return FailNoRandomName();
    if (error != EACCES && error != EPERM && error != EROFS)
        return KitNoteFileErrno(error);
    Fail("the folder " + FolderOf(r.target) + " cannot be written into: " + std::strerror(error));
    errno = error;
    return kReplaceFailed;
}

// A file without a write bit is read-only for every user, root too, who may open any file.
bool WithoutWriteBit(mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Whether the user may write the file held by entry (an O_PATH descriptor), of status old:
// never one without a write bit; otherwise the file itself is asked, since renaming would
// replace a file the user may not write too.
bool MayWrite(int entry, const struct stat& old, const IFileReplacement& r)
{
    if (WithoutWriteBit(old.st_mode))
        return false;
    int probe = ::open(KitThroughDescriptor(entry).c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0 && errno == ENOENT)
        probe = ::openat(r.folder, r.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe >= 0) {
        ::close(probe);
        return true;
    }
    return errno != EACCES;
}

// Walks chosen to its folder and looks at the entry of its last name: r.folder, r.name and
// r.target are set, entry holds the entry (or -1 for a new file) and old its status.
int HoldTarget(IFileReplacement& r, int& entry, struct stat& old)
{
    for (int walk = 0; walk < kMostWalks; ++walk) {
        KitHeldName held;
        if (KitHoldName(r.chosen, held) != 0)
            return kReplaceFailed;
        r.folder = held.folder;
        r.name = held.name;
        r.target = held.path;
        entry = ::openat(r.folder, r.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (entry < 0)
            return errno == ENOENT ? kReplaceOpened : KitNoteFileErrno(errno);
        if (::fstat(entry, &old) != 0)
            return KitNoteFileErrno(errno);
        if (!S_ISLNK(old.st_mode))
            return kReplaceOpened;
        // A link came at the name after the walk looked: the walk judges it anew.
        ::close(entry);
        entry = -1;
        ::close(r.folder);
        r.folder = -1;
    }
    return KitNoteFileErrno(ELOOP);
}

// Ends a commit that did not put the file written in place: the working file goes when
// it is still this writer's, and IFileLastError gives reason, or without one the
// system's reason for error, which errno keeps too.
int FailCommit(IFileReplacement& r, int error, const char* reason)
{
    IFileReplaceDiscard(r);
    if (reason == nullptr)
        return KitNoteFileErrno(error);
    Fail(reason);
    errno = error;
    return kReplaceFailed;
}

} // namespace

void KitWithoutUnnamedFiles(bool on)
{
    withoutUnnamedFiles = on;
    unnamedFilesNameable = true;
}

void KitFileLocks(KitLockRule rule)
{
    lockRule = rule;
}

int IFileReplacedTarget(const std::string& chosen, std::string& target)
{
    KitHeldName held;
    if (KitHoldName(chosen, held) != 0)
        return kReplaceFailed;
    target = held.path;
    KitReleaseName(held);
    return 0;
}

int IFileReplaceOpen(const std::string& chosen, IFileReplacement& r, int options,
                     const std::string& workingName)
{
    IFileReplaceDiscard(r);
    r = IFileReplacement{};
    r.chosen = KitTrimmedName(chosen);
    if (r.chosen.empty())
        return KitNoteFileErrno(ENOENT);
    if (!workingName.empty()) {
        r.fixedWorking = workingName.substr(workingName.find_last_of('/') + 1);
        if (r.fixedWorking.empty() || r.fixedWorking == "." || r.fixedWorking == "..")
            return KitNoteFileErrno(EINVAL);
    }

    int entry = -1;
    struct stat old {};
    int answer = HoldTarget(r, entry, old);
    // Who saves and the folder's access, for the sticky bit and the new file's access.
    KitSaver saver;
    KitFolderAccess where;
    if (answer == kReplaceOpened && entry >= 0) {
        r.replacing = true;
        saver = KitThisSaver();
        where = KitFolderAccessOf(r.folder);
        if (!S_ISREG(old.st_mode)) {
            answer = Fail(KitNotRegularReason(old.st_mode));
        } else if ((options & kReplaceRefuseUntrusted) != 0 &&
                   !KitReadAsUsers(old.st_uid, ::geteuid(), true)) {
            KitNoteFileError(kOthersFileReason);
            errno = EACCES;
            answer = kReplaceUntrusted;
        } else if ((options & kReplaceRefuseReadOnly) != 0 && !MayWrite(entry, old, r)) {
            KitNoteFileError(WithoutWriteBit(old.st_mode) ? kReplaceReadOnlyReason : std::strerror(EACCES));
            errno = EACCES;
            answer = kReplaceReadOnly;
        } else if (KitStickyKeeps(old.st_uid, saver, where)) {
            // The rename would be refused once every byte is written: say so before.
            answer = Fail(kReplaceStickyReason);
            errno = EPERM;
        }
    }
    // Another user's entry at the fixed working name will not be removed: nothing is
    // written, rather than a file that could not be put in place.
    struct stat fixed {};
    if (answer == kReplaceOpened && !r.fixedWorking.empty() &&
        ::fstatat(r.folder, r.fixedWorking.c_str(), &fixed, AT_SYMLINK_NOFOLLOW) == 0 &&
        fixed.st_uid != ::geteuid())
        answer = KitNoteFileErrno(EEXIST);
    if (answer == kReplaceOpened) {
        KitIgnoreFileSizeSignal();
        // A new file gets what the user's mask gives; a replacement is closed to everyone
        // but the user until it has the old file's access.
        const int error = CreateWorking(r, r.replacing ? S_IRUSR | S_IWUSR : 0666);
        if (error != 0) {
            answer = FailCreate(r, error);
        } else if (r.replacing) {
            r.accessLost = KitCopyAccess(r.handle, old, r.folder, r.name, entry, saver, where);
        }
    }
    if (entry >= 0)
        ::close(entry);
    if (answer != kReplaceOpened) {
        const int error = errno;
        IFileReplaceDiscard(r);
        errno = error;
    }
    return answer;
}

int IFileReplaceCommit(IFileReplacement& r)
{
    if (r.handle < 0 || r.folder < 0)
        return KitNoteFileErrno(EBADF);
    KitNoteFileStep("sync " + (r.working.empty() ? std::string(kUnnamed) : r.working));
    if (::fsync(r.handle) != 0)
        return FailCommit(r, errno, nullptr);
    r.stored = true;
    if (r.working.empty()) {
        const int error = NameWorking(r);
        if (error == -1) {
            IFileReplaceDiscard(r);
            return FailNoRandomName();
        }
        if (error != 0)
            return FailCommit(r, error, nullptr);
    }
    // The working name must still hold this file: another user may have removed it or
    // swapped another entry in. A look that fails is no swap: its reason is given.
    switch (WhatNameHolds(r.folder, r.working, r.handle)) {
    case Holds::TheFile:
        break;
    case Holds::Another:
        return FailCommit(r, EEXIST, kReplaceSwappedReason);
    case Holds::Nothing:
        return FailCommit(r, ENOENT, kReplaceRemovedReason);
    case Holds::Unknown:
        return FailCommit(r, errno, nullptr);
    }
    KitNoteFileStep("rename " + r.working + " " + r.name);
    if (::renameat(r.folder, r.working.c_str(), r.folder, r.name.c_str()) != 0) {
        const int error = errno;
        return FailCommit(r, error, error == ENOENT ? kReplaceRemovedReason : nullptr);
    }
    r.working.clear(); // renamed: the name is no longer the working file's
    // Another entry at the name, or none, means the file written is not in place: it was
    // replaced after its rename, or another entry was renamed in its stead. A look that
    // fails says nothing against a rename that succeeded: the save landed.
    switch (WhatNameHolds(r.folder, r.name, r.handle)) {
    case Holds::Another:
        return FailCommit(r, EEXIST, kReplaceReplacedReason);
    case Holds::Nothing:
        return FailCommit(r, ENOENT, kRemovedAfterRenameReason);
    case Holds::TheFile:
    case Holds::Unknown:
        break;
    }
    ::close(r.handle); // the lock of a fixed name ends here, once the file has its place
    r.handle = -1;
    // The rename itself reaches the disk only with the folder, which needs opening for
    // reading: a folder the user may write but not list keeps it in the system's hands.
    KitNoteFileStep("sync folder");
    const int listed = ::openat(r.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed >= 0) {
        ::fsync(listed);
        ::close(listed);
    }
    ::close(r.folder);
    r.folder = -1;
    TellAccessLosses(r);
    return 0;
}

void IFileReplaceDiscard(IFileReplacement& r)
{
    // Only a working name that still holds this writer's file is removed: another user's
    // entry swapped in, or another writer's, stays.
    if (r.folder >= 0 && r.handle >= 0 && !r.working.empty() && NameHolds(r.folder, r.working, r.handle))
        ::unlinkat(r.folder, r.working.c_str(), 0);
    if (r.handle >= 0)
        ::close(r.handle);
    r.handle = -1;
    if (r.folder >= 0)
        ::close(r.folder);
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

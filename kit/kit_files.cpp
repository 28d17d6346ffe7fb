// Binary files straight over POSIX descriptors: the descriptor is the kit handle.
#include "kit/kit_files.h"

#include "kit/detail/kit_file_notes.h"
#include "kit/detail/kit_path_walk.h"
#include "kit/kit_testing.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string lastError; // the system's reason for the last failed open, read or write

void NoteError(int error)
{
    lastError = std::strerror(error != 0 ? error : EIO);
}

bool withoutProc = false; // KitWithoutProc
bool watchingSteps = false;
std::vector<std::string> steps; // what KitFileSteps answers
std::function<void(const std::string&)> stepHook;

bool IsBlank(const std::string& s)
{
    return s.find_first_not_of(' ') == std::string::npos;
}

std::int64_t ReadAll(int fd, char* p, std::int64_t n)
{
    std::int64_t done = 0;
    while (done < n) {
        ssize_t got = ::read(fd, p + done, static_cast<size_t>(n - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            NoteError(errno);
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

std::int64_t WriteAll(int fd, const char* p, std::int64_t n)
{
    std::int64_t done = 0;
    while (done < n) {
        ssize_t put = ::write(fd, p + done, static_cast<size_t>(n - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            NoteError(errno);
        if (put == 0)
            NoteError(ENOSPC);
        if (put <= 0)
            break;
        done += put;
    }
    return done;
}

// A file opened without blocking (so that a pipe could not hold the open) is read and
// written as any other once it is known to be a regular file.
void MakeBlocking(int fd)
{
    const int fileFlags = ::fcntl(fd, F_GETFL);
    if (fileFlags != -1)
        ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK);
}

// Opens name in folder for reading when it is a regular file, no link, of the user's own
// (or root's, with rootToo); -1 otherwise, lastError saying why. The file opened is the
// file judged.
int OpenTrusted(int folder, const std::string& name, bool rootToo)
{
    // Non-blocking, so that a named pipe at the name cannot hold the open before it is
    // refused, and never as a controlling terminal.
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            lastError = "Is a symbolic link, not followed";
        else
            NoteError(errno);
        return -1;
    }
    struct stat st {};
    const bool seen = ::fstat(fd, &st) == 0;
    if (!seen || !S_ISREG(st.st_mode) || !KitReadAsUsers(st.st_uid, ::geteuid(), rootToo)) {
        lastError = S_ISREG(st.st_mode) ? kOthersFileReason : KitNotRegularReason(st.st_mode);
        ::close(fd);
        return -1;
    }
    MakeBlocking(fd);
    return fd;
}

} // namespace

bool KitReadAsUsers(uid_t owner, uid_t user, bool rootToo)
{
    return owner == user || (rootToo && owner == 0);
}

void KitNoteFileError(const std::string& reason)
{
    lastError = reason;
}

int KitNoteFileErrno(int error)
{
    if (error == 0)
        error = EIO;
    NoteError(error);
    errno = error;
    return -1;
}

std::string KitThroughDescriptor(int fd)
{
    return withoutProc ? std::string() : "/proc/self/fd/" + std::to_string(fd);
}

void KitWithoutProc(bool on)
{
    withoutProc = on;
}

void KitIgnoreFileSizeSignal()
{
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

void KitNoteFileStep(const std::string& step)
{
    if (watchingSteps)
        steps.push_back(step);
    if (stepHook)
        stepHook(step);
}

void KitOnFileStep(std::function<void(const std::string&)> hook)
{
    stepHook = std::move(hook);
}

void KitWatchFileSteps(bool on)
{
    watchingSteps = on;
    steps.clear();
}

std::vector<std::string> KitFileSteps()
{
    return steps;
}

void IFileOpen(const std::string& name, int mode, int& handle)
{
    std::int64_t size = 0;
    IFileOpen(name, mode, handle, size);
}

void IFileOpen(const std::string& name, int mode, int& handle, std::int64_t& size)
{
    handle = -1;
    size = -1;
    if (IsBlank(name))
        return;
    int flags = 0;
    switch (mode) {
    case 0:
        flags = O_RDONLY;
        break;
    case 1:
        flags = O_RDWR | O_CREAT | O_TRUNC;
        break;
    case 2:
        flags = O_RDWR;
        break;
    default:
        return;
    }
    if (mode != 0)
        KitIgnoreFileSizeSignal();
    const std::string path = KitTrimmedName(name);
    // The type is checked before the open: opening a named pipe waits for its other end
    // for ever, and opening a device can act on it.
    if (IFileNotRegular(path))
        return;
    // Non-blocking, so that a pipe put there after the check cannot hang the open either.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        NoteError(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        lastError = KitNotRegularReason(st.st_mode);
        ::close(fd);
        return;
    }
    MakeBlocking(fd);
    handle = fd;
    size = static_cast<std::int64_t>(st.st_size);
}

void IFileOpenOwn(const std::string& name, int& handle)
{
    handle = -1;
    if (!IsBlank(name))
        handle = OpenTrusted(AT_FDCWD, KitTrimmedName(name), false);
}

void IFileOpenTrusted(const std::string& name, int& handle)
{
    handle = -1;
    KitHeldName held;
    if (IsBlank(name) || KitHoldName(KitTrimmedName(name), held) != 0)
        return;
    handle = OpenTrusted(held.folder, held.name, true);
    KitReleaseName(held);
}

bool IFileNotRegular(const std::string& name)
{
    struct stat st {};
    if (IsBlank(name) || ::stat(KitTrimmedName(name).c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return false;
    lastError = KitNotRegularReason(st.st_mode);
    return true;
}

void IFileCloseHandle(int handle)
{
    if (handle >= 0)
        ::close(handle);
}

void IFileRead(int handle, void* buffer, std::int64_t nbytes, std::int64_t& done)
{
    done = (handle < 0 || nbytes <= 0) ? 0 : ReadAll(handle, static_cast<char*>(buffer), nbytes);
}

void IFileReadChar(int handle, char* buffer, int elementLength, int count, std::int64_t& done)
{
    std::int64_t n = static_cast<std::int64_t>(elementLength) * count;
    done = (handle < 0 || n <= 0) ? 0 : ReadAll(handle, buffer, n);
}

void IFileWrite(int handle, const void* buffer, std::int64_t nbytes, std::int64_t& done)
{
    done = (handle < 0 || nbytes <= 0) ? 0 : WriteAll(handle, static_cast<const char*>(buffer), nbytes);
}

void IFileWriteChar(int handle, const char* buffer, int elementLength, int count, std::int64_t& done)
{
    std::int64_t n = static_cast<std::int64_t>(elementLength) * count;
    done = (handle < 0 || n <= 0) ? 0 : WriteAll(handle, buffer, n);
}

void IFileSeek(int handle, std::int64_t offset, int method, std::int64_t& newPosition)
{
    newPosition = -1;
    if (handle < 0 || (method != 0 && method != 1))
        return;
    off_t pos = ::lseek(handle, static_cast<off_t>(offset), method == 0 ? SEEK_SET : SEEK_CUR);
    newPosition = pos < 0 ? -1 : static_cast<std::int64_t>(pos);
}

std::int64_t IFileSize(int handle)
{
    struct stat st {};
    if (handle < 0 || ::fstat(handle, &st) != 0)
        return -1;
    return static_cast<std::int64_t>(st.st_size);
}

std::string IFileLastError()
{
    return lastError;
}

std::string KitNotRegularReason(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return std::strerror(EISDIR);
    if (S_ISFIFO(mode))
        return "Is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "Is a device, not a file";
    if (S_ISSOCK(mode))
        return "Is a socket, not a file";
    return "Is not a regular file";
}

std::string KitTrimmedName(const std::string& s)
{
    auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

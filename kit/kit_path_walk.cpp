// Walking a path one name at a time: each name is looked up in a folder the walk holds,
// and a link is judged on the very entry it opened.
#include "kit/detail/kit_path_walk.h"

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/detail/kit_file_notes.h"

namespace {

// As many links as the system follows before it gives up on a loop.
constexpr int kMostLinks = 40;

bool Trusted(uid_t owner)
{
    return owner == ::geteuid() || owner == 0;
}

// The names of path in order; empty names (doubled or trailing slashes) are dropped.
std::deque<std::string> NamesOf(const std::string& path)
{
    std::deque<std::string> names;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > at)
            names.push_back(path.substr(at, end - at));
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    return names;
}

bool EndsInSlash(const std::string& path)
{
    return !path.empty() && path.back() == '/';
}

int OpenRoot()
{
    return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The walk's state: the folder held, the path walked to it and the names still to walk.
struct Walk {
    int folder = -1;
    std::string shown; // the folders walked, each followed by '/'
    std::deque<std::string> rest;
    bool wantsFolder = false; // the path ends in '/': its last name must be a folder
    int links = 0;

    ~Walk()
    {
        if (folder >= 0)
            ::close(folder);
    }
    void MoveTo(int next, const std::string& shownNext)
    {
        ::close(folder);
        folder = next;
        shown = shownNext;
    }
};

// Reads the link held by fd and puts its names before the rest of the walk; an absolute
// link starts again from the root. 0, or an error number.
int FollowLink(Walk& walk, int link, const struct stat& st, bool last)
{
    if (++walk.links > kMostLinks)
        return ELOOP;
    std::string named(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlinkat(link, "", named.data(), named.size());
    if (n < 0)
        return errno;
    if (n == 0)
        return ENOENT;
    named.resize(static_cast<std::size_t>(n));
    std::deque<std::string> names = NamesOf(named);
    if (last)
        walk.wantsFolder = walk.wantsFolder || EndsInSlash(named);
    walk.rest.insert(walk.rest.begin(), names.begin(), names.end());
    if (named[0] == '/') {
        const int root = OpenRoot();
        if (root < 0)
            return errno;
        walk.MoveTo(root, "/");
    }
    return 0;
}

// Hands the walk's folder and last name to held.
int Held(Walk& walk, const std::string& name, KitHeldName& held)
{
    held.folder = walk.folder;
    walk.folder = -1;
    held.name = name;
    held.path = walk.shown + name;
    return 0;
}

} // namespace

bool KitOthersMayWrite(int folder)
{
    struct stat st {};
    if (::fstat(folder, &st) != 0)
        return true;
    return !Trusted(st.st_uid) || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

std::string KitOwnerName(unsigned uid)
{
    if (const passwd* pw = ::getpwuid(static_cast<uid_t>(uid)))
        return pw->pw_name;
    return std::to_string(uid);
}

int KitHoldName(const std::string& path, KitHeldName& held)
{
    KitReleaseName(held);
    if (path.empty())
        return KitNoteFileErrno(ENOENT);
    Walk walk;
    walk.rest = NamesOf(path);
    walk.wantsFolder = EndsInSlash(path);
    walk.shown = path[0] == '/' ? "/" : "";
    walk.folder = path[0] == '/' ? OpenRoot() : ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (walk.folder < 0)
        return KitNoteFileErrno(errno);
    if (walk.rest.empty())
        return KitNoteFileErrno(EISDIR); // "/" itself

    while (!walk.rest.empty()) {
        const std::string name = walk.rest.front();
        walk.rest.pop_front();
        const bool last = walk.rest.empty();
        if (name == "." || name == "..") {
            if (last)
                return KitNoteFileErrno(EISDIR);
            if (name == ".")
                continue;
            const int parent = ::openat(walk.folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (parent < 0)
                return KitNoteFileErrno(errno);
            walk.MoveTo(parent, walk.shown + "../");
            continue;
        }
        // The entry itself, never what it names: a link is judged and read through this
        // one descriptor, so a swap after the look cannot slip another one in.
        const int entry = ::openat(walk.folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (entry < 0) {
            if (errno != ENOENT || !last)
                return KitNoteFileErrno(errno);
            if (walk.wantsFolder)
                return KitNoteFileErrno(EISDIR);
            return Held(walk, name, held); // a new file
        }
        struct stat st {};
        if (::fstat(entry, &st) != 0) {
            const int error = errno;
            ::close(entry);
            return KitNoteFileErrno(error);
        }
        if (S_ISLNK(st.st_mode)) {
            if (!Trusted(st.st_uid) && KitOthersMayWrite(walk.folder)) {
                ::close(entry);
                KitNoteFileError(walk.shown + name + " is a symbolic link of user " +
                                 KitOwnerName(st.st_uid) +
                                 " in a folder other users can write into; it is not followed");
                errno = EACCES;
                return -1;
            }
            const int error = FollowLink(walk, entry, st, last);
            ::close(entry);
            if (error != 0)
                return KitNoteFileErrno(error);
            continue;
        }
        if (last) {
            ::close(entry);
            if (walk.wantsFolder)
                return KitNoteFileErrno(S_ISDIR(st.st_mode) ? EISDIR : ENOTDIR);
            return Held(walk, name, held);
        }
        if (!S_ISDIR(st.st_mode)) {
            ::close(entry);
            return KitNoteFileErrno(ENOTDIR);
        }
        walk.MoveTo(entry, walk.shown + name + "/");
    }
    // Only links were left, and the last of them named nothing further.
    return KitNoteFileErrno(EISDIR);
}

void KitReleaseName(KitHeldName& held)
{
    if (held.folder >= 0)
        ::close(held.folder);
    held.folder = -1;
}

// IOsFirstPresentIn: the names of the folder last asked about, kept while it is unchanged.
#include "kit/kit_folder_names.h"

#include <ctime>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>
#include <unordered_set>

#include "kit/kit_os.h"

namespace {

// A folder with more names than this is asked name by name: listing it costs more than
// the looks it saves.
constexpr std::size_t kMostNamesListed = 4096;
// A folder changed this recently may change again within its clock's tick, leaving its
// modification time as it was: it is asked name by name until it has been still that
// long. A change after that gives it a later time, which the next look sees.
constexpr std::time_t kSettledSeconds = 2;

struct FolderListing {
    std::string folder;
    struct stat seen {}; // the folder as it was when listed
    bool tooMany = false;
    std::unordered_set<std::string> names;
};

FolderListing& LastListing()
{
    static FolderListing listing;
    return listing;
}

bool Unchanged(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_nlink == b.st_nlink && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Lists folder into listing; false when it cannot be read.
bool List(const std::string& folder, FolderListing& listing)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    listing.names.clear();
    listing.tooMany = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (listing.names.size() >= kMostNamesListed) {
            listing.tooMany = true;
            listing.names.clear();
            break;
        }
        listing.names.emplace(entry->d_name);
    }
    ::closedir(dir);
    return true;
}

std::string Joined(const std::string& folder, const std::string& name)
{
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

int FirstPresentOneByOne(const std::string& folder, std::span<const std::string> names)
{
    for (std::size_t k = 0; k < names.size(); ++k)
        if (IOsPathPresent(Joined(folder, names[k])))
            return static_cast<int>(k);
    return -1;
}

} // namespace

int IOsFirstPresentIn(const std::string& folder, std::span<const std::string> names)
{
    const std::string dir = folder.empty() ? "." : folder;
    FolderListing& listing = LastListing();
    struct stat now {};
    if (::stat(dir.c_str(), &now) != 0 || !S_ISDIR(now.st_mode)) {
        listing.folder.clear();
        return FirstPresentOneByOne(dir, names);
    }
    if (listing.folder != dir || !Unchanged(listing.seen, now)) {
        listing.folder.clear();
        std::timespec clock{};
        std::timespec_get(&clock, TIME_UTC);
        const std::time_t settled = clock.tv_sec - kSettledSeconds;
        if (now.st_mtim.tv_sec >= settled || !List(dir, listing))
            return FirstPresentOneByOne(dir, names);
        listing.folder = dir;
        listing.seen = now;
    }
    if (listing.tooMany)
        return FirstPresentOneByOne(dir, names);
    // A name the listing holds may still not lead to a file (a link to nothing).
    for (std::size_t k = 0; k < names.size(); ++k)
        if (listing.names.contains(names[k]) && IOsPathPresent(Joined(dir, names[k])))
            return static_cast<int>(k);
    return -1;
}

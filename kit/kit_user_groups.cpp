// A user an access list names is judged by the kernel with that user's own groups, which
// the saver's process does not hold: the nearest it can know is what the system's user
// database gives the user at login. Never kept between calls, since groups change.
#include "kit/detail/kit_user_groups.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Tries at a lookup whose answer outgrows the buffer given: each try takes at least
// twice the room, so that an entry that keeps growing cannot hold the caller forever.
constexpr int kMostLookups = 8;
constexpr std::size_t kFirstEntrySize = 1024; // where the system suggests none
constexpr std::size_t kFirstGroupCount = 32;

} // namespace

std::optional<std::vector<gid_t>> KitGroupsOfUser(uid_t user)
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> text(suggested > 0 ? static_cast<std::size_t>(suggested) : kFirstEntrySize);
    passwd entry{};
    passwd* found = nullptr;
    int error = ::getpwuid_r(user, &entry, text.data(), text.size(), &found);
    for (int attempt = 1; attempt < kMostLookups && error == ERANGE; ++attempt) {
        text.resize(text.size() * 2);
        error = ::getpwuid_r(user, &entry, text.data(), text.size(), &found);
    }
    if (error != 0 || found == nullptr)
        return std::nullopt;
    std::vector<gid_t> groups(kFirstGroupCount);
    for (int attempt = 0; attempt < kMostLookups; ++attempt) {
        int count = static_cast<int>(groups.size());
        const int got = ::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count);
        if (got >= 0) {
            groups.resize(static_cast<std::size_t>(got));
            return groups;
        }
        // count: how many there are now, where the system says.
        groups.resize(std::max(static_cast<std::size_t>(std::max(count, 0)), groups.size() * 2));
    }
    return std::nullopt;
}

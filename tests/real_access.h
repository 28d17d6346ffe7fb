// What the system lets real users do with a file, asked of the system itself, and the
// folders and files of the shared-folder rows made on disk with real ids. Acting as other
// users needs root.
#pragma once
#include "kit/kit_access_list.h"

#include "access_lists.h"
#include "access_rights.h"
#include "shared_folder_rows.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

// What a user may do with a file, as the system answers opening it.
struct RealRights {
    bool read = false;
    bool write = false;
    bool operator==(const RealRights&) const = default;
};

// Opens path for reading and for writing (never changing it) as user, in a child.
inline RealRights RealAccess(const std::filesystem::path& path, uid_t uid, const std::vector<gid_t>& groups)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t primary = groups.empty() ? uid : groups[0];
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(primary, primary, primary) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(8);
        int answer = 0;
        for (const auto& [flags, bit] : {std::pair{O_RDONLY, 1}, std::pair{O_WRONLY, 2}}) {
            const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0) {
                answer |= bit;
                ::close(fd);
            }
        }
        ::_exit(answer);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 8;
    return code >= 8 ? RealRights{} : RealRights{(code & 1) != 0, (code & 2) != 0};
}

// A row's user acting on the machine, by real ids.
inline RealRights RealAccessOfRowUser(const std::filesystem::path& path, uid_t rowUser)
{
    std::vector<gid_t> groups;
    for (const gid_t group : RowUser(rowUser).groups)
        groups.push_back(RealId(group));
    return RealAccess(path, RealId(rowUser), groups);
}

// A list of a row (with the row's ids) in the stored form, with real ids.
inline std::string RealStoredList(const std::string& rowList)
{
    KitAccessList list = ListOf(rowList);
    for (KitAclEntry& e : list.users)
        e.id = RealId(e.id);
    for (KitAclEntry& e : list.groups)
        e.id = RealId(e.id);
    return KitAccessListStored(list);
}

// A file on disk as a row writes it: "owner:group list", with the row's ids.
inline std::string RowShown(const std::filesystem::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "missing";
    KitAccessList list = KitAccessListOfMode(st.st_mode);
    const std::string stored = AccessListAt(path);
    if (!stored.empty() && !KitAccessListRead(stored, list))
        return "unreadable list";
    for (KitAclEntry& e : list.users)
        e.id = RowId(e.id);
    for (KitAclEntry& e : list.groups)
        e.id = RowId(e.id);
    return std::to_string(RowId(st.st_uid)) + ":" + std::to_string(RowId(st.st_gid)) + " " + TextOf(list);
}

// Makes a row's folder at folder and its file at file (text "old"), with real ids; false
// where the file system keeps no access lists and the row needs one.
inline bool MakeRow(const SharedFolderRow& row, const std::filesystem::path& folder,
                    const std::filesystem::path& file)
{
    std::filesystem::create_directories(folder);
    if (::chown(folder.c_str(), RealId(row.folderOwner), RealId(row.folderGroup)) != 0 ||
        ::chmod(folder.c_str(), row.folderMode) != 0)
        return false;
    if (!row.folderList.empty() && !SetAccessList(folder, RealStoredList(row.folderList)))
        return false;
    if (!row.folderDefault.empty()) {
        const std::string stored = RealStoredList(row.folderDefault);
        if (::setxattr(folder.c_str(), "system.posix_acl_default", stored.data(), stored.size(), 0) != 0)
            return false;
    }
    // The list's mode, once the default list no longer gives the file one.
    std::ofstream(file) << "old";
    if (::chown(file.c_str(), RealId(row.owner), RealId(row.group)) != 0)
        return false;
    if (row.rights[0] == '0')
        return ::removexattr(file.c_str(), kAccessListAttribute) == 0 || errno == ENODATA
                   ? ::chmod(file.c_str(), static_cast<mode_t>(std::stoul(row.rights, nullptr, 8))) == 0
                   : false;
    return SetAccessList(file, RealStoredList(row.rights));
}

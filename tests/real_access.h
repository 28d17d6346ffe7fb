// What the system lets real users do with a file, asked of the system itself, and the
// folders and files of the shared-folder rows made on disk with real ids. Acting as other
// users needs root.
#pragma once
#include "kit/kit_access_list.h"

#include "access_lists.h"
#include "access_rights.h"
#include "shared_folder_rows.h"

#include <cerrno>
#include <cstddef>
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
#include <utility>
#include <vector>

// What a user may do with a file, as the system answers opening it.
struct RealRights {
    bool read = false;
    bool write = false;
    bool operator==(const RealRights&) const = default;
};

// Opens each of paths for reading and for writing (never changing them) as user, all in
// one child; what the user may do with each, in paths' order (nothing where the child
// could not take the user's identity).
inline std::vector<RealRights> RealAccess(const std::vector<std::filesystem::path>& paths, uid_t uid,
                                          const std::vector<gid_t>& groups)
{
    std::vector<RealRights> rights(paths.size());
    int pipe[2];
    if (::pipe(pipe) != 0)
        return rights;
    // One byte per path: bit 1 read, bit 2 write. Made here: the child allocates nothing.
    std::string answers(paths.size(), '\0');
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const gid_t primary = groups.empty() ? uid : groups[0];
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(primary, primary, primary) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(1);
        for (std::size_t i = 0; i < paths.size(); ++i)
            for (const auto& [flags, bit] : {std::pair{O_RDONLY, 1}, std::pair{O_WRONLY, 2}}) {
                const int fd =
                    ::open(paths[i].c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
                if (fd >= 0) {
                    answers[i] = static_cast<char>(answers[i] | bit);
                    ::close(fd);
                }
            }
        const bool sent =
            ::write(pipe[1], answers.data(), answers.size()) == static_cast<ssize_t>(answers.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipe[1]);
    std::size_t got = 0;
    for (ssize_t n;
         got < answers.size() && (n = ::read(pipe[0], answers.data() + got, answers.size() - got)) > 0;)
        got += static_cast<std::size_t>(n);
    ::close(pipe[0]);
    int status = 0;
    const bool answered = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                          WEXITSTATUS(status) == 0 && got == answers.size();
    if (answered)
        for (std::size_t i = 0; i < paths.size(); ++i)
            rights[i] = {(answers[i] & 1) != 0, (answers[i] & 2) != 0};
    return rights;
}

// A row's groups by real ids.
inline std::vector<gid_t> RealGroups(const std::vector<gid_t>& rowGroups)
{
    std::vector<gid_t> groups;
    for (const gid_t group : rowGroups)
        groups.push_back(RealId(group));
    return groups;
}

// What each user of RowUsers() may do with each of paths, acting on the machine by real
// ids: per path, the users in that order. One child per user, however many the paths.
inline std::vector<std::vector<RealRights>> RowUsersRights(const std::vector<std::filesystem::path>& paths)
{
    std::vector<std::vector<RealRights>> rights(paths.size());
    for (const RightsUser& user : RowUsers()) {
        const std::vector<RealRights> users = RealAccess(paths, RealId(user.uid), RealGroups(user.groups));
        for (std::size_t i = 0; i < paths.size(); ++i)
            rights[i].push_back(users[i]);
    }
    return rights;
}
inline std::vector<RealRights> RowUsersRights(const std::filesystem::path& path)
{
    return RowUsersRights(std::vector<std::filesystem::path>{path})[0];
}

// What is wrong with a row's file once saver saved it, from what the users of the rows
// could do with it before and can after (RowUsersRights): a user but the saver who gained
// read or write, and a reader, writer, shut-out or read-only user of the row who may not
// do what the row says. Blank when the save is as the row says.
inline std::vector<std::string> RowSaveFaults(const SharedFolderRow& row, uid_t saver,
                                              const std::vector<RealRights>& before,
                                              const std::vector<RealRights>& after)
{
    std::vector<std::string> faults;
    const auto rightsOf = [&](uid_t uid) {
        for (std::size_t i = 0; i < RowUsers().size(); ++i)
            if (RowUsers()[i].uid == uid)
                return after[i];
        return RealRights{};
    };
    for (std::size_t i = 0; i < RowUsers().size(); ++i) {
        const std::string who = std::to_string(RowUsers()[i].uid);
        if (RowUsers()[i].uid == saver)
            continue;
        if (after[i].read && !before[i].read)
            faults.push_back(who + " gains read");
        if (after[i].write && !before[i].write)
            faults.push_back(who + " gains write");
    }
    for (const uid_t uid : row.readers)
        if (!rightsOf(uid).read)
            faults.push_back(std::to_string(uid) + " may not read");
    for (const uid_t uid : row.writers)
        if (!rightsOf(uid).write)
            faults.push_back(std::to_string(uid) + " may not write");
    for (const uid_t uid : row.shutOut)
        if (rightsOf(uid) != RealRights{})
            faults.push_back(std::to_string(uid) + " is not shut out");
    for (const uid_t uid : row.readOnly)
        if (rightsOf(uid) != RealRights{true, false})
            faults.push_back(std::to_string(uid) + " may not only read");
    return faults;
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

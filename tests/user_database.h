// The users of the shared-folder rows in the user database a child process sees, by real
// ids, beside the machine's own users: passwd, group and nsswitch.conf files written into
// a folder the test gives, and bound over the system's in a mount namespace of the child's
// own, so that the machine's files stay as they were. Binding them needs root.
#pragma once
#include "access_rights.h"
#include "mount_namespace.h"
#include "real_access.h"
#include "shared_folder_rows.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

// Where glibc asks a name service cache, where one runs, before any file.
constexpr char kNameServiceCache[] = "/var/run/nscd/socket";

// The name a user or a group of the database has: "row61001".
inline std::string DatabaseName(std::uint32_t id)
{
    return "row" + std::to_string(id);
}

// The users of RowUsers() by real ids, each with its groups, the first its own.
inline std::vector<RightsUser> RealRowUsers()
{
    std::vector<RightsUser> users;
    for (const RightsUser& user : RowUsers())
        users.push_back({RealId(user.uid), RealGroups(user.groups)});
    return users;
}

// The machine's file at path, each line ending in a newline.
inline std::string MachineLines(const char* path)
{
    std::ifstream in(path);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

// The machine's name service lines, but users and groups looked up in the files alone: a
// directory service or the like that the machine names after them would add what the
// machine's own database holds.
inline std::string FilesOnlyNameService()
{
    std::ifstream in("/etc/nsswitch.conf");
    std::string text;
    for (std::string line; std::getline(in, line);) {
        std::string database;
        std::istringstream(line) >> database;
        database = database.substr(0, database.find(':'));
        if (database != "passwd" && database != "group" && database != "initgroups")
            text += line + '\n';
    }
    return text + "passwd: files\ngroup: files\n";
}

// Writes into folder a user database of the machine's users and groups and of users (real
// ids, each with its groups, the first its own): each user and group named DatabaseName,
// each group listing the users in it, and an nsswitch.conf that has users and groups
// looked up in those files alone. Readable by every user, whom a child may become. False
// where the files cannot be written.
inline bool WriteUserDatabase(const std::filesystem::path& folder,
                              const std::vector<RightsUser>& users = RealRowUsers())
{
    std::string passwd = MachineLines("/etc/passwd");
    std::string group = MachineLines("/etc/group");
    std::vector<gid_t> groups;
    for (const RightsUser& user : users) {
        const gid_t own = user.groups.empty() ? user.uid : user.groups[0];
        passwd += DatabaseName(user.uid) + ":x:" + std::to_string(user.uid) + ":" + std::to_string(own) +
                  "::/nonexistent:/usr/sbin/nologin\n";
        groups.insert(groups.end(), user.groups.begin(), user.groups.end());
    }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    for (const gid_t id : groups) {
        std::string members;
        for (const RightsUser& user : users)
            if (user.In(id))
                members += (members.empty() ? "" : ",") + DatabaseName(user.uid);
        group += DatabaseName(id) + ":x:" + std::to_string(id) + ":" + members + "\n";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const auto& [name, text] : {std::pair{"passwd", passwd}, std::pair{"group", group},
                                     std::pair{"nsswitch.conf", FilesOnlyNameService()}}) {
        const std::filesystem::path file = folder / name;
        std::ofstream out(file);
        out << text;
        out.close();
        if (!out || ::chmod(file.c_str(), 0644) != 0)
            return false;
    }
    return true;
}

// For a child process, before it takes another identity: from now on the child and the
// programs it starts see the user database written in folder (WriteUserDatabase) in the
// system's stead, its files bound over /etc/passwd, /etc/group and /etc/nsswitch.conf in
// a mount namespace of the child's own. glibc reads them afresh on each lookup, so what
// the child looked up before does not linger. False where that cannot be arranged: no
// right to make the namespace, or a name service cache running, which would answer from
// the machine's files.
inline bool UseUserDatabase(const std::filesystem::path& folder)
{
    if (::access(kNameServiceCache, F_OK) == 0)
        return false;
    if (!OwnMountNamespace())
        return false;
    for (const char* name : {"passwd", "group", "nsswitch.conf"}) {
        const std::string file = (folder / name).string();
        const std::string at = std::string("/etc/") + name;
        if (::mount(file.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0)
            return false;
    }
    return true;
}

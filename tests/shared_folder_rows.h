// Saves in folders several users share, one row each: the folder, the file in it, who
// saves it, what the saved file is and who may read and write it then. The rule's tests
// read the rows as they stand; the tests that save real files as real users map the ids
// to ones nobody on the machine has (RealId).
#pragma once
#include "access_rights.h"

#include <string>
#include <sys/types.h>
#include <vector>

// The users of the rows and their groups (the first is the user's own group): 1001 and
// 1002 in team 1005, 1003 in 1005, 1004 in 1007, 1008 and 1009 only in the shared group
// 100 ("users"). A row's saver may be in other groups, as its own line says.
inline const std::vector<RightsUser>& RowUsers()
{
    static const std::vector<RightsUser> users = {
        {1001, {1001, 1005}}, {1002, {1002, 1005}}, {1003, {1003, 1005}},
        {1004, {1004, 1007}}, {1008, {100}},        {1009, {100}},
    };
    return users;
}

// Who saves: a user (0 for root), the group new files get, every group, and the mask.
struct RowSaver {
    uid_t user;
    gid_t group;
    std::vector<gid_t> groups;
    mode_t mask;
    bool operator==(const RowSaver&) const = default;
};

struct SharedFolderRow {
    const char* what;
    // The folder: owner, group, mode, and its access and default lists (blank: none).
    uid_t folderOwner;
    gid_t folderGroup;
    mode_t folderMode;
    std::string folderList, folderDefault;
    // The file: owner, group, and a mode ("0664") or a list.
    uid_t owner;
    gid_t group;
    std::string rights;
    // Who saves it, in turn: the first saves the file above, each next the file saved.
    std::vector<RowSaver> savers;
    // The file after the first save: "owner:group list" as TextOf writes the list.
    std::string saved;
    // Users who may read, write, neither, or only read the file after every save.
    std::vector<uid_t> readers, writers, shutOut, readOnly;
    // Saved where /proc is not mounted: the folder's lists are read from the folder itself.
    bool withoutProc = false;
};

// A row a line or a few, as the fields above read.
// clang-format off
inline const std::vector<SharedFolderRow>& SharedFolderRows()
{
    const RowSaver s1001u077{1001, 1001, {1001, 1005}, 077};
    const RowSaver s1001u022{1001, 1001, {1001, 1005}, 022};
    const std::string teamByList = "u::rwx,g::r-x,g:1005:rwx,m::rwx,o::r-x";
    static const std::vector<SharedFolderRow> rows = {
        {"a: a team that shares by the folder's list keeps its write",
         0, 0, 0755, teamByList, teamByList,
         1002, 1002, "u::rw,g::r,g:1005:rw,m::rw,o::r",
         {s1001u077, {1002, 1002, {1002, 1005}, 022}, s1001u022, {1002, 1002, {1002, 1005}, 077}},
         "1001:1001 u::rw-,g::r--,g:1005:rw-,m::rw-,o::r--",
         {1001, 1002, 1003}, {1001, 1002, 1003}, {}, {1004}},
        {"b: names the list shuts out stay out",
         0, 1005, 02775, "", "",
         1002, 1005, "u::rw,u:1003:-,g::rw,g:1007:-,m::rw,o::r",
         {s1001u022},
         "1001:1005 u::rw-,u:1003:---,g::rw-,g:1007:---,m::rw-,o::r--",
         {}, {1002}, {1003, 1004}, {1008}},
        {"c: the folder's default list widens nobody",
         0, 1005, 02775, "", "u::rwx,u:1004:rwx,g::rwx,m::rwx,o::r-x",
         1003, 1005, "0664",
         {s1001u022},
         "1001:1005 u::rw-,u:1004:r--,g::rw-,m::rw-,o::r--",
         {}, {1002, 1003}, {}, {1004, 1008}},
        {"d: a file planted in the shared group gives it nothing",
         0, 0, 0777, "", "",
         1008, 100, "0666",
         {{1001, 100, {100, 1005}, 077}},
         "1001:100 u::rw-,g::---,o::---",
         {}, {}, {1002, 1008, 1009}, {}},
        {"e: a file planted in the team's group gives its planter nothing",
         0, 0, 0777, "", "",
         1002, 1005, "0660",
         {s1001u077},
         "1001:1001 u::rw-,g::---,o::---",
         {}, {}, {1002, 1003}, {}},
        {"f: a team folder's file stays the team's",
         0, 1005, 02775, "", "",
         1002, 1005, "0660",
         {s1001u077},
         "1001:1005 u::rw-,g::rw-,o::---",
         {}, {1002, 1003}, {1004, 1008}, {}},
        {"g: root's save over a file planted in a sticky folder is root's",
         0, 0, 01777, "", "",
         1002, 1002, "0600",
         {{0, 0, {0}, 022}},
         "0:0 u::rw-,g::---,o::---",
         {}, {}, {1002}, {}},
        {"h: the saver's own file of a group not kept keeps its denial",
         1001, 1001, 0755, "", "",
         1001, 1006, "u::rw,g::r,g:1005:-,m::r,o::r",
         {{1001, 1005, {1005}, 022}},
         "1001:1005 u::rw-,g::---,g:1005:---,m::r--,o::r--",
         {}, {}, {1002, 1003}, {1004, 1008}},
        {"i: the team's group stays where the saver's own group is shared",
         0, 1005, 0775, "", "",
         1003, 1005, "0660",
         {{1001, 100, {100, 1005}, 022}},
         "1001:1005 u::rw-,g::rw-,o::---",
         {}, {1002, 1003}, {1008, 1009}, {}},
        {"j: write for everyone gives the saver's group no read",
         0, 0, 0777, "", "",
         1003, 1003, "0662",
         {s1001u022},
         "1001:1001 u::rw-,g::---,o::---",
         {}, {}, {1003, 1004, 1008}, {}},
        {"k: the user's own team folder keeps the team's file",
         1001, 1005, 01775, "", "",
         1002, 1005, "0666",
         {s1001u022},
         "1001:1005 u::rw-,g::rw-,o::r--",
         {}, {1002, 1003}, {}, {1004, 1008}},
        {"l: the folder's owner its list names keeps its write",
         1002, 1002, 0755, "u::rwx,u:1001:rwx,g::r-x,m::rwx,o::r-x",
         "u::rwx,u:1001:rwx,u:1002:rwx,g::r-x,m::rwx,o::r-x",
         1002, 1002, "u::rw,u:1001:rw,u:1002:rw,g::r,m::rw,o::r",
         {s1001u022},
         "1001:1001 u::rw-,u:1002:rw-,g::r--,m::rw-,o::r--",
         {}, {1002}, {}, {1004, 1008}},
        {"m: an empty mask voids no denial",
         0, 0, 0777, "", "",
         1002, 1002, "u::rw,g::rw,g:1007:-,m::rw,o::rw",
         {s1001u022},
         "1001:1001 u::rw-,g::---,g:1007:---,m::r--,o::r--",
         {}, {}, {1004}, {1002, 1003, 1008}},
        {"n: an empty mask voids no denial where the folder's default list lets everyone write",
         0, 0, 0777, "", "u::rwx,g::rwx,o::rwx",
         1002, 1002, "u::rw,g::rw,g:1007:-,m::rw,o::rw",
         {s1001u022},
         "1001:1001 u::rw-,g::---,g:1007:---,m::rw-,o::rw-",
         {}, {1002, 1003, 1008}, {1004}, {}},
        {"o: a member the folder's lists name keeps the team's file",
         0, 1005, 02775, "u::rwx,u:1003:rwx,g::rwx,m::rwx,o::r-x", "u::rwx,u:1003:rwx,g::rwx,m::rwx,o::r-x",
         1002, 1005, "0660",
         {s1001u022, {1003, 1003, {1003, 1005}, 022}},
         "1001:1005 u::rw-,u:1003:rw-,g::rw-,m::rw-,o::---",
         {}, {1002, 1003}, {1004, 1008}, {}},
        {"p: a member the folder's default list alone names keeps the team's file",
         0, 1005, 02775, "", "u::rwx,u:1003:rwx,g::rwx,m::rwx,o::r-x",
         1002, 1005, "0660",
         {s1001u022, {1003, 1003, {1003, 1005}, 022}},
         "1001:1005 u::rw-,u:1003:rw-,g::rw-,m::rw-,o::---",
         {}, {1002, 1003}, {1004, 1008}, {}},
        {"q: a team-mate the file names keeps it",
         0, 1005, 02775, "", "",
         1003, 1005, "u::rw,u:1002:rw,g::rw,m::rw,o::r",
         {s1001u077, {1002, 1002, {1002, 1005}, 022}},
         "1001:1005 u::rw-,u:1002:rw-,g::rw-,m::rw-,o::---",
         {}, {1002, 1003}, {1004, 1008}, {}},
        {"r: without /proc the folder's list still makes the team",
         0, 0, 0755, "u::rwx,g::r-x,g:1005:rwx,m::rwx,o::r-x", "",
         1003, 1005, "0664",
         {s1001u077, {1002, 1002, {1002, 1005}, 077}},
         "1001:1005 u::rw-,g::rw-,o::---",
         {}, {1002, 1003}, {1004, 1008}, {}, true},
        {"s: a group's own entry and its named entry count together",
         0, 1005, 02775, "", "",
         1003, 1005, "u::rw,g::r,g:1005:rw,m::rw,o::r",
         {s1001u022, {1002, 1002, {1002, 1005}, 022}},
         "1001:1005 u::rw-,g::rw-,o::r--",
         {}, {1002, 1003}, {}, {1004, 1008}},
        {"t: a group's read by its own entry and write by its named entry stay both",
         0, 1005, 02775, "", "",
         1003, 1005, "u::rw,g::r,g:1005:w,m::rw,o::-",
         {s1001u022, {1002, 1002, {1002, 1005}, 022}},
         "1001:1005 u::rw-,g::r--,g:1005:-w-,m::rw-,o::---",
         {1002, 1003}, {1002, 1003}, {1004, 1008}, {}},
    };
    return rows;
}
// clang-format on

// The id a row's user or group has on a machine where real users act it out: one nobody
// there has (root and its group stay).
constexpr std::uint32_t RealId(std::uint32_t id)
{
    return id == 0 ? 0 : id + 60000;
}
constexpr std::uint32_t RowId(std::uint32_t id)
{
    return id == 0 ? 0 : id - 60000;
}

// A row's user by id, with every group.
inline RightsUser RowUser(uid_t uid)
{
    for (const RightsUser& user : RowUsers())
        if (user.uid == uid)
            return user;
    return {uid, {}};
}

// The groups of a user an access list names, as the system's user database gives them:
// every group of each user, however many, asked as the user who saves; none for an id the
// database does not hold.
#include "kit/detail/kit_user_groups.h"

#include "replaced_files.h"
#include "temp_folder.h"
#include "user_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Ids nobody on the machine has: a user in more groups than a first guess at their number
// holds, a user whose entry outgrows the room the system suggests for one (by its full
// name), and an id the database does not hold.
constexpr uid_t kManyGroupsUser = 61050;
constexpr gid_t kFirstOfManyGroups = 62000;
constexpr gid_t kManyGroups = 100; // how many
constexpr uid_t kLongEntryUser = 61051;
constexpr std::size_t kLongFullName = 5000;
constexpr uid_t kUnknownUser = 61099;

// A user's groups as a line of the report the child writes: "61001: 61001 61005", sorted,
// or "61099: none".
std::string GroupsLine(uid_t user, std::optional<std::vector<gid_t>> groups)
{
    std::string line = std::to_string(user) + ":";
    if (!groups)
        return line + " none\n";
    std::sort(groups->begin(), groups->end());
    for (const gid_t group : *groups)
        line += " " + std::to_string(group);
    return line + "\n";
}

class UserGroups : public TempFolderTest {};

} // namespace

// In a child that sees the rows' users in its user database, acting as the first of them
// (so that the database's files serve a user without rights to the machine's): each of
// them has exactly its groups, and so have a user in many and one of a long entry; an id
// the database does not hold has none, while the machine's own users are still there.
// The machine's own files are as they were.
TEST_F(UserGroups, EachUserHasTheGroupsTheDatabaseGivesIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "binding a user database over the system's needs root";
    std::vector<RightsUser> users = RealRowUsers();
    RightsUser many{kManyGroupsUser, {kManyGroupsUser}};
    for (gid_t i = 0; i < kManyGroups; ++i)
        many.groups.push_back(kFirstOfManyGroups + i);
    users.push_back(many);
    const fs::path database = dir / "users";
    ASSERT_TRUE(WriteUserDatabase(database, users));
    std::ofstream(database / "passwd", std::ios::app)
        << DatabaseName(kLongEntryUser) << ":x:" << kLongEntryUser << ":" << kLongEntryUser << ":"
        << std::string(kLongFullName, 'x') << ":/nonexistent:/usr/sbin/nologin\n";
    const std::string machinePasswd = Text("/etc/passwd");
    const std::string machineGroup = Text("/etc/group");

    // Each id asked and the groups it should have.
    std::vector<std::pair<uid_t, std::optional<std::vector<gid_t>>>> asked;
    for (const RightsUser& user : users)
        asked.emplace_back(user.uid, user.groups);
    asked.emplace_back(kLongEntryUser, std::vector<gid_t>{kLongEntryUser});
    asked.emplace_back(kUnknownUser, std::nullopt);
    std::string expected;
    for (const auto& [user, groups] : asked)
        expected += GroupsLine(user, groups);
    expected += "root in group 0\n";
    // The child writes its report as the saver, into a file made for it.
    const fs::path report = dir / "report";
    Write(report, "");
    ASSERT_EQ(::chmod(report.c_str(), 0666), 0);
    const ChildUser saver{users[0].uid, users[0].groups[0], users[0].groups};
    const Outcome outcome = InChild([&] { return UseUserDatabase(database); }, &saver,
                                    [&] {
                                        std::string found;
                                        for (const auto& [user, groups] : asked)
                                            found += GroupsLine(user, KitGroupsOfUser(user));
                                        const std::optional<std::vector<gid_t>> root = KitGroupsOfUser(0);
                                        if (root && std::find(root->begin(), root->end(), 0) != root->end())
                                            found += "root in group 0\n";
                                        std::ofstream(report) << found;
                                        return 0;
                                    });
    if (outcome.answer == -2)
        GTEST_SKIP() << "no mount namespace with the user database bound in it can be made here (or a name "
                        "service cache runs)";
    EXPECT_EQ(Text(report), expected);
    EXPECT_EQ(Text("/etc/passwd"), machinePasswd);
    EXPECT_EQ(Text("/etc/group"), machineGroup);
}

TEST(UserGroupsOfThisMachine, RootIsInItsOwnGroup)
{
    const std::optional<std::vector<gid_t>> groups = KitGroupsOfUser(0);
    ASSERT_TRUE(groups.has_value());
    EXPECT_THAT(*groups, ::testing::Contains(0));
}

// The groups of a user an access list names, as the system gives them to that user.
#pragma once
#include <optional>
#include <sys/types.h>
#include <vector>

// Every group user is in as the system's user database gives them: the user's own
// (primary) group and each group that lists the user. None where the database does not
// know the user or cannot be read. Asked afresh on each call.
std::optional<std::vector<gid_t>> KitGroupsOfUser(uid_t user);

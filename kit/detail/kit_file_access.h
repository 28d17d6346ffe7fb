// Who may do what with a file that replaces another: the old file's owner, group, mode,
// access list and user attributes pass to the new one where that widens nobody's access.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

// Gives the new file fd the access of the old file (old: its status; oldEntry: an O_PATH
// descriptor of it) before any byte is written:
// - a file of the user's own or root's, or one whose owner the system lets the user
//   keep (as it does for root), passes on its owner, group, mode, access list and user.*
//   attributes;
// - where its owner cannot be kept, the old owner, now in the group or among everyone,
//   gets no more than before: group and others are narrowed by the owner's rights;
// - where its group cannot be kept, group and others are narrowed to each other;
// - where its access list cannot be read or set, the owning group gets nothing more than
//   the list let it have (nothing when the list could not be read);
// - another user's file, put under the name by them, passes on no more than a new file
//   gets under the user's mask, intersected with the old mode.
void KitCopyAccess(int fd, const struct stat& old, int oldEntry);

// The permissions a new file gets under the process's mask (0666 masked).
mode_t KitNewFileMode();

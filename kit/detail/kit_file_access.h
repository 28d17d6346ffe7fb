// Who may do what with a file that replaces another: the old file's owner, group, mode,
// access list and user attributes pass to the new one where that widens nobody's access.
#pragma once
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Gives the new file fd the access of the old file (old: its status; name in folder,
// held by oldEntry, an O_PATH descriptor) before any byte is written. The old file's list
// and attributes are read from it opened for reading (checked to be the file held), and
// its list through /proc where the user may not read it:
// - a file of the user's own or root's, or one whose owner the system lets the user
//   keep (as it does for root), passes on its owner, group, mode, access list and user.*
//   attributes;
// - where its owner cannot be kept, the old owner, now in the group or among everyone,
//   gets no more than before: group and others are narrowed by the owner's rights;
// - where its group cannot be kept, the owning group's rights and everyone's are
//   narrowed to each other (a list's mask and named entries stay);
// - another user's file (not root's) passes on no list, and its group where the user may
//   set it (a member, or a folder that gives new files that group): the group then keeps
//   its rights; otherwise the new group gets no more than everyone had and than the
//   user's mask gives a group. Everyone gets no more than they had nor than the mask
//   gives them, and neither class more than the old owner had;
// - where the old list cannot be read, neither the group nor everyone gets anything.
// False when the old file's access list could not be read, or not set on the new file.
bool KitCopyAccess(int fd, const struct stat& old, int folder, const std::string& name, int oldEntry);

// Gives fd exactly the owner, group, mode, access list and user.* attributes of the open
// file from, both working files of one replacement. 0, or an error number.
int KitCopyAccessOf(int fd, int from);

// The permissions a new file gets under the process's mask (0666 masked).
mode_t KitNewFileMode();

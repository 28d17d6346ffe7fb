// Who may do what with a file that replaces another: the old file's access, the saver and
// the folder gathered for the access rule (kit_access_rule.h), and its answer given to
// the new file.
#pragma once
#include "kit/kit_access_rule.h"
#include "kit/kit_file_replacement.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Gives the new file fd the access the rule answers for the old file (old: its status;
// name in folder, held by oldEntry, an O_PATH descriptor) saved by saver in a folder of
// access where (KitThisSaver, KitFolderAccessOf), before any byte is written:
// owner and group, mode and access list, and the old file's user.* notes where the rule
// passes them on. The old file's list and notes are read from it opened for reading
// (checked to be the file held), its list through /proc where the user may not read it;
// where the list cannot be read, the rule counts on nothing of the group's or everyone's.
// The users the lists name are judged with the groups the user database gives them.
// Where the system will not give the owner or group chosen, the new file is the saver's, of the
// group it was made with; where the rights cannot be given, only the owner has any.
KitAccessLosses KitCopyAccess(int fd, const struct stat& old, int folder, const std::string& name,
                              int oldEntry, KitSaver saver, const KitFolderAccess& where);

// The user this process saves as: ids, groups, mask, and whether it may give files away.
KitSaver KitThisSaver();

// The access of the folder held by folder (an O_PATH descriptor): owner, group, mode and
// its lists, read through /proc or, where that fails, the folder opened for reading;
// lists that cannot be read count as none, and listsKnown is false.
KitFolderAccess KitFolderAccessOf(int folder);

// Gives fd exactly the owner, group, mode, access list and user.* attributes of the open
// file from, both working files of one replacement. 0, or an error number.
int KitCopyAccessOf(int fd, int from);

// The permissions a new file gets under the process's mask (0666 masked).
mode_t KitNewFileMode();

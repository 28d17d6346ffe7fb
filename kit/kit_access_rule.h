// Who may do what with a file that replaces another: the rule, with no system call in it.
// The file routine gathers the old file's access, the saver and the folder, and applies
// what the rule answers.
//
// The rule, for every save, whoever makes it:
// - Nobody but the saver gains: for every other user, what the new file lets them do, as
//   the system checks it (owner; named user through the mask; the group entries they
//   match through the mask; everyone), is no more than what the old file let them do. A
//   named entry that shuts a user or group out stays, and the folder's default list
//   adds no entry or right the old file did not give.
// - A team keeps working: a team of a folder is a user or group the folder lets write
//   into it (its owner, its group where the group may write, a user or group its list
//   lets write). Where the old file gave a team rights by an entry that names it (as its
//   owner, owning group, named user or named group), the new file gives the team those
//   rights, narrowed to the old owner's, whatever the saver's mask: as the owning group
//   where the saver may keep that group, else as a named entry.
// - What could have been planted gives nothing: in another user's file nobody but the
//   saver gets more than a new file of the saver's would get in that folder (the mask,
//   or the folder's default list), but what the folder's teams keep.
// - The saver's own file keeps its mode, list and user.* notes; where its group cannot
//   be kept, the new owning group gets no more than its members may have had.
// - Root keeps the old owner and group, but in a folder with the sticky bit for a file
//   whose owner is neither root nor the folder's owner (one that user could have
//   planted there): that save is root's own new file, built as another user's save is.
#pragma once
#include "kit/kit_access_list.h"

#include <sys/types.h>
#include <vector>

// Who saves.
struct KitSaver {
    uid_t user = 0;
    gid_t group = 0;           // the group a new file of the saver's gets
    std::vector<gid_t> groups; // every group the saver is in
    mode_t newFileMode = 0644; // a new file's permissions under the saver's mask
    bool mayGiveAway = false;  // may give a file any owner and group (root)
};

// The folder that holds the file.
struct KitFolderAccess {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;         // with its set-group-id and sticky bits
    KitAccessList list;      // its access: its list, or its mode's classes
    bool hasDefault = false; // new files in it start from defaultList, not the mask
    KitAccessList defaultList;
};

// The file being replaced. listKnown is false where its list could not be read: its
// mode's group bits may then be a mask over less, and named entries may shut users out.
struct KitOldFileAccess {
    uid_t owner = 0;
    gid_t group = 0;
    KitAccessList list;
    bool listKnown = true;
};

// What the new file gets, and whether the old file's user.* notes pass to it (the
// saver's own file, or a team's).
struct KitNewFileAccess {
    uid_t owner = 0;
    gid_t group = 0;
    KitAccessList list;
    bool carriesNotes = false;
    bool operator==(const KitNewFileAccess&) const = default;
};

// The access of the file that replaces old, saved by saver in folder.
KitNewFileAccess KitReplacedFileAccess(const KitOldFileAccess& old, const KitSaver& saver,
                                       const KitFolderAccess& folder);

// What a new file of the saver's gets in folder: its group, and its rights from the
// folder's default list or the saver's mask.
gid_t KitNewFileGroup(const KitSaver& saver, const KitFolderAccess& folder);
KitAccessList KitNewFileList(const KitSaver& saver, const KitFolderAccess& folder);

// Whether the folder's sticky bit keeps saver from replacing a file of owner: only the
// file's owner, the folder's owner and root may.
bool KitStickyKeeps(uid_t owner, const KitSaver& saver, const KitFolderAccess& folder);

// Who may do what with a file that replaces another: the rule, with no system call in it.
// The file routine gathers the old file's access, the saver, the folder and the groups of
// the users the lists name, and applies what the rule answers.
//
// Rights are judged as the system judges them: the owner by the owner's entry; a named
// user by that entry through the mask; a user in groups the list names by what any of
// those entries gives through the mask (the owning group's entry and a named entry of the
// same group both count); everyone else by everyone's entry. Where the mask is empty the
// system reads no list at all, only the mode: named entries then shut nobody out.
//
// The rule, for every save, whoever makes it:
// - Nobody but the saver gains: for every other user, what the new file lets them do is
//   no more than what the old file let them do. A named entry that shuts a user or group
//   out stays, in a list the system reads (its mask is never left empty over named
//   entries while everyone has a right), and the folder's default list adds no entry or
//   right the old file did not give.
// - A team keeps working: a team of a folder is a user or group the folder lets write
//   into it (writing into a folder needs write and search): its owner, always; its group
//   where the group may write; a user or group its list lets write. Where the old file
//   gave a team rights by an entry that names it (as its owner, owning group, named user
//   or named group), the new file gives the team those rights, narrowed to the old
//   owner's, whatever the saver's mask: as the owning group where the saver may keep that
//   group, else as a named entry. A member of the team whom a list names keeps what the
//   team keeps, as far as the old file let that member (never more than the member's own
//   entry gave) and the folder's default list names the member.
// - What could have been planted gives nothing: in another user's file nobody but the
//   saver gets more than a new file of the saver's would give them in that folder (the
//   mask, or the folder's default list), but what the folder's teams keep.
// - The saver's own file keeps its mode, list and user.* notes; where its group cannot
//   be kept (in a set-group-id folder, one of a group the saver is not in goes to the
//   folder's group), the new owning group gets no more than its members may have had.
// - Root keeps the old owner and group, but in a folder with the sticky bit for a file
//   whose owner is neither root nor the folder's owner (one that user could have planted
//   there): that save is root's own new file, built as another user's save is.
//
// A user a list names is judged with the groups the system's user database gives them.
// For a user it does not know the rule counts on nothing but what any user the old file
// does not name could count on.
#pragma once
#include "kit/kit_access_list.h"

#include <map>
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
    bool listsKnown = true; // false where its lists could not be read: counted as none
};

// The file being replaced. listKnown is false where its list could not be read: its
// mode's group bits may then be a mask over less, and named entries may shut users out.
struct KitOldFileAccess {
    uid_t owner = 0;
    gid_t group = 0;
    KitAccessList list;
    bool listKnown = true;
};

// Every group of each user a list names, as the system's user database gives them
// (KitNamedUsers says whose are wanted). A user missing here is one the database does
// not know.
using KitMemberships = std::map<uid_t, std::vector<gid_t>>;

// What the new file gets, and whether the old file's user.* notes pass to it (the
// saver's own file, or a team's). usesFolderLists: the answer depends on the folder's
// lists (another user's file, or the saver's own of a group not kept), so that lists
// that could not be read may have cost a team its rights.
struct KitNewFileAccess {
    uid_t owner = 0;
    gid_t group = 0;
    KitAccessList list;
    bool carriesNotes = false;
    bool usesFolderLists = false;
    bool operator==(const KitNewFileAccess&) const = default;
};

// The access of the file that replaces old, saved by saver in folder; members holds the
// groups of the users the lists name.
KitNewFileAccess KitReplacedFileAccess(const KitOldFileAccess& old, const KitSaver& saver,
                                       const KitFolderAccess& folder, const KitMemberships& members = {});

// The users whose groups the rule judges by, in rising order: where the saved file is
// not the old owner's (another user's file, or root's over one planted in a sticky
// folder), those the old file's list and the folder's default list name, but root; else
// none.
std::vector<uid_t> KitNamedUsers(const KitOldFileAccess& old, const KitSaver& saver,
                                 const KitFolderAccess& folder);

// What a new file of the saver's gets in folder: its group, and its rights from the
// folder's default list or the saver's mask.
gid_t KitNewFileGroup(const KitSaver& saver, const KitFolderAccess& folder);
KitAccessList KitNewFileList(const KitSaver& saver, const KitFolderAccess& folder);

// Whether the folder's sticky bit keeps saver from replacing a file of owner: only the
// file's owner, the folder's owner and root may.
bool KitStickyKeeps(uid_t owner, const KitSaver& saver, const KitFolderAccess& folder);

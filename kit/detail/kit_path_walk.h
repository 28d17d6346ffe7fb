// Walking a path to the file a replacement writes, one name at a time from folders held
// open, so that nothing another user changes on the way can steer where the bytes go.
#pragma once
#include <string>

struct KitHeldName {
    // The folder that holds name, open by O_PATH: good for openat, fstatat, linkat and
    // renameat, and needing no right to list the folder.
    int folder = -1;
    std::string name; // the last name, never "." or ".."
    // The path as walked, through the links followed: the file named by the caller's
    // path, shown in messages.
    std::string path;
};

// Holds the folder of path's last name. Every symbolic link on the way, at the last name
// too, is followed only when it belongs to the user or root, or when no other user can
// write into the folder that holds it. A missing last name is held too (a new file).
// 0; -1 with IFileLastError and errno saying why: a link that is not followed (naming
// the link and its owner), a loop of links, a folder missing on the way, a path that
// names a folder ("Is a directory") or goes on below a file ("Not a directory").
int KitHoldName(const std::string& path, KitHeldName& held);

// Closes the held folder; safe to call again.
void KitReleaseName(KitHeldName& held);

// Whether a user other than this one (or root) may add, remove or rename entries in an
// open folder: its owner is someone else, or its group or everyone may write. Named
// entries of an access list that may write show in the group bits too (its mask).
bool KitOthersMayWrite(int folder);

// The user name of uid, or the number when it has none.
std::string KitOwnerName(unsigned uid);

// The one way the program puts a new file in the place of an old one. Every writer uses
// it: the project file, trace and text exports, graphic and PDF files, snapshots and the
// settings file. Surveys are saved into folders other users share, so nothing another
// user can place in such a folder may steer where the bytes go or who may read them:
// - the path is walked one name at a time from folders held open, and a symbolic link on
//   the way, or at the chosen name, is followed only when it is the user's own (or
//   root's), or when no other user can write into the folder that holds it;
// - the old file's status, the working file and the rename all happen in the one folder
//   the walk holds, so a folder renamed or swapped for a link meanwhile changes nothing;
// - the working file is written without a name where the system allows (else under a
//   name nobody can foresee), and is named (by chance, or by the caller's fixed name)
//   only to be renamed over the old file; where the system will not name it, its bytes
//   go to a named working file first; where the file system has no hard links, a named
//   working file takes the fixed name by a rename that replaces nothing; what the chosen
//   name holds afterwards is checked to be the file written;
// - the new file's owner, group, mode and access list are built from the replaced file's
//   entry by entry (kit_access_rule.h): nobody but the user gains, the folder's teams
//   keep what the old file gave them, and a file another user could have planted there
//   gives its owner and group nothing a new file would not; a list that cannot be
//   carried over, folder lists that cannot be read and notes that cannot be kept are
//   told once the save has landed;
// - another user's file in a folder with the sticky bit, which the system would not let
//   the user replace, is refused before anything is written;
// - a file the user made read-only stays as it is, root's saves included;
// - the new bytes are on the disk before they take the old file's place, and the folder
//   is stored after, so that a power cut leaves the old file or the new one.
#pragma once
#include <string>

// What a replacement could not give the new file of the old one's access, each told once
// the file is in place.
struct KitAccessLosses {
    bool list = false;        // the old file's access list could not be read, or not set on the new file
    bool folderLists = false; // the folder's lists could not be read, and the new access depends on them
    bool notes = false;       // user.* notes the new file was to keep could not be carried over
};

struct IFileReplacement {
    std::string chosen;     // the name asked for, trailing blanks dropped
    std::string target;     // the file put in place: chosen, or the file its link names
    bool replacing = false; // target was a file when the working file was made
    int handle = -1;        // the working file, open for reading and writing
    // Where the working file lies: target's folder, held open (without the right to list
    // it) so that neither the length of its path nor a change of its path matters.
    int folder = -1;
    std::string working;      // the working file's name in folder; blank while it has none
    std::string fixedWorking; // the caller's fixed working name, given at commit
    std::string name;         // target's name in folder
    // The working file's bytes reached the disk: a later failure of a commit is one of
    // putting the file in place, not of storing it.
    bool stored = false;
    // What the working file could not be given of the old file's access.
    KitAccessLosses accessLost;
};

// IFileReplaceOpen's answers.
constexpr int kReplaceOpened = 0;
constexpr int kReplaceFailed = -1;
constexpr int kReplaceReadOnly = 1;  // only with kReplaceRefuseReadOnly
constexpr int kReplaceUntrusted = 2; // only with kReplaceRefuseUntrusted

// IFileReplaceOpen's options.
// A file without a write bit (for root too), or one the user may not write, stays.
constexpr int kReplaceRefuseReadOnly = 1;
// A file that IFileOpenTrusted would not read (another user's, not root's) stays, for
// root too: what is written to be read back that way would never be.
constexpr int kReplaceRefuseUntrusted = 2;

// What IFileLastError says when a commit finds that the file written is not in place:
// before the rename, another entry stood at its working name (another user swapped it in)
// or none did (another user removed it), and the save did not land; after the rename, the
// chosen name held another entry, and the previous file is no longer under that name.
extern const char* const kReplaceSwappedReason;
extern const char* const kReplaceRemovedReason;
extern const char* const kReplaceReplacedReason;
// What IFileLastError says when kReplaceRefuseReadOnly keeps a file without a write bit
// (one the user may not write for other reasons gives the system's reason).
extern const char* const kReplaceReadOnlyReason;
// What IFileLastError says when another user's file in a folder with the sticky bit is to
// be replaced by a user who owns neither the file nor the folder: the system would refuse
// the rename, so nothing is written.
extern const char* const kReplaceStickyReason;

// The file that writing chosen puts in place: chosen itself, or through symbolic links on
// the way or at the chosen name (a relative link read from its own folder) the file they
// name. A link is followed only when it belongs to the user or root, or when no other
// user can write into its folder. 0; -1 for a link that is not followed (IFileLastError
// names the link and its owner), a loop of links or a missing folder (the system's
// reason).
int IFileReplacedTarget(const std::string& chosen, std::string& target);

// Makes the working file that is to replace chosen (through IFileReplacedTarget): new and
// exclusive in target's folder, unnamed where the file system allows (and named at
// commit), else under a name by chance. When the caller needs a fixed working name
// (workingName's last name), the file has it only once it is locked, so that another copy
// of the program never takes it for a stale one; where the file system has no hard links,
// it is renamed to that name, never over an entry there. A stale entry of the user's own
// of that name is removed; one that another copy still holds locked is waited for, once in
// a save and 5 s at the most (then nothing is written); another user's never is (then
// nothing is written). Where the file system gives no lock, an entry of the user's own is
// taken for stale.
// The access the rule gives a replacement is the working file's before any byte is
// written; a new file gets what the user's mask (or the folder's default list) gives. A
// folder, a named pipe or a device at target is refused, saying what it is; so is a folder
// that cannot be written, naming it, and another user's file in a folder with the sticky
// bit (kReplaceStickyReason). 0, kReplaceReadOnly, kReplaceUntrusted, or -1 with
// IFileLastError saying why.
int IFileReplaceOpen(const std::string& chosen, IFileReplacement& r, int options = 0,
                     const std::string& workingName = {});

// Stores the working file on the disk, names it (or, where the system will not name an
// unnamed file, copies it to a named working file, and makes named ones from the start for
// the rest of the run; no other failure does that), renames it over target, checks that
// target's name holds it, closes it and stores the folder; a save that landed without the
// old file's access list says so in a message box. 0; -1 with IFileLastError
// giving the system's reason (or one of the reasons above), the working file removed when
// it is still this writer's, and target as it was unless another entry was swapped in.
// A look at a name that fails is no swap: before the rename its reason is given; after a
// rename that succeeded, the file is in place.
int IFileReplaceCommit(IFileReplacement& r);

// Closes and removes the working file; target stays as it was. Safe to call again.
void IFileReplaceDiscard(IFileReplacement& r);

// Writes all of bytes to chosen through a replacement; a file the user made read-only
// stays. 0, kReplaceReadOnly, or -1 with IFileLastError.
int IFileReplaceWith(const std::string& chosen, const std::string& bytes);

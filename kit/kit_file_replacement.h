// The one way the program puts a new file in the place of an old one. Every writer uses
// it: the project file, trace and text exports, graphic and PDF files, snapshots and the
// settings file. Surveys are saved into folders other users share, so nothing another
// user can place in such a folder may steer where the bytes go or who may read them:
// - the working file is always made new and exclusive, under a name nobody can foresee
//   (or a fixed name the caller needs, see IFileReplaceOpen), and is never a link;
// - a symbolic link at the chosen name is followed only when it is the user's own (or
//   root's), or when no other user can write into the folder that holds it;
// - a replaced file's mode, group and access list pass to the new one, never wider;
// - the new bytes are on the disk before they take the old file's place, and the folder
//   is stored after, so that a power cut leaves the old file or the new one.
#pragma once
#include <string>

struct IFileReplacement {
    std::string chosen;     // the name asked for, trailing blanks dropped
    std::string target;     // the file put in place: chosen, or the file its link names
    bool replacing = false; // target was a file when the working file was made
    int handle = -1;        // the working file, open for reading and writing
    // Where the working file lies: target's folder, held open so that neither the length
    // of its path nor a change of its path matters to the rename.
    int folder = -1;
    std::string working; // the working file's name in folder
    std::string name;    // target's name in folder
};

// IFileReplaceOpen's answers.
constexpr int kReplaceOpened = 0;
constexpr int kReplaceFailed = -1;
constexpr int kReplaceReadOnly = 1; // only with kReplaceRefuseReadOnly

// IFileReplaceOpen's options.
constexpr int kReplaceRefuseReadOnly = 1; // a file the user may read but not write stays

// The file that writing chosen puts in place: chosen itself, or through a symbolic link
// (or a chain of them, a relative link read from its own folder) the file it names. A
// link is followed only when it belongs to the user or root, or when no other user can
// write into its folder. 0; -1 for a link that is not followed (IFileLastError names the
// link and its owner) or a loop of links (the system's reason).
int IFileReplacedTarget(const std::string& chosen, std::string& target);

// Makes the working file that is to replace chosen (through IFileReplacedTarget): new and
// exclusive in target's folder, under a name nobody can foresee, or under workingName (a
// path in that folder) when the caller needs a fixed name: an entry of that name is
// removed first, and where it cannot be, nothing is written.
// A replaced file's mode, group and access list are the working file's before any byte
// is written; a new file gets what the user's mask gives. A folder, a named pipe or a
// device at target is refused, saying what it is. 0, kReplaceReadOnly, or -1 with
// IFileLastError saying why.
int IFileReplaceOpen(const std::string& chosen, IFileReplacement& r, int options = 0,
                     const std::string& workingName = {});

// Stores the working file on the disk, closes it, renames it over target and stores the
// folder. 0; -1 with IFileLastError giving the system's reason, the working file removed
// and target as it was.
int IFileReplaceCommit(IFileReplacement& r);

// Closes and removes the working file; target stays as it was. Safe to call again.
void IFileReplaceDiscard(IFileReplacement& r);

// Writes all of bytes to chosen through a replacement; a file the user made read-only
// stays. 0, kReplaceReadOnly, or -1 with IFileLastError.
int IFileReplaceWith(const std::string& chosen, const std::string& bytes);

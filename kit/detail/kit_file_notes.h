// What the kit's file routines share among themselves.
#pragma once
#include <string>
#include <sys/types.h>

// Sets what IFileLastError answers.
void KitNoteFileError(const std::string& reason);
// Notes the system's reason for error (EIO for 0) and leaves it in errno too, for callers
// that name it themselves; -1.
int KitNoteFileErrno(int error);
// A path that reaches an open file through its descriptor (even an O_PATH one): the file
// itself, whatever its name holds by now. It leads nowhere where /proc is not mounted.
std::string KitThroughDescriptor(int fd);
// A file-size limit must end a write with an error the program can report, not kill it.
void KitIgnoreFileSizeSignal();
// One step of a replacement, for tests that watch the order (KitWatchFileSteps).
void KitNoteFileStep(const std::string& step);
// Whether a file of owner is read as the user's (user, the effective user): one of the
// user's own, or with rootToo one of root's too. IFileOpenOwn and IFileOpenTrusted read
// by it, and a replacement of a file read back through IFileOpenTrusted keeps by it.
bool KitReadAsUsers(uid_t owner, uid_t user, bool rootToo);
// What IFileLastError says of a file that rule refuses.
inline constexpr char kOthersFileReason[] = "Belongs to another user";
// What keeps a path that is no regular file from being read or written as one; blank
// for a regular file.
std::string KitNotRegularReason(mode_t mode);
// Trailing blanks of a fixed-length name are not part of the path.
std::string KitTrimmedName(const std::string& s);

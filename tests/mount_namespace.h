// A mount namespace of a test's child process's own: what it mounts there (an empty /proc,
// a user database over /etc) the rest of the machine never sees. Needs root.
#pragma once
#include <sched.h>
#include <sys/mount.h>

// From now on this process mounts in a namespace of its own, nothing shared back.
inline bool OwnMountNamespace()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

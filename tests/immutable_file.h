// A file made immutable for as long as the scope lasts, as `chattr +i` makes it: nobody,
// root included, may rename another file over it, so a save that writes its bytes whole
// is refused only at its last step.
#pragma once
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

#include "shown_messages.h"

class ImmutableFile {
  public:
    explicit ImmutableFile(const std::string& path) : path_(path) { made_ = Set(true); }
    ~ImmutableFile()
    {
        if (made_)
            Set(false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    // Whether the file is immutable: setting the flag takes root and a file system that
    // keeps it.
    bool Made() const { return made_; }

  private:
    bool Set(bool on) const
    {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    std::string path_;
    bool made_ = false;
};

// What a write over a file answered while the file was immutable, and the messages it
// showed.
struct ImmutableWrite {
    bool made = false; // the file could be made immutable (else nothing was written)
    int answer = 0;
    std::vector<std::string> messages;
};

inline ImmutableWrite WriteOverImmutable(const std::string& path, const std::function<int()>& write)
{
    const ImmutableFile locked(path);
    if (!locked.Made())
        return {};
    KitTranscriptClear();
    const int answer = write();
    return {true, answer, ShownMessages()};
}

// A writer's case: what it writes, the file it replaces, the write, and the one message
// it must show when only its rename is refused.
struct RefusedRenameCase {
    const char* what;
    std::string path;
    std::function<int()> write;
    std::string message;
};

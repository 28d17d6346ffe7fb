// Cases about what an ordinary user may not do, such as writing into a file made read-only,
// which root may: where the suite runs as root, such a case acts as a user who owns nothing
// on the machine for as long as the scope lasts.
#pragma once
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

// The saving user of the two-user program runs, an id nobody on the machine has.
inline constexpr uid_t kOrdinaryUser = 61001;
inline constexpr gid_t kOrdinaryGroup = 61001;

// Under root, gives folder and everything in it to kOrdinaryUser and takes on that user's
// effective user and group, with no supplementary group, until destroyed; under any other
// user, stays that user. Ready() says whether the case can go on as a user who may not
// write a read-only file in folder; Why() says why not.
class OrdinaryUser {
  public:
    explicit OrdinaryUser(const std::filesystem::path& folder)
    {
        if (::geteuid() == 0)
            Switch(folder);
        if (why_.empty())
            Probe(folder);
    }
    ~OrdinaryUser()
    {
        if (switched_ && !Restore()) {
            // The cases after this one would run as the wrong user.
            std::fprintf(stderr, "cannot act as root again: %s\n", std::strerror(errno));
            std::abort();
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool Ready() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

  private:
    void Switch(const std::filesystem::path& folder)
    {
        const std::string user = " to user " + std::to_string(kOrdinaryUser);
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
            if (::lchown(entry.path().c_str(), kOrdinaryUser, kOrdinaryGroup) != 0)
                return Refuse("cannot give " + entry.path().string() + user);
        if (error || ::lchown(folder.c_str(), kOrdinaryUser, kOrdinaryGroup) != 0)
            return Refuse("cannot give " + folder.string() + user);
        group_ = ::getegid();
        groups_.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        const int count = ::getgroups(static_cast<int>(groups_.size()), groups_.data());
        groups_.resize(static_cast<std::size_t>(std::max(count, 0)));
        // The groups first: only root may set them, and root's own would stay.
        switched_ = true;
        if (::setgroups(1, &kOrdinaryGroup) != 0 || ::setegid(kOrdinaryGroup) != 0 ||
            ::seteuid(kOrdinaryUser) != 0) {
            Refuse("cannot act as user " + std::to_string(kOrdinaryUser));
            if (!Restore())
                std::abort();
            switched_ = false;
        }
    }
    bool Restore() const
    {
        return ::seteuid(0) == 0 && ::setegid(group_) == 0 &&
               ::setgroups(groups_.size(), groups_.data()) == 0;
    }
    // A file made read-only in folder that the user can still open for writing: the case
    // would show nothing.
    void Probe(const std::filesystem::path& folder)
    {
        const std::string user = "user " + std::to_string(::geteuid());
        const std::string probe = (folder / ".read-only-probe").string();
        const int made = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (made < 0)
            return Refuse(user + " cannot make a file in " + folder.string());
        ::close(made);
        const int opened = ::open(probe.c_str(), O_WRONLY | O_CLOEXEC);
        ::unlink(probe.c_str());
        if (opened >= 0) {
            ::close(opened);
            why_ = user + " may write a read-only file";
        }
    }
    // what, with the system's reason.
    void Refuse(const std::string& what) { why_ = what + ": " + std::strerror(errno); }

    bool switched_ = false;
    gid_t group_ = 0;
    std::vector<gid_t> groups_;
    std::string why_;
};

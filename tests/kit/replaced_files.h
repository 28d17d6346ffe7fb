// What the tests of file replacements share: files read and written whole, their status,
// and replacements done in a child process, as a second user of the machine would do
// them, or where the child's view of the system differs (no /proc, a filter on its calls).
#pragma once
#include "kit/kit_file_replacement.h"
#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

inline std::string Text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline struct stat Lstat(const std::filesystem::path& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// From now on this process's hard links fail with error, as a system or a file system that
// refuses them does: every link made with one of flags, or every link for none. Given
// noReplaceError, every rename that must replace nothing (renameat2 with RENAME_NOREPLACE)
// fails with it too, as on a file system without such renames. Every other call goes
// through. False where the filter cannot be set.
inline bool RefuseLinks(int error, unsigned flags = 0, int noReplaceError = 0)
{
    struct Refused {
        unsigned call;
        unsigned flags; // of the call's fifth argument, where linkat and renameat2 keep theirs
        int error;
    };
    std::vector<Refused> refused = {{SYS_linkat, flags, error}};
    if (noReplaceError != 0)
        refused.push_back({SYS_renameat2, RENAME_NOREPLACE, noReplaceError});
    std::vector<sock_filter> filter;
    for (const Refused& r : refused) {
        // The call's number is loaded for each: a look at the flags of the one before replaced it.
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        filter.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, r.call, 0, static_cast<unsigned char>(r.flags != 0 ? 3 : 1)));
        if (r.flags != 0) {
            filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])));
            filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, r.flags, 0, 1));
        }
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(r.error)));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// What a replacement done in a child answered, why, the message boxes it showed, and the
// file steps it took where the caller watches them (KitWatchFileSteps before the child).
struct Outcome {
    int answer = -2; // -2: the child could not be prepared, or the user not taken
    std::string reason;
    std::vector<std::string> messages; // the transcript's "message ..." lines
    std::vector<std::string> steps;
};

// Who a child acts as.
struct ChildUser {
    uid_t user = 0;
    gid_t group = 0;
    std::vector<gid_t> groups;
    mode_t mask = 022;
};

// What marks a file step among the lines a child reports.
constexpr char kStepMark[] = "step ";

// Runs prepare (false ends the child), then takes who's identity (when given, which needs
// root), then body, under who's mask (else the usual 022), in a child process. body
// answers as IFileReplaceWith does.
inline Outcome InChild(const std::function<bool()>& prepare, const ChildUser* who,
                       const std::function<int()>& body)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if ((prepare && !prepare()) || (who && (::setgroups(who->groups.size(), who->groups.data()) != 0 ||
                                                ::setresgid(who->group, who->group, who->group) != 0 ||
                                                ::setresuid(who->user, who->user, who->user) != 0)))
            ::_exit(2);
        ::umask(who != nullptr ? who->mask : 022);
        KitTranscriptClear();
        const int answer = body();
        std::string report = IFileLastError();
        for (const std::string& line : KitTranscriptLines())
            if (line.rfind("message ", 0) == 0)
                report += '\0' + line;
        for (const std::string& step : KitFileSteps())
            report += std::string(1, '\0') + kStepMark + step;
        for (std::size_t at = 0; at < report.size();) {
            const ssize_t n = ::write(pipe[1], report.data() + at, report.size() - at);
            if (n <= 0)
                break;
            at += static_cast<std::size_t>(n);
        }
        // No exit handlers: the sanitizers' leak check needs /proc, which the child may lack.
        ::_exit(answer == 0 ? 0 : answer == kReplaceReadOnly ? 3 : 1);
    }
    ::close(pipe[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 2;
    Outcome outcome;
    outcome.answer = code == 0 ? 0 : code == 3 ? kReplaceReadOnly : code == 2 ? -2 : -1;
    std::size_t end = report.find('\0');
    outcome.reason = report.substr(0, end);
    while (end != std::string::npos) {
        const std::size_t start = end + 1;
        end = report.find('\0', start);
        const std::string line = report.substr(start, end == std::string::npos ? end : end - start);
        if (line.rfind(kStepMark, 0) == 0)
            outcome.steps.push_back(line.substr(std::string(kStepMark).size()));
        else
            outcome.messages.push_back(line);
    }
    return outcome;
}

// Replaces chosen by text as user (with group and further groups) in a child process.
inline Outcome ReplaceAs(uid_t user, gid_t group, std::vector<gid_t> groups,
                         const std::filesystem::path& chosen, const std::string& text)
{
    const ChildUser who{user, group, std::move(groups)};
    return InChild({}, &who, [&] { return IFileReplaceWith(chosen.string(), text); });
}

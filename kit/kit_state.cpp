// The kit's run-wide state: scripted answers, the transcript, the event clock, the
// dialog script verbs and the teardown list.
#include "kit/detail/kit_file_notes.h"
#include "kit/detail/kit_internal.h"
#include "kit/kit_testing.h"

#include <QGuiApplication>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct KitRunState {
    std::deque<std::pair<std::string, std::string>> answers;
    std::vector<std::string> transcript;
    std::FILE* transcriptFile = nullptr;
    bool virtualClock = false;
    std::int64_t virtualNow = 0;
    std::map<std::string, KitScriptAction> verbs;
    std::vector<std::function<void()>> teardowns;
};

KitRunState& Run()
{
    static KitRunState state;
    return state;
}

} // namespace

void KitQueueAnswer(const std::string& kind, const std::string& value)
{
    Run().answers.emplace_back(kind, value);
}

namespace {

bool TakeQueued(const std::string& kind, std::string& value)
{
    auto& answers = Run().answers;
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        if (it->first == kind) {
            value = it->second;
            answers.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace

bool KitTakeAnswer(const std::string& kind, std::string& value)
{
    if (TakeQueued(kind, value))
        return true;
    KitScriptPullAnswers();
    return TakeQueued(kind, value);
}

void KitAnswersReset()
{
    Run().answers.clear();
}

bool KitAnswersScripted()
{
    return KitScriptMode() || QGuiApplication::platformName() == QLatin1String("offscreen");
}

void KitUnanswered(const std::string& what)
{
    KitTranscript(what + " -> (no answer queued)");
    if (KitScriptMode())
        KitStop(4);
}

namespace {

// Why an opened transcript may not be written; blank when it may, and then it is emptied.
std::string TranscriptRefusal(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::strerror(errno);
    if (!S_ISREG(st.st_mode))
        return KitNotRegularReason(st.st_mode);
    if (st.st_uid != ::geteuid())
        return "Belongs to another user";
    if (::ftruncate(fd, 0) != 0)
        return std::strerror(errno);
    return {};
}

} // namespace

bool KitTranscriptOpen(const std::string& path, std::string& reason)
{
    // The transcript is written as the run goes, so that a run that stops short leaves
    // what it did; it goes only into a file of the user's own, never through a link, and
    // is emptied only once that is known.
    reason.clear();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        // A link or a pipe at the name is refused by the open with a reason that does
        // not say so.
        struct stat st {};
        if ((error == ELOOP || error == ENXIO) && ::lstat(path.c_str(), &st) == 0)
            reason =
                S_ISLNK(st.st_mode) ? "Is a symbolic link, not followed" : KitNotRegularReason(st.st_mode);
        if (reason.empty())
            reason = std::strerror(error);
        return false;
    }
    reason = TranscriptRefusal(fd);
    if (reason.empty()) {
        Run().transcriptFile = ::fdopen(fd, "w");
        if (Run().transcriptFile != nullptr)
            return true;
        reason = std::strerror(errno);
    }
    ::close(fd);
    return false;
}

void KitTranscript(const std::string& line)
{
    KitRunState& run = Run();
    run.transcript.push_back(line);
    if (run.transcriptFile) {
        std::fprintf(run.transcriptFile, "%s\n", line.c_str());
        std::fflush(run.transcriptFile);
    }
}

const std::vector<std::string>& KitTranscriptLines()
{
    return Run().transcript;
}

void KitTranscriptClear()
{
    Run().transcript.clear();
}

void KitStop(int code)
{
    KitTranscript("exit " + std::to_string(code));
    std::fflush(nullptr);
    // Nothing may run after this: the program is somewhere deep in a call, and Qt's
    // objects must not be destroyed from here.
    std::_Exit(code);
}

std::int64_t KitNowMs()
{
    using namespace std::chrono;
    std::int64_t real = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return Run().virtualClock ? Run().virtualNow : real;
}

void KitUseScriptClock(bool on)
{
    KitRunState& run = Run();
    if (on && !run.virtualClock)
        run.virtualNow = 1000;
    run.virtualClock = on;
}

void KitAdvanceClock(std::int64_t ms)
{
    Run().virtualNow += ms;
}

void KitRegisterScriptAction(const std::string& verb, KitScriptAction action)
{
    Run().verbs[verb] = std::move(action);
}

// The registered handler of a dialog verb; nullptr when no module took it.
const KitScriptAction* KitFindScriptAction(const std::string& verb)
{
    auto it = Run().verbs.find(verb);
    return it == Run().verbs.end() ? nullptr : &it->second;
}

void KitRegisterTeardown(std::function<void()> teardown)
{
    Run().teardowns.push_back(std::move(teardown));
}

void KitTeardown()
{
    auto& list = Run().teardowns;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        (*it)();
}

// The kit's run-wide state: scripted answers, the transcript, the event clock, the
// dialog script verbs and the teardown list.
#include "kit/detail/kit_internal.h"
#include "kit/kit_testing.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

bool KitTranscriptOpen(const std::string& path)
{
    // The transcript is written as the run goes, so that a run that stops short leaves
    // what it did; it goes only into a file of the user's own, never through a link, and
    // is emptied only once that is known.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    Run().transcriptFile = ::fdopen(fd, "w");
    if (Run().transcriptFile == nullptr)
        ::close(fd);
    return Run().transcriptFile != nullptr;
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

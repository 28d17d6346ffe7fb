// Event scripts: user input read from a file (KESTRAIL_SCRIPT) or queued by tests, one
// action per line, carried out step by step whenever the program waits with nothing
// queued.
#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_png_file.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_files.h"
#include "kit/kit_testing.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <charconv>
#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>

namespace {

using Step = std::function<std::string()>;

// State of the script being carried out: the lines not yet read, and the steps still pending from
// the current line.
struct KitScript {
    // Set only by a loaded script file; then a failing line, the end of the lines or an unanswered
    // dialog stops the program.
    bool fromFile = false;
    std::deque<std::pair<int, std::string>> lines; // line number, text
    std::deque<Step> steps;                        // steps of the line being carried out
    // Number of the line whose steps are running, used in error messages; queued test lines carry
    // 0.
    int stepLine = 0;
    // Buttons pressed and not yet released, sent with every mouse event so that moves report the
    // held buttons.
    Qt::MouseButtons held;
};

KitScript& Script()
{
    static KitScript script;
    return script;
}

// A line split into words; the last word may keep the rest of the line (paths, values).
std::vector<std::string> Words(const std::string& line, std::size_t maxWords)
{
    // A maxWords of 0 never matches the size test, so the whole line is split.
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string::npos)
            break;
        if (words.size() + 1 == maxWords) {
            std::string rest = line.substr(at);
            // The last word keeps inner spaces but loses trailing blanks.
            words.push_back(rest.substr(0, rest.find_last_not_of(" \t\r") + 1));
            break;
        }
        // When no blank follows, end is npos, so the word runs to the end of the line and the loop
        // ends.
        std::size_t end = line.find_first_of(" \t\r", at);
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

bool Number(const std::string& word, int& value)
{
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be digits with an optional minus sign; "12x" or an out-of-range value
    // fails.
    return error == std::errc() && end == word.data() + word.size();
}

// Numbers of a line from words[first] on; false when one is not a number.
bool Numbers(const std::vector<std::string>& words, std::size_t first, std::vector<int>& values)
{
    values.clear();
    for (std::size_t i = first; i < words.size(); ++i) {
        int v = 0;
        if (!Number(words[i], v))
            return false;
        values.push_back(v);
    }
    return true;
}

KitWindow* WindowOf(int number)
{
    // A negative window number means the current window.
    return number < 0 ? KitCurrentWindowRecord() : KitFindWindow(number);
}

// A modal dialog keeps a person's input from every other window.
bool Blocked(const KitWindow& w)
{
    // A modal dialog other than this window's own frame blocks the input; the step then quietly
    // does nothing.
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != w.frame;
}

Qt::MouseButton ButtonOf(int button)
{
    // Script button 3 is right, 2 is middle, and any other value is left.
    return button == 3 ? Qt::RightButton : button == 2 ? Qt::MiddleButton : Qt::LeftButton;
}

std::string SendMouse(QEvent::Type type, int window, int x, int y, int button)
{
    KitWindow* w = WindowOf(window);
    if (!w)
        return "no window " + std::to_string(window);
    // Any open pop-up menu is closed first, as a real click elsewhere would close it.
    KitFloatingMenuDismiss();
    if (Blocked(*w))
        return std::string();
    KitScript& s = Script();
    // A move carries no changing button but still reports the held buttons, which makes a drag
    // between press and release.
    Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : ButtonOf(button);
    if (type == QEvent::MouseButtonPress)
        s.held |= b;
    if (type == QEvent::MouseButtonRelease)
        s.held &= ~Qt::MouseButtons(b);
    // Script coordinates are window units; the canvas converts them to widget-local pixels.
    QPointF local = w->canvas->FromWindowUnits(x, y);
    QMouseEvent event(type, local, w->canvas->mapToGlobal(local), b, s.held, Qt::NoModifier);
    QCoreApplication::sendEvent(w->canvas, &event);
    return std::string();
}

std::string Command(int id, int window)
{
    // An open pop-up menu takes the command first, if it has an action with that id.
    if (QAction* action = KitFloatingMenuAction(id)) {
        action->trigger();
        KitFloatingMenuDismiss();
        return std::string();
    }
    KitFloatingMenuDismiss();
    KitWindow* w = WindowOf(window);
    if (!w)
        return "no window " + std::to_string(window);
    if (Blocked(*w))
        return std::string();
    // Looks in the menu actions, then the toolbar actions; a greyed action only prints a note.
    for (const auto* actions : {&w->menuActions, &w->toolbarActions}) {
        auto it = actions->find(id);
        if (it == actions->end())
            continue;
        if (!it->second->isEnabled()) {
            std::fprintf(stderr, "event script: command %d is greyed; nothing happens\n", id);
            return std::string();
        }
        it->second->trigger();
        return std::string();
    }
    // Not in the window's bars: the program may still take it (keyboard commands).
    EventRecord record;
    // Ids found in neither bar are posted as a menu selection for the window.
    record.win = w->number;
    record.value1 = id;
    KitPostEvent(MenuSelect, record);
    return std::string();
}

std::string Key(int code, int window)
{
    bool menuOpen = KitFloatingMenuOpen();
    KitFloatingMenuDismiss();
    // With a pop-up open, Escape is used up closing it and reaches no window.
    if (menuOpen && code == 27)
        return std::string(); // Escape only closes the pop-up
    KitWindow* w = WindowOf(window);
    if (!w)
        return "no window " + std::to_string(window);
    if (Blocked(*w))
        return std::string();
    w->canvas->PostKey(code);
    return std::string();
}

std::string Snapshot(int window, const std::string& file)
{
    KitWindow* w = WindowOf(window);
    if (!w)
        return "no window " + std::to_string(window);
    KitGrFlush();
    if (!KitSavePng(w->canvas->image(), file))
        return "cannot write " + file + ": " + IFileLastError();
    return std::string();
}

// The steps of one line, or an error text.
std::string Parse(const std::string& line, std::deque<Step>& steps)
{
    std::vector<std::string> head = Words(line, 0);
    // Blank lines and lines starting with # produce no steps and no error.
    if (head.empty() || head[0][0] == '#')
        return std::string();
    const std::string verb = head[0];
    std::vector<int> n;
    // Reads the number at a position, or the fallback when the line gave fewer numbers.
    auto arg = [&n](std::size_t at, int fallback) { return at < n.size() ? n[at] : fallback; };

    if (verb == "answer" || verb == "file" || verb == "folder" || verb == "print") {
        // The value is the rest of the line, so a path may hold spaces; it is queued for the next
        // dialog of that kind to take.
        std::vector<std::string> w = Words(line, 2);
        if (w.size() < 2)
            return verb + " needs a value";
        if (verb == "answer" && w[1] != "ok" && w[1] != "yes" && w[1] != "no" && w[1] != "cancel")
            return "answer must be ok, yes, no or cancel";
        std::string kind = verb;
        std::string value = w[1];
        steps.push_back([kind, value] {
            KitQueueAnswer(kind, value);
            return std::string();
        });
        return std::string();
    }
    if (verb == "snapshot") {
        std::vector<std::string> w = Words(line, 3);
        int window = 0;
        if (w.size() < 3 || !Number(w[1], window))
            return "snapshot needs WINDOW PNGFILE";
        std::string file = w[2];
        steps.push_back([window, file] { return Snapshot(window, file); });
        return std::string();
    }
    if (verb == "field" || verb == "cell" || verb == "button" || verb == "radio" || verb == "check") {
        // Word counts include the verb: field and check take two values, cell takes four, and
        // button and radio take one; the last value keeps the rest of the line.
        std::size_t count = verb == "field" ? 3 : verb == "cell" ? 5 : verb == "check" ? 3 : 2;
        std::vector<std::string> w = Words(line, count);
        if (w.size() != count)
            return verb + " needs " + std::to_string(count - 1) + " values";
        std::vector<std::string> args(w.begin() + 1, w.end());
        // A person can empty a field; a script writes that as "".
        if ((verb == "field" || verb == "cell") && args.back() == "\"\"")
            args.back().clear();
        steps.push_back([verb, args] {
            // The handler is looked up when the step runs, not when the line is parsed.
            const KitScriptAction* action = KitFindScriptAction(verb);
            if (!action)
                return "'" + verb + "' acts on dialogs, and no dialog module is registered";
            return (*action)(args);
        });
        return std::string();
    }
    // All the other verbs take numbers only; a word like "x" fails the whole line.
    if (!Numbers(head, 1, n))
        return "numbers expected after " + verb;
    if (verb == "command" && (n.size() == 1 || n.size() == 2)) {
        int id = n[0];
        int window = arg(1, -1);
        steps.push_back([id, window] { return Command(id, window); });
    } else if (verb == "key" && (n.size() == 1 || n.size() == 2)) {
        int code = n[0];
        int window = arg(1, -1);
        steps.push_back([code, window] { return Key(code, window); });
    } else if (verb == "close" && n.size() <= 1) {
        int window = arg(0, -1);
        steps.push_back([window] {
            KitWindow* w = WindowOf(window);
            if (!w)
                return "no window " + std::to_string(window);
            KitFloatingMenuDismiss();
            if (!Blocked(*w))
                w->frame->close();
            return std::string();
        });
    } else if ((verb == "down" || verb == "up" || verb == "click") && n.size() >= 2 && n.size() <= 4) {
        int x = n[0];
        int y = n[1];
        // The button defaults to 1 (left) and the window to the current one.
        int button = arg(2, 1);
        int window = arg(3, -1);
        if (verb != "up")
            steps.push_back([=] { return SendMouse(QEvent::MouseButtonPress, window, x, y, button); });
        if (verb == "click")
            steps.push_back([] {
                // A click makes three steps: press, wait and release, each with its own 10 ms.
                KitAdvanceClock(30); // with the steps' own 10 ms each: released 50 ms after the press
                return std::string();
            });
        if (verb != "down")
            steps.push_back([=] { return SendMouse(QEvent::MouseButtonRelease, window, x, y, button); });
    } else if (verb == "move" && (n.size() == 2 || n.size() == 3)) {
        int x = n[0];
        int y = n[1];
        int window = arg(2, -1);
        steps.push_back([=] { return SendMouse(QEvent::MouseMove, window, x, y, 0); });
    } else if (verb == "drag" && n.size() >= 4 && n.size() <= 6) {
        int button = arg(4, 1);
        int window = arg(5, -1);
        // The numbers are captured by copy, so the steps keep them after Parse returns.
        steps.push_back([=] { return SendMouse(QEvent::MouseButtonPress, window, n[0], n[1], button); });
        steps.push_back([] {
            // 280 ms plus this step's 10 ms and the first move's 10 ms put the first move 300 ms
            // after the press.
            KitAdvanceClock(280); // held 300 ms before the first move
            return std::string();
        });
        constexpr int moves = 5;
        for (int i = 1; i <= moves; ++i) {
            // Five moves evenly spaced in integer steps: from 0 to 100 they land at 20, 40, 60, 80
            // and 100, so the last move reaches the end point.
            int x = n[0] + (n[2] - n[0]) * i / moves;
            int y = n[1] + (n[3] - n[1]) * i / moves;
            steps.push_back([=] { return SendMouse(QEvent::MouseMove, window, x, y, 0); });
        }
        steps.push_back([=] { return SendMouse(QEvent::MouseButtonRelease, window, n[2], n[3], button); });
    } else {
        return "cannot read '" + line + "'";
    }
    return std::string();
}

// Runs one step: the clock moves on 10 ms, and what the step made Qt do is delivered.
std::string RunStep(Step& step)
{
    // Each step advances the script clock by 10 ms before it runs; the events it caused are then
    // processed at once.
    KitAdvanceClock(10);
    std::string error = step();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return error;
}

void Fail(int line, const std::string& error)
{
    std::fprintf(stderr, "event script line %d: %s\n", line, error.c_str());
    // Only a script file ends the run, with code 2; queued test lines report the error and go on.
    if (Script().fromFile)
        KitStop(2);
}

} // namespace

bool KitScriptMode()
{
    return Script().fromFile;
}

bool KitScriptLoad(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read the event script %s\n", path.c_str());
        return false;
    }
    KitScript& s = Script();
    std::string line;
    int number = 0;
    // Lines are numbered from 1 for error messages.
    while (std::getline(in, line))
        s.lines.emplace_back(++number, line);
    s.fromFile = true;
    // The script clock starts at 1000 ms unless it already runs.
    KitUseScriptClock(true);
    return true;
}

void KitScriptQueue(const std::vector<std::string>& lines)
{
    KitScript& s = Script();
    for (const std::string& line : lines)
        s.lines.emplace_back(0, line);
    // Queued lines carry number 0 and do not set fromFile, so their errors never stop the program.
    KitUseScriptClock(true);
}

// Runs one step and returns 1, or returns 0 when nothing is left. Lines are parsed until one
// yields steps; lines that yield none are passed over.
int KitScriptStep()
{
    KitScript& s = Script();
    while (s.steps.empty()) {
        if (s.lines.empty()) {
            // With a script file, code 3 ends a program still waiting after the last line.
            if (s.fromFile)
                KitStop(3); // the script is done and the program still waits
            return 0;
        }
        auto [number, line] = s.lines.front();
        s.lines.pop_front();
        s.stepLine = number;
        std::string error = Parse(line, s.steps);
        if (!error.empty()) {
            // Steps already made from a failing line are dropped, so none of that line runs.
            s.steps.clear();
            Fail(number, error);
        }
    }
    Step step = std::move(s.steps.front());
    s.steps.pop_front();
    std::string error = RunStep(step);
    if (!error.empty())
        Fail(s.stepLine, error);
    return 1;
}

// Carries out answer, file, folder and print lines ahead of time, so that a dialog about to ask
// finds its answer queued. It stops at any other verb and only starts when no line is half done.
void KitScriptPullAnswers()
{
    KitScript& s = Script();
    while (s.steps.empty() && !s.lines.empty()) {
        std::vector<std::string> head = Words(s.lines.front().second, 2);
        if (head.empty() || head[0][0] == '#') {
            // Passed over here: a step would run the line after it, which may be no answer.
            s.lines.pop_front();
            continue;
        }
        if (head[0] != "answer" && head[0] != "file" && head[0] != "folder" && head[0] != "print")
            return;
        KitScriptStep();
    }
}

// Runs one line at once, apart from the queue; it stops at the first failing step and returns -1
// with its error.
int KitScriptRun(const std::string& line, std::string& error)
{
    KitUseScriptClock(true);
    std::deque<Step> steps;
    error = Parse(line, steps);
    while (error.empty() && !steps.empty()) {
        error = RunStep(steps.front());
        steps.pop_front();
    }
    return error.empty() ? 0 : -1;
}

void KitScriptReset()
{
    KitScript& s = Script();
    // A script file drives the whole run; only what tests queued goes.
    if (s.fromFile)
        return;
    // Clears the queued lines, pending steps and held buttons, and goes back to the real clock.
    s.lines.clear();
    s.steps.clear();
    s.held = Qt::NoButton;
    KitUseScriptClock(false);
}

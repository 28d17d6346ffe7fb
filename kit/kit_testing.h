// What tests (and the event-script runner) use in process: queue answers and script
// lines, read what was shown, read pixels. Qt-free.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Answers for what the program will ask next. kind: "answer" (ok, yes, no, cancel),
// "file" (a path or cancel), "folder" (a path or cancel), "print" (a PDF file or
// cancel). Each question takes the first queued answer of its kind.
void KitQueueAnswer(const std::string& kind, const std::string& value);

// Runs one event-script line now. Returns 0, or -1 with the reason in error.
int KitScriptRun(const std::string& line, std::string& error);

// Queues script lines that WEventWait acts on, one at a time, whenever the program waits
// with no event queued.
void KitScriptQueue(const std::vector<std::string>& lines);

// The transcript of this run (also written to KESTRAIL_TRANSCRIPT when set).
const std::vector<std::string>& KitTranscriptLines();
void KitTranscriptClear();

// A copy of a window's image, 0xFFRRGGBB per pixel, row by row; empty for no window.
struct KitImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const KitImage&) const = default;
};
KitImage KitWindowImage(int window);

// The text of a status-bar part (1-based) of a window.
std::string KitStatusText(int window, int part);
// The widths its status bar was last laid out with (empty for none).
std::vector<int> KitStatusLayout(int window);

// Window texts of a window, in the order written since the last clear.
struct KitWindowTextEntry {
    int x = 0;
    int y = 0;
    std::string text;
};
std::vector<KitWindowTextEntry> KitWindowTexts(int window);

// State of a command in a window's menu bar or toolbar: item 1 enabled, 2 checked;
// -1 when the window has no such entry.
int KitMenuItemState(int window, int command, int item);
int KitToolbarButtonState(int window, int command, int item);

// The window title, the last pointer shape and the last pointer position set.
std::string KitWindowTitle(int window);
int KitCursorShapeLast();
void KitCursorPositionLast(int& x, int& y);

// Pretends the screen has this size (0, 0 returns to the real one).
void KitSetScreenSize(int width, int height);

int KitCurrentWindow();
bool KitFloatingMenuOpen();
int KitEventsQueued();

// Watches the steps of every file replacement from now on ("create <working name>",
// "link <working name>", "move <working name>", "wait <working name>", "sync <working
// name>", "rename <working name> <name>", "sync folder"); off forgets them. "move" names
// a working file by a rename where the file system has no hard links; a "create" at the
// fixed working name makes it afresh there, locked, where the file system has no rename
// that replaces nothing either; "wait" is noted once per wait for a stale fixed working
// name that another copy of the program holds locked.
void KitWatchFileSteps(bool on);
std::vector<std::string> KitFileSteps();
// Calls hook at every step of a file replacement as it is noted: once the working file
// is made ("create") or named ("link", "move"), as a wait for another copy's lock begins
// ("wait"), and before the file is stored ("sync") or renamed ("rename"), so that a test
// can act as another user or copy would in between; an empty hook ends it.
void KitOnFileStep(std::function<void(const std::string&)> hook);
// File replacements work from now on as on a file system without unnamed files: the
// working file is named from the start (off: as the system allows).
void KitWithoutUnnamedFiles(bool on);
// File locks taken by file replacements work from now on as a file system under test
// gives them: as the system does, as a network file system does (an exclusive lock through
// a descriptor open only for reading is refused with EBADF), or not at all (ENOLCK).
enum class KitLockRule { System, ExclusiveNeedsWriting, None };
void KitFileLocks(KitLockRule rule);
// File replacements work from now on as where /proc is not mounted: no open file is
// reached through /proc/self/fd (off: as the system allows).
void KitWithoutProc(bool on);
// The access list of a file being replaced cannot be read from now on, as on an I/O
// error (off: as the system allows).
void KitAccessListsUnreadable(bool on);

// Back to a fresh kit: windows closed, queue, answers, script and transcript emptied,
// event types and graphics state at their defaults.
void KitTestReset();

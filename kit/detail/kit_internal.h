// The kit's shared state, for the kit's own .cpp files only (it names Qt types): the
// event queue, the window table, the current window, the scripted answers and the
// transcript. Dialog and hard-copy modules of the kit build on these calls.
#pragma once
#include "kit/kit_events.h"
#include "kit/kit_gr_device.h"
#include "kit/kit_testing.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QToolBar;
class QWidget;
class KitCanvas;

// One open window. The frame owns the canvas and the bars; the table owns the frame.
struct KitWindow {
    int number = 0;
    int owner = -1; // the window that opened it, -1 for the main window
    QMainWindow* frame = nullptr;
    KitCanvas* canvas = nullptr;
    KitGrTarget target; // the canvas as a drawing target
    int menu = 0;
    int toolbarId = 0;
    QToolBar* toolbar = nullptr;
    std::multimap<int, QAction*> menuActions;    // menu items and sub-menus by id
    std::multimap<int, QAction*> toolbarActions; // toolbar buttons by id
    std::vector<QLabel*> statusParts;
    std::vector<int> statusWidths; // as laid out, 0-9999 of the window width
    std::vector<KitWindowTextEntry> texts;
    std::string title;
    int textFamily = 0; // 0: the family of the last WindowTextStyle
};

// Window table: nullptr for numbers that are not open.
KitWindow* KitFindWindow(int number);
KitWindow* KitCurrentWindowRecord();
// Lets Qt lay a window out now, so that queries see the final sizes. Call it after the
// program's own changes to a window, with the canvas's SetProgramResizing(true) set
// before them: such resizes post no events.
void KitWindowSettle(KitWindow& window);
// The main window's frame, the parent of dialogs; nullptr before it opens.
QWidget* KitMainWidget();
// The window whose frame is, or contains, a widget; -1 for none.
int KitWindowOfWidget(const QWidget* widget);

// True when common dialogs take queued answers instead of asking a person: an event
// script runs, or there is no screen (tests).
bool KitAnswersScripted();
// True while a script file drives the program.
bool KitScriptMode();
// Takes the first queued answer of a kind; false when none is queued.
bool KitTakeAnswer(const std::string& kind, std::string& value);
// A question nobody answered: a transcript line, then exit code 4 under a script.
void KitUnanswered(const std::string& what);

// Ends the program at once with a code, writing "exit CODE" to the transcript.
[[noreturn]] void KitStop(int code);

// Monotonic time of events in ms. While a script drives the program the clock is the
// script's own, moved on only by its steps, so that click and drag timing never depends
// on how fast the program runs.
std::int64_t KitNowMs();
void KitUseScriptClock(bool on);
void KitAdvanceClock(std::int64_t ms);

bool KitEventEnabled(int type);

// Script lines that act on dialogs (button, field, cell, radio, check) are carried out
// by the module that registers their verb. A handler gets the line's words after the
// verb and returns an empty text, or what went wrong.
using KitScriptAction = std::function<std::string(const std::vector<std::string>& words)>;
void KitRegisterScriptAction(const std::string& verb, KitScriptAction action);
const KitScriptAction* KitFindScriptAction(const std::string& verb);

// Called, newest first, when the kit shuts down (and on KitTestReset) while the
// QApplication still lives: modules free their Qt objects there, and must work again
// afterwards.
void KitRegisterTeardown(std::function<void()> teardown);
void KitTeardown();

// Start-up and reset of the parts of the kit state (kit_app.cpp, KitTestReset).
// Opens the transcript file; false with the reason when it cannot be written.
bool KitTranscriptOpen(const std::string& path, std::string& reason);
// Reads an event script; false with a message on standard error when it cannot.
bool KitScriptLoad(const std::string& path);
// Carries out the next step of the script when one is pending: 1 a step ran, 0 none is
// pending. In script mode an exhausted script ends the program with code 3.
int KitScriptStep();
// A question finds no queued answer: answer lines at the head of the script are taken
// now, so a script may give the answer before the program waits.
void KitScriptPullAnswers();
// Forgets script lines queued by tests; a script file stays for the whole run.
void KitScriptReset();
void KitEventQueueReset();
void KitAnswersReset();
void KitGrReset();
// Everything back to a fresh kit, Qt objects freed (the end of KitRun, KitTestReset).
void KitReset();
// Closes every window (no events, no transcript).
void KitWindowsReset();
// Gives up a busy pointer and forgets the last shape.
void KitCursorReset();
// Closes an open floating menu without a choice.
void KitFloatingMenuDismiss();
// The floating menu's action for a command id, nullptr when none is open or it lacks it.
QAction* KitFloatingMenuAction(int command);

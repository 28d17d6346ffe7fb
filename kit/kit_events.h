// The kit's event queue: one queue, one blocking wait that every nested loop shares.
#pragma once
#include <cstdint>
#include <string>

// Event types as the program tests them.
enum KitEventType {
    KeyPressed = 1,
    MenuSelect = 2,
    PushButton = 3,
    MouseButDown = 4,
    MouseButUp = 5,
    MouseMove = 6,
    Expose = 7,
    Resize = 8,
    CloseRequest = 9,
    FieldChanged = 10,
    TimerExpired = 13,
};

// Key codes of the keys without a character (type-1 events' first value).
enum KitKeyCode {
    kKeyEscape = 27,
    kKeyUp = 258,
    kKeyDown = 259,
    kKeyRight = 260,
    kKeyLeft = 261,
    kKeyPageUp = 262,
    kKeyPageDown = 263,
    kKeyEnd = 271,
    kKeyPadMinus = 290,
    kKeyPadPlus = 292,
};

// One event: the window (0 main, >0 child; the dialog id for push buttons of dialogs),
// four values (key code, command id, button, dialog and field ids), the position in
// window units 0-9999 (y down) and in the window's user units, and a time in ms.
struct EventRecord {
    int win = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int x = 0;
    int y = 0;
    double gx = 0.0;
    double gy = 0.0;
    std::int64_t time = 0;
};

// Blocks until an enabled event is queued; the drawing of every window is shown first.
void WEventWait(int& type, EventRecord& event);

// Takes the next queued event without blocking, a queued push button before any other;
// type 0 when there is none.
void WEventPeek(int& type, EventRecord& event);

// Switches reporting of one event type on or off; a disabled type is not reported.
void WEventTypeEnable(int type, bool on);

// Periodic type-13 events every ms milliseconds; 0 or less stops the timer.
void WEventTimer(int ms, int timer = 1);

// Appends an event as if the user had caused it (the kit's own widgets and tests).
void KitPostEvent(int type, const EventRecord& event);

// One line of the run's transcript (KESTRAIL_TRANSCRIPT), for things shown to the user.
void KitTranscript(const std::string& line);

// Windows of the kit: the main window (number 0) and child windows (numbers from 1),
// the current window that drawing, menu, status and query calls act on, and the screen.
#pragma once
#include <string>

// The bits of WindowSpec::flags.
enum WindowFlag : int {
    kWindowSystemMenu = 1,
    kWindowMinimiseBox = 2,
    kWindowMaximiseBox = 4,
    kWindowStatusBar = 32,
    kWindowOwnerUnits = 64, // placement in 0-9999 units of the owner's drawing area, else screen pixels
    kWindowOwnedByMain = 256,
};

// The frame of the program's ordinary windows.
constexpr int kWindowStandard =
    kWindowSystemMenu | kWindowMinimiseBox | kWindowMaximiseBox | kWindowStatusBar;

// How a window opens. x or y -1 lets the kit place the window.
struct WindowSpec {
    int flags = 0; // WindowFlag bits
    int x = -1;
    int y = -1;
    int width = 0;
    int height = 0;
    int menu = 0;      // menu resource id, 0 none
    std::string title; // at most 80 characters are shown
};

// Starts the kit once; the configuration name is accepted for the program's sake.
void WKitStartup(const std::string& configuration = "");

// Closes every window; the program then returns from its main routine.
void WindowShutdown();

// Screen size in pixels: code 1 width, 2 height.
int WScreenQuery(int code);

// Opens the main window (number 0) and makes it current.
void WindowOpenMain(const WindowSpec& spec);

// Opens a child window owned by the current window and makes it current; returns its
// number (1 or more), or -1 when no main window is open.
int WindowOpenChild(const WindowSpec& spec);

// Closes a child window; the main window becomes current when the closed one was.
// Children of the closed window close with it. Unknown numbers are ignored.
void WindowCloseChild(int number);

// The target of later drawing, menu-state, status and query calls; unknown numbers
// are ignored.
void WindowSetCurrent(int number);

// Size (pixels) and position (screen pixels) of the current window, and its show state:
// 0 minimised, 1 normal, 2 maximised; state -1 keeps the present one.
void WindowReposition(int width, int height, int x, int y, int state = -1);

// Codes: 1 width and 2 height of the client area (without menu bar and toolbar),
// 5 x and 6 y of the window, 9 show state (0 minimised, 1 normal, 2 maximised).
// Unknown codes give 0.
int WindowQuery(int code);

// Height of the current window's whole frame, menu bar and toolbar included: the height
// WindowReposition gives it, so that a placement recorded with it comes back as it was.
int WindowFrameHeight();

void WindowTitle(const std::string& text);

// Raises a window and makes it current.
void WindowBringToTop(int number);

// Clears the current window's drawing area to a colour (0xRRGGBB); window texts go too.
void WindowFillRect(int rgb = 0xFFFFFF);

// Font of window texts: family 1 sans serif, 2 serif, 4 fixed pitch (others sans serif).
void WindowTextStyle(int family);

// A text at a window-unit position of the current window (left edge, top of the text),
// on the window's background.
void WindowPutText(int x, int y, const std::string& text);

// A number written through a Fortran edit descriptor such as "(F8.1)", leading blanks
// removed, as window text.
void WindowPutReal(int x, int y, double value, const std::string& format);

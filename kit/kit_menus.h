// Menus, toolbars, status bars and the pointer of the current window.
#pragma once
#include <span>
#include <string>

// Sets the current window's menu bar (0 removes it); unknown ids remove it too.
void WMenu(int id);

// Sets the current window's toolbar (0 removes it).
void WMenuToolbar(int id);

// item 1: state 1 enables, 0 greys; item 2: state 1 checks, 0 unchecks. Acts on every
// menu item, sub-menu and toolbar button of the current window with that command id;
// an id the window does not have is ignored.
void WMenuSetState(int command, int item, int state);
// The two items of WMenuSetState.
constexpr int kEnabled = 1;
constexpr int kTicked = 2;

// Pops up a menu at a window-unit position of the current window and returns at once;
// the chosen command arrives later as a type-2 event of that window, a dismissal sends
// nothing. A resource whose only entry is a sub-menu pops up that sub-menu's items.
void WMenuFloating(int menu, int x, int y, int flag = 0);

// Splits the current window's status bar into parts; widths in 0-9999 of the window
// width.
void WStatusBarLayout(int parts, std::span<const int> widths);

// Writes a text into status-bar part (1-based) of the current window; blank clears it.
void WStatusBarText(int part, const std::string& text);

// Pointer shapes: 0 arrow, 1 busy, 2 arrow with busy, 3 cross-hair, 6 four-way,
// 7 north-south, 8 west-east, 9 and 10 diagonal corners, 11 up arrow.
void WCursorShape(int shape);

// Moves the pointer to a window-unit position of the current window; no move event.
void WCursorSetPosition(int x, int y);

// A window's placement and its recording from the kit, for the windows whose place the
// settings file keeps.
#pragma once
#include <string>

// A window's placement as the kit's window calls take it, in screen pixels for the main
// window and the child windows alike (the start-up defaults are pixels). x or y -1
// leaves the place to the kit. state: 0 minimised, 1 normal, 2 maximised.
struct WindowPlacement {
    int x = -1;
    int y = -1;
    int width = 300;
    int height = 300;
    int state = 1;
};

// A dialog's position as the kit's dialog calls take it; -1 lets the kit choose.
struct DialogPosition {
    int x = 343;
    int y = 189;
};

// Makes the window current and records its show state and, when it is normal, its
// placement: the whole frame's height, menu bar and toolbar included, which is the height
// the kit's WindowReposition takes, so that the window opens again at the size it had.
void RecordPlacement(int window, WindowPlacement& placement);

// Opens a child window of the program's usual frame, with its menu (0 none) and title,
// where placement says and in its show state; returns its number (-1 when none opened).
int OpenChildWindowAt(const WindowPlacement& placement, int menu, const std::string& title);

// A window's placement and its recording from the kit, for the windows whose place the
// settings file keeps.
#pragma once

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

// Makes the window current and records its show state and, when it is normal, its
// placement; the height plus heightCorrection (what a menu bar and toolbar take).
void RecordPlacement(int window, WindowPlacement& placement, int heightCorrection = 0);

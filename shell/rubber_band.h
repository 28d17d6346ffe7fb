// RubberBand: the mouse gesture in progress (window units 0..9999, y down).
#pragma once
#include <cstdint>

struct RubberBand {
    bool buttonHeld = false; // a zoom box is shown
    int anchorX = 0;         // position at button down
    int anchorY = 0;
    int currentX = 0; // last move
    int currentY = 0;
    int releaseX = 0; // position at button up
    int releaseY = 0;
    int button = 0;     // 1 left, 3 right
    int buttonWord = 0; // cleared after each gesture
    int window = 0;     // where the button went down
    std::int64_t downTime = 0;
    std::int64_t upTime = 0;
};

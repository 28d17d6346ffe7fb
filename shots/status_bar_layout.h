// StatusBarLayout: widths, in 0-9999 of the window width, of the five status-bar parts.
#pragma once
#include <array>

#include "shots/shot_window.h" // kShotStatusBarLayout

// The main window, the shear-wave difference window and the GRM child windows.
constexpr std::array<int, 5> kMainStatusBarLayout = {1500, 1500, 1200, 1200, 5000};

// StatusBarLayout: widths, in 0-9999 of the window width, of the five status-bar parts.
#pragma once
#include <array>

// The main window, the shear-wave difference window and the GRM child windows.
constexpr std::array<int, 5> kMainStatusBarLayout = {1500, 1500, 1200, 1200, 5000};
// The shot, split and wavelet windows.
constexpr std::array<int, 5> kShotStatusBarLayout = {1000, 1500, 1500, 1500, 5000};

// The wavelet window.
#include "shots/wavelet_window.h"

#include <algorithm>

#include "kit/kit_menus.h"
#include "kit/kit_windows.h"
#include "resources/command_ids.h"
#include "shots/plot_wavelet.h"
#include "shots/shot_window.h"
#include "shots/trace_scaling.h"
#include "support/plot_pen.h"

namespace {

// Least width and height the window opens with; a smaller placement is raised to it.
constexpr int kSmallest = 200;
// Parts of the window's status bar.
constexpr int kStatusParts = 2;

} // namespace

int OpenWaveletWindow(const WindowPlacement& placement)
{
    WindowPlacement at = placement;
    at.width = std::max(at.width, kSmallest);
    at.height = std::max(at.height, kSmallest);
    // The kit gives 0 or less when the child window cannot be opened, which is reported as -1.
    const int window = OpenChildWindowAt(at, kMenuWavelet, "Wavlet for Picking");
    if (window <= 0)
        return -1;
    WStatusBarLayout(kStatusParts, kShotStatusBarLayout);
    return window;
}

void DrawWaveletWindow(int window, const SelectedWavelet& wavelet, GraphFrame& frame,
                       const PlotColors& colors, std::string_view timeCaption)
{
    // Made current first, so that the frame scaling, pen and plot that follow draw into this
    // window.
    WindowSetCurrent(window);
    // The frame is scaled from the samples, their count and dt before anything is plotted.
    ScaleWaveletFrame(wavelet.samples.data(), wavelet.dt, static_cast<int>(wavelet.samples.size()), frame);
    PlotPen(1.0f, 0.0f, 1, frame);
    PlotWavelet(wavelet.samples, wavelet.dt, frame, colors, timeCaption);
}

void CloseWaveletWindow(int& window, WindowPlacement& placement)
{
    if (window <= 0)
        return;
    // Recorded before the close, while the window still exists to report its state.
    RecordPlacement(window, placement);
    WindowCloseChild(window);
    // -1 marks the window closed, so a second call returns at once.
    window = -1;
}

// Status-bar read-outs.
#include "shell/status_readouts.h"

#include "kit/kit_menus.h"
#include "support/plot_frames.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr float kTolerance = 0.075f;
constexpr std::size_t kReadoutBytes = 30;
constexpr int kArrow = 0;
constexpr int kCrossHair = 3;

// Every part is written through one buffer: short texts are padded with blanks.
void WritePart(int part, std::string text)
{
    if (text.size() < kReadoutBytes)
        text.resize(kReadoutBytes, ' ');
    WStatusBarText(part, text);
}

template <typename... Args> std::string Format(const char* format, Args... args)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

} // namespace

void ShowTravelTimeReadout(int ix, int iy, float& distance, const Spread& spread, const GraphFrame& frame,
                           int& shot, int& pick, bool viewMasked)
{
    shot = 0;
    pick = 0;
    distance = kTolerance;
    const float pageX = WindowToPageX(ix);
    const float pageY = WindowToPageY(iy);
    const float px = pageX - frame.XORIG;
    const float py = pageY - frame.YORIG;
    for (int s = 1; s <= spread.shotCount; ++s) {
        const SpreadShot& sh = spread.shots(s);
        if (sh.hidden && !viewMasked)
            continue;
        for (int j = 1; j <= sh.pickCount; ++j) {
            const float dx = WorldToPageX(sh.OFFSETS(j), frame) - px;
            const float dy = WorldToPageY(sh.TRTIMES(j), frame) - py;
            const float d = std::sqrt(dx * dx + dy * dy + 1e-30f);
            if (d < distance) {
                distance = d;
                shot = s;
                pick = j;
            }
        }
    }
    if (shot > 0) {
        const SpreadShot& sh = spread.shots(shot);
        WCursorShape(kCrossHair);
        WritePart(1, Format("Shot: %5d ID: %5d", shot, static_cast<int>(sh.shotNumber)));
        WritePart(2, Format("Gphone: %5d Layr: %2d", pick, static_cast<int>(sh.ILAYER(pick))));
        WritePart(3, Format("Dist: %7.1f", static_cast<double>(sh.OFFSETS(pick))));
        WritePart(4, Format("Time: %7.1f", static_cast<double>(sh.TRTIMES(pick))));
        std::string path = sh.tracePath;
        path.erase(path.find_last_not_of(' ') + 1);
        WritePart(5, " File: " + path);
        return;
    }
    WCursorShape(kArrow);
    WritePart(1, Format("%5d Shots", static_cast<int>(spread.shotCount)));
    WritePart(2, Format("%5d Receivers", static_cast<int>(spread.pickCapacity)));
    WritePart(5, "");
    WritePart(3, Format("Dist: %8.2f", static_cast<double>(PageToWorldX(pageX, frame))));
    WritePart(4, Format("Time: %8.2f", static_cast<double>(PageToWorldY(pageY, frame))));
}

void ShowFitErrors(const Spread& spread)
{
    WritePart(3, Format("RMS: %8.2f ms", static_cast<double>(spread.rmsError)));
    WritePart(4, Format("AVG: %8.2f ms", static_cast<double>(spread.averageError)));
}

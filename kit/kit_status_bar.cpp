// Status bars: parts as labels whose widths follow the window width.
#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_menus.h"
#include "kit/kit_testing.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

// Rebuilds the current window's status bar from scratch: with no current window or a negative
// count nothing changes, and only min(parts, widths.size()) labels are made, so parts 3 with two
// widths gives two parts.
void WStatusBarLayout(int parts, std::span<const int> widths)
{
    KitWindow* w = KitCurrentWindowRecord();
    if (!w || parts < 0)
        return;
    // KitWindowSettle clears this flag once the rebuilt bar has been laid out.
    w->canvas->SetProgramResizing(true);
    for (QLabel* label : w->statusParts)
        delete label;
    w->statusParts.clear();
    w->statusWidths.clear();
    QStatusBar* bar = w->frame->statusBar();
    std::size_t n = std::min(static_cast<std::size_t>(parts), widths.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto* label = new QLabel(bar);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(1);
        // Permanent parts stay visible while a menu shows its help in the bar.
        bar->addPermanentWidget(label, std::clamp(widths[i], 1, 9999));
        w->statusParts.push_back(label);
        // The width is stored as given, so KitStatusLayout reports it; only the stretch passed to
        // the bar is clamped to 1..9999, so a width of 0 still stretches as 1.
        w->statusWidths.push_back(widths[i]);
    }
    KitWindowSettle(*w);
}

void WStatusBarText(int part, const std::string& text)
{
    KitWindow* w = KitCurrentWindowRecord();
    // Parts are 1-based; part 0 or a part past the last is ignored and nothing goes to the
    // transcript.
    if (!w || part < 1 || part > static_cast<int>(w->statusParts.size()))
        return;
    w->statusParts[static_cast<std::size_t>(part - 1)]->setText(KitText(text));
    // For window 0, part 2 and text "Ready" this records "status 0 2 Ready".
    KitTranscript("status " + std::to_string(w->number) + " " + std::to_string(part) + " " + text);
}

std::string KitStatusText(int window, int part)
{
    KitWindow* w = KitFindWindow(window);
    if (!w || part < 1 || part > static_cast<int>(w->statusParts.size()))
        return std::string();
    return KitTextBack(w->statusParts[static_cast<std::size_t>(part - 1)]->text());
}

std::vector<int> KitStatusLayout(int window)
{
    KitWindow* w = KitFindWindow(window);
    return w ? w->statusWidths : std::vector<int>();
}

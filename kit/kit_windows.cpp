// The window table: main window 0, child windows from 1, and the current window.
#include "kit/kit_windows.h"

#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_frame.h"
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_menus.h"
#include "kit/kit_testing.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

// The map is ordered, so rbegin() is the highest number. current stays 0 even when no window
// exists, and lookups then return null.
struct KitWindowTable {
    std::map<int, std::unique_ptr<KitWindow>> windows;
    int current = 0;
    int screenWidth = 0; // pretended screen size, 0 for the real one
    int screenHeight = 0;
};

KitWindowTable& Table()
{
    // There is one table per process, made on first use.
    static KitWindowTable table;
    return table;
}

} // namespace

void KitWindowSettle(KitWindow& w)
{
    // The flag is held through the rounds so that the canvas takes the resizes they cause as the
    // program's own, and it is cleared afterwards. User input is excluded so that no click is
    // handled in the middle of a layout.
    w.canvas->SetProgramResizing(true);
    // Showing and laying out take a few rounds of posted and window-system events.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (w.frame->layout())
            w.frame->layout()->activate();
    }
    w.canvas->SetProgramResizing(false);
}

namespace {

// A child's frame has its owner's frame as parent, while the main window's parent is null. The
// title is cut to 80 bytes, and the drawing target points at the canvas's device.
KitWindow& Create(int number, int owner, QWidget* parent, const WindowSpec& spec)
{
    auto window = std::make_unique<KitWindow>();
    KitWindow& w = *window;
    w.number = number;
    w.owner = owner;
    w.frame = new KitFrame(number, parent);
    w.canvas = new KitCanvas(number, w.frame);
    w.frame->setCentralWidget(w.canvas);
    w.target.device = &w.canvas->device();
    w.target.number = number;
    if (spec.flags & kWindowStatusBar)
        w.frame->statusBar()->setSizeGripEnabled(true);
    w.title = spec.title.substr(0, 80);
    w.frame->setWindowTitle(KitText(w.title));
    Table().windows[number] = std::move(window);
    return w;
}

// Width and height are used only when both are positive. A negative x or y centres the window on
// that axis: a frame 800 wide on a screen 1920 wide at x 0 is placed at 560, and a frame wider
// than the screen is placed at the screen's left edge.
void Place(KitWindow& w, int x, int y, int width, int height)
{
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (width > 0 && height > 0)
        w.frame->resize(width, height);
    // The kit places what the caller leaves open: centred on the screen on that axis.
    int px = x >= 0 ? x : screen.x() + std::max(0, (screen.width() - w.frame->width()) / 2);
    int py = y >= 0 ? y : screen.y() + std::max(0, (screen.height() - w.frame->height()) / 2);
    w.frame->move(px, py);
}

// The new window is made current before WMenu, so the menu is built in that window.
void Open(KitWindow& w, const WindowSpec& spec)
{
    w.canvas->SetProgramResizing(true);
    Table().current = w.number;
    if (spec.menu)
        WMenu(spec.menu);
    w.frame->show();
    KitWindowSettle(w);
}

// Children are destroyed first, through recursion, before their owner's frame is deleted. Pending
// graphics are flushed before a frame goes. When the current window is removed, or no longer
// exists, window 0 becomes current.
void Destroy(int number)
{
    auto& windows = Table().windows;
    std::vector<int> children;
    for (auto& [n, w] : windows)
        if (w->owner == number && n != number)
            children.push_back(n);
    for (int child : children)
        Destroy(child);
    auto it = windows.find(number);
    if (it == windows.end())
        return;
    KitGrFlush();
    delete it->second->frame;
    windows.erase(it);
    if (Table().current == number || !windows.count(Table().current))
        Table().current = 0;
}

} // namespace

KitWindow* KitFindWindow(int number)
{
    auto it = Table().windows.find(number);
    return it == Table().windows.end() ? nullptr : it->second.get();
}

KitWindow* KitCurrentWindowRecord()
{
    return KitFindWindow(Table().current);
}

QWidget* KitMainWidget()
{
    KitWindow* main = KitFindWindow(0);
    return main ? main->frame : nullptr;
}

int KitWindowOfWidget(const QWidget* widget)
{
    // A null widget, or one whose top-level window belongs to no record, gives -1.
    const QWidget* top = widget ? widget->window() : nullptr;
    for (auto& [n, w] : Table().windows)
        if (w->frame == top)
            return n;
    return -1;
}

int KitCurrentWindow()
{
    return Table().current;
}

void KitWindowsReset()
{
    while (!Table().windows.empty()) {
        // Children go before their owners; the main window last.
        Destroy(Table().windows.rbegin()->first);
    }
    Table().current = 0;
}

// Each dimension set to 0 returns that axis to the real screen.
void KitSetScreenSize(int width, int height)
{
    Table().screenWidth = width;
    Table().screenHeight = height;
}

void WKitStartup(const std::string&)
{
    // KitRun has started everything; the call stays for the program's start-up order.
}

void WindowShutdown()
{
    KitTeardown();
    KitWindowsReset();
}

// Code 1 gives the width and code 2 the height, using the full screen geometry rather than the
// available area that Place uses; any other code gives 0.
int WScreenQuery(int code)
{
    const KitWindowTable& t = Table();
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (code == 1)
        return t.screenWidth > 0 ? t.screenWidth : screen.width();
    if (code == 2)
        return t.screenHeight > 0 ? t.screenHeight : screen.height();
    return 0;
}

// An existing main window is destroyed, along with all its children, before the new one is made.
// The owner of -1 matches no window number.
void WindowOpenMain(const WindowSpec& spec)
{
    if (KitFindWindow(0))
        Destroy(0);
    KitWindow& w = Create(0, -1, nullptr, spec);
    Place(w, spec.x, spec.y, spec.width, spec.height);
    Open(w, spec);
    KitTranscript("title 0 " + w.title);
}

// The child gets the lowest free number from 1, so with windows 1 and 3 open it gets 2. Its owner
// is the current window; with no current window the call returns -1.
int WindowOpenChild(const WindowSpec& spec)
{
    KitWindow* owner = KitCurrentWindowRecord();
    if (!owner)
        return -1;
    int number = 1;
    while (KitFindWindow(number))
        ++number;
    KitWindow& w = Create(number, owner->number, owner->frame, spec);
    if (spec.flags & kWindowOwnerUnits) {
        // Placement in window units of the owner's drawing area.
        QPoint at = owner->canvas->mapToGlobal(owner->canvas->FromWindowUnits(spec.x, spec.y).toPoint());
        // Sizes are in ten-thousandths of the owner's canvas, so 5000 on a canvas 600 wide gives
        // 300.
        int width = spec.width * owner->canvas->width() / 10000;
        int height = spec.height * owner->canvas->height() / 10000;
        // A negative x or y is passed on as -1, so that axis is centred.
        Place(w, spec.x >= 0 ? at.x() : -1, spec.y >= 0 ? at.y() : -1, width, height);
    } else {
        Place(w, spec.x, spec.y, spec.width, spec.height);
    }
    Open(w, spec);
    return number;
}

void WindowCloseChild(int number)
{
    // Number 0 is ignored, so the main window is never closed here.
    if (number > 0)
        Destroy(number);
}

void WindowSetCurrent(int number)
{
    if (!KitFindWindow(number))
        return;
    // Pending drawing is flushed first, so it goes to the window that was current.
    KitGrFlush();
    Table().current = number;
}

// State 1 shows the window normally and then resizes and moves it. State -1 resizes and moves it
// without changing how it is shown. State 2 maximises it and state 0 minimises it, and any other
// state only settles. A resize needs both sizes positive and a move needs both coordinates zero or
// more.
void WindowReposition(int width, int height, int x, int y, int state)
{
    KitWindow* w = KitCurrentWindowRecord();
    if (!w)
        return;
    w->canvas->SetProgramResizing(true);
    if (state == 1 || state == -1) {
        if (state == 1)
            w->frame->showNormal();
        if (width > 0 && height > 0)
            w->frame->resize(width, height);
        if (x >= 0 && y >= 0)
            w->frame->move(x, y);
    } else if (state == 2) {
        w->frame->showMaximized();
    } else if (state == 0) {
        w->frame->showMinimized();
    }
    KitWindowSettle(*w);
}

int WindowQuery(int code)
{
    KitWindow* w = KitCurrentWindowRecord();
    if (!w)
        return 0;
    QMainWindow* f = w->frame;
    switch (code) {
    case 1:
        return f->width();
    case 2: {
        int height = f->height();
        // Height code 2 leaves out the menu bar and the toolbar, each only while it is visible.
        if (f->menuWidget() && f->menuWidget()->isVisible())
            height -= f->menuWidget()->height();
        if (w->toolbar && w->toolbar->isVisible())
            height -= w->toolbar->height();
        return height;
    }
    case 5:
        return f->x();
    case 6:
        return f->y();
    case 9:
        // Code 9 gives 0 for minimised, 2 for maximised and 1 otherwise.
        return f->isMinimized() ? 0 : f->isMaximized() ? 2 : 1;
    default:
        return 0;
    }
}

int WindowFrameHeight()
{
    const KitWindow* w = KitCurrentWindowRecord();
    return w ? w->frame->height() : 0;
}

void WindowTitle(const std::string& text)
{
    KitWindow* w = KitCurrentWindowRecord();
    if (!w)
        return;
    w->title = text.substr(0, 80);
    w->frame->setWindowTitle(KitText(w->title));
    // For window 1 titled "Plot" this records "title 1 Plot".
    KitTranscript("title " + std::to_string(w->number) + " " + w->title);
}

std::string KitWindowTitle(int window)
{
    KitWindow* w = KitFindWindow(window);
    return w ? w->title : std::string();
}

// A minimised window is restored first, then raised and activated. WindowSetCurrent then flushes
// pending drawing and makes the window current.
void WindowBringToTop(int number)
{
    KitWindow* w = KitFindWindow(number);
    if (!w)
        return;
    if (w->frame->isMinimized())
        w->frame->showNormal();
    w->frame->raise();
    w->frame->activateWindow();
    WindowSetCurrent(number);
}

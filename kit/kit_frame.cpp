// Close requests and keys of a window's frame.
#include "kit/detail/kit_frame.h"

#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_internal.h"

#include <QCloseEvent>
#include <QKeyEvent>

KitFrame::KitFrame(int number, QWidget* parent)
    : QMainWindow(parent, parent ? Qt::Window : Qt::WindowFlags()), number_(number)
{
}

void KitFrame::closeEvent(QCloseEvent* event)
{
    // The window stays open; the program decides.
    event->ignore();
    EventRecord record;
    record.win = number_;
    KitPostEvent(CloseRequest, record);
}

void KitFrame::keyPressEvent(QKeyEvent* event)
{
    int code = KitKeyCode(event);
    if (!code) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    EventRecord record;
    record.win = number_;
    record.value1 = code;
    KitPostEvent(KeyPressed, record);
}

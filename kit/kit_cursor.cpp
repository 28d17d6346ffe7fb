// The pointer: shapes and warping.
#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_internal.h"
#include "kit/kit_menus.h"
#include "kit/kit_testing.h"

#include <QApplication>
#include <QCursor>

namespace {

// The last requested shape and position, kept for KitCursorShapeLast and KitCursorPositionLast;
// busy tells whether an override cursor is pushed.
struct KitPointer {
    int shape = 0;
    bool busy = false;
    int x = 0;
    int y = 0;
};

KitPointer& Pointer()
{
    static KitPointer pointer;
    return pointer;
}

Qt::CursorShape ShapeOf(int code)
{
    switch (code) {
    case 1:
        return Qt::WaitCursor;
    case 2:
        return Qt::BusyCursor;
    case 3:
        return Qt::CrossCursor;
    case 6:
        return Qt::SizeAllCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeHorCursor;
    case 9:
        return Qt::SizeFDiagCursor;
    case 10:
        return Qt::SizeBDiagCursor;
    case 11:
        return Qt::UpArrowCursor;
    // Unlisted codes, such as 0, 4 and 5, give the arrow.
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

void WCursorShape(int shape)
{
    KitPointer& p = Pointer();
    p.shape = shape;
    // Busy shapes cover the whole application; one level only, so a shape call always
    // undoes the last.
    bool busy = shape == 1 || shape == 2;
    if (busy) {
        // Already busy: the pushed override is replaced rather than a second one pushed, so a
        // single restore clears it.
        if (p.busy)
            QApplication::changeOverrideCursor(QCursor(ShapeOf(shape)));
        else
            QApplication::setOverrideCursor(QCursor(ShapeOf(shape)));
    } else if (p.busy) {
        QApplication::restoreOverrideCursor();
    }
    p.busy = busy;
    if (!busy)
        if (KitWindow* w = KitCurrentWindowRecord())
            w->canvas->setCursor(ShapeOf(shape));
}

void WCursorSetPosition(int x, int y)
{
    KitWindow* w = KitCurrentWindowRecord();
    Pointer().x = x;
    Pointer().y = y;
    // Window units become canvas pixels and then screen coordinates; the position is recorded even
    // with no current window.
    if (w)
        QCursor::setPos(w->canvas->mapToGlobal(w->canvas->FromWindowUnits(x, y).toPoint()));
}

int KitCursorShapeLast()
{
    return Pointer().shape;
}

void KitCursorPositionLast(int& x, int& y)
{
    x = Pointer().x;
    y = Pointer().y;
}

void KitCursorReset()
{
    KitPointer& p = Pointer();
    if (p.busy)
        QApplication::restoreOverrideCursor();
    // Pops the override when one is pushed and forgets the shape and position.
    p = KitPointer{};
}

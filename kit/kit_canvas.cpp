// The window canvas: persistent image, and its events into the kit's queue.
#include "kit/detail/kit_canvas.h"

#include "kit/detail/kit_internal.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

KitCanvas::KitCanvas(int number, QWidget* parent)
    : QWidget(parent), number_(number), image_(1, 1, QImage::Format_RGB32), device_(&image_, true)
{
    // The image starts as one white pixel; Reallocate gives it the widget's pixel size on the
    // first resize event.
    image_.fill(Qt::white);
    // paintEvent fills every requested pixel from the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would arrive only while a button is held; with it the program
    // gets a MouseMove for every motion over the canvas.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(16, 16);
    // When the drawing device flushes, a repaint is queued so the window shows what was just
    // drawn.
    device_.OnFlushed([this] { update(); });
}

void KitCanvas::Reallocate()
{
    // The image is kept in device pixels: the logical size times the ratio, rounded, and at least
    // 1. At width 800 and ratio 1.25 it is 1000 pixels wide.
    double ratio = devicePixelRatioF();
    QSize pixels(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                 std::max(1, static_cast<int>(std::lround(height() * ratio))));
    if (pixels == image_.size())
        return;
    // Pending drawing is flushed onto the old image before it is copied, so none of it is lost in
    // the swap.
    device_.Flush();
    // Keep what was drawn; the program redraws on the resize event when it wants to.
    QImage fresh(pixels, QImage::Format_RGB32);
    fresh.fill(Qt::white);
    QPainter p(&fresh);
    // The old content is copied at the top-left corner: growing adds white at the right and
    // bottom, shrinking crops there.
    p.drawImage(0, 0, image_);
    p.end();
    image_ = fresh;
}

void KitCanvas::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    double ratio = devicePixelRatioF();
    QRect logical = event->rect();
    // The dirty rectangle is in logical pixels; scaling it by the ratio selects the matching
    // pixels of the device-pixel image.
    QRectF source(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                  logical.height() * ratio);
    p.drawImage(QRectF(logical), image_, source);
}

void KitCanvas::resizeEvent(QResizeEvent*)
{
    Reallocate();
    // A resize the program makes itself is not reported back to it as an event.
    if (programResizing_)
        return;
    EventRecord record;
    record.win = number_;
    // The Resize event carries the new size in logical pixels, not in window units.
    record.x = width();
    record.y = height();
    KitPostEvent(Resize, record);
}

void KitCanvas::ToWindowUnits(QPointF position, int& x, int& y) const
{
    auto unit = [](double p, int size) {
        // Window units run from 0 to 9999 across the canvas: at width 800, x 400 gives 5000, and x
        // 800 would give 10000, clamped to 9999. max(1, size) avoids dividing by zero.
        int u = static_cast<int>(std::floor(p * 10000.0 / std::max(1, size)));
        return std::clamp(u, 0, 9999);
    };
    x = unit(position.x(), width());
    y = unit(position.y(), height());
}

// Example: unit 5000 at width 800 gives 400.05 pixels, and ToWindowUnits maps that back to
// floor(5000.625) = 5000.
QPointF KitCanvas::FromWindowUnits(int x, int y) const
{
    // The middle of the unit's strip, so that the way back gives the same units.
    return QPointF((x + 0.5) * width() / 10000.0, (y + 0.5) * height() / 10000.0);
}

void KitCanvas::PostMouse(int type, const QMouseEvent* event, int button)
{
    EventRecord record;
    record.win = number_;
    record.value1 = button;
    QPointF at = event->position();
    // The last pointer position is kept so that key events can report where the pointer was.
    pointer_ = at;
    ToWindowUnits(at, record.x, record.y);
    double ratio = devicePixelRatioF();
    const KitWindow* window = KitFindWindow(number_);
    // Without a window record the default frame is used for the user coordinates.
    KitGrFrame frame = window ? window->target.frame : KitGrFrame{};
    KitGrPoint user =
        KitGrFromPixels(frame, image_.width(), image_.height(),
                        {static_cast<float>(at.x() * ratio), static_cast<float>(at.y() * ratio)});
    record.gx = user.x;
    record.gy = user.y;
    KitPostEvent(type, record);
}

namespace {

int ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    case Qt::RightButton:
        return 3;
    default:
        // Other buttons give 0, which the press and release handlers drop without posting.
        return 0;
    }
}

} // namespace

void KitCanvas::mousePressEvent(QMouseEvent* event)
{
    int button = ButtonNumber(event->button());
    if (button)
        PostMouse(MouseButDown, event, button);
}

void KitCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The program counts clicks itself: a double click is a second press.
    mousePressEvent(event);
}

void KitCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    int button = ButtonNumber(event->button());
    if (button)
        PostMouse(MouseButUp, event, button);
}

void KitCanvas::mouseMoveEvent(QMouseEvent* event)
{
    PostMouse(MouseMove, event, 0);
}

void KitCanvas::keyPressEvent(QKeyEvent* event)
{
    int code = KitKeyCode(event);
    if (!code) {
        // Keys the kit does not map go on to QWidget's own handling.
        QWidget::keyPressEvent(event);
        return;
    }
    PostKey(code);
}

void KitCanvas::PostKey(int code)
{
    EventRecord record;
    record.win = number_;
    record.value1 = code;
    // A key event carries the pointer's last position over the canvas, in window units.
    ToWindowUnits(pointer_, record.x, record.y);
    KitPostEvent(KeyPressed, record);
}

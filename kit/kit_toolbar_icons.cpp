// The kit's drawn 16 x 16 toolbar icons.
#include "kit/detail/kit_qt_text.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace {

// Draws an arrow centred on the icon's middle (8, 8), with its head at +5 on the x axis. Because y
// points down, angle 0 points right, 90 down, 180 left and 270 up. save and restore keep the
// rotation from reaching the next drawing, which matters when "pan" calls this four times.
void Arrow(QPainter& p, int angle)
{
    p.save();
    p.translate(8, 8);
    p.rotate(angle);
    p.drawLine(-5, 0, 5, 0);
    p.drawLine(5, 0, 1, -4);
    p.drawLine(5, 0, 1, 4);
    p.restore();
}

// Draws a lens from 2 to 10 with a handle to (14, 14). Either flag draws a horizontal bar through
// the lens centre (6, 6), and plus adds the vertical bar. With both false the lens is plain, which
// "lastzoom" relies on.
void Magnifier(QPainter& p, bool plus, bool minus)
{
    p.drawEllipse(2, 2, 8, 8);
    p.drawLine(9, 9, 14, 14);
    if (plus || minus)
        p.drawLine(4, 6, 8, 6);
    if (plus)
        p.drawLine(6, 4, 6, 8);
}

using Painter = void (*)(QPainter&);

// The table is built once, on the first call, and is keyed by the name given to KitToolbarIcon.
// The lambdas capture nothing, so they convert to plain function pointers.
const std::map<std::string, Painter>& Painters()
{
    static const std::map<std::string, Painter> painters = {
        {"new",
         [](QPainter& p) {
             p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
         }},
        {"open",
         [](QPainter& p) {
             p.drawPolygon(QPolygon({{1, 4}, {6, 4}, {7, 6}, {14, 6}, {14, 13}, {1, 13}}));
         }},
        {"save",
         [](QPainter& p) {
             p.drawRect(2, 2, 12, 12);
             p.drawRect(5, 2, 6, 4);
             p.drawRect(4, 9, 8, 5);
         }},
        {"print",
         [](QPainter& p) {
             p.drawRect(4, 1, 8, 5);
             p.drawRect(1, 6, 14, 6);
             p.drawRect(4, 10, 8, 5);
         }},
        {"copy",
         [](QPainter& p) {
             p.drawRect(1, 1, 8, 10);
             p.drawRect(6, 5, 8, 10);
         }},
        {"zoom", [](QPainter& p) { Magnifier(p, true, false); }},
        {"unzoom", [](QPainter& p) { Magnifier(p, false, true); }},
        {"lastzoom",
         [](QPainter& p) {
             Magnifier(p, false, false);
             // drawArc takes sixteenths of a degree, so this is a three-quarter arc running
             // counterclockwise from three o'clock.
             p.drawArc(3, 3, 6, 6, 0, 270 * 16);
         }},
        {"pan",
         [](QPainter& p) {
             for (int a : {0, 90, 180, 270})
                 Arrow(p, a);
         }},
        {"refresh",
         [](QPainter& p) {
             // The arc runs from 30 to 330 degrees, which leaves a gap at three o'clock; the two
             // lines below draw the arrowhead at the top of that gap.
             p.drawArc(2, 2, 12, 12, 30 * 16, 300 * 16);
             p.drawLine(13, 3, 13, 7);
             p.drawLine(13, 7, 9, 7);
         }},
        {"next",
         [](QPainter& p) {
             p.drawPolygon(QPolygon({{4, 2}, {12, 8}, {4, 14}}));
         }},
        {"previous",
         [](QPainter& p) {
             p.drawPolygon(QPolygon({{12, 2}, {4, 8}, {12, 14}}));
         }},
        {"right", [](QPainter& p) { Arrow(p, 0); }},
        {"down", [](QPainter& p) { Arrow(p, 90); }},
        {"left", [](QPainter& p) { Arrow(p, 180); }},
        {"up", [](QPainter& p) { Arrow(p, 270); }},
        {"pick",
         [](QPainter& p) {
             p.drawLine(8, 1, 8, 15);
             p.drawLine(1, 8, 15, 8);
             p.drawEllipse(5, 5, 6, 6);
         }},
        {"traces",
         [](QPainter& p) {
             for (int x : {3, 8, 13}) {
                 QPainterPath wiggle(QPointF(x, 1));
                 // Each wiggle runs from top to bottom, with its control points 3 pixels to either
                 // side of the line.
                 wiggle.cubicTo(x + 3, 5, x - 3, 10, x, 15);
                 p.drawPath(wiggle);
             }
         }},
        {"model",
         [](QPainter& p) {
             p.drawRect(1, 1, 14, 14);
             p.drawLine(1, 6, 15, 4);
             p.drawLine(1, 11, 15, 10);
         }},
        {"help",
         [](QPainter& p) {
             p.drawEllipse(1, 1, 14, 14);
             p.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
         }},
        {"exit",
         [](QPainter& p) {
             p.drawRect(2, 1, 8, 14);
             Arrow(p, 0);
         }},
        {"properties",
         [](QPainter& p) {
             for (int y : {3, 8, 13}) {
                 p.drawLine(2, y, 14, y);
                 // For y 3 and 13 (odd) the knob sits at x 4, and for y 8 it sits at x 9, so the
                 // knobs alternate.
                 p.drawRect(y % 2 ? 4 : 9, y - 2, 3, 4);
             }
         }},
        {"label",
         [](QPainter& p) {
             p.drawRect(1, 3, 14, 9);
             p.drawText(QRect(1, 3, 14, 9), Qt::AlignCenter, QStringLiteral("A"));
         }},
    };
    return painters;
}

} // namespace

// A known name is drawn by its painter. Any other name gets the first two chars of tip as 8-pixel
// text, and an empty tip leaves a blank icon.
QIcon KitToolbarIcon(const std::string& name, const std::string& tip)
{
    QPixmap pixmap(16, 16);
    // The transparent fill lets only the strokes show over the toolbar's own background.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(QColor(0x20, 0x30, 0x60), 1));
    auto it = Painters().find(name);
    if (it != Painters().end()) {
        it->second(p);
    } else {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(8);
        p.setFont(font);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, KitText(tip.substr(0, 2)));
    }
    // Painting must end before the pixmap is wrapped in the icon.
    p.end();
    return QIcon(pixmap);
}

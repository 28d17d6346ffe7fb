// Window texts: plain texts at window-unit positions, outside the graphics state.
#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_dialog_format.h"
#include "kit/detail/kit_internal.h"
#include "kit/detail/kit_qt_text.h"
#include "kit/kit_testing.h"
#include "kit/kit_windows.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Family 2 picks a serif font, 4 a monospaced one and any other value sans. The size of 13 pixels
// is scaled by the ratio and truncated, so a ratio of 1.5 gives 19.
QFont WindowFont(int family, double ratio)
{
    const char* name = family == 2 ? "DejaVu Serif" : family == 4 ? "DejaVu Sans Mono" : "DejaVu Sans";
    QFont font(QString::fromLatin1(name));
    font.setPixelSize(static_cast<int>(13 * ratio));
    return font;
}

// The default is shared by all windows and starts at 1. A family of 0 or less only reads it.
int DefaultFamily(int family = 0)
{
    static int current = 1;
    if (family > 0)
        current = family;
    return current;
}

} // namespace

void WindowTextStyle(int family)
{
    DefaultFamily(family);
}

// Text is drawn straight onto the canvas image after pending graphics are flushed, so it lands on
// top of them. A window's own textFamily, when non-zero, wins over the default.
void WindowPutText(int x, int y, const std::string& text)
{
    KitWindow* w = KitCurrentWindowRecord();
    if (!w)
        return;
    KitGrFlush();
    KitCanvas& canvas = *w->canvas;
    QImage& image = canvas.image();
    double ratio = canvas.devicePixelRatioF();
    QFont font = WindowFont(w->textFamily ? w->textFamily : DefaultFamily(), ratio);
    // The canvas image is in device pixels, so the mapped position is scaled by the ratio.
    QPointF at = canvas.FromWindowUnits(x, y) * ratio;
    QString shown = KitText(text);
    QFontMetrics metrics(font);
    QRect box = metrics.boundingRect(shown);
    box.moveTopLeft(at.toPoint());
    QPainter p(&image);
    // Written on the background, so that a new text replaces the old one in place.
    p.fillRect(box.adjusted(0, 0, 2, 0), Qt::white);
    p.setFont(font);
    p.setPen(Qt::black);
    // drawText takes a baseline, so adding the ascent puts the top of the text at the given
    // position.
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), shown);
    p.end();
    canvas.update();
    // The entry keeps the window units and the unconverted text, which is what KitWindowTexts
    // returns.
    w->texts.push_back({x, y, text});
}

void WindowPutReal(int x, int y, double value, const std::string& format)
{
    WindowPutText(x, y, KitFormatReal(value, format));
}

std::vector<KitWindowTextEntry> KitWindowTexts(int window)
{
    KitWindow* w = KitFindWindow(window);
    return w ? w->texts : std::vector<KitWindowTextEntry>();
}

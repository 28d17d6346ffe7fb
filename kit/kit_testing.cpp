// In-process access for tests: pixels and a fresh kit.
#include "kit/kit_testing.h"

#include "kit/detail/kit_canvas.h"
#include "kit/detail/kit_internal.h"

#include <QCoreApplication>

// An unknown window gives an image with zero width and height and no pixels.
KitImage KitWindowImage(int window)
{
    KitImage copy;
    KitWindow* w = KitFindWindow(window);
    if (!w)
        return copy;
    // Pending graphics are flushed first so that the copy includes them.
    KitGrFlush();
    // RGB32 stores one 32-bit word per pixel as 0xFFRRGGBB, which is the layout KitImage promises.
    QImage image = w->canvas->image().convertToFormat(QImage::Format_RGB32);
    copy.width = image.width();
    copy.height = image.height();
    // The multiplication is done in size_t so that width times height cannot overflow int.
    copy.pixels.resize(static_cast<std::size_t>(copy.width) * copy.height);
    for (int y = 0; y < copy.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::copy(row, row + copy.width, copy.pixels.begin() + static_cast<std::ptrdiff_t>(y) * copy.width);
    }
    return copy;
}

void KitReset()
{
    KitFloatingMenuDismiss();
    KitTeardown();
    KitWindowsReset();
    KitCursorReset();
    KitGrReset();
    KitEventQueueReset();
    KitAnswersReset();
    KitScriptReset();
    KitTranscriptClear();
    KitSetScreenSize(0, 0);
    // This runs deleteLater deletions now, so widgets from the previous run are gone before the
    // next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void KitTestReset()
{
    KitReset();
}

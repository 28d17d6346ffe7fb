// Hard copy onto paper or PDF pages.
#include "kit/detail/kit_printer_device.h"

#include "kit/detail/kit_vector_clip.h"

#include <QPagedPaintDevice>

namespace {

// A screen line is one pixel at 96 dots per inch; on paper it keeps that width.
constexpr double kScreenDpi = 96.0;

} // namespace

KitPrinterDevice::KitPrinterDevice(QPagedPaintDevice* pages, int resolution)
    : KitPainterDevice(pages, false), pages_(pages)
{
    SetLineWidth(resolution / kScreenDpi);
}

void KitPrinterDevice::EndPage(const QPageLayout& layout)
{
    pageOpen_ = false;
    layout_ = layout;
}

void KitPrinterDevice::Touch()
{
    if (pageOpen_)
        return;
    if (layout_.isValid())
        pages_->setPageLayout(layout_);
    // The first page begins with the painter; later ones are asked for.
    if (drawn_ > 0)
        pages_->newPage();
    pageOpen_ = true;
    ++drawn_;
}

void KitPrinterDevice::Polyline(const KitGrState& state, const std::vector<KitGrPoint>& points)
{
    if (points.empty())
        return;
    Touch();
    KitPainterDevice::Polyline(state, points);
}

void KitPrinterDevice::Fill(const KitGrState& state, const std::vector<KitGrPoint>& points)
{
    if (points.size() < 3)
        return;
    Touch();
    KitPainterDevice::Fill(state, points);
}

void KitPrinterDevice::Text(const KitGrState& state, KitGrPoint at, const std::string& text)
{
    if (text.empty() || !KitGrTextShown(state, at))
        return;
    Touch();
    KitPainterDevice::Text(state, at, text);
}

void KitPrinterDevice::Clear(const KitGrState& state, std::uint32_t rgb)
{
    if ((rgb & 0xFFFFFF) == 0xFFFFFF)
        return;
    Touch();
    KitPainterDevice::Clear(state, rgb);
}

void KitPrinterDevice::Cells(const KitGrState& state, KitGrPoint a, KitGrPoint b, int nx, int ny,
                             const std::vector<std::uint32_t>& argb)
{
    Touch();
    KitPainterDevice::Cells(state, a, b, nx, ny, argb);
}

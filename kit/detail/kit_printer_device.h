// The paper device of hard copy: the pages of a QPrinter (a printer through CUPS) or of a
// QPdfWriter (a PDF file). Pages begin only when something is drawn on them, so that a
// job or a page end with nothing after it leaves no blank page; the document ends with
// the device.
#pragma once
#include "kit/detail/kit_painter_device.h"

#include <QPageLayout>

class QPagedPaintDevice;

class KitPrinterDevice : public KitPainterDevice {
  public:
    // resolution: the pages' dots per inch.
    KitPrinterDevice(QPagedPaintDevice* pages, int resolution);

    void Polyline(const KitGrState& state, const std::vector<KitGrPoint>& points) override;
    void Fill(const KitGrState& state, const std::vector<KitGrPoint>& points) override;
    void Text(const KitGrState& state, KitGrPoint at, const std::string& text) override;
    // The paper is white already: only a coloured clear paints the page.
    void Clear(const KitGrState& state, std::uint32_t rgb) override;
    void Cells(const KitGrState& state, KitGrPoint a, KitGrPoint b, int nx, int ny,
               const std::vector<std::uint32_t>& argb) override;
    // Ending the painter would end the document: flushes keep it open.
    void Flush() override {}

    // Later drawing goes on a new page laid out so.
    void EndPage(const QPageLayout& layout);
    // Pages drawn so far.
    int Pages() const { return drawn_; }

  private:
    // Starts the page that drawing goes on when none is open.
    void Touch();

    QPagedPaintDevice* pages_;
    bool pageOpen_ = false;
    int drawn_ = 0;
    QPageLayout layout_;
};

// A drawing device over a QPainter: the window images, and the printer and PDF pages
// of hard copy. Exclusive-or drawing needs a raster target; elsewhere it draws plainly.
#pragma once
#include "kit/kit_gr_device.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <functional>

class QPaintDevice;

class KitPainterDevice : public KitGrDevice {
  public:
    // raster: the device is a QImage, so raster operations work on it.
    KitPainterDevice(QPaintDevice* device, bool raster);
    ~KitPainterDevice() override;

    void Polyline(const KitGrState& state, const std::vector<KitGrPoint>& points) override;
    void Fill(const KitGrState& state, const std::vector<KitGrPoint>& points) override;
    void Text(const KitGrState& state, KitGrPoint at, const std::string& text) override;
    void Clear(const KitGrState& state, std::uint32_t rgb) override;
    // Drawn as one image, scaled without smoothing.
    void Cells(const KitGrState& state, KitGrPoint a, KitGrPoint b, int nx, int ny,
               const std::vector<std::uint32_t>& argb) override;
    void Flush() override;
    // Ends the painter for good; false when the device could not finish what was drawn.
    bool End();
    int Width() const override;
    int Height() const override;

    // Called after a flush that ended some drawing (the screen repaints then).
    void OnFlushed(std::function<void()> flushed) { flushed_ = std::move(flushed); }
    // Line width in device pixels; 0 draws the thinnest line.
    void SetLineWidth(double width) { lineWidth_ = width; }

  private:
    QPainter& Prepare(const KitGrState& state);

    QPaintDevice* device_;
    bool raster_;
    QPainter painter_;
    // What Prepare last gave the painter: many short lines in one colour and clip set
    // them once. Cleared whenever something else changes the painter's pen, mode or clip.
    bool penSet_ = false;
    QRgb penRgb_ = 0;
    bool penXor_ = false;
    double penWidth_ = 0;
    bool clipSet_ = false;
    double clip_[4] = {};
    QPolygonF pixels_; // reused by each line
    double lineWidth_ = 0;
    std::uint32_t background_ = 0xFFFFFF; // as last cleared; exclusive or draws against it
    std::function<void()> flushed_;
};

// The plot font for a state on a target of the given pixel height.
QFont KitGrFont(const KitGrState& state, int targetHeight);
// The average advance of a digit in a font, in its pixels.
double KitGrDigitAdvance(const QFont& font);

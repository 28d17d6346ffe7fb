// The drawing device of the graphic files: maps user units onto a page of thousandths
// of an inch, clips in the kit, and hands the visible parts to a format's writer.
#pragma once
#include "kit/detail/kit_vector_writer.h"
#include "kit/kit_gr_device.h"

#include <memory>

class KitVectorDevice : public KitGrDevice {
  public:
    // width and height in thousandths of an inch.
    KitVectorDevice(std::unique_ptr<KitVectorWriter> writer, int width, int height);

    void Polyline(const KitGrState& state, const std::vector<KitGrPoint>& points) override;
    void Fill(const KitGrState& state, const std::vector<KitGrPoint>& points) override;
    void Text(const KitGrState& state, KitGrPoint at, const std::string& text) override;
    // The file's background is blank paper: only a coloured clear paints the page.
    void Clear(const KitGrState& state, std::uint32_t rgb) override;
    // Device units run 0..width, so that mapping by (size - 1) lands on whole units.
    int Width() const override { return width_ + 1; }
    int Height() const override { return height_ + 1; }

    // The file's bytes.
    std::string Finish() { return writer_->Finish(); }

  private:
    // The drawing area cut to the clip rectangle, and whether a clip rectangle is set.
    KitClipBox Box(const KitGrState& state, bool& clipped) const;
    std::vector<KitGrPoint> ToDevice(const KitGrState& state, const std::vector<KitGrPoint>& points) const;

    std::unique_ptr<KitVectorWriter> writer_;
    int width_;
    int height_;
};

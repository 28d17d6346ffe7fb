// What a graphic-file writer takes from the vector device: primitives already clipped,
// in device units (thousandths of an inch, y down, over width x height).
#pragma once
#include "kit/detail/kit_vector_clip.h"
#include "kit/kit_gr_device.h"

#include <cstdint>
#include <string>
#include <vector>

class KitVectorWriter {
  public:
    virtual ~KitVectorWriter() = default;
    virtual void Polyline(std::uint32_t rgb, const std::vector<KitGrPoint>& points) = 0;
    virtual void Polygon(std::uint32_t rgb, const std::vector<KitGrPoint>& points) = 0;
    // at: the text's vertical centre at its justified edge (0 left, 1 centre, 2 right);
    // height in device units; angle in degrees anticlockwise.
    virtual void Text(std::uint32_t rgb, KitGrPoint at, float height, float angle, int justify,
                      const std::string& text) = 0;
    // The box later drawing is cut to (nullptr: none), for formats that can record it too.
    virtual void Clip(const KitClipBox* box) { (void)box; }
    // The whole file's bytes.
    virtual std::string Finish() = 0;
};

// Clipping and mapping for the graphic-file writers.
#include "kit/detail/kit_vector_device.h"

#include <algorithm>
#include <cmath>

// The device takes ownership of the writer.
KitVectorDevice::KitVectorDevice(std::unique_ptr<KitVectorWriter> writer, int width, int height)
    : writer_(std::move(writer)), width_(width), height_(height)
{
}

// The area is given in fractions with y up and is turned into device pixels with y flipped. For
// area {0.1, 0.2, 0.9, 0.8} at 1000 by 500 this gives left 100, top 100, right 900 and bottom 400.
// When clipping is on, the box is then cut down to the clip corners mapped to pixels. clipped
// tells the caller whether that happened.
KitClipBox KitVectorDevice::Box(const KitGrState& state, bool& clipped) const
{
    const KitGrFrame& f = state.frame;
    KitClipBox box{std::min(f.area[0], f.area[2]) * static_cast<float>(width_),
                   (1 - std::max(f.area[1], f.area[3])) * static_cast<float>(height_),
                   std::max(f.area[0], f.area[2]) * static_cast<float>(width_),
                   (1 - std::min(f.area[1], f.area[3])) * static_cast<float>(height_)};
    clipped = f.clipped;
    if (!f.clipped)
        return box;
    const KitGrPoint a = KitGrToPixels(f, Width(), Height(), {f.clip[0], f.clip[1]});
    const KitGrPoint b = KitGrToPixels(f, Width(), Height(), {f.clip[2], f.clip[3]});
    box.left = std::max(box.left, std::min(a.x, b.x));
    box.right = std::min(box.right, std::max(a.x, b.x));
    box.top = std::max(box.top, std::min(a.y, b.y));
    box.bottom = std::min(box.bottom, std::max(a.y, b.y));
    return box;
}

// Each point is mapped through the state's frame, in order.
std::vector<KitGrPoint> KitVectorDevice::ToDevice(const KitGrState& state,
                                                  const std::vector<KitGrPoint>& points) const
{
    std::vector<KitGrPoint> device;
    device.reserve(points.size());
    for (const KitGrPoint& p : points)
        device.push_back(KitGrToPixels(state.frame, Width(), Height(), p));
    return device;
}

// The pieces are always cut to the area box. The writer hears of the box only when clipping is on,
// and a polyline cut away entirely writes nothing, not even a Clip call.
void KitVectorDevice::Polyline(const KitGrState& state, const std::vector<KitGrPoint>& points)
{
    bool clipped = false;
    const KitClipBox box = Box(state, clipped);
    const auto pieces = KitClipPolyline(ToDevice(state, points), box);
    if (pieces.empty())
        return;
    writer_->Clip(clipped ? &box : nullptr);
    for (const auto& piece : pieces)
        writer_->Polyline(state.rgb, piece);
}

void KitVectorDevice::Fill(const KitGrState& state, const std::vector<KitGrPoint>& points)
{
    bool clipped = false;
    const KitClipBox box = Box(state, clipped);
    const auto polygon = KitClipPolygon(ToDevice(state, points), box);
    if (polygon.empty())
        return;
    writer_->Clip(clipped ? &box : nullptr);
    writer_->Polygon(state.rgb, polygon);
}

// Text is not cut geometrically; it is either kept or dropped whole by its anchor. The height is
// charHeight as a fraction of the area's height: with 0.05, an area from 0.2 to 0.8 and a height
// of 500 it is 15 pixels.
void KitVectorDevice::Text(const KitGrState& state, KitGrPoint at, const std::string& text)
{
    if (text.empty() || !KitGrTextShown(state, at))
        return;
    bool clipped = false;
    const KitClipBox box = Box(state, clipped);
    const KitGrPoint anchor = KitGrToPixels(state.frame, Width(), Height(), at);
    const float height =
        state.charHeight * std::fabs(state.frame.area[3] - state.frame.area[1]) * static_cast<float>(height_);
    writer_->Clip(clipped ? &box : nullptr);
    writer_->Text(state.rgb, anchor, height, state.angle, state.justify, text);
}

// A clear to white writes nothing, and only the low 24 bits are compared. Any other colour is
// written as a rectangle over the whole page, with no clip.
void KitVectorDevice::Clear(const KitGrState&, std::uint32_t rgb)
{
    if ((rgb & 0xFFFFFF) == 0xFFFFFF)
        return;
    writer_->Clip(nullptr);
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    writer_->Polygon(rgb, {{0, 0}, {w, 0}, {w, h}, {0, h}});
}

// The binary CGM writer.
#include "kit/detail/kit_cgm_writer.h"

#include <algorithm>
#include <cmath>

namespace {

// Parameters longer than this go in partitions of the long form.
constexpr std::size_t kPartition = 32766;

void Word(std::string& out, unsigned value)
{
    // A big-endian 16-bit word: high byte first.
    out += static_cast<char>(value >> 8 & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

int Round(float v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

void KitCgmWriter::Params::Int(int value)
{
    // Clamped to the signed 16-bit range and stored in two's complement: -1 becomes FFFF, 40000
    // becomes 7FFF.
    Word(bytes, static_cast<unsigned>(std::clamp(value, -32768, 32767)) & 0xFFFF);
}

void KitCgmWriter::Params::Colour(std::uint32_t rgb)
{
    // Three bytes, red, green, blue, taken from a 0xRRGGBB value.
    bytes += static_cast<char>(rgb >> 16 & 0xFF);
    bytes += static_cast<char>(rgb >> 8 & 0xFF);
    bytes += static_cast<char>(rgb & 0xFF);
}

void KitCgmWriter::Params::Text(const std::string& text)
{
    // The short form holds up to 254 characters, more than any plot text.
    const std::string shown = text.substr(0, 254);
    // The count byte precedes the characters.
    bytes += static_cast<char>(shown.size());
    bytes += shown;
}

KitCgmWriter::KitCgmWriter(int width, int height) : width_(width), height_(height) {}

void KitCgmWriter::Element(int code, const Params& params)
{
    const std::string& p = params.bytes;
    // The header word holds the element class in bits 12 to 15, the 7-bit id in bits 5 to 11 and
    // the parameter length in bits 0 to 4; code carries the class in its high byte and the id in
    // its low byte.
    const unsigned head = static_cast<unsigned>(code >> 8) << 12 | static_cast<unsigned>(code & 0x7F) << 5;
    // Lengths 0 to 30 fit in the header itself: a colour's 3 bytes give head | 3.
    if (p.size() < 31) {
        Word(body_, head | static_cast<unsigned>(p.size()));
        body_ += p;
    } else {
        // Length 31 marks the long form: partitions follow, each led by a word with its length in
        // the low 15 bits and bit 15 set when another partition follows.
        Word(body_, head | 31);
        for (std::size_t at = 0; at < p.size(); at += kPartition) {
            // kPartition is even, so every partition except the last has an even length.
            const std::size_t n = std::min(kPartition, p.size() - at);
            const bool more = at + n < p.size();
            Word(body_, (more ? 0x8000u : 0u) | static_cast<unsigned>(n));
            body_.append(p, at, n);
        }
    }
    // Each element ends on an even byte; an odd parameter count gets one zero padding byte.
    if (p.size() % 2)
        body_ += '\0';
}

void KitCgmWriter::Point(Params& params, KitGrPoint device) const
{
    params.Int(Round(device.x));
    // CGM's y axis points up while device y points down, so y is flipped against the picture
    // height: at height 600, device y 0 becomes 600.
    params.Int(height_ - Round(device.y));
}

void KitCgmWriter::Colour(int code, std::uint32_t rgb, std::uint32_t& current)
{
    rgb &= 0xFFFFFF;
    // A colour attribute is written only when it differs from the one last written for that
    // attribute, tracked in current.
    if (rgb == current)
        return;
    Params p;
    p.Colour(rgb);
    Element(code, p);
    current = rgb;
}

void KitCgmWriter::Shape(int code, int colourCode, std::uint32_t rgb, std::uint32_t& current,
                         const std::vector<KitGrPoint>& points)
{
    Colour(colourCode, rgb, current);
    Params p;
    for (const KitGrPoint& point : points)
        Point(p, point);
    Element(code, p);
}

void KitCgmWriter::Polyline(std::uint32_t rgb, const std::vector<KitGrPoint>& points)
{
    // Fewer than two points draw nothing and write no element, not even the colour.
    if (points.size() >= 2)
        Shape(kCgmPolyline, kCgmLineColour, rgb, lineColour_, points);
}

void KitCgmWriter::Polygon(std::uint32_t rgb, const std::vector<KitGrPoint>& points)
{
    if (points.size() >= 3)
        Shape(kCgmPolygon, kCgmFillColour, rgb, fillColour_, points);
}

void KitCgmWriter::Text(std::uint32_t rgb, KitGrPoint at, float height, float angle, int justify,
                        const std::string& text)
{
    Colour(kCgmTextColour, rgb, textColour_);
    // The character height in device units, at least 1, is also written only when it changes.
    const int h = std::max(1, Round(height));
    if (h != charHeight_) {
        Params p;
        p.Int(h);
        Element(kCgmCharacterHeight, p);
        charHeight_ = h;
    }
    // Up and base vectors; their length only gives the direction.
    const double radians = angle * M_PI / 180.0;
    // Angle 0 gives up (0, 1000) and base (1000, 0); angle 90 gives up (-1000, 0) and base (0,
    // 1000).
    const int orientation[4] = {static_cast<int>(std::lround(-1000 * std::sin(radians))),
                                static_cast<int>(std::lround(1000 * std::cos(radians))),
                                static_cast<int>(std::lround(1000 * std::cos(radians))),
                                static_cast<int>(std::lround(1000 * std::sin(radians)))};
    if (!std::equal(std::begin(orientation), std::end(orientation), orientation_)) {
        Params p;
        for (int v : orientation)
            p.Int(v);
        Element(kCgmCharacterOrientation, p);
        std::copy(std::begin(orientation), std::end(orientation), orientation_);
    }
    if (justify != justify_) {
        // Horizontal left, centre or right; vertical half (the middle of the letters);
        // the two continuous alignments (fixed-point reals) unused.
        Params p;
        // justify 0, 1, 2 becomes 1, 2, 3; values outside are clamped first.
        p.Int(std::clamp(justify, 0, 2) + 1);
        p.Int(3);
        // The two continuous alignment values take four bytes each, all zero.
        p.bytes.append(8, '\0');
        Element(kCgmTextAlignment, p);
        justify_ = justify;
    }
    Params p;
    Point(p, at);
    p.Int(1); // final
    p.Text(text);
    Element(kCgmText, p);
}

std::string KitCgmWriter::Finish()
{
    std::string picture;
    // The drawing collected so far is moved out, the metafile and picture header is written into
    // the emptied body, and the drawing goes back after it, so every drawing call must come before
    // Finish.
    picture.swap(body_);

    Params name;
    name.Text("Kestrail");
    Element(kCgmBeginMetafile, name);
    Params version;
    version.Int(1);
    Element(kCgmMetafileVersion, version);
    // The drawing set: (-1, 1).
    Params list;
    list.Int(1);
    list.Int(-1);
    list.Int(1);
    Element(kCgmMetafileElementList, list);
    Params title;
    title.Text("Kestrail picture");
    Element(kCgmBeginPicture, title);
    Params direct;
    direct.Int(1);
    // 1 selects direct colour, so the colour elements' RGB bytes are the colours themselves.
    Element(kCgmColourSelectionMode, direct);
    Params extent;
    extent.Int(0);
    extent.Int(0);
    extent.Int(width_);
    extent.Int(height_);
    // The VDC extent spans the device size, which the flipped y of Point relies on.
    Element(kCgmVdcExtent, extent);
    Element(kCgmBeginPictureBody);
    Params solid;
    solid.Int(1);
    Element(kCgmInteriorStyle, solid);
    body_ += picture;
    // body_ now holds the whole metafile, which is returned.
    Element(kCgmEndPicture);
    Element(kCgmEndMetafile);
    return body_;
}

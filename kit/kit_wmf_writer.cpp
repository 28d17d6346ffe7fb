// The placeable WMF writer.
#include "kit/detail/kit_wmf_writer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kUnitsPerInch = 1000;

std::uint16_t Word(int value)
{
    // Clamps to the signed 16-bit range and keeps the low 16 bits, so 40000 is written as 32767
    // and -1 as 0xFFFF.
    return static_cast<std::uint16_t>(std::clamp(value, -32768, 32767) & 0xFFFF);
}

std::uint16_t Word(float value)
{
    // Rounds to the nearest whole number, halves away from zero (2.5f gives 3, -2.5f gives -3),
    // before clamping.
    return Word(static_cast<int>(std::lround(value)));
}

void Put(std::string& out, std::uint16_t w)
{
    // Little-endian: low byte first.
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>(w >> 8);
}

void Put32(std::string& out, std::uint32_t d)
{
    // Low word first, as the metafile's 32-bit fields are stored.
    Put(out, static_cast<std::uint16_t>(d & 0xFFFF));
    Put(out, static_cast<std::uint16_t>(d >> 16));
}

// A COLORREF: red in the lowest byte.
void PutColour(std::vector<std::uint16_t>& params, std::uint32_t rgb)
{
    // For 0x336699 the first word is 0x6633 (green high, red low) and the second 0x0099 (blue).
    params.push_back(static_cast<std::uint16_t>((rgb >> 16 & 0xFF) | (rgb & 0xFF00)));
    params.push_back(static_cast<std::uint16_t>(rgb & 0xFF));
}

// Text bytes padded to whole words.
void PutText(std::vector<std::uint16_t>& params, const std::string& text)
{
    // Each word takes two bytes, the first in its low byte; an odd length is padded with a zero
    // byte, so "abc" gives two words.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(text[i]);
        const auto hi = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        params.push_back(static_cast<std::uint16_t>(lo | hi << 8));
    }
}

} // namespace

KitWmfWriter::KitWmfWriter(int width, int height) : width_(width), height_(height)
{
    constexpr int kAnisotropic = 8;
    constexpr int kTransparent = 1;
    // Anisotropic mapping with a window of the drawing's size lets a player stretch x and y
    // independently onto the placeable bounding box; extent parameters go y first, as in every
    // record here.
    Record(kWmfSetMapMode, {kAnisotropic});
    Record(kWmfSetWindowOrg, {0, 0});
    Record(kWmfSetWindowExt, {Word(height_), Word(width_)});
    // Transparent background, so text does not paint a box behind its letters.
    Record(kWmfSetBkMode, {kTransparent});
}

void KitWmfWriter::Record(int function, const std::vector<std::uint16_t>& params)
{
    // Size in words: two for the size, one for the function, then the parameters; words_ and
    // largest_ feed the header written by Finish.
    const std::size_t size = 3 + params.size();
    Put32(records_, static_cast<std::uint32_t>(size));
    Put(records_, static_cast<std::uint16_t>(function));
    for (std::uint16_t w : params)
        Put(records_, w);
    words_ += size;
    largest_ = std::max(largest_, size);
}

void KitWmfWriter::Delete(int slot)
{
    // Frees the slot so that the next Select can reuse it.
    Record(kWmfDeleteObject, {Word(slot)});
    slots_[static_cast<std::size_t>(slot)] = false;
}

void KitWmfWriter::Select(Kind kind, int function, const std::vector<std::uint16_t>& params)
{
    // Takes the lowest free slot, the same table entry a player gives a newly created object, so
    // SelectObject and DeleteObject name the right one; slots_ only grows, and its size is the
    // header's object count.
    auto free = std::find(slots_.begin(), slots_.end(), false);
    const int slot = static_cast<int>(free - slots_.begin());
    if (free == slots_.end())
        slots_.push_back(true);
    else
        *free = true;
    Record(function, params);
    Record(kWmfSelectObject, {Word(slot)});
    // A negative entry means nothing of this kind has been selected yet.
    const int old = selected_[kind];
    selected_[kind] = slot;
    // An object selected when the DC was saved comes back at RestoreDC: keep it till then.
    if (old >= 0 && !(saveOpen_ && saved_[kind] == old))
        Delete(old);
}

void KitWmfWriter::SavedState(bool open)
{
    if (open) {
        Record(kWmfSaveDc, {});
        // Records the objects live at SaveDC, so that Select and the restore below keep them until
        // RestoreDC brings them back.
        std::copy(std::begin(selected_), std::end(selected_), saved_);
        saveOpen_ = true;
        return;
    }
    // -1 restores the most recently saved state, the only one this writer keeps open.
    Record(kWmfRestoreDc, {Word(-1)});
    saveOpen_ = false;
    for (int kind = kPen; kind <= kFont; ++kind) {
        const int current = selected_[kind];
        selected_[kind] = saved_[kind];
        // An object selected after the save is dropped from the device context by the restore, so
        // it is deleted unless it is the saved one itself.
        if (current >= 0 && current != saved_[kind])
            Delete(current);
    }
    // What the restored objects draw with is no longer known.
    penKey_ = ~0ull;
    // One above any masked colour, so the next Polygon always creates a brush; the pen and font
    // keys likewise match no key Pen or Text can build.
    brushKey_ = 0x1000000;
    fontKey_ = ~0ull;
}

void KitWmfWriter::Clip(const KitClipBox* box)
{
    // Unchanged when both boxes are equal, or when unclipped and asked to stay unclipped.
    const bool same = box ? clipped_ && box->left == clip_.left && box->top == clip_.top &&
                                box->right == clip_.right && box->bottom == clip_.bottom
                          : !clipped_;
    if (same)
        return;
    // A clip region can only shrink, so any change first restores the state saved before the
    // previous clip.
    if (saveOpen_)
        SavedState(false);
    clipped_ = box != nullptr;
    if (!box)
        return;
    clip_ = *box;
    // Saving before intersecting lets the next change or Finish undo this clip with RestoreDC.
    SavedState(true);
    // Right and bottom are exclusive.
    Record(kWmfIntersectClipRect,
           {Word(box->bottom + 1), Word(box->right + 1), Word(box->top), Word(box->left)});
}

void KitWmfWriter::Pen(int style, std::uint32_t rgb)
{
    // Style in the high half, colour in the low half; a pen equal to the last one adds no records.
    const std::uint64_t key = static_cast<std::uint64_t>(style) << 32 | rgb;
    if (key == penKey_)
        return;
    // Style, then a zero width point (x and y), then the colour.
    std::vector<std::uint16_t> params = {Word(style), 0, 0};
    PutColour(params, rgb);
    Select(kPen, kWmfCreatePenIndirect, params);
    penKey_ = key;
}

std::vector<std::uint16_t> KitWmfWriter::Points(const std::vector<KitGrPoint>& points)
{
    // A count word then x, y pairs; counts above 32767 are clamped by Word.
    std::vector<std::uint16_t> params = {Word(static_cast<int>(points.size()))};
    for (const KitGrPoint& p : points) {
        params.push_back(Word(p.x));
        params.push_back(Word(p.y));
    }
    return params;
}

void KitWmfWriter::Polyline(std::uint32_t rgb, const std::vector<KitGrPoint>& points)
{
    if (points.size() < 2)
        return;
    constexpr int kSolid = 0;
    Pen(kSolid, rgb & 0xFFFFFF);
    if (points.size() == 2) {
        // A single segment is written as a move and a line, each y before x.
        Record(kWmfMoveTo, {Word(points[0].y), Word(points[0].x)});
        Record(kWmfLineTo, {Word(points[1].y), Word(points[1].x)});
        return;
    }
    // A record's point count is one word.
    for (std::size_t at = 0; at + 1 < points.size(); at += 32766) {
        const std::size_t end = std::min(points.size(), at + 32767);
        Record(kWmfPolyline,
               Points(std::vector<KitGrPoint>(points.begin() + static_cast<std::ptrdiff_t>(at),
                                              points.begin() + static_cast<std::ptrdiff_t>(end))));
    }
}

void KitWmfWriter::Polygon(std::uint32_t rgb, const std::vector<KitGrPoint>& points)
{
    // Polygons of more than 32767 points are not drawn at all.
    if (points.size() < 3 || points.size() > 32767)
        return;
    constexpr int kNoPen = 5;
    // No outline: the polygon shows only its fill.
    Pen(kNoPen, 0);
    rgb &= 0xFFFFFF;
    if (rgb != brushKey_) {
        // Style, colour, then the hatch word.
        std::vector<std::uint16_t> params = {0}; // solid
        PutColour(params, rgb);
        params.push_back(0);
        Select(kBrush, kWmfCreateBrushIndirect, params);
        brushKey_ = rgb;
    }
    Record(kWmfPolygon, Points(points));
}

void KitWmfWriter::Text(std::uint32_t rgb, KitGrPoint at, float height, float angle, int justify,
                        const std::string& text)
{
    if (text.empty())
        return;
    // Height at least 1; angle in tenths of a degree wrapped at 3600, so 370 degrees gives 100 and
    // -90 gives -900.
    const int h = std::max(1, static_cast<int>(std::lround(height)));
    const int tenths = static_cast<int>(std::lround(angle * 10)) % 3600;
    const std::uint64_t key = static_cast<std::uint64_t>(h) << 32 | static_cast<std::uint32_t>(tenths);
    if (key != fontKey_) {
        // LOGFONT: height (negative: the character height), width, escapement,
        // orientation, weight, then eight bytes of flags and the face name.
        std::vector<std::uint16_t> params = {Word(-h), 0, Word(tenths), Word(tenths), 400, 0, 0, 0, 0};
        // Five letters and 27 zero bytes fill the 32-byte face name, 16 words.
        PutText(params, std::string("Arial").append(27, '\0'));
        Select(kFont, kWmfCreateFontIndirect, params);
        fontKey_ = key;
    }
    rgb &= 0xFFFFFF;
    if (rgb != textColour_) {
        std::vector<std::uint16_t> params;
        PutColour(params, rgb);
        Record(kWmfSetTextColor, params);
        textColour_ = rgb;
    }
    constexpr int kBaseline = 24;
    const int horizontal[3] = {0, 6, 2}; // left, centre, right
    // justify is clamped to 0-2, so 1 gives 24 | 6 = 30 and 7 is treated as right.
    const int align = kBaseline | horizontal[std::clamp(justify, 0, 2)];
    if (align != textAlign_) {
        Record(kWmfSetTextAlign, {Word(align)});
        textAlign_ = align;
    }
    // The anchor is the middle of the letters; the baseline lies a third of the
    // height below it, across the text's direction (y runs down here).
    const double radians = angle * M_PI / 180.0;
    // For h 30 at angle 0 the baseline point lies 10.5 units below the anchor.
    const float drop = 0.35f * static_cast<float>(h);
    const KitGrPoint base{at.x + drop * static_cast<float>(std::sin(radians)),
                          at.y + drop * static_cast<float>(std::cos(radians))};
    // Byte count, padded text, then y before x.
    std::vector<std::uint16_t> params = {Word(static_cast<int>(text.size()))};
    PutText(params, text);
    params.push_back(Word(base.y));
    params.push_back(Word(base.x));
    Record(kWmfTextOut, params);
}

std::string KitWmfWriter::Finish()
{
    // An open saved state is closed first, so the objects restored with it are the ones deleted
    // below.
    if (saveOpen_)
        SavedState(false);
    for (int kind = kPen; kind <= kFont; ++kind)
        if (selected_[kind] >= 0)
            Delete(selected_[kind]);
    Record(kWmfEof, {});

    std::string file;
    // Key, handle 0, bounding box 0, 0, width, height, units per inch and a reserved double word;
    // the checksum is the XOR of these ten words.
    const std::uint16_t placeable[10] = {static_cast<std::uint16_t>(kPlaceableKey & 0xFFFF),
                                         static_cast<std::uint16_t>(kPlaceableKey >> 16),
                                         0,
                                         0,
                                         0,
                                         Word(width_),
                                         Word(height_),
                                         kUnitsPerInch,
                                         0,
                                         0};
    std::uint16_t checksum = 0;
    for (std::uint16_t w : placeable) {
        Put(file, w);
        checksum ^= w;
    }
    Put(file, checksum);
    // META header: memory metafile, 9 words, version 3.0, size in words, object slots,
    // largest record, no parameters.
    Put(file, 1);
    Put(file, 9);
    Put(file, 0x0300);
    // Whole size in words: the nine header words plus every record.
    Put32(file, static_cast<std::uint32_t>(9 + words_));
    Put(file, static_cast<std::uint16_t>(slots_.size()));
    Put32(file, static_cast<std::uint32_t>(largest_));
    Put(file, 0);
    return file + records_;
}

// Placeable Windows metafile: the placeable header (bounding box, units per inch,
// checksum), the META header, an anisotropic window over the page, and pens, brushes
// and fonts in an object table that reuses the lowest free slot. The clip box is also
// recorded (IntersectClipRect inside SaveDC/RestoreDC) for readers that honour it.
#pragma once
#include "kit/detail/kit_vector_writer.h"

#include <cstdint>

class KitWmfWriter : public KitVectorWriter {
  public:
    KitWmfWriter(int width, int height);
    void Polyline(std::uint32_t rgb, const std::vector<KitGrPoint>& points) override;
    void Polygon(std::uint32_t rgb, const std::vector<KitGrPoint>& points) override;
    void Text(std::uint32_t rgb, KitGrPoint at, float height, float angle, int justify,
              const std::string& text) override;
    void Clip(const KitClipBox* box) override;
    std::string Finish() override;

  private:
    enum Kind { kPen, kBrush, kFont };
    void Record(int function, const std::vector<std::uint16_t>& params);
    // Creates an object in the lowest free slot, selects it and frees the one it
    // replaces.
    void Select(Kind kind, int function, const std::vector<std::uint16_t>& params);
    void Delete(int slot);
    void SavedState(bool open);
    void Pen(int style, std::uint32_t rgb);
    static std::vector<std::uint16_t> Points(const std::vector<KitGrPoint>& points);

    int width_;
    int height_;
    std::string records_;
    std::size_t words_ = 0;
    std::size_t largest_ = 0;
    std::vector<bool> slots_;
    int selected_[3] = {-1, -1, -1};
    int saved_[3] = {-1, -1, -1}; // selected when the DC was saved
    bool saveOpen_ = false;
    std::uint64_t penKey_ = ~0ull;
    std::uint32_t brushKey_ = 0x1000000;
    std::uint64_t fontKey_ = ~0ull;
    std::uint32_t textColour_ = 0x1000000;
    int textAlign_ = -1;
    bool clipped_ = false;
    KitClipBox clip_;
};

// WMF record functions written.
enum KitWmfFunction {
    kWmfEof = 0x0000,
    kWmfSaveDc = 0x001E,
    kWmfSetBkMode = 0x0102,
    kWmfSetMapMode = 0x0103,
    kWmfSelectObject = 0x012D,
    kWmfSetTextAlign = 0x012E,
    kWmfRestoreDc = 0x0127,
    kWmfDeleteObject = 0x01F0,
    kWmfSetTextColor = 0x0209,
    kWmfSetWindowOrg = 0x020B,
    kWmfSetWindowExt = 0x020C,
    kWmfCreatePenIndirect = 0x02FA,
    kWmfCreateFontIndirect = 0x02FB,
    kWmfCreateBrushIndirect = 0x02FC,
    kWmfLineTo = 0x0213,
    kWmfMoveTo = 0x0214,
    kWmfPolygon = 0x0324,
    kWmfPolyline = 0x0325,
    kWmfIntersectClipRect = 0x0416,
    kWmfTextOut = 0x0521,
};

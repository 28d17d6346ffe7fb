// Binary CGM (ISO 8632-3), version 1: one picture with direct colours and integer VDC
// (y up) over the page; polylines, solid polygons and text.
#pragma once
#include "kit/detail/kit_vector_writer.h"

class KitCgmWriter : public KitVectorWriter {
  public:
    KitCgmWriter(int width, int height);
    void Polyline(std::uint32_t rgb, const std::vector<KitGrPoint>& points) override;
    void Polygon(std::uint32_t rgb, const std::vector<KitGrPoint>& points) override;
    void Text(std::uint32_t rgb, KitGrPoint at, float height, float angle, int justify,
              const std::string& text) override;
    std::string Finish() override;

  private:
    // An element's parameters, built before its header is written.
    struct Params {
        std::string bytes;
        void Int(int value);
        void Colour(std::uint32_t rgb);
        void Text(const std::string& text);
    };
    // code: the element's class times 256 plus its id (KitCgmElement).
    void Element(int code, const Params& params = Params());
    void Point(Params& params, KitGrPoint device) const;
    void Colour(int code, std::uint32_t rgb, std::uint32_t& current);
    // A POLYLINE or POLYGON in its colour.
    void Shape(int code, int colourCode, std::uint32_t rgb, std::uint32_t& current,
               const std::vector<KitGrPoint>& points);

    int width_;
    int height_;
    std::string body_;
    std::uint32_t lineColour_ = 0x1000000; // none chosen yet
    std::uint32_t fillColour_ = 0x1000000;
    std::uint32_t textColour_ = 0x1000000;
    int charHeight_ = -1;
    int orientation_[4] = {0, 0, 0, 0};
    int justify_ = -1;
};

// Element classes and ids written.
enum KitCgmElement {
    kCgmBeginMetafile = 0x0001,
    kCgmEndMetafile = 0x0002,
    kCgmBeginPicture = 0x0003,
    kCgmBeginPictureBody = 0x0004,
    kCgmEndPicture = 0x0005,
    kCgmMetafileVersion = 0x0101,
    kCgmMetafileElementList = 0x010B,
    kCgmColourSelectionMode = 0x0202,
    kCgmVdcExtent = 0x0206,
    kCgmPolyline = 0x0401,
    kCgmText = 0x0404,
    kCgmPolygon = 0x0407,
    kCgmLineColour = 0x0504,
    kCgmTextColour = 0x050E,
    kCgmCharacterHeight = 0x050F,
    kCgmCharacterOrientation = 0x0510,
    kCgmTextAlignment = 0x0512,
    kCgmInteriorStyle = 0x0516,
    kCgmFillColour = 0x0517,
};

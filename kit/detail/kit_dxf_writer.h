// DXF R12 ASCII: a header with the drawing's extents and the entities LINE,
// POLYLINE/VERTEX/SEQEND, SOLID and TEXT, coloured by AutoCAD colour index. Drawing
// units are inches with y up, so a 10 x 8 page spans (0, 0) to (10, 8).
#pragma once
#include "kit/detail/kit_vector_writer.h"

class KitDxfWriter : public KitVectorWriter {
  public:
    KitDxfWriter(int width, int height);
    void Polyline(std::uint32_t rgb, const std::vector<KitGrPoint>& points) override;
    void Polygon(std::uint32_t rgb, const std::vector<KitGrPoint>& points) override;
    void Text(std::uint32_t rgb, KitGrPoint at, float height, float angle, int justify,
              const std::string& text) override;
    std::string Finish() override;

  private:
    KitGrPoint Map(KitGrPoint device);
    void Group(int code, const std::string& value);
    void Group(int code, double value);
    void Group(int code, int value);

    int height_;
    std::string entities_;
    bool any_ = false;
    double extents_[4] = {0, 0, 0, 0}; // min x, min y, max x, max y
};

// The AutoCAD colour index (1-255) nearest to an RGB colour; black is 7, the colour
// that shows against the background.
int KitDxfColourIndex(std::uint32_t rgb);

// Cuts a simple polygon into triangles (ear clipping), as index triples.
std::vector<int> KitTriangulate(const std::vector<KitGrPoint>& polygon);

// Status-bar read-outs: what lies under the pointer in a graph. Each read-out is a
// computation (what it found and the texts of the status-bar parts) and a thin layer
// that writes those texts and sets the pointer shape.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "grm/apparent_velocity.h"
#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// The texts one read-out writes, each padded to the read-out's width, and the pointer
// shape it sets (-1 leaves the shape alone).
struct ReadoutTexts {
    std::size_t width = 30;
    int shape = -1;
    std::vector<std::pair<int, std::string>> parts; // in writing order
    void Set(int part, std::string text);
    // The last text written to a part; empty when none is.
    std::string Part(int part) const;
};

// Writes the texts into the current window's status bar and sets the pointer shape.
void WriteReadout(const ReadoutTexts& texts);

// The nearest-point search keeps a candidate only when it is strictly nearer than this.
inline constexpr float kReadoutTolerance = 0.075f;

// The pick nearest to the pointer (window units ix, iy) in the travel-time plot: its
// shot, pick and position, or, with none near, the survey's size and the pointer's world
// position. A hidden shot counts only when viewMasked is on.
struct TravelTimeHit {
    int shot = 0;
    int pick = 0;
    float distance = kReadoutTolerance; // page units
    ReadoutTexts texts;
};
TravelTimeHit FindTravelTimePoint(int ix, int iy, const Spread& spread, const GraphFrame& frame,
                                  bool viewMasked);
void ShowTravelTimeReadout(int ix, int iy, float& distance, const Spread& spread, const GraphFrame& frame,
                           int& shot, int& pick, bool viewMasked);

// The point of a GRM curve set (curves laid out as the shots of a Spread) nearest to the
// pointer: its curve and point.
struct CurveHit {
    int curve = 0;
    int point = 0;
    float distance = kReadoutTolerance; // page units
    ReadoutTexts texts;
};
CurveHit FindCurvePoint(int ix, int iy, const Spread& curves, const GraphFrame& frame, bool viewMasked);
void ShowCurveReadout(int ix, int iy, float& distance, const Spread& curves, const GraphFrame& frame,
                      int& curve, int& point, bool viewMasked);
// The shot pair's two curves, curve 1 (velocity analysis) in the upper frame and curve 2
// (time-depths) in the lower one, each point against its own frame.
CurveHit FindShotPairPoint(int ix, int iy, const Spread& pair, const GraphFrame& upper,
                           const GraphFrame& lower, bool viewMasked);
void ShowShotPairReadout(int ix, int iy, float& distance, const Spread& pair, const GraphFrame& upper,
                         const GraphFrame& lower, int& curve, int& point, bool viewMasked);

// What lies under the pointer in the GRM window's panels: a point of a GRM segment's
// curve in the lower panel (GRM window), or in the split window's velocity panel a
// segment's velocity piece or a time/intercept row (velocity bar, or for kind 1 its
// time-depth bar). layer is the time/intercept column and keeps its value unless a row
// is found. shown remembers between calls that an item was reported, so that the counts
// are written once after it.
struct SegmentHit {
    int flatSegment = 0; // time/intercept row
    int segment = 0;     // GRM segment
    int layer = 0;       // time/intercept column of the row
    int point = 0;       // point of segment
    int piece = 0;       // velocity piece of segment
    ReadoutTexts texts;
};
SegmentHit FindSegmentItem(int ix, int iy, const TimeInterceptResults& results, const GraphFrame& upper,
                           const GraphFrame& lower, int kind, bool splitWindow, int layer, bool& shown);
void ShowSegmentReadout(int ix, int iy, const TimeInterceptResults& results, const GraphFrame& upper,
                        const GraphFrame& lower, int& flatSegment, int& segment, int& layer, int& point,
                        int& piece, int kind, bool splitWindow, bool& shown);

// The velocity plot: the survey's size and the pointer's distance and velocity.
ReadoutTexts VelocityReadoutTexts(int ix, int iy, const Spread& spread, const GraphFrame& frame);
void ShowVelocityReadout(int ix, int iy, float& distance, const Spread& spread, const GraphFrame& frame);

// The end of a slope/intercept fit segment nearest to the pointer: shot, layer, pair
// (-1 the forward segments, 0 the reverse ones) and end (1 start, 2 end). For the end
// found, line holds its segment and cursorFrame a copy of the frame, for the drag.
struct FitSegmentHit {
    int shot = 0;
    int layer = 0;
    int pair = 0;
    int end = 0;
    ApparentVelocityLine line;
    ReadoutTexts texts;
};
FitSegmentHit FindFitSegmentEnd(const Spread& spread, int ix, int iy, const GraphFrame& frame);
void ShowFitSegmentReadout(const Spread& spread, int ix, int iy, GraphFrame& frame, int& shot, int& layer,
                           int& pair, int& end, ApparentVelocityLine& line, GraphFrame& cursorFrame);

// The model vertex nearest to the pointer: its body (layer), its vertex number in the
// model and the body's first vertex number less 1.
struct ModelHit {
    int layer = 0;
    int vertex = 0;
    int firstVertex = 0;
    ReadoutTexts texts;
};
ModelHit FindModelVertex(int ix, int iy, const LayeredModel& model, const GraphFrame& frame);
void ShowModelReadout(int ix, int iy, const LayeredModel& model, const GraphFrame& frame, int& layer,
                      int& vertex, int& firstVertex);

// The depth-section point nearest to the pointer. shown remembers between calls that a
// point was reported, so that the section's counts are written once after it.
struct DepthModelHit {
    int layer = 0;
    int station = 0;
    ReadoutTexts texts;
};
DepthModelHit FindDepthModelPoint(int ix, int iy, const CompositeSection& section, const GraphFrame& frame,
                                  bool& shown);
void ShowDepthModelReadout(int ix, int iy, const CompositeSection& section, const GraphFrame& frame,
                           int& layer, int& station, bool& shown);

// Kinds of section: 1 time-depth, 2 depth, 3 elevation.
// The refractor and velocity of a composite section at a world point whose y is a
// time-depth, depth or elevation by kind. layer is -1 and velocity 0 when the point is
// outside the stations or not below the surface; found says whether the section could
// be searched at all (valid, two stations or more).
struct SectionPoint {
    bool searched = false; // valid section with at least two stations
    int layer = -1;
    float velocity = 0;
};
SectionPoint SectionLayerAt(float x, float y, const LayeredModel& model, const CompositeSection& section,
                            int kind);

// The layer and velocity under the pointer in a section of the main window.
struct CompositeHit {
    int layer = -1;
    float velocity = 0;
    ReadoutTexts texts; // nothing outside the frame
};
CompositeHit FindCompositePoint(int ix, int iy, const LayeredModel& model, const CompositeSection& section,
                                const GraphFrame& frame, int kind);
void ShowCompositeReadout(int ix, int iy, const LayeredModel& model, const CompositeSection& section,
                          const GraphFrame& frame, int& layer, float& velocity, int kind);

// The text of a velocity label at a world point of a section ("1500 m/S"); blank when
// no velocity is found there.
void SectionVelocityText(float x, float y, std::string& text, const LayeredModel& model,
                         const CompositeSection& section, int& layer, float& velocity,
                         const std::string& unitCaption, int kind);

// The fault nearest to the pointer horizontally within tolerance page units (of equal
// ones the last); tolerance becomes its distance. keepShape >= 1 leaves the pointer
// alone when none is found.
void ShowFaultCursor(int ix, int iy, const LayeredModel& model, const GraphFrame& frame, float& tolerance,
                     int& fault, int keepShape);

// Message texts, lines separated by CR LF; empty for an index out of range.
std::string PickInfoText(const Spread& spread, int shot, int pick);
std::string VertexInfoText(const LayeredModel& model, int layer, int vertex, int firstVertex);
void ShowPickInfo(const Spread& spread, int shot, int pick);
void ShowVertexInfo(const LayeredModel& model, int layer, int vertex, int firstVertex);

// Two given points of a graph: which of them (1 or 2) is under the pointer.
void ShowVelAnalReadout(int ix, int iy, float& distance, GraphFrame& frame, float x1, float x2, float y1,
                        float y2, int& which);
// The pointer's distance and time-depth, and the given reciprocal time.
void ShowRecipTimeReadout(int ix, int iy, const GraphFrame& frame, float recipTime);
// The pointer's position in two stacked section panels; only for events of the window
// that shows them (fromOwnWindow).
void ShowSectionReadout(int ix, int iy, bool fromOwnWindow, const GraphFrame& upper, const GraphFrame& lower,
                        int kind);
// Its texts: parts 3 and 4.
ReadoutTexts SectionReadoutTexts(int ix, int iy, const GraphFrame& upper, const GraphFrame& lower, int kind);

// The forward model's fit: "RMS: " and "AVG: " errors in status-bar parts 3 and 4.
void ShowFitErrors(const Spread& spread);

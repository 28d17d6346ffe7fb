// The result sections of an interpreted CompositeSection against distance: time-depths,
// velocities, depths and elevations (topography minus depth), each in its own frame.
// The caller lays out the frame and scales its axes; an invalid section draws nothing
// and leaves the frame as it was. With the colour fill on (LCFill) the time-depth, depth
// and elevation sections paint the layer velocities under their lines and give the
// right-hand side to the colour bar: the frame's LRIGHT is cleared for good.
#pragma once
#include <string>

#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/label_table.h"
#include "survey/layered_model.h"
#include "views/graph_settings.h"
#include "views/section_tables.h"
#include "views/section_titles.h"
#include "views/vel_color_range.h"

// Frame, white plotting area, axes and titles of a section panel, with the plotting origin
// at the frame's origin. A filled section gives up its right labels to the colour bar.
void BeginSection(GraphFrame& frame, bool filled, int axisColour, const std::string& yCaption,
                  TitleLayout layout, const GraphSettings& settings);

// status receives the colour fill's status (0, or -1 when its grids could not be had)
// when the fill runs, and is left alone otherwise.
void PlotTimeDepthSection(GraphFrame& frame, const CompositeSection& section, const LayeredModel& model,
                          int& status, LabelTable& labels, const VelColorRange& range,
                          const GraphSettings& settings);
void PlotVelocitySection(GraphFrame& frame, const CompositeSection& section, const GraphSettings& settings);
// The depth (SectionKind::Depth) or elevation (SectionKind::Elevation) section: the
// refractors as lines or arcs under the surface or the topography, with their depth
// error bars; the depth section draws its arcs in the arc colour.
void PlotRefractorSection(SectionKind kind, GraphFrame& frame, const CompositeSection& section,
                          const LayeredModel& model, int& status, LabelTable& labels,
                          const VelColorRange& range, const GraphSettings& settings);
inline void PlotDepthSection(GraphFrame& frame, const CompositeSection& section, const LayeredModel& model,
                             int& status, LabelTable& labels, const VelColorRange& range,
                             const GraphSettings& settings)
{
    PlotRefractorSection(SectionKind::Depth, frame, section, model, status, labels, range, settings);
}
inline void PlotElevationSection(GraphFrame& frame, const CompositeSection& section, int& status,
                                 const LayeredModel& model, LabelTable& labels, const VelColorRange& range,
                                 const GraphSettings& settings)
{
    PlotRefractorSection(SectionKind::Elevation, frame, section, model, status, labels, range, settings);
}

// One arc of 21 points per station, centred at (x, top) with radius bottom - top,
// spanning arcAngle degrees about the vertical; stations with a blank value get none.
void DrawDepthArcs(const float* x, const float* top, const float* bottom, int n, float arcAngle,
                   GraphFrame& frame);
// A vertical bar of +- err at each station with err > 0, cut at the frame's top and
// bottom, in the current colour; stations with a blank value get none.
void DrawErrorBars(const float* x, const float* y, const float* err, int n, GraphFrame& frame);

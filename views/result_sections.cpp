// PlotTimeDepthSection, PlotVelocitySection, PlotRefractorSection (depths and elevations).
#include "views/result_sections.h"

#include <string>
#include <vector>

#include "kit/kit_graphics.h"
#include "support/plot_axes.h"
#include "support/plot_curves.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "views/curve_plot_frame.h"
#include "views/faults.h"
#include "views/section_color_fill.h"
#include "views/section_columns.h"
#include "views/section_tables.h"
#include "views/section_titles.h"
#include "views/velocity_labels.h"

namespace {

// The time-depth axes keep this colour whatever the grid colour is.
constexpr int kTimeDepthAxisColour = 2;

} // namespace

void BeginSection(GraphFrame& frame, bool filled, int axisColour, const std::string& yCaption,
                  TitleLayout layout, const GraphSettings& settings)
{
    frame.LTICK = FrameLogical(true);
    frame.TICKLEN = 0.12f;
    if (filled)
        frame.LRIGHT = FrameLogical(false);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    IGrFontNumber(1);
    IGrFontKind("F");
    SetColour(15);
    FillPlotArea(frame);
    SetColour(axisColour);
    DrawFrameAxes(frame);
    XAxisCoefficients(frame);
    YAxisCoefficients(frame);
    DrawSectionTitles(yCaption, layout, frame, settings);
}

namespace {

void Fill(GraphFrame& frame, const CompositeSection& section, const SectionTables& t, bool upward,
          int& status, const VelColorRange& range, const GraphSettings& settings)
{
    if (settings.LCFill && t.n >= 1)
        PlotSectionColorFill(frame, section.DDPOS.data(), t.Velocity(0), t.Boundary(0), t.n, t.m, upward,
                             status, range, settings);
}

// The common part of the time-depth, depth and elevation sections: frame and titles,
// the colour fill under everything, and the surface line (0, or the topography) in
// black, or in the axis colour when an elevation section is not filled.
SectionTables BeginLayeredSection(GraphFrame& frame, const CompositeSection& section,
                                  const LayeredModel& model, SectionKind kind, int axisColour,
                                  const std::string& yCaption, int& status, const VelColorRange& range,
                                  const GraphSettings& settings)
{
    const bool elevation = kind == SectionKind::Elevation;
    BeginSection(frame, settings.LCFill, axisColour, yCaption,
                 elevation ? TitleLayout::Elevation : TitleLayout::Section, settings);
    SectionTables t = BuildSectionTables(section, model, kind);
    Fill(frame, section, t, elevation, status, range, settings);
    if (!elevation || settings.LCFill)
        SetColour(0);
    DrawCurve(section.DDPOS.data(), t.Boundary(0), t.n, false, frame);
    return t;
}

void Bars(const CompositeSection& section, const float* y, const FArray<float, 2>& errors, int column, int n,
          GraphFrame& frame, const GraphSettings& settings)
{
    if (!settings.LEBars)
        return;
    if (const float* err = Column(errors, column, n))
        DrawErrorBars(section.DDPOS.data(), y, err, n, frame);
}

// Each refractor as a line, or as arcs hanging from the surface, with its depth error
// bars. arcColour: the arcs in the arc colour and the bars in black, else everything in
// the current colour.
void DrawRefractors(GraphFrame& frame, const CompositeSection& section, const SectionTables& t,
                    bool arcColour, const GraphSettings& settings)
{
    const float* x = section.DDPOS.data();
    for (int i = 1; i < t.m; ++i) {
        if (settings.LARCS) {
            if (arcColour)
                SetColour(settings.KARCS);
            DrawDepthArcs(x, t.Boundary(0), t.Boundary(i), t.n, settings.ArcAng, frame);
        } else {
            DrawCurve(x, t.Boundary(i), t.n, false, frame);
        }
        if (arcColour)
            SetColour(0);
        Bars(section, t.Boundary(i), section.DDDERR, i, t.n, frame, settings);
    }
}

// Labels of the current model display, the faults, and the pen up at the origin.
void FinishSection(GraphFrame& frame, const LayeredModel& model, LabelTable& labels,
                   const GraphSettings& settings)
{
    if (settings.LVLabels)
        DrawVelLabels(labels, settings.IModelDisplay, frame, settings);
    DrawFaults(model, frame, settings);
    PlotPen(0, 0, 3, frame);
}

} // namespace

void PlotTimeDepthSection(GraphFrame& frame, const CompositeSection& section, const LayeredModel& model,
                          int& status, LabelTable& labels, const VelColorRange& range,
                          const GraphSettings& settings)
{
    if (!section.DDVALID)
        return;
    const SectionTables t =
        BeginLayeredSection(frame, section, model, SectionKind::TimeDepth, kTimeDepthAxisColour,
                            settings.CLTDEPTH, status, range, settings);
    const float* x = section.DDPOS.data();
    for (int i = 1; i < t.m; ++i) {
        DrawCurve(x, t.Boundary(i), t.n, false, frame);
        Bars(section, t.Boundary(i), section.DDTDE, i, t.n, frame, settings);
    }
    FinishSection(frame, model, labels, settings);
}

void PlotVelocitySection(GraphFrame& frame, const CompositeSection& section, const GraphSettings& settings)
{
    if (!section.DDVALID)
        return;
    BeginSection(frame, false, settings.KGRID, CaptionField(settings.CLVELO, settings.UnitLabel),
                 TitleLayout::Section, settings);
    const SectionExtent e = SectionSize(section);
    for (int i = 1; i <= e.layers + 1; ++i) {
        const float* v = Column(section.DDVEL, i, e.stations);
        if (!v)
            continue;
        DrawCurve(section.DDPOS.data(), v, e.stations, false, frame);
        Bars(section, v, section.DDVELE, i, e.stations, frame, settings);
    }
    PlotPen(0, 0, 3, frame);
}

void PlotRefractorSection(SectionKind kind, GraphFrame& frame, const CompositeSection& section,
                          const LayeredModel& model, int& status, LabelTable& labels,
                          const VelColorRange& range, const GraphSettings& settings)
{
    if (!section.DDVALID)
        return;
    const bool depth = kind == SectionKind::Depth;
    const SectionTables t =
        BeginLayeredSection(frame, section, model, kind, settings.KGRID,
                            CaptionField(depth ? settings.CLDEPTH : settings.CLELEV, settings.UnitLabel),
                            status, range, settings);
    // The elevation section draws lines, arcs and bars all in the current colour.
    DrawRefractors(frame, section, t, depth, settings);
    FinishSection(frame, model, labels, settings);
}

// PlotModelSection: the LayeredModel in the model frame.
#include "views/model_section.h"

#include <algorithm>
#include <cmath>

#include "kit/kit_graphics.h"
#include "support/fortran_edit.h"
#include "support/plot_axes.h"
#include "support/plot_curves.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_text.h"
#include "support/plot_world_pen.h"
#include "support/text_edit.h"
#include "support/text_search.h"
#include "views/curve_plot_frame.h"
#include "views/faults.h"
#include "views/section_columns.h"
#include "views/section_titles.h"
#include "views/velocity_labels.h"

namespace {

constexpr float kLineHeight = 0.15f;
constexpr int kVelocityLineValues = 10; // VBKG and nine bodies fill the 90-character line

// Nearest integer, halves away from zero; far-off values are held at the I7 field's
// overflow rather than converted out of range.
long long NearestInt(float v)
{
    // NaN is handled first, because std::clamp passes NaN through and llround has no defined
    // result for it.
    if (std::isnan(v))
        return 0;
    // Clamping to ±1e9 keeps llround within long long. A large value then overflows the I7 field
    // instead of failing.
    return std::llround(std::clamp(v, -1e9f, 1e9f));
}

int Trimmed(const std::string& text)
{
    // This is the character count TrimLen gives for the whole string, used as the length to draw.
    return TrimLen(text, static_cast<int>(text.size()));
}

void DrawVelocityLine(const LayeredModel& model, float y, const GraphFrame& frame)
{
    const std::string line = ModelVelocityLine(model);
    // The line starts 2.5 line heights right of the plot's left edge, in 0.15-high text.
    PlotText(frame.XPMIN + 2.5f * kLineHeight, y, kLineHeight, line, 0, Trimmed(line));
}

void DrawModelTitles(const GraphFrame& frame, const GraphSettings& settings)
{
    // The unit caption may come from a file: unprintable characters are blanked.
    std::string unit = settings.UnitLabel;
    CleanText(unit, static_cast<int>(unit.size()));
    const std::string elevation = CaptionField(settings.CLELEV, unit);
    // The full axis lengths are interval counts times interval lengths, and the titles are centred
    // at half of each.
    const float width = static_cast<float>(frame.NXINT) * frame.XLEN;
    const float height = static_cast<float>(frame.NYINT) * frame.YLEN;
    const float yh = settings.yTitleHeight;
    const int n = Trimmed(elevation);
    // The left elevation title is rotated 90 degrees, 1.5 title heights left of the label edge and
    // shifted by barTitleOffset.
    if (FrameFlag(frame.LLEFT))
        PlotTextCentred(frame.XLABMIN - 1.5f * yh + settings.barTitleOffset, 0.5f * height, yh, elevation, 90,
                        n);
    // The right-hand copy matches LRIGHT, which PlotModelSection turns off under colour fill, and
    // it uses the bar title height.
    if (FrameFlag(frame.LRIGHT) && !settings.LCFill)
        PlotTextCentred(frame.XLABMAX + 2.5f * yh + settings.yTitleOffset, 0.5f * height,
                        settings.barTitleHeight, elevation, 90, n);
    if (FrameFlag(frame.LBOTTOM)) {
        const std::string distance = CaptionField(settings.CLDIST, unit);
        const float xh = settings.xTitleHeight;
        PlotTextCentred(0.5f * width, frame.YLABMIN - 1.5f * xh + settings.xTitleOffset, xh, distance, 0,
                        Trimmed(distance));
    }
}

void DrawBodies(const LayeredModel& model, GraphFrame& frame, const GraphSettings& settings)
{
    // Bodies are numbered from 1, and each takes colour KGRID plus its number.
    for (int b = 1; b <= model.NBOD; ++b) {
        // Indices past 15 are refused, so later bodies keep the last body colour.
        SetColour(settings.KGRID + b);
        if (!BodyOutlineValid(model, b))
            continue;
        const int v1 = model.IV1(b);
        const int n = model.IV2(b) - v1 + 1;
        DrawPolylineWorld(&model.XVRT(v1), &model.ZVRT(v1), n, true, frame);
        DrawPolylineWorld(&model.XVRT(v1), &model.ZVRT(v1), n, false, frame);
        // LAYER is read only where it holds entry b. An odd value marks the body as a layer.
        const bool layer = model.LAYER.Contains(b) && (model.LAYER(b) & 1);
        // The layer's boundary is extended horizontally at its first vertex's depth, and only when
        // that vertex lies right of XSTART.
        if (layer && model.XVRT(v1) > frame.XSTART) {
            // Layer boundaries reach the frame's left edge.
            MoveToWorld(frame.XSTART, model.ZVRT(v1), frame);
            DrawToWorld(model.XVRT(v1), model.ZVRT(v1), frame);
        }
    }
}

void DrawGrmGrid(const GrmSectionGrid& grid, GraphFrame& frame, const GraphSettings& settings)
{
    // Nothing is drawn without columns or layers, or when XGRM holds fewer than NXGRM positions.
    if (grid.NXGRM <= 0 || grid.NLGRM <= 0 || !grid.XGRM.Contains(grid.NXGRM))
        return;
    for (int l = 1; l <= grid.NLGRM; ++l) {
        SetColour(settings.KGRID + l);
        // Column gives null for a missing layer column, and that layer is skipped.
        if (const float* z = Column(grid.ZGRM, l, grid.NXGRM))
            DrawCurve(grid.XGRM.data(), z, grid.NXGRM, false, frame);
    }
}

} // namespace

std::string ModelVelocityLine(const LayeredModel& model)
{
    // Each value is an I7 field, so a VBKG of 1499.6 prints as 1500, right-aligned in 7
    // characters.
    std::string line = "Velocities: " + EditInteger(NearestInt(model.VBKG), 7);
    // The loop stops at NBOD, after nine bodies, or at the first body VBOD lacks, whichever comes
    // first. With 12 bodies, bodies 1 to 9 are printed.
    for (int b = 1; b <= model.NBOD && b < kVelocityLineValues && model.VBOD.Contains(b); ++b)
        line += EditInteger(NearestInt(model.VBOD(b)), 7);
    return line;
}

void PlotModelSection(GraphFrame& frame, const LayeredModel& model, const GrmSectionGrid& grid,
                      LabelTable& labels, const VelColorRange& range, const GraphSettings& settings)
{
    // A model with neither bodies nor topography draws nothing, not even the frame.
    if (model.NBOD < 1 && model.NTOPO < 1)
        return;
    frame.LTICK = FrameLogical(true);
    frame.TICKLEN = 0.12f;
    frame.LRIGHT = FrameLogical(!settings.LCFill);
    PlotPen(frame.XORIG, frame.YORIG, -3, frame);
    IGrFontNumber(1);
    IGrFontKind("F");
    // The plot area is filled with colour 15 before the axes, so everything drawn later lies on
    // top of it.
    SetColour(15);
    FillPlotArea(frame);
    SetColour(settings.KGRID);
    DrawFrameAxes(frame);
    XAxisCoefficients(frame);
    YAxisCoefficients(frame);
    // The bottom velocity line appears only with more than one body. LSTATS adds a second copy
    // near the top regardless.
    if (model.NBOD > 1)
        DrawVelocityLine(model, frame.YPMIN + 0.5f * kLineHeight, frame);
    PlotPen(0, 0, 3, frame);
    DrawModelTitles(frame, settings);
    // The fill is painted before the topography, bodies and grid so their lines stay visible over
    // it. Its status is not checked.
    if (settings.LCFill) {
        int status = 0;
        PlotVelocityColorFill(frame, model, true, status, range, settings);
    }
    if (HasTopography(model))
        DrawCurve(model.XTOPO.data(), model.ZTOPO.data(), model.NTOPO, false, frame);
    DrawBodies(model, frame, settings);
    DrawGrmGrid(grid, frame, settings);
    // The colour goes back to KGRID after the per-index body and grid colours, for the statistics
    // line and the labels.
    SetColour(settings.KGRID);
    if (settings.LSTATS)
        DrawVelocityLine(model, frame.YPMAX - 2.5f * kLineHeight, frame);
    if (settings.LVLabels)
        DrawVelLabels(labels, settings.IModelDisplay, frame, settings);
    // Faults are drawn after everything else.
    DrawFaults(model, frame, settings);
    PlotPen(0, 0, 3, frame);
}

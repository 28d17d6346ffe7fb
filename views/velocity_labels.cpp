// Drawing, adding and deleting labels of the graph views.
#include "views/velocity_labels.h"

#include <algorithm>
#include <cmath>

#include "kit/kit_graphics.h"
#include "support/fortran_edit.h"
#include "support/message_boxes.h"
#include "support/plot_fills.h"
#include "support/plot_frames.h"
#include "support/plot_modes.h"
#include "support/plot_pen.h"
#include "support/plot_symbols.h"
#include "support/plot_text.h"
#include "support/text_edit.h"
#include "support/text_search.h"

namespace {

constexpr int kOutlineColour = 7;

// Blanks unprintable characters and keeps the stored form without trailing blanks.
int CleanLabelText(std::string& text)
{
    // The text is cut to the table's field size before cleaning, and the trimmed length is
    // returned as the character count to plot.
    const int size = static_cast<int>(std::min(text.size(), kLabelTextBytes));
    text.resize(static_cast<std::size_t>(size));
    CleanText(text, size);
    const int n = TrimLen(text, size);
    text.resize(static_cast<std::size_t>(n));
    return n;
}

} // namespace

void DrawVelLabels(LabelTable& labels, int view, GraphFrame& frame, const GraphSettings& settings)
{
    // The colour is set once for the whole loop, and each DrawVelLabel call with outline false
    // draws in whatever colour is current.
    SetColour(settings.KLABL);
    for (int i = 1; i <= labels.LabelCount; ++i)
        if (labels.IWINDOW[i - 1] == view)
            DrawVelLabel(labels, i, false, frame);
}

void DrawVelLabel(LabelTable& labels, int index, bool outline, GraphFrame& frame)
{
    const std::size_t i = static_cast<std::size_t>(index - 1);
    labels.HILAB[i] = std::fabs(labels.HILAB[i]);
    // Box height and half-width are converted from world to page units; fabs keeps them positive
    // even when a frame factor is negative.
    const float hb = std::fabs(labels.HILAB[i] * frame.YFACT);
    const float hw = std::fabs(labels.WDLAB[i] * 0.5f * frame.XFACT);
    const float xc = WorldToPageX(labels.XCLAB[i], frame);
    const float yc = WorldToPageY(labels.YCLAB[i], frame);
    std::string& text = labels.CMODL[i];
    const int n = CleanLabelText(text);

    // Height at which the text fills the box's width. An empty text has no extent and
    // sets no limit.
    const float e = IGrTextExtent(text);
    // The text height that makes the text as wide as the box. For example, a 2-unit box and an
    // extent of 8 give hf = 2 / 4 = 0.5, so the text width w = 0.43 × 8 × 0.5 = 1.72, which fits.
    const float hf = e > 0 ? std::fabs(labels.WDLAB[i] * frame.XFACT) / (0.5f * e) : hb;
    // An arrow is drawn only if the arrow point differs from the label centre by at least 1e-4
    // world units on some axis; new labels from AddVelLabel have equal points and so have no
    // arrow.
    const bool arrow = !(std::fabs(labels.XARRO[i] - labels.XCLAB[i]) < 1e-4f &&
                         std::fabs(labels.YARRO[i] - labels.YCLAB[i]) < 1e-4f);
    const bool arrowLeft = labels.XARRO[i] <= labels.XCLAB[i];

    // The smaller height wins, so the text fits both the box height and its width.
    float th = std::min(hb, hf);
    const float w = 0.43f * e * th;
    float a = 0;
    if (!outline) {
        // The white box is filled only when it has a size and there is text to show.
        if (hb > 0 && hw > 0 && n > 0) {
            FillRect(xc - hw, yc - 0.5f * hb, xc + hw, yc + 0.5f * hb, 2 * hw, 15);
            SetColour(GetColour());
        }
        // Centred without an arrow; else against the edge the arrow leaves from.
        if (!arrow)
            a = xc - 0.5f * w;
        else
            a = labels.XCLAB[i] > labels.XARRO[i] ? xc - hw : xc + hw - w;
        PlotText(a + 0.1f * th, yc - 0.5f * th, th, text, 0, n);
    } else {
        SetColour(kOutlineColour);
        XorModeOn();
        PlotPen(frame.XORIG, frame.YORIG, -3, frame);
        DrawSymbol(xc, yc, hw, 0.5f * hb, false, frame);
        // In outline mode the arrow leaves from the box's left edge, and the box height is used as
        // the stub length.
        a = xc - hw;
        th = hb;
    }

    if (arrow) {
        if (arrowLeft) {
            // Pen code 3 moves without drawing and 2 draws. This makes a short horizontal stub
            // half to one text height beside the text, then a line to the arrow point.
            PlotPen(a - 0.5f * th, yc, 3);
            PlotPen(a - th, yc, 2);
        } else {
            PlotPen(a + w + 0.5f * th, yc, 3);
            PlotPen(a + w + th, yc, 2);
        }
        PlotPen(WorldToPageX(labels.XARRO[i], frame), WorldToPageY(labels.YARRO[i], frame), 2);
    }
    if (outline)
        XorModeOff();
}

void AddVelLabel(LabelTable& labels, int view, float velocity, int ix, int iy, const GraphFrame& frame,
                 const std::string& unitCaption)
{
    if (labels.LabelCount >= kMaxLabels) {
        ShowInfo("Too many labels");
        return;
    }
    // Mouse position is converted from window units to page units, then to world coordinates of
    // this view's frame.
    const float x = PageToWorldX(WindowToPageX(ix), frame);
    const float y = PageToWorldY(WindowToPageY(iy), frame);
    labels.LabelCount += 1;
    const int j = labels.LabelCount;
    const std::size_t k = static_cast<std::size_t>(j - 1);

    // The earliest sized label of the same view sets the size, so the labels of one
    // view stay alike.
    float width = 0.75f * std::fabs(frame.XSTEP);
    float height = 0.2f * std::fabs(frame.YSTEP);
    // The previous table entry's size is the fallback whatever its view; the loop below replaces
    // it with a sized label of this view. A label counts as sized when its height is nonzero or
    // its width is positive.
    if (j > 1) {
        width = labels.WDLAB[k - 1];
        height = labels.HILAB[k - 1];
    }
    for (int i = j - 1; i >= 1; --i) {
        const std::size_t m = static_cast<std::size_t>(i - 1);
        if (labels.IWINDOW[m] == view && (std::fabs(labels.HILAB[m]) > 0 || labels.WDLAB[m] > 0)) {
            width = labels.WDLAB[m];
            height = labels.HILAB[m];
        }
    }
    labels.WDLAB[k] = width;
    labels.HILAB[k] = height;
    labels.XCLAB[k] = labels.XARRO[k] = x;
    labels.YCLAB[k] = labels.YARRO[k] = y;
    labels.IWINDOW[k] = view;
    labels.IPARAM[k] = 1;

    // The velocity is written with no decimals, and its decimal point is then replaced by the unit
    // text.
    std::string text = EditFixed(velocity, 7, 0);
    const bool feet =
        unitCaption.substr(0, TrimLen(unitCaption, static_cast<int>(unitCaption.size()))) == "(ft)";
    ReplaceText(text, static_cast<int>(kLabelTextBytes), ".", 1, feet ? " ft/S" : " m/S", feet ? 5 : 4);
    text.resize(static_cast<std::size_t>(TrimLen(text, static_cast<int>(kLabelTextBytes))));
    labels.CMODL[k] = text;
}

void DeleteVelLabel(LabelTable& labels, int& index)
{
    const int n = index;
    if (n < 1 || n > labels.LabelCount)
        return;
    const std::size_t at = static_cast<std::size_t>(n - 1);
    // Entries after the removed one move down one slot and the last slot is blanked. Every
    // parallel field must be closed up the same way, or the entries would no longer line up.
    auto closeUp = [at](auto& field, auto empty) {
        std::move(field.begin() + static_cast<std::ptrdiff_t>(at) + 1, field.end(),
                  field.begin() + static_cast<std::ptrdiff_t>(at));
        field.back() = empty;
    };
    closeUp(labels.CMODL, std::string());
    closeUp(labels.XCLAB, 0.0f);
    closeUp(labels.YCLAB, 0.0f);
    closeUp(labels.WDLAB, 0.0f);
    closeUp(labels.HILAB, 0.0f);
    closeUp(labels.XARRO, 0.0f);
    closeUp(labels.YARRO, 0.0f);
    closeUp(labels.IWINDOW, 0);
    closeUp(labels.IPARAM, 0);
    labels.LabelCount -= 1;
    // The index is reset so the caller no longer points at a label that is gone.
    index = 0;
}

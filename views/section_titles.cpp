// Caption field and axis titles of the result sections.
#include "views/section_titles.h"

#include "support/plot_frames.h"
#include "support/plot_text.h"
#include "support/text_edit.h"
#include "support/text_search.h"

namespace {

int Trimmed(const std::string& text)
{
    return TrimLen(text, static_cast<int>(text.size()));
}

} // namespace

std::string CaptionField(const std::string& caption, const std::string& unitLabel)
{
    std::string field = caption;
    // The caption is padded or cut to the 40-character field before any replacement, so
    // ReplaceText always works on a field of that size.
    field.resize(kCaptionField, ' ');
    const int unit = Trimmed(unitLabel);
    if (unit > 0)
        ReplaceText(field, kCaptionField, "(m)", 3, unitLabel, unit);
    // A unit longer or shorter than "(m)" changes the length, so the field is padded or cut back
    // to 40.
    field.resize(kCaptionField, ' ');
    return field;
}

void DrawSectionTitles(const std::string& yCaption, TitleLayout layout, const GraphFrame& frame,
                       const GraphSettings& settings)
{
    const bool elevation = layout == TitleLayout::Elevation;
    // The axis lengths in page units are the number of intervals times the interval length.
    const float width = static_cast<float>(frame.NXINT) * frame.XLEN;
    const float height = static_cast<float>(frame.NYINT) * frame.YLEN;
    const float yh = settings.yTitleHeight;
    const float xh = settings.xTitleHeight;
    const int n = Trimmed(yCaption);
    if (FrameFlag(frame.LLEFT)) {
        // The elevation layout puts the title a fixed 0.225 left of the labels, while the section
        // layout uses 1.5 title heights; on the right the distances are 0.375 and 2.5 heights.
        const float x = elevation ? frame.XLABMIN - 0.225f : frame.XLABMIN - 1.5f * yh;
        // The title is rotated 90 degrees and centred at half the axis height, drawn over the
        // trimmed length of the caption.
        PlotTextCentred(x + settings.yTitleOffset, 0.5f * height, yh, yCaption, 90, n);
    }
    if (FrameFlag(frame.LRIGHT)) {
        const float x = elevation ? frame.XLABMAX + 0.375f : frame.XLABMAX + 2.5f * yh;
        PlotTextCentred(x + settings.yTitleOffset, 0.5f * height, yh, yCaption, 90, n);
    }
    if (FrameFlag(frame.LBOTTOM)) {
        // The distance caption is rebuilt on each call, with the unit put in place of "(m)".
        const std::string distance = CaptionField(settings.CLDIST, settings.UnitLabel);
        const float y = elevation ? frame.YLABMIN - 0.225f : frame.YLABMIN - 1.5f * xh;
        PlotTextCentred(0.5f * width, y + settings.xTitleOffset, xh, distance, 0, Trimmed(distance));
    }
}

// AutoscaleVelocityColors: the velocity colour range from the model and the section.
#include "views/vel_color_range.h"

#include "support/array_stats.h"
#include "support/plot_axis_ranges.h"
#include "views/section_columns.h"

void AutoscaleVelocityColors(VelColorRange& range, const LayeredModel& model, const CompositeSection& section)
{
    // With no valid section and no bodies the range keeps its previous ends.
    if (!section.DDVALID && model.NBOD < 1)
        return;
    // Starting from VBKG keeps the background velocity inside the range.
    float low = model.VBKG;
    float high = model.VBKG;
    if (section.DDVALID) {
        const SectionExtent e = SectionSize(section);
        // The section has layers + 1 velocity columns. A column Column does not return is skipped.
        for (int k = 1; k <= e.layers + 1; ++k)
            if (const float* v = Column(section.DDVEL, k, e.stations))
                WidenMinMax(v, e.stations, low, high);
    }
    // The bodies are scanned only when VBOD holds NBOD elements.
    if (model.NBOD >= 1 && model.VBOD.Contains(model.NBOD))
        WidenMinMax(model.VBOD.data(), model.NBOD, low, high);
    float start = 0;
    float step = 0;
    int count = 0;
    int minor = 0;
    NiceAxisRange(low, high, start, step, count, minor);
    range.low = start;
    // For example start 0, step 1000 and count 5 give 0 to 5000.
    range.high = start + static_cast<float>(count) * step;
}

// BuildSectionTables: boundaries and layer velocities of a result section.
#include "views/section_tables.h"

#include "views/section_columns.h"

SectionTables BuildSectionTables(const CompositeSection& section, const LayeredModel& model, SectionKind kind)
{
    const SectionExtent e = SectionSize(section);
    SectionTables t;
    t.n = e.stations;
    // There is one boundary column for the surface plus one for each refractor.
    t.m = e.layers + 1;
    const std::size_t n = static_cast<std::size_t>(t.n);
    // Both tables start blank, so any column or station the section does not hold stays blank.
    t.boundaries.assign(n * static_cast<std::size_t>(t.m), 1e20f);
    t.velocities.assign(n * static_cast<std::size_t>(t.m + 1), 1e20f);
    // The depth and elevation sections both read the depth table.
    const FArray<float, 2>& source = kind == SectionKind::TimeDepth ? section.DDTD : section.DDDPTH;
    for (int j = 1; j <= t.n; ++j) {
        const float surface = kind == SectionKind::Elevation ? TopographyAt(model, section.DDPOS(j)) : 0.0f;
        t.boundaries[j - 1] = surface;
        for (int i = 1; i <= e.layers; ++i) {
            if (!source.Contains(j, i))
                continue;
            const float v = source(j, i);
            // Boundary column i starts at offset i * n, matching SectionTables::Boundary.
            float& b = t.boundaries[static_cast<std::size_t>(i) * n + (j - 1)];
            if (kind != SectionKind::Elevation)
                b = v;
            else if (v <= 1e10f && surface <= 1e10f)
                b = surface - v;
        }
        // DDVEL column k fills velocity column k, while velocity column 0, above the surface,
        // stays blank.
        for (int k = 1; k <= t.m; ++k)
            if (section.DDVEL.Contains(j, k))
                t.velocities[static_cast<std::size_t>(k) * n + (j - 1)] = section.DDVEL(j, k);
    }
    return t;
}

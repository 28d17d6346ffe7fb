// The work tables of the filled sections: the boundaries (column 0 the surface, then
// one column per refractor) and the layer velocities (column 0 blank above the surface,
// column k the layer under boundary k - 1), each column n values long.
#pragma once
#include <vector>

#include "survey/composite_section.h"
#include "survey/layered_model.h"

enum class SectionKind { TimeDepth, Depth, Elevation };

struct SectionTables {
    int n = 0;                     // stations
    int m = 0;                     // boundary columns: refractors + 1
    std::vector<float> boundaries; // n x m
    std::vector<float> velocities; // n x (m + 1)

    const float* Boundary(int k) const { return boundaries.data() + static_cast<std::ptrdiff_t>(k) * n; }
    const float* Velocity(int k) const { return velocities.data() + static_cast<std::ptrdiff_t>(k) * n; }
};

// Time-depths or depths below a surface at 0, or elevations below the topography (a
// blank depth gives a blank elevation). Columns the section does not hold are blank.
SectionTables BuildSectionTables(const CompositeSection& section, const LayeredModel& model,
                                 SectionKind kind);

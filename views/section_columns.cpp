// Section table columns and the topography under a position.
#include "views/section_columns.h"

#include <algorithm>

#include "support/interpolation.h"

SectionExtent SectionSize(const CompositeSection& section)
{
    SectionExtent e;
    // A negative count gives 0 stations, and a count beyond the positions held is cut to the held
    // extent.
    e.stations = std::clamp(section.DDNP, 0, section.DDPOS.Extent());
    e.layers = std::max(section.DDNL, 0);
    return e;
}

const float* Column(const FArray<float, 2>& table, int column, int n)
{
    // Checking the first and the last row proves that the whole column 1..n lies inside the table.
    if (n < 1 || !table.Contains(1, column) || !table.Contains(n, column))
        return nullptr;
    return &table(1, column);
}

bool HasTopography(const LayeredModel& model)
{
    return model.NTOPO >= 1 && model.XTOPO.Contains(model.NTOPO) && model.ZTOPO.Contains(model.NTOPO);
}

float TopographyAt(const LayeredModel& model, float x)
{
    // Without topography the surface is 0, so an elevation is simply minus the depth.
    if (!HasTopography(model))
        return 0;
    return InterpLinear(model.XTOPO.data(), model.ZTOPO.data(), model.NTOPO, x);
}

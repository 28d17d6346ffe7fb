// ModelFromSectionGrid.
#include "model/section_grid_model.h"

#include <climits>
#include <new>
#include <vector>

#include "model/layer_outline.h"
#include "model/model_estimation.h"

namespace {

// The counts come from a project file: the arrays must hold what they promise.
bool GridUsable(const GrmSectionGrid& g)
{
    // The last test keeps NLGRM x (NXGRM + 4) within int. It divides in double, so the test cannot
    // overflow itself.
    return g.NXGRM >= 1 && g.NLGRM >= 1 && g.XGRM.Contains(g.NXGRM) && g.ZGRM.Contains(g.NXGRM, g.NLGRM) &&
           g.VGRM.Contains(g.NXGRM, g.NLGRM) && g.NXGRM + 4.0 <= INT_MAX / static_cast<double>(g.NLGRM);
}

} // namespace

int ModelFromSectionGrid(const GrmSectionGrid& grid, LayeredModel& model)
{
    if (!GridUsable(grid))
        return -1;
    const int nodes = grid.NXGRM;
    // Each outline gets room for four vertices beyond the grid nodes, which CloseOutline fills.
    const int outline = nodes + 4;
    FreeBodyArrays(model);
    // Row 1 of the grid is the surface, so every later row bounds a body.
    model.NBOD = grid.NLGRM - 1;
    bool made = false;
    // An allocation that throws is treated like one that returns false.
    try {
        made = AllocateBodyArrays(model, outline);
    } catch (const std::bad_alloc&) {
        made = false;
    }
    if (!made) {
        FreeBodyArrays(model);
        model.NBOD = 0;
        return -1;
    }
    ResetLayerFlags(model, outline);
    // Sums of slownesses: row 0 the surface layer, row k body k.
    std::vector<double> slowness(static_cast<std::size_t>(model.NBOD) + 1, 0.0);
    for (int p = 1; p <= nodes; ++p) {
        slowness[0] += 1.0 / grid.VGRM(p, 1);
        for (int k = 1; k <= model.NBOD; ++k) {
            // Body k's vertices start at IV1(k), and node p lands p - 1 places after that.
            const int v = model.IV1(k) + p - 1;
            model.XVRT(v) = grid.XGRM(p);
            // Body k takes its elevations and velocities from row k + 1.
            model.ZVRT(v) = grid.ZGRM(p, k + 1);
            slowness[static_cast<std::size_t>(k)] += 1.0 / grid.VGRM(p, k + 1);
        }
    }
    for (int k = 1; k <= model.NBOD; ++k)
        CloseOutline(model.XVRT, model.ZVRT, model.IV1(k) + nodes - 1, nodes);
    // The harmonic mean is nodes divided by the summed slownesses; e.g. 1000 and 3000 give 2 /
    // (0.001 + 0.000333) = 1500.
    model.VBKG = static_cast<float>(nodes / slowness[0]);
    for (int k = 1; k <= model.NBOD; ++k)
        model.VBOD(k) = static_cast<float>(nodes / slowness[static_cast<std::size_t>(k)]);
    FillColumnVelocities(model, nodes);
    return 0;
}

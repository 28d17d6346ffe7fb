// The surface and layer velocities of the model with a free/fixed choice per layer.
#include "resources/dialogs.h"

using namespace VelocityEditorField;

std::vector<DialogResource> VelocityEditorDialogs()
{
    GridColumnResource layer = Column(ColumnKind::Integer, "Layer", 6, "");
    layer.readOnly = true;
    GridColumnResource velocity = Column(ColumnKind::Real, "Velocity", 10, "(F9.1)");
    velocity.ranged = true;
    velocity.lo = 1e-9;
    velocity.hi = 1e10;
    return {{kDlgRefractionVelocityEditor,
             "Refraction Velocity Editor",
             {GridField(kVelocityGrid, {layer, velocity, Column(ColumnKind::Check, "Free?", 6, "")}, 50),
              ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")},
             320}};
}

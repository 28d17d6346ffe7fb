// Print, graphic export and help of the GRM window and its child windows.
#pragma once
#include "grm/grm_dispatch.h"

// Print (every GRM window), DXF, CGM and WMF Graphics File and Help Contents.
void AddGrmOutputCommands(GrmDispatchTable& table);

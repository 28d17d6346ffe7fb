// Current colour and the exclusive-or and white drawing modes.
#include "support/plot_modes.h"

#include "kit/kit_graphics.h"
#include "support/plot_state.h"

namespace {

// The palette index used while white mode is on, whatever the current colour.
constexpr int kWhiteIndex = 15;

void SelectWriteMode(bool exclusiveOr)
{
    IGrWriteMode(exclusiveOr ? "E" : "N");
}

} // namespace

void SetColour(int colour)
{
    // Out-of-range indices leave both the stored colour and the kit's colour unchanged.
    if (colour < 0 || colour > 15)
        return;
    ThePlotState().currentColour = colour;
    IGrColourN(colour);
}

int GetColour()
{
    return ThePlotState().currentColour;
}

int PartnerColour(int colour)
{
    // Indices below 11 pair with the next one and the rest with the one before: 3 gives 4 and 11
    // gives 10.
    return colour < 11 ? colour + 1 : colour - 1;
}

void XorModeOn()
{
    PlotState& ps = ThePlotState();
    ps.xorMode = true;
    // Selects the current colour even while white mode is on.
    IGrColourN(ps.currentColour);
    SelectWriteMode(true);
}

void XorModeOff()
{
    PlotState& ps = ThePlotState();
    ps.xorMode = false;
    IGrColour("WHITE");
    // When leaving exclusive-or, white mode takes precedence over the current colour.
    IGrColourN(ps.whiteMode ? kWhiteIndex : ps.currentColour);
    SelectWriteMode(false);
}

void SaveXorMode()
{
    PlotState& ps = ThePlotState();
    ps.savedXorMode = ps.xorMode;
}

void RestoreXorMode()
{
    PlotState& ps = ThePlotState();
    ps.xorMode = ps.savedXorMode;
    SelectWriteMode(ps.xorMode);
}

bool XorModeQuery()
{
    return ThePlotState().xorMode;
}

void WhiteModeOn()
{
    ThePlotState().whiteMode = true;
    IGrColour("WHITE");
    IGrColourN(kWhiteIndex);
    SelectWriteMode(false);
}

void WhiteModeOff()
{
    PlotState& ps = ThePlotState();
    ps.whiteMode = false;
    // Goes back to the stored colour and to whichever write mode was active, since WhiteModeOn
    // forced normal writing.
    IGrColourN(ps.currentColour);
    SelectWriteMode(ps.xorMode);
}

bool WhiteModeQuery()
{
    return ThePlotState().whiteMode;
}

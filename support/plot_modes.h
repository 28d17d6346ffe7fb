// Colours and drawing modes of the plotting layer: the 16-entry palette's current index,
// exclusive-or drawing for temporary figures, and the white mode.
#pragma once

// 0..15 becomes the current colour; any other index is ignored.
void SetColour(int colour);
int GetColour();

// Partner of a colour for alternating and sign-coloured curves.
int PartnerColour(int colour);

void XorModeOn();
void XorModeOff();
// One save slot: brackets of SaveXorMode ... RestoreXorMode do not nest.
void SaveXorMode();
// Back to the saved mode; the colour is not touched.
void RestoreXorMode();
bool XorModeQuery();

void WhiteModeOn();
void WhiteModeOff();
bool WhiteModeQuery();

// Rubber bands: temporary figures at mouse positions (window units 0..10000, y down),
// drawn in exclusive-or over the page without origin or scale. Drawing one twice
// removes it.
#pragma once

void XorBox(int ix1, int iy1, int ix2, int iy2);
void XorLine(int ix1, int iy1, int ix2, int iy2);
void XorVLine(int ix, int iy1, int iy2);
// Polyline through three points.
void XorTwoSegments(int ix1, int iy1, int ix2, int iy2, int ix3, int iy3);

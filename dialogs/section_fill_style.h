// SectionFillStyle: the look of the colour-filled velocity sections and of the arcs.
#pragma once

struct SectionFillStyle {
    bool LBlueToRed = false; // reversed velocity colour scale
    float ArcAng = 90.0f;    // arc angle range, degrees
    float FillThick = 10.0f; // fill thickness, per cent
    int ILight = 50;         // lightness 0-100 of the fill colours
    int ISatur = 100;        // saturation 0-100
    int fillMode = 4;        // how the colour-filled sections are drawn, 0-5
};

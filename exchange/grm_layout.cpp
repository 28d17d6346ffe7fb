// GRM file lines.
#include "exchange/grm_layout.h"

#include <cstdio>

#include "support/fortran_format.h"
#include "support/interpolation.h"

std::string WideRealField(float value, int w, int d)
{
    std::string text;
    WriteFormatted(text, "(F" + std::to_string(w) + "." + std::to_string(d) + ")", {value});
    // A leading blank means the value fit with room to spare; a value that fills the field exactly
    // (10000.00 in F8.2) or overflows it falls through.
    if (!text.empty() && text[0] == ' ')
        return text;
    // F60 never overflows for a float; its padding is cut so one blank remains, as in " 10000.00".
    WriteFormatted(text, "(F60." + std::to_string(d) + ")", {value});
    return " " + text.substr(text.find_first_not_of(' '));
}

namespace {

std::string IntegerField(int value, int w)
{
    std::string text = std::to_string(value);
    // The same rule for integers: 12345 at w 5 fills the field and becomes " 12345".
    return text.size() < static_cast<std::size_t>(w) ? std::string(w - text.size(), ' ') + text : " " + text;
}

} // namespace

std::string I5(int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "%5d", n);
    return text;
}

std::string GrmHeaderLine(const Spread& spread)
{
    std::string title = spread.projectName.substr(0, 8);
    // Padded to exactly 8 so the A8 field lines up.
    title.resize(8, ' ');
    // Any caption but "(ft)" is written as metres.
    const std::string unit = spread.unitCaption == "(ft)" ? "F   " : "M   ";
    std::string line;
    // Factor 1 because the reader multiplies positions by it, and the Spread's positions are
    // written unscaled.
    WriteFormatted(line, kGrmHeaderLayout, {title, unit, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, std::string(8, ' ')});
    return line;
}

std::string GrmShotLine(int number, float location, float elevation)
{
    return " SHOT:" + IntegerField(number, 5) + " LOCATION:" + WideRealField(location, 8, 2) + " ELEVATION:" +
           WideRealField(elevation, 8, 2) + " DEPTH:";
}

std::string GrmDataLine(float position, float time, float elevation)
{
    return WideRealField(position, 13, 4) + WideRealField(time, 13, 4) + WideRealField(elevation, 13, 4);
}

float SurfaceElevation(const LayeredModel& model, float x)
{
    if (model.NTOPO < 1)
        return 0;
    return InterpLinear(model.XTOPO.data(), model.ZTOPO.data(), model.NTOPO, x);
}

// Small helpers of the report sections.
#pragma once
#include <string>
#include <string_view>

#include "survey/spread.h"

// A fixed text centred at x, drawn with its own length.
void ReportCentre(float y, float x, std::string_view text);
// text without its trailing blanks.
std::string ReportTrimmed(std::string_view text);
// The survey's unit caption without trailing blanks.
std::string ReportUnitCaption(const Spread& spread);

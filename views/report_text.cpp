/*
 * Text helpers for the report: centring a string at its full length, and stripping trailing blanks
 * with TrimLen.
 */
#include "views/report_text.h"

#include "support/plot_text.h"
#include "support/text_search.h"

void ReportCentre(float y, float x, std::string_view text)
{
    PlotTextCentreAt(y, x, text, static_cast<int>(text.size()));
}

std::string ReportTrimmed(std::string_view text)
{
    const int n = TrimLen(text, static_cast<int>(text.size()));
    // Only the first n characters, as TrimLen counts them, are kept.
    return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string ReportUnitCaption(const Spread& spread)
{
    return ReportTrimmed(spread.unitCaption);
}

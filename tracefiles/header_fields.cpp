// Fixed-column number fields of the instrument headers, read through the support
// library's text-to-number conversion.
#include "tracefiles/header_fields.h"

#include "support/number_text.h"

namespace {

std::string_view FieldText(std::string_view header, int offset, int width)
{
    // An offset at or past the end gives an empty view, which reads as 0 with ok true. A width
    // running past the end is clamped by substr.
    if (offset < 0 || width <= 0 || static_cast<std::size_t>(offset) >= header.size())
        return std::string_view();
    return header.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
}

} // namespace

std::int32_t HeaderInt(std::string_view header, int offset, int width, bool* ok)
{
    const std::string_view text = FieldText(header, offset, width);
    std::int32_t value = 0;
    // A true result from ReadIntText marks a failure. An empty field skips the call and counts as
    // 0, not as a failure.
    const bool failed = !text.empty() && ReadIntText(text, value, static_cast<int>(text.size()));
    if (failed)
        value = 0;
    if (ok)
        *ok = !failed;
    return value;
}

float HeaderReal(std::string_view header, int offset, int width, bool* ok)
{
    const std::string_view text = FieldText(header, offset, width);
    float value = 0.0f;
    const bool failed = !text.empty() && ReadRealText(text, value, static_cast<int>(text.size()));
    if (failed)
        value = 0.0f;
    if (ok)
        *ok = !failed;
    return value;
}

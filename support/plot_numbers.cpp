// Numbers to label text.
#include "support/plot_numbers.h"

#include "support/fortran_format.h"
#include "support/plot_text.h"

#include <algorithm>

void NumberText(float v, std::string& text, int maxlen, int& nd)
{
    if (nd > 9)
        nd = 9;
    // A negative nd formats with 0 decimals, so the text keeps its trailing point, and the count
    // below leaves that point out.
    int decimals = std::max(nd, 0);
    std::string buffer;
    // Two blanks and then a 48-wide field. The first word after the leading blanks becomes the
    // text.
    WriteFormatted(buffer, "(2H  ,F48." + std::to_string(decimals) + ")", {v});
    std::size_t begin = buffer.find_first_not_of(' ');
    // When no blank follows the word, end is npos and substr takes the rest.
    std::size_t end = begin == std::string::npos ? begin : buffer.find(' ', begin);
    text = begin == std::string::npos ? std::string() : buffer.substr(begin, end - begin);
    if (static_cast<int>(text.size()) > maxlen)
        text.resize(static_cast<std::size_t>(std::max(maxlen, 0)));
    int n = static_cast<int>(text.size());
    // For example, v = 12.7 and nd = -1 give text "13." of 3 characters, and nd returns 2, which
    // hides the point.
    if (nd < 0)
        n -= 1;
    nd = n;
}

void PlotNumber(float x, float y, float h, float v, float angle, int nd)
{
    std::string text;
    int n = nd;
    // A local count keeps the caller's nd unchanged; 20 caps the text length.
    NumberText(v, text, 20, n);
    PlotText(x, y, h, text, angle, n);
}

void PlotNumberCentred(float x, float y, float h, float v, float angle, int nd)
{
    std::string text;
    int n = nd;
    NumberText(v, text, 20, n);
    PlotTextCentred(x, y, h, text, angle, n);
}

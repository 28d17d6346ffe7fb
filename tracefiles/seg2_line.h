// Composing one SEG-2 descriptor string: the keyword, then its values in fixed fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One descriptor string composed in a 128-column line: the keyword from column 1, each
// value at its column or two columns after the text so far.
class Seg2Line {
  public:
    explicit Seg2Line(std::string_view keyword) : line_(128, ' ') { Put(1, std::string(keyword)); }

    void Put(int column, const std::string& text)
    {
        for (std::size_t k = 0; k < text.size() && column - 1 + k < line_.size(); ++k)
            line_[static_cast<std::size_t>(column - 1) + k] = text[k];
    }
    void PutAfter(const std::string& text) { Put(End() + 2, text); }

    int End() const
    {
        const std::size_t e = line_.find_last_not_of(' ');
        return e == std::string::npos ? 0 : static_cast<int>(e) + 1;
    }
    std::string Text() const { return line_.substr(0, static_cast<std::size_t>(End())); }

  private:
    std::string line_;
};

// The value fields of the strings: fixed reals in w.d, integers in 6 characters.
std::string Seg2Fixed(double v, int w, int d);
std::string Seg2Int6(long long v);
// Positions at the most decimals (3 down to 1) that fit ten characters: 0.25 m spacings
// survive, large map coordinates still fit.
std::string Seg2Position(float v);
// Seconds in F12.7.
std::string Seg2Seconds(double seconds);
// A sample interval (ms) in seconds; one that would not read back exactly (intervals
// finer than 0.1 microsecond steps) in exponent form instead.
std::string Seg2IntervalSeconds(float sampint);

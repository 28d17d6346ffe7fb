// Editing of single fields. Numbers are rounded on their exact decimal expansion (glibc
// prints it exactly), so a binary half such as 0.125 rounds away from zero and 2.675f,
// really 2.67499995..., rounds down, as a Fortran write does.
#include "support/fortran_edit.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Extra digits printed beyond the rounding position: ample for float and double.
constexpr int kGuardDigits = 30;

std::string Stars(int w)
{
    return std::string(static_cast<std::size_t>(std::max(w, 0)), '*');
}

std::string RightJustify(const std::string& text, int w)
{
    if (static_cast<int>(text.size()) > w)
        return Stars(w);
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

// Adds one to a string of decimal digits; returns true when it grew a digit ("99"->"100").
bool Increment(std::string& digits)
{
    for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// |value| rounded to d decimals: integer digits and d fraction digits.
void FixedDigits(double magnitude, int d, std::string& whole, std::string& fraction)
{
    const int precision = d + kGuardDigits;
    const int size = std::snprintf(nullptr, 0, "%.*f", precision, magnitude);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, magnitude);
    text.resize(static_cast<std::size_t>(size));
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(d));
    const bool up = text[point + 1 + d] >= '5';
    std::size_t wholeLength = point;
    if (up && Increment(digits))
        ++wholeLength;
    whole = digits.substr(0, wholeLength);
    fraction = digits.substr(wholeLength);
}

// |value| (non-zero) rounded to sig significant digits: digits and the decimal exponent
// x of the first digit (value = d.ddd x 10^x).
void SignificantDigits(double magnitude, int sig, std::string& digits, int& x)
{
    const int precision = sig - 1 + kGuardDigits;
    const int size = std::snprintf(nullptr, 0, "%.*e", precision, magnitude);
    std::string s(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%.*e", precision, magnitude);
    s.resize(static_cast<std::size_t>(size));
    const std::size_t e = s.find('e');
    x = std::atoi(s.c_str() + e + 1);
    std::string all = s.substr(0, 1) + s.substr(2, e - 2);
    digits = all.substr(0, static_cast<std::size_t>(sig));
    if (all[static_cast<std::size_t>(sig)] >= '5' && Increment(digits)) {
        digits.pop_back();
        ++x;
    }
}

bool AllZero(const std::string& digits)
{
    return digits.find_first_not_of('0') == std::string::npos;
}

// Infinity and NaN as a Fortran write shows them.
std::string NonFinite(double value, int w)
{
    std::string text;
    if (std::isnan(value))
        text = "NaN";
    else if (w >= 8 + (value < 0))
        text = value < 0 ? "-Infinity" : "Infinity";
    else
        text = value < 0 ? "-Inf" : "Inf";
    return RightJustify(text, w);
}

} // namespace

std::string EditFixed(double value, int w, int d, int k)
{
    if (!std::isfinite(value))
        return NonFinite(value, w);
    const double shown = value * std::pow(10.0, k);
    if (!std::isfinite(shown))
        return Stars(w);
    std::string whole, fraction;
    FixedDigits(std::abs(shown), d, whole, fraction);
    const bool negative = shown < 0 && !(AllZero(whole) && AllZero(fraction));
    std::string text = (negative ? "-" : "") + whole + "." + fraction;
    if (static_cast<int>(text.size()) > w && whole == "0")
        text = (negative ? "-" : "") + ("." + fraction); // the leading zero is optional
    return RightJustify(text, w);
}

std::string EditExponent(double value, int w, int d, int k, char exponentLetter)
{
    if (!std::isfinite(value))
        return NonFinite(value, w);
    if (d < 1 || k <= -d || k >= d + 2)
        return Stars(w);
    const int sig = k <= 0 ? d + k : d + 1;
    std::string digits(static_cast<std::size_t>(sig), '0');
    int x = -1; // zero shows exponent 0 whatever k
    if (value != 0.0)
        SignificantDigits(std::abs(value), sig, digits, x);
    int exponent = value != 0.0 ? x + 1 - k : 0;
    std::string mantissa;
    if (k <= 0)
        mantissa = "0." + std::string(static_cast<std::size_t>(-k), '0') + digits;
    else
        mantissa =
            digits.substr(0, static_cast<std::size_t>(k)) + "." + digits.substr(static_cast<std::size_t>(k));
    const bool negative = value < 0 && !AllZero(digits);
    char expText[16];
    const int absExp = std::abs(exponent);
    if (absExp <= 99)
        std::snprintf(expText, sizeof expText, "%c%c%02d", exponentLetter, exponent < 0 ? '-' : '+', absExp);
    else if (absExp <= 999)
        std::snprintf(expText, sizeof expText, "%c%03d", exponent < 0 ? '-' : '+', absExp);
    else
        return Stars(w);
    std::string text = (negative ? "-" : "") + mantissa + expText;
    if (static_cast<int>(text.size()) > w && k <= 0)
        text = (negative ? "-" : "") + mantissa.substr(1) + expText;
    return RightJustify(text, w);
}

std::string EditGeneral(double value, int w, int d, int k)
{
    if (!std::isfinite(value))
        return NonFinite(value, w);
    if (d < 1)
        return EditExponent(value, w, d, k);
    constexpr int blanks = 4;
    if (value == 0.0)
        return EditFixed(0.0, w - blanks, d - 1) + std::string(blanks, ' ');
    std::string digits;
    int x = 0;
    SignificantDigits(std::abs(value), d, digits, x);
    const int n = x + 1; // 10^(n-1) <= rounded value < 10^n
    if (n >= 0 && n <= d)
        return EditFixed(value, w - blanks, d - n) + std::string(blanks, ' ');
    return EditExponent(value, w, d, k);
}

std::string EditInteger(long long value, int w)
{
    return RightJustify(std::to_string(value), w);
}

std::string EditLogical(bool value, int w)
{
    return RightJustify(value ? "T" : "F", w);
}

std::string EditText(std::string_view text, int w)
{
    if (w < 0)
        return std::string(text);
    if (static_cast<int>(text.size()) >= w)
        return std::string(text.substr(0, static_cast<std::size_t>(w)));
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + std::string(text);
}

namespace {

// The field's characters other than blanks, NUL-terminated; on the stack when they fit, as
// descriptor strings read one short field after another.
class Compacted {
  public:
    explicit Compacted(std::string_view field)
    {
        if (field.size() >= small_.size()) {
            big_.resize(field.size() + 1);
            text_ = big_.data();
        }
        for (char c : field)
            if (c != ' ')
                text_[size_++] = c;
        text_[size_] = '\0';
    }
    Compacted(const Compacted&) = delete;
    Compacted& operator=(const Compacted&) = delete;

    const char* c_str() const { return text_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t i) const { return text_[i]; }

  private:
    std::array<char, 64> small_{};
    std::string big_;
    char* text_ = small_.data();
    std::size_t size_ = 0;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool ReadIntegerField(std::string_view field, long long& value)
{
    const Compacted s(field);
    if (s.empty()) {
        value = 0;
        return true;
    }
    std::size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i == s.size())
        return false;
    for (std::size_t j = i; j < s.size(); ++j)
        if (!IsDigit(s[j]))
            return false;
    // Digits and a sign only, checked above; from_chars takes no '+'.
    const char* const digitsFrom = s.c_str() + (s[0] == '+' ? 1 : 0);
    long long v = 0;
    if (std::from_chars(digitsFrom, s.c_str() + s.size(), v).ec != std::errc())
        return false; // out of range
    value = v;
    return true;
}

bool ReadRealField(std::string_view field, int d, int k, double& value)
{
    const Compacted s(field);
    if (s.empty()) {
        value = 0.0;
        return true;
    }
    // The mantissa as read, then "e" and the decimal exponent, for strtod: at most the
    // field's characters plus 1 + 20 + 1.
    std::array<char, 96> smallText{};
    std::string bigText;
    char* text = smallText.data();
    if (s.size() + 24 > smallText.size()) {
        bigText.resize(s.size() + 24);
        text = bigText.data();
    }
    std::size_t n = 0;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-')
        text[n++] = s[i++];
    bool point = false;
    int digits = 0;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            text[n++] = s[i];
            ++digits;
        } else if (s[i] == '.' && !point) {
            text[n++] = '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    bool hasExponent = false;
    long exponent = 0;
    if (i < s.size()) {
        const char c = s[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q')
            ++i;
        else if (c != '+' && c != '-')
            return false;
        std::size_t start = i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (i == s.size())
            return false;
        for (std::size_t j = i; j < s.size(); ++j)
            if (!IsDigit(s[j]))
                return false;
        if (s.size() - i > 6)
            return false; // no real has an exponent of that many digits
        exponent = std::strtol(s.c_str() + start, nullptr, 10);
        hasExponent = true;
    }
    long shift = exponent;
    if (!point)
        shift -= d;
    if (!hasExponent)
        shift -= k;
    text[n++] = 'e';
    char* const end = std::to_chars(text + n, text + n + 21, shift).ptr;
    *end = '\0';
    // from_chars rounds as strtod does and is several times quicker; it leaves overflow
    // and underflow to strtod, whose +-HUGE_VAL and denormals a read gives.
    double quick = 0.0;
    const char* const textEnd = end;
    if (std::from_chars(text, textEnd, quick).ec == std::errc())
        value = quick;
    else
        value = std::strtod(text, nullptr);
    return true;
}

bool ReadLogicalField(std::string_view field, bool& value)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (i < field.size() && field[i] == '.')
        ++i;
    if (i == field.size())
        return false;
    const char c = field[i];
    if (c == 'T' || c == 't')
        value = true;
    else if (c == 'F' || c == 'f')
        value = false;
    else
        return false;
    return true;
}

// Negative DESCALING_FACTORs patched into a copy of an example record.
#include "negated_factors.h"

#include <fstream>
#include <iterator>

// Reads the whole record into memory, finds each trace's factor text in file order, and overwrites
// the named ones in place before writing the file back.
bool NegateExampleFactors(const std::string& path, const std::vector<int>& traces)
{
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string factor = "DESCALING_FACTOR 4.270400E-005";
    const std::string negated = "DESCALING_FACTOR -4.27040E-005";
    // Where each trace's factor lies, in trace order.
    std::vector<std::size_t> at;
    for (std::size_t p = bytes.find(factor); p != std::string::npos; p = bytes.find(factor, p + 1))
        at.push_back(p);
    for (int i : traces) {
        // An index below 1 or past the last factor found returns false before anything is written,
        // so the file on disk stays as it was.
        if (i < 1 || static_cast<std::size_t>(i) > at.size())
            return false;
        // Both texts are 13 characters after the keyword, so the replacement keeps the length and
        // the offsets still in at stay valid.
        bytes.replace(at[static_cast<std::size_t>(i - 1)], negated.size(), negated);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The flush result reports a failed write as false.
    return static_cast<bool>(out.flush());
}

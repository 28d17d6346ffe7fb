// Fuzz target of the geometry-file reader: the first input byte chooses the geophone
// count (low seven bits) and the layout (top bit), the rest is the file. No input may
// crash the reader or write outside the n geophones; each 10-byte window of the input
// also goes through the fixed-field number parser on its own.
//
// Seed with .GEO files written by the editors and with tests/data/pyrefra/*.geo; run e.g.
//   fuzz_geometry_file -max_total_time=300 corpus/geometry
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_scratch.h"

#include "dialogs/geometry_file.h"
#include "support/fortran_edit.h"

namespace {

const std::string& Scratch()
{
    static const std::string scratch = FuzzScratchName("geometry", ".GEO");
    return scratch;
}

int ReadOne(const std::uint8_t* data, std::size_t size)
{
    const std::string& scratch = Scratch();
    if (size < 1 || !WriteFuzzInput(scratch, data + 1, size - 1))
        return 0;
    const int n = data[0] & 0x7f;
    const GeometryLayout layout = (data[0] & 0x80) ? GeometryLayout::PickPairs : GeometryLayout::Receivers;
    // Exactly n elements each, so that the sanitizer sees any write past them.
    std::vector<float> x(static_cast<std::size_t>(n)), y = x, z = x;
    std::string why;
    const int read = ReadGeometryFile(scratch, layout, n, x.data(), y.data(), z.data(), why);
    if (read > (layout == GeometryLayout::Receivers ? 3 : 2) * n)
        __builtin_trap();
    // A value beyond a real's range is refused, never stored as infinity.
    for (const std::vector<float>* v : {&x, &y, &z})
        for (const float value : *v)
            if (std::isinf(value))
                __builtin_trap();

    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t at = 0; at < text.size(); at += 10) {
        double value = 0;
        ReadRealField(text.substr(at, 10), 2, 0, value);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunFuzzerInKit(argc, argv, ReadOne, Scratch());
}

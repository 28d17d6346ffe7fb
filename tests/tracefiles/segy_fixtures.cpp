// SEG-Y fixtures made in code.
#include "segy_fixtures.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "support/binary_file.h"
#include "support/sample_formats.h"
#include "tracefiles/segy_headers.h"

namespace fs = std::filesystem;

SegyBytes SegyFixture::Build() const
{
    SegyBytes out;
    std::string text(kSegyTextBytes, ' ');
    for (int line = 0; line < 40; ++line) {
        // Each 80-byte card starts with C and the right-justified line number, so card 1 reads "C
        // 1 FIXTURE" and card 2 reads "C 2 FIXTURE". These are the strings the reader tests
        // compare.
        const std::string card = "C" + SegyIntField(line + 1, 2) + " FIXTURE";
        text.replace(static_cast<std::size_t>(80 * line), card.size(), card);
    }
    // The whole header, blank fill included, is converted in place after every card has been laid
    // out.
    if (ebcdicText)
        AsciiToEbcdic(text.data(), kSegyTextBytes);
    out.insert(out.end(), text.begin(), text.end());

    // Header fields are placed by 1-based byte position in machine order, and the whole block is
    // swapped only when bigEndian is set. Fields left unset read as 0.
    unsigned char bin[kSegyBinaryBytes] = {};
    SegyPut32(bin, 1, shotNumber);
    SegyPut16(bin, 13, dataTraces);
    SegyPut16(bin, 15, auxTraces);
    SegyPut16(bin, 17, intervalUs);
    SegyPut16(bin, 21, nsamp);
    SegyPut16(bin, 25, format);
    if (bigEndian)
        SwapSegyBinaryHeader(bin);
    out.insert(out.end(), bin, bin + kSegyBinaryBytes);

    // Code 3 means 2-byte integers. Every other code gets 4 bytes per sample, including codes the
    // reader refuses.
    const int bytes = format == 3 ? 2 : 4;
    // t counts traces across all records. With 24 traces per record, the first trace of record 2
    // has t = 25.
    const int total = records * (dataTraces + auxTraces);
    for (int t = 1; t <= total; ++t) {
        unsigned char th[kSegyTraceHeaderBytes] = {};
        SegyPut32(th, 1, t);
        // The defaults go in before the traceHeader hook, which may overwrite them. The header is
        // swapped only after the hook has run.
        SegyPut16(th, 115, nsamp);
        SegyPut16(th, 117, intervalUs);
        if (traceHeader)
            traceHeader(t, th);
        if (bigEndian)
            SwapSegyTraceHeader(th);
        out.insert(out.end(), th, th + kSegyTraceHeaderBytes);
        // The count is the low 16 bits of nsamp read as unsigned, the same as the 16-bit header
        // field holds. For example, 40000 stays 40000, 65546 becomes 10, and 0 gives traces with
        // no samples.
        const int ns = std::max(0, static_cast<int>(static_cast<std::uint16_t>(nsamp)));
        std::vector<unsigned char> data(static_cast<std::size_t>(ns) * bytes);
        for (int k = 1; k <= ns; ++k) {
            // By default trace 2 sample 10 is 100 × 2 + 10 = 210.
            const float v = sample ? sample(t, k) : static_cast<float>(100 * t + k);
            unsigned char* p = data.data() + static_cast<std::size_t>(k - 1) * bytes;
            // Big-endian code 1 goes through IeeeToIbm and skips the swap below, so its bytes stay
            // as IeeeToIbm wrote them. Little-endian code 1 falls through to the IEEE copy.
            if (format == 1 && bigEndian) {
                IeeeToIbm(&v, p, 1);
                continue;
            }
            if (format == 2) {
                // Integer formats truncate the float toward zero.
                const auto i = static_cast<std::int32_t>(v);
                std::memcpy(p, &i, 4);
            } else if (format == 3) {
                const auto s = static_cast<std::int16_t>(v);
                std::memcpy(p, &s, 2);
            } else {
                std::memcpy(p, &v, 4);
            }
            if (bigEndian)
                bytes == 2 ? SwapBytes2(p, 1) : SwapBytes4(p, 1);
        }
        out.insert(out.end(), data.begin(), data.end());
    }
    // The cut is clamped to the file size, so a larger cut leaves the file empty. On default
    // traces, cut = 8 removes the last two 4-byte samples.
    out.resize(out.size() - static_cast<std::size_t>(std::min<std::int64_t>(cut, out.size())));
    return out;
}

std::string SegyScratchPath(const std::string& name)
{
    // One directory per process id, under the system temp directory, is shared by every name this
    // process asks for. create_directories does nothing if the directory already exists and throws
    // if it cannot be made.
    const fs::path dir = fs::temp_directory_path() / ("kestrail-segy-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return (dir / name).string();
}

void WriteSegyBytes(const std::string& path, const SegyBytes& bytes)
{
    std::error_code ignored;
    // Owner write is added before opening, so a file without it can still be truncated. On a path
    // that does not exist yet, the error lands in ignored. Write failures are not reported.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

SegyBytes ReadSegyBytes(const std::string& path)
{
    // A missing file leaves the stream failed, so the vector comes back empty.
    std::ifstream in(path, std::ios::binary);
    return SegyBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::int32_t Be32(const SegyBytes& b, std::size_t offset)
{
    // The bytes are assembled most significant first, for example 00 00 01 02 gives 258. at()
    // throws std::out_of_range past the end, and the uint32 cast keeps the top byte's shift
    // unsigned.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b.at(offset)) << 24 | b.at(offset + 1) << 16 |
                                     b.at(offset + 2) << 8 | b.at(offset + 3));
}

std::int16_t Be16(const SegyBytes& b, std::size_t offset)
{
    // Bytes FF FE form 0xFFFE, which the int16 cast turns into -2.
    return static_cast<std::int16_t>(b.at(offset) << 8 | b.at(offset + 1));
}

TraceRecord MakeSegyRecord(int ntr, int ns)
{
    TraceRecord rec;
    // NSAMP and NTRACE are set before AllocTraceRecord, which sizes the arrays from them. Its
    // returned status is not checked.
    rec.NSAMP = ns;
    rec.NTRACE = ntr;
    std::int32_t status = 0;
    AllocTraceRecord(rec, status);
    rec.SAMPINT = 0.25f;
    rec.SHOTNUM = 7;
    rec.SHOTX = -2.0f;
    rec.SHOTELEV = 101.25f;
    rec.SHOTDEPTH = 1.5f;
    for (int i = 1; i <= ntr; ++i) {
        for (int k = 1; k <= ns; ++k)
            rec.TRACES(k, i) = static_cast<float>(i * 1000 + k);
        rec.GEOLOC(i) = 2.5f * static_cast<float>(i);
        rec.GEOLOCY(i) = 0.5f;
        rec.GEOELE(i) = 100.0f + static_cast<float>(i);
        // The offset is receiver minus shot position. For trace 1 that is 2.5 - (-2) = 4.5.
        rec.GOFF(i) = rec.GEOLOC(i) - rec.SHOTX;
        rec.SHOTLOCX(i) = rec.SHOTX;
        rec.SHOTLOCY(i) = 0.25f;
        rec.IRCVSTN(i) = 100 + i;
        rec.ISRCSTN(i) = 7;
        rec.IYEAR(i) = 1998;
        rec.IDAY(i) = 64;
    }
    return rec;
}

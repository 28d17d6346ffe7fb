/*
 * Builds SEG-2 byte images from a Seg2Fixture and holds the file and transcript helpers that the
 * tracefile tests share. Build writes through Writer, which appends or patches 8-, 16- and 32-bit
 * values in the fixture's byte order. It writes the 32-byte file descriptor, a zeroed pointer
 * table, the file strings, then one trace block per trace. It patches each block's pointer and
 * size into place once their values are known. The fixture fields countField, pointerBytes,
 * written, cut and id let a test write inconsistent or damaged files on purpose.
 */
#include "seg2_fixtures.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "kit/kit_testing.h"

namespace fs = std::filesystem;

namespace {

// Writer appends to the referenced buffer. Set16 and Set32 patch bytes that must already exist, at
// at..at+1 and at..at+3.
struct Writer {
    Seg2Bytes& b;
    bool be;
    void U8(unsigned v) { b.push_back(static_cast<unsigned char>(v)); }
    void U16(unsigned v)
    {
        // For example, U16(0x3A55) appends 55 3A in a little-endian file and 3A 55 in a big-endian
        // one.
        if (be) {
            U8((v >> 8) & 0xff);
            U8(v & 0xff);
        } else {
            U8(v & 0xff);
            U8((v >> 8) & 0xff);
        }
    }
    void U32(std::uint32_t v)
    {
        unsigned char raw[4];
        for (int k = 0; k < 4; ++k)
            raw[k] = static_cast<unsigned char>(v >> (be ? 24 - 8 * k : 8 * k));
        b.insert(b.end(), raw, raw + 4);
    }
    void Set16(std::size_t at, unsigned v)
    {
        b[at] = static_cast<unsigned char>(be ? v >> 8 : v & 0xff);
        b[at + 1] = static_cast<unsigned char>(be ? v & 0xff : v >> 8);
    }
    void Set32(std::size_t at, std::uint32_t v)
    {
        for (int k = 0; k < 4; ++k)
            b[at + static_cast<std::size_t>(k)] = static_cast<unsigned char>(v >> (be ? 24 - 8 * k : 8 * k));
    }
    // Raw bytes of a value in memory, reversed for a big-endian file.
    template <typename T> void Value(T v)
    {
        // The host's byte order is taken as little-endian: only a big-endian file gets the bytes
        // reversed.
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof(T));
        if (be)
            std::reverse(raw, raw + sizeof(T));
        b.insert(b.end(), raw, raw + sizeof(T));
    }
    void String(const std::string& s)
    {
        // The length prefix counts its own two bytes, the text and the single NUL. For example,
        // "SAMPLE_INTERVAL 0.00025" (23 characters) gets 26.
        U16(static_cast<unsigned>(s.size() + 3));
        b.insert(b.end(), s.begin(), s.end());
        U8(0);
    }
    void Align()
    {
        // Pads with zeros until the buffer length is a multiple of 4.
        while (b.size() % 4)
            U8(0);
    }
};

} // namespace

Seg2Bytes Seg2Fixture::Build() const
{
    Seg2Bytes b;
    Writer w{b, bigEndian};
    const int n = static_cast<int>(traces.size());
    w.U16(0x3A55);
    w.U16(1);
    // The size of the pointer table: pointerBytes if set, otherwise 4 bytes per trace.
    w.U16(static_cast<unsigned>(pointerBytes >= 0 ? pointerBytes : 4 * n));
    // Only -1 stands for traces.size(). Any other value, including other negatives, is written as
    // given, masked to 16 bits, so 0xffff writes 65535.
    w.U16(static_cast<unsigned>(countField >= 0 || countField < -1 ? countField : n) & 0xffff);
    w.U8(1); // string terminator: one NUL
    w.U8(0);
    w.U8(0);
    w.U8(1); // line terminator: LF
    w.U8(0x0a);
    w.U8(0);
    // The rest of the 32-byte file descriptor is zero.
    b.resize(32, 0);
    const std::size_t table = b.size();
    // The pointer table is reserved as zeros here and filled in as each trace block is placed.
    b.resize(table + static_cast<std::size_t>(pointerBytes >= 0 ? pointerBytes : 4 * n), 0);
    for (const std::string& s : fileStrings)
        w.String(s);
    // A zero length ends the file string list.
    w.U16(0);
    for (int i = 1; i <= n; ++i) {
        const Seg2Trace& t = traces[static_cast<std::size_t>(i - 1)];
        // Each trace block starts on a 4-byte boundary.
        w.Align();
        const std::size_t start = b.size();
        // A pointer is written only if its slot lies inside the table. With pointerBytes 4 and
        // three traces, only trace 1 gets a pointer.
        if (table + 4 * static_cast<std::size_t>(i) <=
            table + static_cast<std::size_t>(pointerBytes >= 0 ? pointerBytes : 4 * n))
            w.Set32(table + 4 * static_cast<std::size_t>(i - 1), static_cast<std::uint32_t>(start));
        w.U16(t.id);
        // The block size is patched after the strings, because their total length is not known
        // until then.
        w.U16(0); // X, set below
        w.U32(0);
        // The sample count lands at +8 and the format code at +12. The resize below fills the rest
        // of the first 32 bytes with zeros.
        w.U32(static_cast<std::uint32_t>(t.ns));
        w.U8(static_cast<unsigned>(t.format));
        b.resize(start + 32, 0);
        for (const std::string& s : t.strings)
            w.String(s);
        w.U16(0);
        w.Align();
        // X is the length of the trace descriptor, counting its strings, the zero end word and the
        // padding.
        w.Set16(start + 2, static_cast<unsigned>(b.size() - start));
        // Writes written samples if set, otherwise ns, so a trace can claim more samples than it
        // stores. Format 3 writes none here. Format 5 and any unknown code, such as 9, take the
        // double branch of 8 bytes.
        for (int k = 1; k <= (t.written >= 0 ? t.written : t.ns) && t.format != 3; ++k) {
            const double v = sample(i, k);
            switch (t.format) {
            case 1:
                w.Value(static_cast<std::int16_t>(v));
                break;
            case 2:
                w.Value(static_cast<std::int32_t>(v));
                break;
            case 4:
                w.Value(static_cast<float>(v));
                break;
            default:
                w.Value(v);
                break;
            }
        }
        // Format 3 bytes come from packed exactly as given, with no byte-order change.
        if (t.format == 3 && packed) {
            const std::vector<unsigned char> raw = packed(i);
            b.insert(b.end(), raw.begin(), raw.end());
        }
    }
    // Removes cut bytes from the end. The count is clamped to the buffer's size, so cut = 100000
    // leaves an empty file.
    b.resize(b.size() -
             static_cast<std::size_t>(std::min<std::int64_t>(cut, static_cast<std::int64_t>(b.size()))));
    return b;
}

Seg2Fixture Seg2Basic(int n, int ns)
{
    Seg2Fixture f;
    for (int i = 1; i <= n; ++i) {
        Seg2Trace t;
        t.ns = ns;
        // Receivers sit at 0, 5, 10 ... m with the source at -2.5 m, so trace 3 has an offset of
        // 12.5 m. Samples use the default format 4.
        t.strings = {"SAMPLE_INTERVAL 0.00025", "RECEIVER_LOCATION " + std::to_string(5 * (i - 1)) + " 0 0",
                     "SOURCE_LOCATION -2.5 0 0"};
        f.traces.push_back(t);
    }
    return f;
}

Seg2Fixture Seg2SignedFactors(const std::string& first, const std::string& second)
{
    Seg2Fixture f = Seg2Basic(2, 10);
    f.traces[0].strings.push_back("DESCALING_FACTOR " + first);
    f.traces[1].strings.push_back("DESCALING_FACTOR " + second);
    // k % 5 - 2 runs -1, 0, 1, 2, -2 for k = 1..5, so a zero falls at k = 2 and k = 7. Trace 2
    // ranges from -260 (k = 10) to 258 (k = 9).
    f.sample = [](int i, int k) { return (k % 5 - 2) * (100.0 + 10.0 * i + k); };
    return f;
}

void UnfoldFactorSign(TraceRecord& rec, int i)
{
    rec.DESCALE(i) = -rec.DESCALE(i);
    for (int k = 1; k <= rec.NSAMP; ++k)
        rec.TRACES(k, i) = rec.TRACES(k, i) == 0.0f ? rec.TRACES(k, i) : -rec.TRACES(k, i);
}

std::string Seg2ScratchPath(const std::string& name)
{
    // One directory per process ID, so test processes running at the same time do not share files.
    const fs::path dir = fs::temp_directory_path() / ("kestrail-seg2-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return (dir / name).string();
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::error_code ignored;
    // Adds owner write permission before truncating, so a file left read-only by an earlier test
    // can be overwritten. The error for a file that does not exist yet is ignored.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Returns the whole file; a file that cannot be opened gives an empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::uint64_t FileDigest(const std::string& path)
{
    // 64-bit FNV-1a offset basis and prime. The multiply wraps modulo 2^64.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : ReadBytes(path))
        h = (h ^ c) * 1099511628211ull;
    return h;
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool TranscriptShows(const std::string& text)
{
    // Matches text as a substring of any line, not as a whole line.
    for (const std::string& line : KitTranscriptLines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

TraceRecord AllocatedRecord(int ntr, int ns)
{
    TraceRecord rec;
    rec.NTRACE = ntr;
    rec.NSAMP = ns;
    std::int32_t status = 0;
    // Allocates arrays for the NTRACE and NSAMP set just above; the status is not checked.
    AllocTraceRecord(rec, status);
    return rec;
}

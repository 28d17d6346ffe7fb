// A small PNG reader: chunks, inflate (stored, fixed and dynamic Huffman blocks) and the
// five row filters.
#include "png_image.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// Reads a zlib stream bit by bit, taking the least significant bit of each byte first, as DEFLATE
// packs them. It holds a reference to the bytes, so the vector must outlive the reader. Reading
// past the end never throws: it yields 0 and sets the failure flag, which callers check after each
// symbol or block.
class BitReader {
  public:
    explicit BitReader(const std::vector<std::uint8_t>& data) : data_(data) {}
    bool Failed() const { return failed_; }
    int Bit()
    {
        if (pos_ >= data_.size()) {
            failed_ = true;
            return 0;
        }
        const int bit = (data_[pos_] >> bit_) & 1;
        if (++bit_ == 8) {
            bit_ = 0;
            ++pos_;
        }
        return bit;
    }
    // Builds an n-bit value with the first bit read as bit 0, the order DEFLATE uses for header
    // fields and extra bits; for n = 0 it reads nothing and returns 0.
    int Bits(int n)
    {
        int value = 0;
        for (int i = 0; i < n; ++i)
            value |= Bit() << i;
        return value;
    }
    void AlignToByte()
    {
        if (bit_ != 0) {
            bit_ = 0;
            ++pos_;
        }
    }
    // Reads a whole byte at pos_ without touching bit_, so it is only meaningful right after
    // AlignToByte.
    int Byte()
    {
        if (pos_ >= data_.size()) {
            failed_ = true;
            return 0;
        }
        return data_[pos_++];
    }

  private:
    const std::vector<std::uint8_t>& data_;
    std::size_t pos_ = 2; // after the zlib header
    int bit_ = 0;
    bool failed_ = false;
};

// Canonical Huffman code from code lengths.
struct Huffman {
    // counts[len] is how many symbols have code length len; symbols lists the symbols ordered by
    // length and then by value, the order in which canonical codes are assigned.
    std::array<int, 16> counts{};
    std::vector<int> symbols;

    // lengths[s] is the code length of symbol s, with 0 meaning unused. Zeroing counts[0] keeps
    // unused symbols from taking slots, so offsets[len] is where the first symbol of that length
    // goes. Example: lengths {2, 1, 3, 3} give counts 1, 1, 2, offsets 0, 1, 2 and symbols {1, 0,
    // 2, 3}.
    explicit Huffman(const std::vector<int>& lengths)
    {
        for (int l : lengths)
            ++counts[static_cast<std::size_t>(l)];
        counts[0] = 0;
        std::array<int, 16> offsets{};
        for (int i = 1; i < 16; ++i)
            offsets[static_cast<std::size_t>(i)] =
                offsets[static_cast<std::size_t>(i - 1)] + counts[static_cast<std::size_t>(i - 1)];
        symbols.resize(lengths.size());
        for (std::size_t s = 0; s < lengths.size(); ++s)
            if (lengths[s] != 0)
                symbols[static_cast<std::size_t>(offsets[static_cast<std::size_t>(lengths[s])]++)] =
                    static_cast<int>(s);
    }

    // Reads one bit per length, most significant first; first is the smallest code of the current
    // length, and a code below first + count indexes symbols. With the example above, bits 1 then
    // 0: at length 1, code 1 is not below 0 + 1, so first becomes 2 and code 2; at length 2, code
    // 2 is below 2 + 1, giving symbols[1] = 0.
    int Decode(BitReader& in) const
    {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= in.Bit();
            const int count = counts[static_cast<std::size_t>(len)];
            if (code - count < first)
                return symbols[static_cast<std::size_t>(index + (code - first))];
            index += count;
            first += count;
            first <<= 1;
            code <<= 1;
            if (in.Failed())
                return -1;
        }
        return -1;
    }
};

// DEFLATE's base lengths and extra-bit counts for length symbols 257 to 285, and its base
// distances and extra bits for distance symbols 0 to 29.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Decodes symbols until end-of-block 256. out also holds earlier blocks, so back-references may
// reach into them. Example: symbol 265 gives index 8, base 11 plus one extra bit, so a length of
// 11 or 12.
bool InflateBlock(BitReader& in, const Huffman& lit, const Huffman& dist, std::vector<std::uint8_t>& out)
{
    for (;;) {
        const int symbol = lit.Decode(in);
        // Symbols 286 and 287 have no length entry, so they are rejected along with decode
        // failures.
        if (symbol < 0 || symbol > 285)
            return false;
        if (symbol < 256) {
            out.push_back(static_cast<std::uint8_t>(symbol));
            continue;
        }
        if (symbol == 256)
            return true;
        const std::size_t l = static_cast<std::size_t>(symbol - 257);
        const int length = kLengthBase[l] + in.Bits(kLengthExtra[l]);
        const int d = dist.Decode(in);
        if (d < 0 || d > 29)
            return false;
        const std::size_t back = static_cast<std::size_t>(kDistBase[static_cast<std::size_t>(d)] +
                                                          in.Bits(kDistExtra[static_cast<std::size_t>(d)]));
        if (back > out.size())
            return false;
        // Copying one byte at a time lets a copy overlap its own output: distance 1 with length 5
        // repeats the last byte five times.
        for (int i = 0; i < length; ++i)
            out.push_back(out[out.size() - back]);
    }
}

// Reads blocks until one whose first header bit marks it as last; out is appended to, not cleared.
bool Inflate(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out)
{
    BitReader in(data);
    int last = 0;
    do {
        last = in.Bit();
        const int type = in.Bits(2);
        if (type == 0) {
            // A stored block holds LEN as two little-endian bytes, then two more bytes that are
            // skipped, then LEN literal bytes.
            in.AlignToByte();
            const int len = in.Byte() | (in.Byte() << 8);
            in.Byte();
            in.Byte();
            for (int i = 0; i < len; ++i)
                out.push_back(static_cast<std::uint8_t>(in.Byte()));
        } else if (type == 1) {
            // Fixed code lengths: 8 for symbols 0–143, 9 for 144–255, 7 for 256–279 and 8 for
            // 280–287; every distance symbol has length 5.
            std::vector<int> lengths(288, 8);
            for (int i = 144; i < 256; ++i)
                lengths[static_cast<std::size_t>(i)] = 9;
            for (int i = 256; i < 280; ++i)
                lengths[static_cast<std::size_t>(i)] = 7;
            if (!InflateBlock(in, Huffman(lengths), Huffman(std::vector<int>(30, 5)), out))
                return false;
        } else if (type == 2) {
            // Counts of literal/length codes (257–288), distance codes (1–32) and code-length
            // codes (4–19); code lengths left unread stay 0.
            const int nlit = in.Bits(5) + 257;
            const int ndist = in.Bits(5) + 1;
            const int ncode = in.Bits(4) + 4;
            constexpr std::array<int, 19> order = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                   11, 4,  12, 3, 13, 2, 14, 1, 15};
            std::vector<int> codeLengths(19, 0);
            for (int i = 0; i < ncode; ++i)
                codeLengths[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = in.Bits(3);
            const Huffman codes(codeLengths);
            std::vector<int> lengths;
            // Symbols 0–15 are lengths; 16 repeats the previous length 3–6 times, 17 writes 3–10
            // zeros and 18 writes 11–138 zeros. A run that passes nlit + ndist is cut off below.
            while (static_cast<int>(lengths.size()) < nlit + ndist) {
                const int sym = codes.Decode(in);
                if (sym < 0)
                    return false;
                if (sym < 16) {
                    lengths.push_back(sym);
                } else if (sym == 16) {
                    if (lengths.empty())
                        return false;
                    const int prev = lengths.back();
                    for (int r = 3 + in.Bits(2); r > 0; --r)
                        lengths.push_back(prev);
                } else {
                    for (int r = sym == 17 ? 3 + in.Bits(3) : 11 + in.Bits(7); r > 0; --r)
                        lengths.push_back(0);
                }
            }
            const std::vector<int> litLengths(lengths.begin(), lengths.begin() + nlit);
            const std::vector<int> distLengths(lengths.begin() + nlit, lengths.begin() + nlit + ndist);
            if (!InflateBlock(in, Huffman(litLengths), Huffman(distLengths), out))
                return false;
        } else {
            return false;
        }
        if (in.Failed())
            return false;
    } while (!last);
    return true;
}

std::uint32_t BigEndian(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Picks whichever of a, b and c lies closest to a + b - c, with ties going to a and then b.
// Example: a = 10, b = 20, c = 15 give p = 15 and distances 5, 5, 0, so the result is c.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

} // namespace

// Reads the whole file, walks its chunks, inflates the joined IDAT data, then unfilters each row
// and packs RGB into pixels, dropping alpha. A missing file reads as empty and fails the size
// check.
bool ReadPng(const std::string& path, PngImage& image)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    // 8 signature bytes plus 25 for an IHDR chunk: 4 for the length, 4 for the type, 13 for the
    // data and 4 for the CRC.
    if (bytes.size() < 8 + 25 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G')
        return false;
    std::vector<std::uint8_t> compressed;
    int colourType = -1;
    // Each chunk is a length, a type, its data and a CRC, so the next chunk begins 12 + length
    // bytes further on; chunks of other types are stepped over.
    for (std::size_t pos = 8; pos + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian(&bytes[pos]);
        const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(pos) + 4,
                               bytes.begin() + static_cast<std::ptrdiff_t>(pos) + 8);
        const std::uint8_t* body = &bytes[pos + 8];
        if (pos + 12 + length > bytes.size())
            return false;
        if (type == "IHDR") {
            image.width = static_cast<int>(BigEndian(body));
            image.height = static_cast<int>(BigEndian(body + 4));
            // Bit depth 8, colour type 2 (RGB) or 6 (RGBA), and interlace 0 are the only values
            // taken.
            colourType = body[9];
            if (body[8] != 8 || (colourType != 2 && colourType != 6) || body[12] != 0)
                return false;
        } else if (type == "IDAT") {
            // The zlib stream may be split over several IDAT chunks, which are joined in file
            // order.
            compressed.insert(compressed.end(), body, body + length);
        }
        pos += 12 + length;
    }
    std::vector<std::uint8_t> raw;
    if (colourType < 0 || !Inflate(compressed, raw))
        return false;
    const std::size_t channels = colourType == 6 ? 4 : 3;
    const std::size_t stride = channels * static_cast<std::size_t>(image.width);
    // Each row is one filter byte followed by stride bytes; for example, 10 RGBA pixels give a
    // stride of 40 and 41 bytes per row.
    if (raw.size() < (stride + 1) * static_cast<std::size_t>(image.height))
        return false;
    std::vector<std::uint8_t> previous(stride, 0);
    std::vector<std::uint8_t> row(stride);
    image.pixels.clear();
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* line = &raw[static_cast<std::size_t>(y) * (stride + 1)];
        const int filter = line[0];
        for (std::size_t i = 0; i < stride; ++i) {
            // a, b and c are the same channel's bytes to the left, above and above-left; the row
            // above the first, and bytes left of the first pixel, count as zero.
            const int a = i >= channels ? row[i - channels] : 0;
            const int b = previous[i];
            const int c = i >= channels ? previous[i - channels] : 0;
            // Filters 1–4 are Sub, Up, Average and Paeth; 0 and any other value add nothing. The
            // uint8_t cast wraps the sum modulo 256.
            const int predictor = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? Paeth(a, b, c)
                                                : 0;
            row[i] = static_cast<std::uint8_t>(line[i + 1] + predictor);
        }
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &row[static_cast<std::size_t>(x) * channels];
            image.pixels.push_back((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
        }
        previous = row;
    }
    return true;
}

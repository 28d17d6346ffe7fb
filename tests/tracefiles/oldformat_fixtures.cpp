// Builders of the instrument-format fixtures; see the header for the byte notes.
#include "oldformat_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "kit/kit_testing.h"
#include "support/interrupt_poll.h"

namespace {

// Formats like printf into a string. A first call with no buffer measures the text, and the second
// writes it. The second call's size counts the terminator, which lands in the slot std::string
// keeps past its characters.
template <typename... Values>
std::string Fmt(const char* format, Values... values)
{
    std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, format, values...)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// Text that does not start with a number, or that overflows int, counts as 0. stoi skips leading
// blanks and stops at the first non-digit, so " 2" gives 2.
int ToInt(const std::string& text)
{
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

} // namespace

// Grows the image through Resize when the text runs past its end, then copies the characters
// without a terminator.
void FixtureImage::Text(std::size_t offset, std::string_view text)
{
    if (bytes.size() < offset + text.size())
        Resize(offset + text.size());
    std::memcpy(bytes.data() + offset, text.data(), text.size());
}

void FixtureImage::Byte(std::size_t offset, unsigned char value)
{
    if (bytes.size() < offset + 1)
        Resize(offset + 1);
    bytes[offset] = value;
}

void FixtureImage::Int16(std::size_t offset, int value)
{
    // Written low byte first. The cast to 16 bits wraps negatives, so -32768 becomes 0x00, 0x80.
    const auto u = static_cast<std::uint16_t>(value);
    Byte(offset, static_cast<unsigned char>(u & 0xFF));
    Byte(offset + 1, static_cast<unsigned char>(u >> 8));
}

void FixtureImage::Int32(std::size_t offset, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int b = 0; b < 4; ++b)
        Byte(offset + b, static_cast<unsigned char>((u >> (8 * b)) & 0xFF));
}

void FixtureImage::Float32(std::size_t offset, float value)
{
    // Stores the float's bit pattern, little-endian, through Int32.
    std::uint32_t u;
    std::memcpy(&u, &value, 4);
    Int32(offset, static_cast<std::int32_t>(u));
}

void FixtureImage::Float64(std::size_t offset, double value)
{
    std::uint64_t u;
    std::memcpy(&u, &value, 8);
    for (int b = 0; b < 8; ++b)
        Byte(offset + b, static_cast<unsigned char>((u >> (8 * b)) & 0xFF));
}

FixtureBytes AbemFixture::Build() const
{
    // A 2048-byte header is followed by one 2048-byte block per channel, holding 1000 16-bit
    // samples at 2048 × j. Channel j's flag is a '1' at 209 + 7j, and the pick text is cut to 120
    // characters.
    FixtureImage img(2048);
    img.Text(0, "ABEM");
    img.Text(18, shot);
    img.Text(38, shotX);
    img.Text(46, first);
    img.Text(54, last);
    img.Byte(92, static_cast<unsigned char>(code));
    for (int j : flagged)
        img.Byte(209 + 7 * j, '1');
    img.Text(500, picks.substr(0, 120));
    img.Text(620, channels);
    img.Text(100, "\r\n"); // line breaks in the text count as blanks
    img.fill = 0;
    // blocks overrides the count, so a file can hold fewer channels than its header says.
    // Otherwise the channel text is used, and a negative or unreadable count writes none.
    const int n = blocks >= 0 ? blocks : std::max(ToInt(channels), 0);
    for (int j = 1; j <= n; ++j) {
        img.Resize(2048 + 2048 * static_cast<std::size_t>(j));
        for (int k = 1; k <= 1000; ++k)
            img.Int16(2048 * j + 2 * (k - 1), sample(j, k));
    }
    img.Resize(img.bytes.size() + extraBytes);
    return img.bytes;
}

FixtureBytes Bison1Fixture::Build() const
{
    // 441 header bytes come first, then one 975-byte block per trace at 441 + 975(i - 1); trace 2,
    // for example, starts at 1416.
    FixtureImage img(441);
    img.Text(0, shot);
    img.Text(28, "BISON-1");
    img.Text(36, ntrace);
    img.Text(39, nsamp);
    img.Text(43, sampint);
    img.Text(64, shotX);
    img.Text(72, first);
    img.Text(91, second);
    img.Text(200, "\r\n");
    img.fill = 0;
    const int n = traces >= 0 ? traces : std::max(ToInt(ntrace), 0);
    // Clamped to the block size, so a refused count such as 999 still builds blocks of 975 bytes.
    const int ns = std::clamp(ToInt(nsamp), 0, 975);
    for (int i = 1; i <= n; ++i) {
        const std::size_t at = 441 + 975 * static_cast<std::size_t>(i - 1);
        img.Resize(at + 975);
        for (int k = 1; k <= ns; ++k)
            img.Byte(at + k - 1, sample(i, k));
    }
    return img.bytes;
}

std::size_t Bison2Fixture::HeaderBytes() const
{
    // 540 fixed bytes plus 42 or 48 per trace header; 24 traces with code '7' give 1548.
    return 540 + (perTraceCode == '7' ? 42 : 48) * static_cast<std::size_t>(std::max(ntrace, 0));
}

std::int64_t Bison2Fixture::TraceBytes() const
{
    // Bytes per trace are 2 or 4 per sample, or 10 per group of four packed samples, so 10 packed
    // samples take 3 groups, 30 bytes.
    if (format == 'W')
        return 2 * nsamp;
    if (format == 'L')
        return 4 * nsamp;
    return 10 * ((nsamp + 3) / 4);
}

FixtureBytes Bison2Fixture::Build() const
{
    const std::size_t header = HeaderBytes();
    FixtureImage img(header);
    img.Text(117, "BISON-2");
    img.Text(130, shot);
    img.Byte(145, static_cast<unsigned char>(format));
    img.Byte(148, static_cast<unsigned char>(perTraceCode));
    // ntraceText, when set, replaces the formatted count in the header, while ntrace still decides
    // how many traces are written.
    img.Text(218, ntraceText.empty() ? Fmt("%4d", ntrace) : ntraceText);
    img.Text(238, Fmt("%6d", nsamp));
    img.Text(246, sampint);
    img.Text(252, delay);
    img.Text(292, shotX);
    img.Text(374, first);
    img.Text(456, second);
    img.Byte(600, 3); // the character 3 counts as a blank
    img.Text(header - 2, "\r\n");
    img.fill = 0;
    const std::int64_t b = TraceBytes();
    // A sample count of 0 or less gives no trace bytes, so the loop writes nothing.
    for (int i = 1; i <= ntrace && b > 0; ++i) {
        // Traces that start at or past dataBytes are not built. The resize below then cuts the
        // data to exactly dataBytes, so 2 × TraceBytes + 11 ends 11 bytes into trace 3.
        if (dataBytes >= 0 && b * (i - 1) >= dataBytes)
            break;
        const std::size_t at = header + static_cast<std::size_t>(b) * (i - 1);
        img.Resize(at + b);
        if (format == 'W') {
            for (int k = 1; k <= nsamp; ++k)
                img.Int16(at + 2 * (k - 1), sample(i, k));
        } else if (format == 'L') {
            for (int k = 1; k <= nsamp; ++k)
                img.Int32(at + 4 * (k - 1), sample(i, k));
        } else {
            for (int g = 0; 4 * g < nsamp; ++g) {
                unsigned char group[10] = {};
                // Without a packed callback, each group holds up to four samples as 16-bit words,
                // and the two exponent bytes are left zero.
                if (packed) {
                    packed(i, g, group);
                } else {
                    for (int j = 0; j < 4 && 4 * g + j < nsamp; ++j) {
                        const auto u = static_cast<std::uint16_t>(sample(i, 4 * g + j + 1));
                        group[2 * j] = static_cast<unsigned char>(u & 0xFF);
                        group[2 * j + 1] = static_cast<unsigned char>(u >> 8);
                    }
                }
                for (int q = 0; q < 10; ++q)
                    img.Byte(at + 10 * g + q, group[q]);
            }
        }
    }
    if (dataBytes >= 0)
        img.bytes.resize(header + static_cast<std::size_t>(dataBytes));
    return img.bytes;
}

// Layout 1, and layout 0 for models '5' and '7', store 8-bit samples. Otherwise fp chooses 32 bits
// over 16.
int OyoFixture::SampleBits() const
{
    if (layout == 1 || (layout == 0 && (model == '5' || model == '7')))
        return 8;
    return fp ? 32 : 16;
}

// Layout 1's traces start just past the byte etx names, or at base when etx is negative. Layout 2
// starts at base + 6144 and the others at base + 1024.
std::int64_t OyoFixture::TraceStart() const
{
    if (layout == 1)
        return base + (etx >= 0 ? etx + 1 : 0);
    return base + (layout == 2 ? 6144 : 1024);
}

// Layout 1 steps by ns rounded down to whole 256-byte blocks. 8-bit traces of other layouts take
// an even number of blocks: ns 1000 gives 3 blocks, raised to 4, a step of 1024. Wider samples
// step by 256 or 512 bytes per 128 samples, so 1024 16-bit samples step 2048.
std::int64_t OyoFixture::TraceStep() const
{
    if (layout == 1)
        return 256 * (ns / 256);
    if (SampleBits() == 8) {
        int q = ns / 256;
        return 256 * (q + q % 2);
    }
    return (SampleBits() == 32 ? 512 : 256) * (ns / 128);
}

// An 8-bit trace writes ns bytes, while a wider one fills its whole step.
std::int64_t OyoFixture::BytesPerTrace() const
{
    return SampleBits() == 8 ? ns : TraceStep();
}

FixtureBytes OyoFixture::Build() const
{
    // Headers start at base, so the fixture can place one after leading bytes. Layout 2 takes 3072
    // header bytes and the others 1024.
    FixtureImage img(base + (layout == 2 ? 3072 : 1024));
    const std::size_t h = base;
    if (layout == 0) {
        img.Text(h + 0, shot);
        img.Text(h + 5, "LINE-A SHOT1");
        img.Text(h + 18, date);
        img.Text(h + 24, time);
        img.Text(h + 31, "North spread, hammer source");
        img.Text(h + 94, std::string("OYO") + model);
        img.Text(h + 99, Fmt("%2d", ntr));
        img.Text(h + 102, Fmt("%4d", ns));
        img.Text(h + 107, sampint);
        img.Text(h + 114, delay);
        img.Text(h + 125, highCut);
        img.Text(h + 131, shotX);
        img.Text(h + 140, shotY);
        img.Text(h + 149, shotElev);
        // Writes up to 24 receiver lines of 36 characters from byte 159, holding receiverX(i),
        // 0.5i, 100 + i, i % 4 + 1 and 2i in fixed columns.
        for (int i = 1; i <= std::min(ntr, 24); ++i) {
            img.Text(h + 159 + 36 * (i - 1), Fmt("%8.1f %8.1f %8.1f  %2d %3d", receiverX(i), 0.5 * i,
                                                 100.0 + i, i % 4 + 1, i * 2));
        }
        img.Byte(h + 30, '\r');
        img.Byte(h + 93, '\n');
    } else if (layout == 1) {
        img.Text(h + 0, shot);
        img.Text(h + 14, "OYO-4");
        img.Text(h + 20, Fmt("%2d", ntr));
        img.Text(h + 23, Fmt("%4d", ns));
        // Only the last five characters of sampint go into this field, so sampint must hold at
        // least five.
        img.Text(h + 28, sampint.substr(sampint.size() - 5));
        img.Text(h + 34, delay);
        if (etx >= 0)
            img.Byte(h + etx, 3);
    } else {
        img.Text(h + 2816, shot);
        img.Text(h + 2861, "OYO-3");
        img.Text(h + 2867, Fmt("%2d", ntr));
        img.Text(h + 2870, Fmt("%4d", ns));
        img.Text(h + 2875, sampint.substr(sampint.size() - 5));
        img.Text(h + 2881, delay);
        for (std::size_t i = 0; i < layout2Picks.size(); ++i)
            img.Text(h + 874 + 4 * i, layout2Picks[i]);
    }
    if (fp)
        img.Text(h + 10, "FP");

    img.fill = 0;
    const int bits = SampleBits();
    // 8-bit traces write ns samples; wider ones write as many as fit in TraceStep, so 2048 bytes /
    // 2 gives 1024 16-bit samples.
    const std::int64_t count = bits == 8 ? ns : TraceStep() / (bits / 8);
    // tracesWritten, when not negative, writes fewer or more traces than the header's count.
    const int n = tracesWritten >= 0 ? tracesWritten : ntr;
    for (int i = 1; i <= n; ++i) {
        const std::size_t at = static_cast<std::size_t>(TraceStart() + TraceStep() * (i - 1));
        for (int k = 1; k <= count; ++k) {
            const int v = sample(i, k);
            if (bits == 8)
                img.Byte(at + k - 1, static_cast<unsigned char>(v));
            else if (bits == 16)
                img.Int16(at + 2 * (k - 1), v);
            else
                img.Int32(at + 4 * (k - 1), v);
        }
    }
    // A header found on the second pass needs the first pass to read its 3072 bytes.
    if (base > 0 && img.bytes.size() < static_cast<std::size_t>(base) + 3072)
        img.Resize(base + 3072);
    return img.bytes;
}

FixtureBytes FpxFixture::Build() const
{
    // Eleven 512-byte records of header, geometry and picks come first, then four records per
    // trace, all zero to start; 3 traces give 23 records.
    FixtureImage img(512 * static_cast<std::size_t>(11 + 4 * std::max(ntr, 0)), 0);
    img.Byte(0, 0x00);
    img.Byte(1, 0x14);
    img.Int16(2, ns);
    img.Int16(4, ntr);
    img.Int16(6, shot);
    img.Float32(10, sampint);
    img.Float32(18, shotX);
    img.Float32(24, shotDepth);
    img.Float32(28, shotElev);
    img.Float32(44, spacing);
    img.Float32(57, uphole);
    img.Float32(61, delay);
    img.Byte(66, pickFlag ? 1 : 0);
    // A 512-byte record holds 128 floats, so geometry stops at 128 traces even when ntr claims
    // more. Records 2, 5 and 10 hold 10i, 200 + i and 10i - shotX.
    const int perRecord = std::min(std::max(ntr, 0), 128);
    for (int i = 1; i <= perRecord; ++i) {
        img.Float32(512 * 1 + 4 * (i - 1), 10.0f * static_cast<float>(i));
        img.Float32(512 * 4 + 4 * (i - 1), 200.0f + static_cast<float>(i));
        img.Float32(512 * 9 + 4 * (i - 1), 10.0f * static_cast<float>(i) - shotX);
    }
    for (int q = 0; q < 512; ++q) // record 11: picks, or anything when the flag is clear
        img.Byte(512 * 10 + q, 0x7F);
    if (pickFlag)
        for (std::size_t i = 0; i < picks.size(); ++i)
            img.Int16(512 * 10 + 2 * i, picks[i]);
    // Each trace fills four records with 1024 16-bit samples, whatever ns says.
    for (int i = 1; i <= std::max(ntr, 0); ++i)
        for (int k = 1; k <= 1024; ++k)
            img.Int16(512 * (11 + 4 * (i - 1)) + 2 * (k - 1), sample(i, k));
    // records, when not negative, cuts or pads the file to that many whole records.
    if (records >= 0)
        img.bytes.resize(512 * static_cast<std::size_t>(records));
    return img.bytes;
}

// Encodes a six-byte real. Byte 0 holds the exponent biased by 128, and bytes 1 to 5 hold a 39-bit
// fraction below an implied leading 1, low byte first, with the sign in the top bit of byte 5.
// Zero is six zero bytes. For 3.0, frexp gives 0.75 and 2, so byte 0 is 130 and the fraction 0.5 ×
// 2^39 = 2^38 sets byte 5 to 0x40.
void SixByteReal(double value, unsigned char out[6])
{
    std::memset(out, 0, 6);
    if (value == 0.0)
        return;
    int ex = 0;
    const double fr = std::frexp(std::fabs(value), &ex); // |value| = fr 2^ex, fr in [0.5, 1)
    // |value| = (1 + f / 2^39) 2^(E - 129)
    const auto f = static_cast<std::uint64_t>(std::llround((2.0 * fr - 1.0) * 549755813888.0));
    out[0] = static_cast<unsigned char>(ex + 128);
    for (int b = 0; b < 5; ++b)
        out[1 + b] = static_cast<unsigned char>((f >> (8 * b)) & 0xFF);
    if (value < 0)
        out[5] |= 0x80;
}

FixtureBytes R6Fixture::Build() const
{
    // Variant 0 has a 985-byte header with six-byte reals; other variants have 1197 bytes with
    // eight-byte doubles. The five reals from byte 300 follow one another every 6 or 8 bytes.
    const std::size_t header = variant == 0 ? 985 : 1197;
    FixtureImage img(header, 0);
    img.Text(288, "12");
    img.Int16(296, ntrace);
    img.Int16(298, nsamp);
    auto real = [&](std::size_t at, double v) {
        if (variant == 0) {
            unsigned char six[6];
            SixByteReal(v, six);
            for (int b = 0; b < 6; ++b)
                img.Byte(at + b, six[b]);
        } else {
            img.Float64(at, v);
        }
    };
    const int w = variant == 0 ? 6 : 8;
    real(300, sampintSeconds);
    real(300 + w, delaySeconds);
    real(300 + 2 * w, highCut);
    real(300 + 3 * w, lowCut);
    real(300 + 4 * w, notch);
    // Shot and receiver geometry is written only in variant 0.
    if (variant == 0) {
        real(330, shotX);
        real(349, firstReceiver);
        real(355, spacing);
    }
    // Each trace is 1024 16-bit samples, 2048 bytes, placed after the header. blocks, when not
    // negative, overrides how many are written.
    const int n = blocks >= 0 ? blocks : ntrace;
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= 1024; ++k)
            img.Int16(header + 2048 * static_cast<std::size_t>(i - 1) + 2 * (k - 1), sample(i, k));
    return img.bytes;
}

// Codes '0', '1' and '2' give 6, 4 and 2 traces, and any other code gives 0, unless tracesWritten
// is set.
int SuspensFixture::Traces() const
{
    if (tracesWritten >= 0)
        return tracesWritten;
    return code == '0' ? 6 : code == '1' ? 4 : code == '2' ? 2 : 0;
}

FixtureBytes SuspensFixture::Build() const
{
    FixtureImage img(1024);
    img.Text(2, shot);
    img.Text(5, "SUSPENS");
    img.Text(88, sampint);
    img.Text(91, field91);
    img.Text(94, delay);
    img.Text(109, nsamp);
    img.Byte(113, static_cast<unsigned char>(code));
    img.fill = 0;
    // Traces follow the 1024-byte header back to back, 2 × ns bytes each.
    const int ns = std::max(ToInt(nsamp), 0);
    for (int i = 1; i <= Traces(); ++i)
        for (int k = 1; k <= ns; ++k)
            img.Int16(1024 + 2 * static_cast<std::size_t>(ns) * (i - 1) + 2 * (k - 1), sample(i, k));
    return img.bytes;
}

namespace {

// The process id keeps concurrent runs of the test program out of each other's files.
std::filesystem::path ScratchFolder()
{
    return std::filesystem::temp_directory_path() / ("kestrail-oldformats-" + std::to_string(::getpid()));
}

// Removes the scratch folder when the test program ends.
class ScratchCleanup : public ::testing::Environment {
  public:
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(ScratchFolder(), ignored);
    }
};

// Registered during static initialization, before main runs the tests; Google Test takes ownership
// of the environment.
[[maybe_unused]] ::testing::Environment* const scratchCleanup =
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

} // namespace

std::string WriteFixture(const std::string& name, const FixtureBytes& bytes)
{
    namespace fs = std::filesystem;
    const fs::path dir = ScratchFolder();
    fs::create_directories(dir);
    const fs::path path = dir / name;
    std::error_code ignored; // a file left read-only by an earlier test is replaced
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ignored);
    // trunc replaces any earlier fixture of the same name.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

bool MessageShown(const std::string& text)
{
    // A line counts when it contains text anywhere in it.
    for (const std::string& line : KitTranscriptLines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

int MessagesShown()
{
    // Counts every transcript line, so tests clear the transcript before the read they check.
    return static_cast<int>(KitTranscriptLines().size());
}

namespace {

std::vector<int> scriptedPolls;
std::size_t pollsTaken = 0;

// Hands out the scripted event types in order, then 0 once the script runs out. Every call is
// counted, including those past the end.
void ScriptedPeek(int& type, EventRecord& event)
{
    event = EventRecord();
    type = pollsTaken < scriptedPolls.size() ? scriptedPolls[pollsTaken] : 0;
    ++pollsTaken;
}

} // namespace

void ScriptPolls(const std::vector<int>& types)
{
    // The count is reset with the script, so PollsTaken counts only this script's polls.
    scriptedPolls = types;
    pollsTaken = 0;
    SetInterruptEventSource(ScriptedPeek);
    PollInterrupt(true);
}

void EndScriptedPolls()
{
    SetInterruptEventSource(nullptr);
    PollInterrupt(true);
}

int PollsTaken()
{
    return static_cast<int>(pollsTaken);
}

void OldFormatTest::SetUp()
{
    // An empty script makes every poll report 0 until a test scripts its own. Clearing the
    // transcript lets MessagesShown count only this test's messages.
    KitTestReset();
    KitTranscriptClear();
    ScriptPolls({});
}

void OldFormatTest::TearDown()
{
    // Removes the scripted source installed by SetUp.
    EndScriptedPolls();
}

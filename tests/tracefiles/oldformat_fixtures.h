// Small files of the older instrument formats, built byte by byte from the formats'
// published layouts (not from the readers), for the reader tests and as fuzz seeds.
//
// Hand-checked hex notes (offsets 0-based):
// - ABEM: bytes 0-3 41 42 45 4D ("ABEM"); byte 92 the interval code digit (35 = code
//   5); bytes 620-621 the channel count ("24" = 32 34); channel j's block at 2048 j,
//   sample k at 2048 j + 2 (k - 1), e.g. -2 as FE FF.
// - BISON-1: bytes 28-34 "BISON-1"; trace i's block of 975 bytes at 441 + 975 (i - 1);
//   sample bytes FF 80 7F read -1, -128, 127.
// - BISON-2: bytes 117-123 "BISON-2"; byte 145 the format letter (57 "W", 4C "L");
//   byte 148 "7" (37) for 42 header bytes per trace; header 540 + 42 x 24 = 1548 bytes.
//   Packed group 10 bytes: mantissas 0-7, exponent bytes 8 and 9, e.g. 07 F1.
// - OYO: layout 0 "OYO" + digit at 94-97; layout 1 "OYO-4" at 14; layout 2 "OYO-3" at
//   2861. A header base of 256 moves every offset by 256.
// - FPX: 512-byte records; record 1 starts 00 14 (the identifying bytes), NS at 2-3, NTR
//   at 4-5, uphole float at 57 and delay at 61 (not aligned).
// - Binary-header (6-byte reals): 1.0 is 81 00 00 00 00 00, -2.0 is 82 00 00 00 00 80;
//   "12" (31 32) at 288-289, trace count at 296, sample count at 298.
// - SUSPENS: "SUSPENS" at 5; byte 113 the measurement code; traces from 1024.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit_testing.h"

using FixtureBytes = std::vector<unsigned char>;

// A file image under construction; every put grows it as needed (blank-filled).
struct FixtureImage {
    FixtureBytes bytes;
    unsigned char fill = ' ';

    explicit FixtureImage(std::size_t size = 0, unsigned char fillByte = ' ')
        : bytes(size, fillByte), fill(fillByte)
    {
    }
    void Text(std::size_t offset, std::string_view text);
    void Byte(std::size_t offset, unsigned char value);
    void Int16(std::size_t offset, int value);
    void Int32(std::size_t offset, std::int32_t value);
    void Float32(std::size_t offset, float value);
    void Float64(std::size_t offset, double value);
    void Resize(std::size_t size) { bytes.resize(size, fill); }
};

// Sample k (from 1) of trace i (from 1).
using SampleFn = std::function<int(int i, int k)>;

struct AbemFixture {
    std::string channels = "24";
    std::string shot = "  7";
    std::string shotX = "  50.0";
    std::string first = "   0.0";
    std::string last = " 115.0";
    char code = '5';
    std::vector<int> flagged; // channels whose pick flag is "1"
    std::string picks;        // the 120-byte pick list
    int blocks = -1;          // channel blocks written; -1: the channel count
    int extraBytes = 0;       // bytes of one more, partial block
    SampleFn sample = [](int i, int k) { return 10 * i - k % 7; };
    FixtureBytes Build() const;
};

struct Bison1Fixture {
    std::string shot = " 12";
    std::string ntrace = "24";
    std::string nsamp = "500";
    std::string sampint = "0.5";
    std::string shotX = " 2.5";
    std::string first = "   0";
    std::string second = "   5";
    int traces = -1; // blocks written; -1: the trace count
    std::function<unsigned char(int i, int k)> sample = [](int i, int k) {
        return static_cast<unsigned char>(i + k);
    };
    FixtureBytes Build() const;
};

struct Bison2Fixture {
    std::string shot = "  31";
    char format = 'W';
    char perTraceCode = ' '; // "7" selects 42 header bytes per trace
    int ntrace = 3;
    std::string ntraceText; // overrides the trace count field when set
    int nsamp = 100;
    std::string sampint = "0.25";
    std::string delay = "  -2";
    std::string shotX = " 7.5";
    std::string first = "0.4";
    std::string second = "3.5";
    std::int64_t dataBytes = -1; // trace bytes written; -1: all
    SampleFn sample = [](int i, int k) { return 100 * i - k; };
    // Packed form: the 10 bytes of each group, when set, instead of sample().
    std::function<void(int i, int group, unsigned char out[10])> packed;
    std::size_t HeaderBytes() const;
    std::int64_t TraceBytes() const;
    FixtureBytes Build() const;
};

struct OyoFixture {
    int layout = 0;
    char model = '7'; // layout 0: the digit after "OYO"
    bool fp = false;  // "FP" in block bytes 10-11
    int base = 0;     // 0, or 256 for the second pass
    int ntr = 3;
    int ns = 768;
    std::string sampint = "  0.25";
    std::string delay = "      -10";
    std::string shot = "  42";
    std::string date = "031598"; // month, day, two-digit year
    std::string time = "101112";
    std::string highCut = " 250";
    std::string shotX = "   10.0";
    std::string shotY = "    0.0";
    std::string shotElev = "  100.0";
    int etx = -1;                          // layout 1: block position of the byte 3
    std::vector<std::string> layout2Picks; // 4 characters each
    int tracesWritten = -1;                // -1: all
    SampleFn sample = [](int i, int k) { return (k % 50) - 25 + i; };
    // Receiver i's entry fields (layout 0).
    std::function<float(int i)> receiverX = [](int i) { return 5.0f * static_cast<float>(i - 1); };
    std::int64_t TraceStart() const;
    std::int64_t TraceStep() const;
    int SampleBits() const;
    std::int64_t BytesPerTrace() const;
    FixtureBytes Build() const;
};

struct FpxFixture {
    int ns = 1000;
    int ntr = 3;
    int shot = 7;
    float sampint = 0.125f;
    float shotX = -5.0f;
    float shotDepth = 1.5f;
    float shotElev = 210.0f;
    float spacing = -2.0f;
    float uphole = 3.25f;
    float delay = -1.5f;
    bool pickFlag = true;
    std::vector<int> picks = {10, 0, -5};
    int records = -1; // records written; -1: all
    SampleFn sample = [](int i, int k) { return (k % 300) * (i % 2 ? 1 : -1) + i; };
    FixtureBytes Build() const;
};

struct R6Fixture {
    int variant = 0; // 0: 985-byte header of 6-byte reals; 1: 1197-byte of doubles
    int ntrace = 24;
    int nsamp = 500;
    double sampintSeconds = 0.00025;
    double delaySeconds = -0.002;
    double highCut = 250.5;
    double lowCut = 10.0;
    double notch = 50.0;
    double shotX = -7.5;
    double firstReceiver = 2.0;
    double spacing = -2.5;
    int blocks = -1; // trace blocks written; -1: all
    SampleFn sample = [](int i, int k) { return k <= 500 ? i * 10 + k : 30000; };
    FixtureBytes Build() const;
};

// The 6 bytes of a real of that format, built from sign, binary exponent and fraction.
void SixByteReal(double value, unsigned char out[6]);

struct SuspensFixture {
    std::string shot = "  3";
    std::string sampint = "125";
    std::string field91 = "  0";
    std::string delay = "40";
    char code = '1';
    std::string nsamp = "1000";
    int tracesWritten = -1; // -1: as the code says
    SampleFn sample = [](int i, int k) { return i * 1000 - k; };
    int Traces() const;
    FixtureBytes Build() const;
};

// Writes bytes to a file of that name in this test run's scratch folder; the full path.
std::string WriteFixture(const std::string& name, const FixtureBytes& bytes);

// Whether a message holding the text was shown since the last KitTranscriptClear().
bool MessageShown(const std::string& text);
// Number of messages shown since then.
int MessagesShown();

// Feeds the cancel poll of the readers: each poll takes the next event type of the list
// (3 is a push button, i.e. Cancel), then none. EndScriptedPolls() returns the poll to the
// kit and clears a latched Cancel.
void ScriptPolls(const std::vector<int>& types);
void EndScriptedPolls();
// Polls taken since ScriptPolls().
int PollsTaken();

// Base of the reader tests: a fresh kit transcript, the poll back to normal afterwards.
class OldFormatTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// The instrument formats through ReadTraceFile: each fixture is identified as its format,
// read by its reader and completed (name, format code, spacing).
#include "oldformat_fixtures.h"
#include "tracefiles/read_trace_file.h"

namespace {

// Writes one fixture of each older instrument format under a name with a typical extension and
// sends it through ReadTraceFile. Each case checks status 0, the expected format code and trace
// count, a trace name equal to the file name before its first dot, and that no message was shown.
// The R6 doubles variant and OYO layout 1 fixtures are adjusted before the table because its rows
// hold finished bytes.
class OldFormatDispatch : public OldFormatTest {};

TEST_F(OldFormatDispatch, EachFormatReachesItsReader)
{
    R6Fixture r6Doubles;
    r6Doubles.variant = 1;
    OyoFixture oyoLayout1;
    oyoLayout1.layout = 1;
    oyoLayout1.etx = 100;
    const struct {
        const char* name;
        FixtureBytes bytes;
        int code;
        int ntrace;
    } cases[] = {
        {"SHOT1.ABM", AbemFixture().Build(), kFormatAbem, 24},
        {"SHOT2.BS1", Bison1Fixture().Build(), kFormatBison1, 24},
        {"SHOT3.BS2", Bison2Fixture().Build(), kFormatBison2, 3},
        {"SHOT4.DAT", R6Fixture().Build(), kFormatR6First, 24},
        {"SHOT5.DAT", r6Doubles.Build(), kFormatR6Second, 24},
        {"SHOT7.OYO", OyoFixture().Build(), kFormatOyo, 3},
        {"SHOT8.OYO", oyoLayout1.Build(), kFormatOyo, 3},
        {"SHOT13.FPX", FpxFixture().Build(), kFormatFpx, 3},
        {"SHOT14.SUS", SuspensFixture().Build(), kFormatSuspens, 4},
    };
    for (const auto& c : cases) {
        TraceRecord rec;
        std::int32_t recordIndex = 1;
        std::int32_t status = 99;
        // Status starts at 99, so a reader that never sets it fails the check. Every case passes
        // record index 1 and the same trailing arguments.
        ReadTraceFile(rec, WriteFixture(c.name, c.bytes), recordIndex, status, false, false, 0, TraceFilePrompts{});
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(rec.IFORMAT, c.code) << c.name;
        EXPECT_EQ(rec.NTRACE, c.ntrace) << c.name;
        // The expected name is the text before the first dot, e.g. "SHOT13.FPX" gives "SHOT13".
        EXPECT_EQ(FixedTextTrim(rec.TRNAME), std::string(c.name).substr(0, std::string(c.name).find('.')))
            << c.name;
        EXPECT_EQ(MessagesShown(), 0) << c.name;
    }
}

} // namespace

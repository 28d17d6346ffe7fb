// What the status-bar read-outs find under the pointer and the texts they write.
#include "shell/status_readouts.h"

#include <gtest/gtest.h>

#include "kit/kit_menus.h"
#include "kit/kit_testing.h"
#include "main_window_fixture.h"
#include "shown_messages.h"
#include "support/plot_frames.h"
#include "survey/spread_storage.h"

namespace {

// World units equal page units: the frame starts at the page's corner.
GraphFrame UnitFrame()
{
    // FrameCoefficients must run after the lengths, steps and interval counts are set, since the
    // page-to-world mapping comes from them; the tests that change XSTART, XSTEP or XORIG call it
    // again for the same reason.
    GraphFrame f;
    f.XLEN = f.YLEN = 1;
    f.XSTEP = f.YSTEP = 1;
    f.NXINT = 10;
    f.NYINT = 8;
    FrameCoefficients(f);
    return f;
}

// Converts a page position to the window pixel the read-outs take, so a test can name the pointer
// in world units of the unit frame.
int Ix(float pageX)
{
    return PageToWindowX(pageX);
}
int Iy(float pageY)
{
    return PageToWindowY(pageY);
}

// Pads with spaces to at least the given width and keeps longer text whole, matching the
// fixed-width status parts; the model and depth-model read-outs use width 20.
std::string Padded(std::string text, std::size_t width = 30)
{
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

// shots x picks, every pick at (x, t) given per shot.
Spread MakeSpread(int shots, int picks)
{
    // Each shot gets arrays for all its picks and shot number 100 + i, so shot 1 reads as ID 101;
    // offsets and times keep whatever AllocShotArrays gives, which the tests treat as the origin.
    Spread s;
    int status = 0;
    AllocSpread(s, shots, status);
    s.shotCount = shots;
    s.pickCapacity = picks;
    for (int i = 1; i <= shots; ++i) {
        AllocShotArrays(s.shots(i), picks, status);
        s.shots(i).pickCount = picks;
        s.shots(i).shotNumber = 100 + i;
    }
    return s;
}

} // namespace

TEST(TravelTimeReadout, StrictToleranceTiesAndHiddenShots)
{
    const GraphFrame f = UnitFrame();
    Spread s = MakeSpread(3, 2);
    // Pointer at the frame's corner (0, 0).
    s.shots(1).OFFSETS(1) = 0.075f; // exactly the tolerance: not found
    s.shots(1).OFFSETS(2) = 5;
    s.shots(2).OFFSETS(1) = 5;
    s.shots(2).OFFSETS(2) = 5;
    s.shots(3).OFFSETS(1) = 0.0f; // nearest of all, but hidden
    s.shots(3).OFFSETS(2) = 5;
    s.shots(3).hidden = true;
    // With the view mask off, hidden shot 3 is skipped, and a pick exactly at 0.075 is not
    // strictly inside the tolerance, so no shot (0) is found.
    EXPECT_EQ(FindTravelTimePoint(0, 10000, s, f, false).shot, 0);

    s.shots(1).OFFSETS(1) = 0.0749f;
    // Just under the tolerance the pick is found, and its distance is reported.
    TravelTimeHit hit = FindTravelTimePoint(0, 10000, s, f, false);
    EXPECT_EQ(hit.shot, 1);
    EXPECT_EQ(hit.pick, 1);
    EXPECT_NEAR(hit.distance, 0.0749f, 1e-6f);

    EXPECT_EQ(FindTravelTimePoint(0, 10000, s, f, true).shot, 3) << "shown with the view mask on";

    // Picks at equal distances: the lower shot, then the lower pick.
    s.shots(1).OFFSETS(1) = 5;
    // With the mask on, all three shots count; moving shot 1 away leaves shots 2 and 3 tied at
    // 0.05 from the pointer.
    s.shots(2).OFFSETS(1) = s.shots(2).OFFSETS(2) = 0.05f;
    s.shots(3).OFFSETS(1) = 0.05f;
    hit = FindTravelTimePoint(0, 10000, s, f, true);
    EXPECT_EQ(hit.shot, 2);
    EXPECT_EQ(hit.pick, 1);
}

TEST(TravelTimeReadout, Texts)
{
    const GraphFrame f = UnitFrame();
    Spread s = MakeSpread(1, 2);
    s.shots(1).OFFSETS(1) = 2.5f;
    s.shots(1).TRTIMES(1) = 3.25f;
    s.shots(1).OFFSETS(2) = 9;
    s.shots(1).TRTIMES(2) = 7;
    s.shots(1).ILAYER(1) = 2;
    s.shots(1).tracePath = "/data/shot1.sg2  ";
    // The pointer lands exactly on pick 1, so the texts carry shape 3, the shot, the geophone, the
    // layer from ILAYER, both coordinates and the path with its trailing spaces trimmed.
    TravelTimeHit hit = FindTravelTimePoint(Ix(2.5f), Iy(3.25f), s, f, false);
    EXPECT_EQ(hit.texts.shape, 3);
    EXPECT_EQ(hit.texts.Part(1), Padded("Shot:     1 ID:   101"));
    EXPECT_EQ(hit.texts.Part(2), Padded("Gphone:     1 Layr:  2"));
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist:     2.5"));
    EXPECT_EQ(hit.texts.Part(4), Padded("Time:     3.3")); // half away from zero
    EXPECT_EQ(hit.texts.Part(5), Padded(" File: /data/shot1.sg2"));

    // A value too wide for its field shows asterisks, as the fixed fields always have.
    s.shots(1).OFFSETS(1) = 123456.0f;
    s.shots(1).TRTIMES(1) = 1.0f;
    GraphFrame wide = f;
    // With XSTART at 123450, page x 6 is world 123456, so the moved pick (time 1) is still hit and
    // only its distance overflows the field.
    wide.XSTART = 123450;
    FrameCoefficients(wide);
    hit = FindTravelTimePoint(Ix(6), Iy(1), s, wide, false);
    ASSERT_EQ(hit.shot, 1);
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist: *******"));

    // Away from every pick the shape is 0, and the parts fall back to the shot and receiver
    // counts, the pointer at two decimals and a blank fifth part.
    hit = FindTravelTimePoint(Ix(4.5f), Iy(6), s, f, false);
    EXPECT_EQ(hit.texts.shape, 0);
    EXPECT_EQ(hit.texts.Part(1), Padded("    1 Shots"));
    EXPECT_EQ(hit.texts.Part(2), Padded("    2 Receivers"));
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist:     4.50"));
    EXPECT_EQ(hit.texts.Part(4), Padded("Time:     6.00"));
    EXPECT_EQ(hit.texts.Part(5), Padded(""));
}

TEST(VelocityReadout, CountsAndPointer)
{
    // The velocity read-out gives counts rather than a hit: 4 shots, pickCapacity 12 as receivers,
    // then the pointer's x as distance and its y as velocity.
    const ReadoutTexts t = VelocityReadoutTexts(Ix(2), Iy(1.5f), MakeSpread(4, 12), UnitFrame());
    EXPECT_EQ(t.Part(1), Padded("    4 Shots"));
    EXPECT_EQ(t.Part(2), Padded("   12 Receivers"));
    EXPECT_EQ(t.Part(3), Padded("Dist:     2.00"));
    EXPECT_EQ(t.Part(4), Padded("Vel:     1.50"));
}

TEST(FitSegmentReadout, FindsTheEndAndItsSegment)
{
    const GraphFrame f = UnitFrame();
    Spread s = MakeSpread(2, 1);
    // Each shot needs all eight segment arrays of extent 2 for the two layers, even though only
    // shot 2's reverse segment for layer 2 is set.
    s.layerCount = 2;
    for (int i = 1; i <= 2; ++i) {
        SpreadShot& sh = s.shots(i);
        for (FArray<float>* a :
             {&sh.forwardStarts, &sh.forwardEnds, &sh.forwardStartTimes, &sh.forwardEndTimes,
              &sh.reverseStarts, &sh.reverseEnds, &sh.reverseStartTimes, &sh.reverseEndTimes})
            a->Allocate(2);
    }
    SpreadShot& two = s.shots(2);
    two.reverseStarts(2) = 1;
    two.reverseStartTimes(2) = 1;
    two.reverseEnds(2) = 6;
    two.reverseEndTimes(2) = 3;
    // The pointer at (6, 3) is that segment's end point, so end 2 is returned with the whole line
    // from X1 1 to T2 3, cursor shape 7 and the end's coordinates at one decimal.
    FitSegmentHit hit = FindFitSegmentEnd(s, Ix(6), Iy(3), f);
    EXPECT_EQ(hit.shot, 2);
    EXPECT_EQ(hit.layer, 2);
    EXPECT_EQ(hit.pair, 0);
    EXPECT_EQ(hit.end, 2);
    EXPECT_EQ(hit.line.X1, 1);
    EXPECT_EQ(hit.line.T2, 3);
    EXPECT_EQ(hit.texts.shape, 7);
    EXPECT_EQ(hit.texts.Part(1), Padded("Shot:     2"));
    EXPECT_EQ(hit.texts.Part(2), Padded("Layer:  2"));
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist:     6.0"));
    EXPECT_EQ(hit.texts.Part(4), Padded("Time:     3.0"));

    // The forward start of shot 1, layer 1 is the origin of both shots' unset arrays:
    // the first met wins.
    hit = FindFitSegmentEnd(s, Ix(0), Iy(0), f);
    EXPECT_EQ(hit.shot, 1);
    EXPECT_EQ(hit.layer, 1);
    EXPECT_EQ(hit.pair, -1);
    EXPECT_EQ(hit.end, 1);
}

namespace {

// Two bodies of three vertices; the second is damaged (IV2 < IV1) when asked.
LayeredModel TwoBodies(bool damaged)
{
    LayeredModel m;
    m.NBOD = 2;
    m.IV1.Allocate(2);
    m.IV2.Allocate(2);
    m.VBOD.Allocate(2);
    m.LVFIX.AllocateBounds({FBounds{0, 2}});
    m.XVRT.Allocate(6);
    m.ZVRT.Allocate(6);
    m.LXFIX.Allocate(6);
    m.LZFIX.Allocate(6);
    m.IV1(1) = 1;
    m.IV2(1) = 3;
    m.IV1(2) = 4;
    m.IV2(2) = damaged ? 3 : 6;
    m.VBOD(1) = 800;
    m.VBOD(2) = 2500;
    for (int v = 1; v <= 6; ++v) {
        m.XVRT(v) = static_cast<float>(v);
        m.ZVRT(v) = v <= 3 ? 5.0f : 2.0f;
    }
    return m;
}

} // namespace

TEST(ModelReadout, VerticesAndCounts)
{
    const GraphFrame f = UnitFrame();
    LayeredModel m = TwoBodies(false);
    // Vertex 5 is the second of body 2 (vertices 4 to 6), so it reads as layer 2, vertex 2, at x 5
    // and elevation 2.
    ModelHit hit = FindModelVertex(Ix(5), Iy(2), m, f);
    EXPECT_EQ(hit.layer, 2);
    EXPECT_EQ(hit.vertex, 5);
    EXPECT_EQ(hit.firstVertex, 3);
    EXPECT_EQ(hit.texts.Part(1), Padded(" Layer:     2", 20));
    EXPECT_EQ(hit.texts.Part(2), Padded(" Vrtx:     2", 20));
    EXPECT_EQ(hit.texts.Part(3), Padded(" Dist:     5.0", 20));
    EXPECT_EQ(hit.texts.Part(4), Padded(" Elev:     2.0", 20));

    EXPECT_EQ(FindModelVertex(Ix(5), Iy(2), TwoBodies(true), f).layer, 0) << "a damaged body is skipped";

    // No vertex lies near (8, 7), so the parts fall back to the counts and the pointer at one
    // decimal.
    hit = FindModelVertex(Ix(8), Iy(7), m, f);
    EXPECT_EQ(hit.texts.shape, 0);
    EXPECT_EQ(hit.texts.Part(1), Padded("    2 Layers", 20));
    EXPECT_EQ(hit.texts.Part(2), Padded("    3 Vertices", 20));
    EXPECT_EQ(hit.texts.Part(3), Padded(" Dist:     8.0", 20));
    EXPECT_EQ(hit.texts.Part(4), Padded(" Elev:     7.0", 20));
}

TEST(VertexInfo, FlagsAndRange)
{
    LayeredModel m = TwoBodies(false);
    // A -1 in LVFIX marks body 2 free and a -1 in LZFIX frees vertex 5 in Z, while LXFIX(5) keeps
    // its allocated value and reads NO.
    m.LVFIX(2) = -1;
    m.LZFIX(5) = -1;
    EXPECT_EQ(VertexInfoText(m, 2, 5, 3),
              "Layer:       2 Vertex:       2 Position:       5.0  Elevation:       2.0"
              "\r\nVelocity:    2500.0  Free: YES  Free in X: NO  Free in Z: YES");
    // Layer 3 is beyond NBOD 2 and vertex 0 lies outside any body, so both give an empty text.
    EXPECT_EQ(VertexInfoText(m, 3, 5, 3), "");
    EXPECT_EQ(VertexInfoText(m, 1, 0, 0), "");
}

TEST(PickInfo, TextMaskAndMissingFile)
{
    Spread s = MakeSpread(1, 3);
    SpreadShot& sh = s.shots(1);
    sh.OFFSETS(2) = 12.5f;
    sh.TRTIMES(2) = 20.25f;
    sh.ILAYER(2) = 1;
    sh.shotInline = -5;
    sh.shotDepth = 1;
    sh.upholeTime = 0.5f;
    // LMASK -1 reads Masked YES, time 20.25 shows as 20.3, and a shot without a trace path reads
    // (no shot file).
    sh.LMASK(2) = -1;
    EXPECT_EQ(PickInfoText(s, 1, 2),
              "Shot:       1 Geophone:       2 Position:      12.5 TravelTime:      20.3"
              " Masked: YES Layer:   1 \r\n\r\nShot ID:     101 Shot File: (no shot file) "
              "\r\n\r\nShot Position:    -5.0 Shot Depth:     1.0 Uphole Time:     0.5");
    sh.tracePath = "C:\\shots\\a.sg2";
    const std::string text = PickInfoText(s, 1, 3);
    EXPECT_NE(text.find("Masked: NO "), std::string::npos);
    EXPECT_NE(text.find("Shot File: C:\\shots\\a.sg2 "), std::string::npos);
    // A path's slashes stay slashes; only the mask's place holder becomes the flag.
    sh.tracePath = "./shots/4.dat";
    EXPECT_NE(PickInfoText(s, 1, 2).find(
                  "Masked: YES Layer:   1 \r\n\r\nShot ID:     101 Shot File: ./shots/4.dat "),
              std::string::npos)
        << PickInfoText(s, 1, 2);
    // Shot 0 and pick 4 of a three-pick shot are out of range and give an empty text.
    EXPECT_EQ(PickInfoText(s, 0, 1), "");
    EXPECT_EQ(PickInfoText(s, 1, 4), "");
}

namespace {

// Two stations 0 and 10 m, one refractor at 4 m depth (time-depth 6 ms) below 500 m/s,
// 1500 m/s under it.
CompositeSection OneRefractor()
{
    // DDTD and DDDPTH hold one value per station and refractor, and DDVEL one per station and
    // layer, so one refractor needs two velocities.
    CompositeSection c;
    c.DDVALID = true;
    c.DDNL = 1;
    c.DDNP = 2;
    c.DDPOS.Allocate(2);
    c.DDTD.Allocate(2, 1);
    c.DDDPTH.Allocate(2, 1);
    c.DDVEL.Allocate(2, 2);
    c.DDPOS(1) = 0;
    c.DDPOS(2) = 10;
    for (int st = 1; st <= 2; ++st) {
        c.DDTD(st, 1) = 6;
        c.DDDPTH(st, 1) = 4;
        c.DDVEL(st, 1) = 500;
        c.DDVEL(st, 2) = 1500;
    }
    return c;
}

} // namespace

TEST(SectionVelocity, TextsByUnitKindAndPlace)
{
    const CompositeSection c = OneRefractor();
    LayeredModel m;
    struct Case {
        float x, y;
        int kind;
        const char* unit;
        int layer;
        const char* text;
    };
    // Both stations sit at elevation 100, which kind 3 measures from: the refractor lies at 96.
    m.NTOPO = 2;
    m.XTOPO.Allocate(6);
    m.ZTOPO.Allocate(6);
    m.XTOPO(1) = 0;
    m.XTOPO(2) = 10;
    m.ZTOPO(1) = m.ZTOPO(2) = 100;
    // Kind 2 compares y with the depth 4, kind 1 with the time-depth 6 and kind 3 with the
    // elevation 96. Above the surface, beyond the last station or at y 0 the layer is -1 and the
    // text is empty, and the unit "(ft)    " reads as ft/S.
    for (const Case& k : {Case{3, 5, 2, "(m)", 1, "1500 m/S"}, Case{3, 5, 2, "(ft)    ", 1, "1500 ft/S"},
                          Case{3, 3, 2, "(m)", 0, "500 m/S"}, Case{3, 7, 1, "(m)", 1, "1500 m/S"},
                          Case{3, 5, 1, "(m)", 0, "500 m/S"}, Case{3, 95, 3, "(m)", 1, "1500 m/S"},
                          Case{3, 99, 3, "(m)", 0, "500 m/S"}, Case{3, 101, 3, "(m)", -1, ""},
                          Case{11, 5, 2, "(m)", -1, ""}, Case{3, 0, 2, "(m)", -1, ""}}) {
        // Presetting "old" and 7 shows that both outputs are overwritten, even on a miss.
        std::string text = "old";
        int layer = 7;
        float velocity = 0;
        SectionVelocityText(k.x, k.y, text, m, c, layer, velocity, k.unit, k.kind);
        EXPECT_EQ(layer, k.layer) << k.x << " " << k.y << " kind " << k.kind;
        EXPECT_EQ(text, k.text) << k.x << " " << k.y << " kind " << k.kind;
    }
}

TEST(CompositeReadout, KeepsOrBlanksTheLayerParts)
{
    GraphFrame f = UnitFrame();
    f.YSTART = 0;
    f.YSTEP = 1;
    FrameCoefficients(f);
    LayeredModel m;
    CompositeSection c = OneRefractor();
    // Kind 2 again: depth 6 lies below the refractor at 4, which gives layer 1 with velocity 1500.
    CompositeHit hit = FindCompositePoint(Ix(5), Iy(6), m, c, f, 2);
    EXPECT_EQ(hit.layer, 1);
    EXPECT_EQ(hit.texts.Part(1), Padded("    1: Layer"));
    EXPECT_EQ(hit.texts.Part(2), Padded("  1500.: Velocity"));
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist:     5.00"));
    EXPECT_EQ(hit.texts.Part(4), Padded("Depth:     6.00"));

    // Beyond the last station parts 1 and 2 keep what they showed.
    GraphFrame wider = f;
    // XSTEP 2 doubles the world units per page unit, so page 8 is distance 16, past the last
    // station at 10. Parts 1 and 2 then come back as unpadded empty strings, while a missing
    // section (DDVALID false) writes them as padded blanks.
    wider.XSTEP = 2;
    FrameCoefficients(wider);
    hit = FindCompositePoint(Ix(8), Iy(6), m, c, wider, 2);
    EXPECT_EQ(hit.layer, -1);
    EXPECT_EQ(hit.texts.Part(1), "");
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist:    16.00"));

    c.DDVALID = false;
    hit = FindCompositePoint(Ix(5), Iy(6), m, c, f, 2);
    EXPECT_EQ(hit.texts.Part(1), Padded(""));
    EXPECT_EQ(hit.texts.Part(2), Padded(""));

    EXPECT_TRUE(FindCompositePoint(
                    Ix(5), Iy(6), m, c,
                    [] {
                        GraphFrame g = UnitFrame();
                        // XORIG 6 shifts the frame so that page x 5 falls outside it, and no part
                        // is written.
                        g.XORIG = 6;
                        return g;
                    }(),
                    2)
                    .texts.parts.empty())
        << "nothing outside the frame";
}

TEST(DepthModelReadout, CountsOnceAfterAPoint)
{
    const GraphFrame f = UnitFrame();
    const CompositeSection c = OneRefractor();
    bool shown = false;
    // Station 1's vertex at depth 4 is hit, and shown turns true.
    DepthModelHit hit = FindDepthModelPoint(Ix(0), Iy(4), c, f, shown);
    EXPECT_EQ(hit.station, 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(hit.texts.Part(4), Padded(" Depth:     4.0", 20));
    // The first miss after a shown point writes the layer and vertex counts (DDNL 1, DDNP 2); the
    // next miss writes only the pointer parts.
    hit = FindDepthModelPoint(Ix(5), Iy(7), c, f, shown);
    EXPECT_EQ(hit.texts.Part(1), Padded("    1 Layers", 20));
    EXPECT_EQ(hit.texts.Part(2), Padded("    2 Vertices", 20));
    EXPECT_EQ(hit.texts.Part(4), Padded("Depth:     7.00", 20));
    hit = FindDepthModelPoint(Ix(6), Iy(7), c, f, shown);
    EXPECT_EQ(hit.texts.Part(1), "") << "only parts 3 and 4 change";
    EXPECT_EQ(hit.texts.Part(3), Padded("Dist:     6.00", 20));
}

class StatusBarTest : public MainWindowTest {};

TEST_F(StatusBarTest, FaultCursorTakesTheLastOfEqualFaultsAndKeepsTheShapeOnRequest)
{
    const GraphFrame f = UnitFrame();
    LayeredModel m;
    m.NFAULTS = 3;
    m.FAULTPOS.Allocate(3);
    m.FAULTPOS(1) = 4;
    m.FAULTPOS(2) = 4;
    m.FAULTPOS(3) = 12; // beyond the axis
    float tolerance = 0.025f;
    int fault = 0;
    // Faults 1 and 2 both lie 0.02 from the pointer, inside 0.025; the later one wins, the
    // tolerance narrows to the found distance and the cursor turns to shape 8.
    ShowFaultCursor(Ix(4.02f), Iy(3), m, f, tolerance, fault, 0);
    EXPECT_EQ(fault, 2);
    EXPECT_NEAR(tolerance, 0.02f, 1e-4f);
    EXPECT_EQ(KitCursorShapeLast(), 8);

    tolerance = 0.025f;
    // At 0.03 no fault is near, so fault returns 0 and the shape is 0.
    ShowFaultCursor(Ix(4.03f), Iy(3), m, f, tolerance, fault, 0);
    EXPECT_EQ(fault, 0) << "beyond the caller's tolerance";
    EXPECT_EQ(KitCursorShapeLast(), 0);

    WCursorShape(6);
    // A last argument of 1 keeps the cursor shape set by WCursorShape(6).
    ShowFaultCursor(Ix(4.03f), Iy(3), m, f, tolerance, fault, 1);
    EXPECT_EQ(KitCursorShapeLast(), 6);
}

TEST_F(StatusBarTest, WritesPaddedPartsAndShowsPickInfo)
{
    Spread s = MakeSpread(2, 3);
    s.shots(2).OFFSETS(3) = 2;
    s.shots(2).TRTIMES(3) = 2;
    float distance = 0;
    int shot = 0;
    int pick = 0;
    // Only shot 2 pick 3 was placed at (2, 2); the hit writes status part 1 and sets cursor shape
    // 3.
    ShowTravelTimeReadout(Ix(2), Iy(2), distance, s, UnitFrame(), shot, pick, false);
    EXPECT_EQ(shot, 2);
    EXPECT_EQ(pick, 3);
    EXPECT_EQ(KitStatusText(0, 1), Padded("Shot:     2 ID:   102"));
    EXPECT_EQ(KitCursorShapeLast(), 3);

    KitTranscriptClear();
    // Shot 0 is out of range, so no message opens.
    ShowPickInfo(s, 0, 1);
    EXPECT_TRUE(ShownMessages().empty());
    // The answer is queued before the call because the message box reads it as it opens; once it
    // closes, the cursor is back to shape 0.
    KitQueueAnswer("answer", "ok");
    ShowPickInfo(s, 2, 3);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(KitCursorShapeLast(), 0);

    s.rmsError = 1.5f;
    s.averageError = -0.25f;
    // The RMS and average errors go to parts 3 and 4 at two decimals, with the sign kept.
    ShowFitErrors(s);
    EXPECT_EQ(KitStatusText(0, 3), Padded("RMS:     1.50 ms"));
    EXPECT_EQ(KitStatusText(0, 4), Padded("AVG:    -0.25 ms"));
}

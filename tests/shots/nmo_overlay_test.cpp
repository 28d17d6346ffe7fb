// The NMO overlay's curve, its hit test and its T-0 and velocity rules.
#include "shots/nmo_overlay.h"
#include "shots/trace_scaling.h"

#include "shot_record_fixture.h"
#include "support/plot_test_fixture.h"

namespace {

using NmoOverlay = PlotTest;

TEST_F(NmoOverlay, ClicksSetZeroTimeAndAVelocityThatPassesThroughThem)
{
    NmoParams nmo;
    // T-0 is set straight from the clicked time.
    NmoZeroTimeFromClick(nmo, 12.0f);
    EXPECT_FLOAT_EQ(nmo.t0, 12.0f);
    // The expected 1000 × 60 / 16 = 3750 fits a hyperbola through T-0 = 12: 20² − 12² = 16², with
    // 80 − 20 = 60 as the distance.
    NmoVelocityFromClick(nmo, 80.0f, 20.0f, 20.0f);
    EXPECT_NEAR(NmoTime(80.0f, 20.0f, nmo), 20.0f, 1e-3f);
    EXPECT_NEAR(nmo.velocity, 1000.0f * 60.0f / 16.0f, 1e-2f);
    const float v = nmo.velocity;
    // A time of 10 lies before T-0 = 12.
    NmoVelocityFromClick(nmo, 80.0f, 20.0f, 10.0f);
    EXPECT_FLOAT_EQ(nmo.velocity, v) << "a click before T-0 changes nothing";
}

TEST_F(NmoOverlay, TheCurveIsHitOnlyNearItAndDrawnTwiceIsGone)
{
    TraceRecord r = SmallRecord(10, 400, 0.5f);
    r.SHOTX = 0.0f;
    TRPARMS params;
    params.byPosition = kTrue32;
    GraphFrame frame;
    ScaleTraceDisplay(r, frame, params, false);
    NmoParams nmo{20.0f, 2000.0f, 0.0f};
    const float on = NmoTime(50.0f, 0.0f, nmo);
    // One unit off the curve's x still hits; 40 ms off does not.
    EXPECT_TRUE(NmoCurveHit(r, frame, params, nmo, 51.0f, on));
    EXPECT_FALSE(NmoCurveHit(r, frame, params, nmo, 51.0f, on + 40.0f));
    const KitImage before = KitWindowImage(0);
    DrawNmoCurve(r, frame, params, nmo, 13);
    EXPECT_FALSE(KitWindowImage(0) == before);
    // A second draw restores the window image, so redrawing erases the curve.
    DrawNmoCurve(r, frame, params, nmo, 13);
    EXPECT_TRUE(KitWindowImage(0) == before);
}

} // namespace

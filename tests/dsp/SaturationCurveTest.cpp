#include "dsp/SaturationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jrq {
namespace {

// A curve of the given family and amount. Region 0 is set directly, as k = 1 lies beyond
// its knee values; region 1 comes from its knee value, which also sets the bend.
SaturationCurve region(int kneeRegion, double k)
{
    if (kneeRegion == 0) {
        SaturationCurve curve;
        curve.kneeAmount = k;
        return curve;
    }
    return SaturationCurve::fromKnee(static_cast<float>(0.25 + 0.75 * k));
}

TEST(SaturationCurve, KneeSelectsRegionAndAmount)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float v;
        int region;
        double k;
        double bend;
    } cases[] = {
        {0.0f, 0, 0.0, 42.0},
        {0.125f, 0, 0.5, 1.8566204404956579},
        {0.2421875f, 0, 0.96875, -1.0}, // just below the boundary
        {0.25f, 1, 0.0, 42.0},
        {0.625f, 1, 0.5, 1.8566204404956579},
        {1.0f, 1, 1.0, 1.4},
        // Outside 0..1 the knee value is taken to its nearer end, NaN to 0.
        {-0.5f, 0, 0.0, 42.0},
        {3.0f, 1, 1.0, 1.4},
        {nan, 0, 0.0, 42.0},
    };
    for (const auto& c : cases) {
        const SaturationCurve curve = SaturationCurve::fromKnee(c.v);
        EXPECT_EQ(curve.kneeRegion, c.region) << c.v;
        EXPECT_DOUBLE_EQ(curve.kneeAmount, c.k) << c.v;
        if (c.bend > 0.0) {
            EXPECT_NEAR(curve.bend, c.bend, 1e-12) << c.v;
        }
    }
}

TEST(SaturationCurve, KneeZeroIsAHardClipAtOne)
{
    const SaturationCurve curve = SaturationCurve::fromKnee(0.0f);
    for (double s : {0.0, 1e-6, 0.3, 0.999, 1.0, 1.001, 2.0, 1e9})
        EXPECT_EQ(curve.apply(s), std::min(s, 1.0)) << s;
}

TEST(SaturationCurve, HandComputedPoints)
{
    const struct {
        int region;
        double k;
        double s;
        double f;
    } cases[] = {
        {0, 1.0, 0.5, 0.75}, // the parabola 2S - S^2
        {0, 1.0, 1.0, 1.0},
        {0, 1.0, 3.0, 1.0},
        {0, 0.5, 0.5, 0.625},              // halfway between clip (0.5) and parabola (0.75)
        {1, 0.0, 0.5, 0.7559878066482798}, // S' = 21 / 41.5
        {1, 0.0, 1.0, 1.0},
        {1, 1.0, 0.5, 77.0 / 81.0}, // U = 1.4: S' = 0.7 / 0.9
        {1, 1.0, 1.0, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(region(c.region, c.k).apply(c.s), c.f, 1e-12)
            << "region " << c.region << ", k " << c.k << ", S " << c.s;
}

// Over the whole knee range and levels from silence to far beyond full scale, including
// the neighbourhood of S = 1 where rounding could push a sum past 1.
TEST(SaturationCurve, NeverExceedsOneAndNeverFalls)
{
    for (int i = 0; i <= 400; ++i) {
        const SaturationCurve curve = SaturationCurve::fromKnee(i / 400.0f);
        double previous = 0.0;
        for (int j = 0; j <= 30000; ++j) {
            const double s = j < 20000 ? j / 10000.0 : 1.0 + (j - 20000) * 1e-12;
            const double f = curve.apply(s);
            ASSERT_LE(f, 1.0) << "knee " << i / 400.0f << ", S " << s;
            if (j <= 20000) {
                ASSERT_GE(f, previous) << "knee " << i / 400.0f << ", S " << s;
            }
            previous = f;
        }
        double justBelow = 1.0;
        for (int m = 1; m <= 2000; ++m) {
            justBelow = std::nextafter(justBelow, 0.0);
            ASSERT_LE(curve.apply(justBelow), 1.0) << "knee " << i / 400.0f << ", S " << justBelow;
            ASSERT_LE(curve.apply(1.0 - m * 1e-9), 1.0) << "knee " << i / 400.0f << ", m " << m;
        }
        EXPECT_EQ(curve.apply(std::numeric_limits<double>::infinity()), 1.0) << i / 400.0f;
    }
}

TEST(SaturationCurve, InverseAtHandComputedPoints)
{
    EXPECT_EQ(region(0, 0.5).inverse(1.0f), 1.0f);
    EXPECT_EQ(region(1, 0.3).inverse(1.0f), 1.0f);
    EXPECT_EQ(region(1, 0.0).inverse(1.0f), 1.0f);
    EXPECT_NEAR(region(0, 1.0).inverse(0.5f), 1.0 - std::sqrt(0.5), 1e-7);
    // Region 1 with U = 1.4: S' = 1 - sqrt(0.25) = 0.5, S = 0.5 * 0.4 / 0.9.
    EXPECT_NEAR(region(1, 1.0).inverse(0.75f), 0.2 / 0.9, 1e-7);
    // Above full scale the curve is flat: the value is passed on.
    EXPECT_EQ(region(1, 0.5).inverse(2.5f), 2.5f);
    EXPECT_EQ(region(0, 0.5).inverse(4.0f), 4.0f);
    // The hard clip is the identity below 1.
    EXPECT_EQ(region(0, 0.0).inverse(0.3f), 0.3f);
    EXPECT_EQ(region(1, 0.5).inverse(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

TEST(SaturationCurve, InverseUndoesTheCurve)
{
    for (int i = 0; i <= 100; ++i) {
        const SaturationCurve curve = SaturationCurve::fromKnee(i / 100.0f);
        for (double s = 0.0; s <= 0.95; s += 0.01) {
            const float x = static_cast<float>(curve.apply(s));
            EXPECT_NEAR(curve.inverse(x), s, 1e-4 * (1.0 + s)) << "knee " << i / 100.0f;
        }
    }
}

TEST(SaturationCurve, SmallSignalGainAtHandComputedPoints)
{
    const struct {
        int region;
        double k;
        double ceilingDrive, driveGain, ceilingGain;
        double gain;
    } cases[] = {
        {0, 0.0, 1.0, 1.0, 1.0, 1.0}, // the clip passes quiet signals
        {0, 0.0, 1.0, 2.0, 0.5, 1.0},
        {0, 1.0, 1.0, 1.0, 1.0, 2.0},         // slope of 2S - S^2 at 0
        {0, 0.5, 2.0, 4.0, 0.25, 3.0},        // slope 1.5, times 2 * 4 * 0.25
        {1, 0.0, 1.0, 1.0, 1.0, 84.0 / 41.0}, // slope 2U / (U - 1) with U = 42
        {1, 1.0, 1.0, 1.0, 1.0, 7.0},         // with U = 1.4
        {1, 1.0, 1.0, 16.0, 0.25, 28.0},
        // A ceiling drive so large that the floor itself is past full scale.
        {0, 0.5, 2e6, 1.0, 1.0, 1e6},
        {1, 0.5, 2e6, 0.5, 2.0, 1e6},
    };
    for (const auto& c : cases) {
        const float gain =
            region(c.region, c.k).smallSignalGain(c.ceilingDrive, c.driveGain, c.ceilingGain);
        EXPECT_NEAR(gain, c.gain, 1e-5 * c.gain) << "region " << c.region << ", k " << c.k;
    }
}

// The reference of the gain-reduction meter is the gain a single-band detector resting at
// its floor gives: f(drive * Q * ceilingDrive) / Q with Q = 1e-6, then the ceiling gain.
// The reference takes the drive out of the curve, which is exact where the curve is still
// straight: up to 1e-3 at the largest drive.
TEST(SaturationCurve, SmallSignalGainIsTheGainAtTheEnvelopeFloor)
{
    const double q = 1e-6;
    for (float v : {0.0f, 0.1f, 0.2f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const SaturationCurve curve = SaturationCurve::fromKnee(v);
        for (double ceilingGain : {0.25, 1.0, 4.0}) {
            const double ceilingDrive = curve.inverse(static_cast<float>(1.0 / ceilingGain));
            for (double driveGain : {1.0 / 16.0, 1.0, 16.0}) {
                const double chain = curve.apply(driveGain * q * ceilingDrive) / q * ceilingGain;
                EXPECT_NEAR(curve.smallSignalGain(ceilingDrive, driveGain, ceilingGain), chain,
                            1e-3 * chain)
                    << "knee " << v << ", ceiling " << ceilingGain << ", drive " << driveGain;
            }
        }
    }
}

} // namespace
} // namespace jrq

// Meter feeds and over indicators as the editor reads them.
#include "OrvalonFixture.h"

#include <cmath>

namespace jrq::testing {
namespace {

using P = OrvalonParam;

class OrvalonMeters : public OrvalonFixture {
protected:
    void SetUp() override
    {
        OrvalonFixture::SetUp();
        effect->setMeteringActive(true);
    }

    StereoSignal sine(std::size_t frames, double amplitude, double hz = 1000.0)
    {
        StereoSignal s(frames);
        for (std::size_t i = 0; i < frames; ++i)
            s.left[i] = s.right[i] =
                static_cast<float>(amplitude * std::sin(6.283185307179586 * hz * i / 44100.0));
        return s;
    }
};

TEST_F(OrvalonMeters, GainReductionReadsAboutOneWithoutSignal)
{
    for (float type : {0.0f, 1.0f}) { // VU, PPM
        for (float processOn : {1.0f, 0.0f}) {
            set(P::Meters, 0.5f);
            set(P::MeterType, type);
            set(P::Process, processOn);
            prepare(44100.0f);
            process(StereoSignal(44100));
            EXPECT_NEAR(effect->meterLeft(), 1.0f, 0.02f)
                << "type " << type << " process " << processOn;
            EXPECT_NEAR(effect->meterRight(), 1.0f, 0.02f);
        }
    }
}

TEST_F(OrvalonMeters, GainReductionFallsWhenTheLimiterWorks)
{
    set(P::Meters, 0.5f);
    set(P::Drive, 1.0f);
    prepare(44100.0f);
    process(sine(44100, 0.9));
    EXPECT_LT(effect->meterLeft(), 0.3f);
}

TEST_F(OrvalonMeters, BallisticsSettleWhereTheyShould)
{
    set(P::Process, 0.0f);
    set(P::VuReference, 1.0f); // reference level 1.0
    set(P::Meters, 0.0f);      // Pre
    set(P::MeterType, 0.0f);   // VU
    prepare(44100.0f);
    process(sine(3 * 44100, 0.5));
    // The VU filter averages |x|: 0.5 * 2 / pi, scaled by sqrt 2 and 1.096.
    const double vu = 0.5 * 2.0 / 3.14159265358979 * 1.4142136 * 1.096;
    EXPECT_NEAR(effect->meterLeft(), vu, 0.02 * vu);

    set(P::MeterType, 1.0f); // PPM: follows the peaks of |x| scaled by the integration ratio
    set(P::PpmIntegration, 0.0f);
    prepare(44100.0f);
    StereoSignal dc(44100);
    std::fill(dc.left.begin(), dc.left.end(), 0.5f);
    dc.right = dc.left;
    process(dc);
    EXPECT_NEAR(effect->meterLeft(), 0.5f, 0.001f);
}

// Over counts are whole numbers; the thresholds 9f + 1 lie slightly above n + 1 for
// n = 1..8, so n + 2 consecutive overs latch, 1 for n = 0 and 10 for n = 9.
TEST_F(OrvalonMeters, OverIndicatorLatchesAfterTheThresholdAcrossBlocks)
{
    struct Case {
        float overIndic;
        int needed;
    };
    const Case cases[] = {{0.0f, 1}, {1.0f / 9.0f, 3}, {0.333f, 5}, {8.0f / 9.0f, 10}, {1.0f, 10}};
    for (const Case& c : cases) {
        for (int run : {c.needed - 1, c.needed}) {
            if (run < 1)
                continue;
            set(P::Meters, 0.0f); // Pre: counts the input
            effect->setParameter(47, c.overIndic);
            prepare(44100.0f);
            StereoSignal in(200);
            for (int i = 0; i < run; ++i)
                in.left[50 + i] = 1.0f;
            // Blocks of 7 split the run of overs.
            process(in, 7);
            EXPECT_EQ(effect->takeOverLeft(), run >= c.needed)
                << "OverIndic " << c.overIndic << " run " << run;
            EXPECT_FALSE(effect->takeOverLeft()); // taken once
            EXPECT_FALSE(effect->takeOverRight());
        }
    }
}

TEST_F(OrvalonMeters, PostCountsTheOutputSample)
{
    set(P::Meters, 1.0f);
    set(P::Process, 0.0f); // output is the input, delayed
    effect->setParameter(47, 0.0f);
    prepare(44100.0f);
    StereoSignal in(1000);
    in.right[10] = 1.0f;
    process(in);
    EXPECT_FALSE(effect->takeOverLeft());
    EXPECT_TRUE(effect->takeOverRight());
}

TEST_F(OrvalonMeters, NothingIsMeteredWhileNoEditorShowsIt)
{
    effect->setMeteringActive(false);
    set(P::Meters, 0.0f);
    effect->setParameter(47, 0.0f);
    prepare(44100.0f);
    process(sine(4410, 1.0));
    EXPECT_EQ(effect->meterLeft(), 0.0f);
    EXPECT_FALSE(effect->takeOverLeft());
}

} // namespace
} // namespace jrq::testing

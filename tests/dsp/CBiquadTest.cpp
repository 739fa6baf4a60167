#include "dsp/CBiquad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace jrq {
namespace {

// Runs a unit sine of the given frequency through the filter until it has settled, then
// returns the amplitude of the output at that frequency, found by correlating it with a
// sine and a cosine over 20 whole periods (the rate must be a whole multiple of hz / 20).
double steadySineGain(CBiquad& filter, double hz, int settleSamples)
{
    const double step = 2.0 * std::numbers::pi * hz / filter.sampleRate();
    const int measureSamples = static_cast<int>(std::lround(20.0 * filter.sampleRate() / hz));
    double inPhase = 0.0;
    double quadrature = 0.0;
    for (int n = 0; n < settleSamples + measureSamples; ++n) {
        const double y = filter.tick(std::sin(step * n));
        if (n >= settleSamples) {
            inPhase += y * std::sin(step * n);
            quadrature += y * std::cos(step * n);
        }
    }
    return 2.0 * std::hypot(inPhase, quadrature) / measureSamples;
}

double settledOutput(CBiquad& filter, double input, int samples)
{
    double y = 0.0;
    for (int n = 0; n < samples; ++n)
        y = filter.tick(input);
    return y;
}

TEST(CBiquad, PassesDcWithUnitGain)
{
    const struct {
        double rate, hz, q;
        int samples;
        double tolerance;
    } cases[] = {
        {44100.0, 200.0, 0.5, 20000, 1e-9},
        {44100.0, 20.0, 0.5, 100000, 1e-9},
        {96000.0, 1000.0, 0.5, 20000, 1e-9},
        {44100.0, 700.0 / 30.0, 0.583, 100000, 1e-9},
        // The slowest VU needle at the highest kernel rate: cos w is within 1e-11 of 1, so
        // the coefficients carry a few digits less.
        {384000.0, 700.0 / 3000.0, 0.583, 8000000, 1e-4},
    };
    for (const auto& c : cases) {
        CBiquad filter(c.rate, c.hz, c.q);
        EXPECT_NEAR(settledOutput(filter, 1.0, c.samples), 1.0, c.tolerance)
            << c.rate << " Hz rate, " << c.hz << " Hz";
    }
}

// A low-pass of this form has the magnitude q at its cutoff: -3.01 dB for q = 1/sqrt(2),
// -6.02 dB for q = 0.5. Towards half the rate the effective q is lowered by the factor
// 1 - (f / 0.50001 fs)^8: 0.9961 at a quarter of the rate, 0.8323 at 0.4 of it.
TEST(CBiquad, MagnitudeAtTheCutoff)
{
    const struct {
        double rate, hz, q, gain;
    } cases[] = {
        {44100.0, 1000.0, std::numbers::sqrt2 / 2.0, std::numbers::sqrt2 / 2.0},
        {48000.0, 200.0, std::numbers::sqrt2 / 2.0, std::numbers::sqrt2 / 2.0},
        {44100.0, 1000.0, 0.5, 0.5},
        {88200.0, 2000.0, 0.583, 0.583},
        {44100.0, 11025.0, 1.0, 0.99609},
        {44100.0, 17640.0, 1.0, 0.83225},
    };
    for (const auto& c : cases) {
        CBiquad filter(c.rate, c.hz, c.q);
        const double gain = steadySineGain(filter, c.hz, static_cast<int>(c.rate / 10));
        EXPECT_NEAR(20.0 * std::log10(gain), 20.0 * std::log10(c.gain), 0.01)
            << c.rate << " Hz rate, " << c.hz << " Hz, q " << c.q;
    }
}

TEST(CBiquad, FallsTwelveDecibelsPerOctaveAboveTheCutoff)
{
    CBiquad filter(48000.0, 100.0, std::numbers::sqrt2 / 2.0);
    const double octave3 = steadySineGain(filter, 800.0, 4800);
    filter.clear();
    const double octave4 = steadySineGain(filter, 1600.0, 4800);
    EXPECT_NEAR(20.0 * std::log10(octave3), -36.1, 0.2);
    EXPECT_NEAR(20.0 * std::log10(octave4 / octave3), -12.0, 0.3);
}

TEST(CBiquad, CutoffIsLimitedBelowHalfTheRateAndStaysStable)
{
    for (double q : {0.5, 0.583, std::numbers::sqrt2 / 2.0, 4.0}) {
        CBiquad filter(44100.0, 30000.0, q);
        EXPECT_DOUBLE_EQ(filter.frequency(), 0.499 * 44100.0);

        std::mt19937 random(1u);
        std::uniform_real_distribution<double> noise(-1.0, 1.0);
        double peak = 0.0;
        for (int n = 0; n < 200000; ++n)
            peak = std::max(peak, std::abs(filter.tick(noise(random))));
        EXPECT_TRUE(std::isfinite(peak)) << q;
        EXPECT_LT(peak, 50.0) << q;
        // Still a low-pass there: DC passes. One pole then sits close to -1 (the widened
        // bandwidth makes both poles real), so the noise rings out over some 1e5 samples.
        EXPECT_NEAR(settledOutput(filter, 1.0, 400000), 1.0, 1e-7) << q;
    }
}

TEST(CBiquad, SetSampleRateLimitsTheCutoff)
{
    const struct {
        double firstRate, hz, newRate, expectedHz;
    } cases[] = {
        {44100.0, 20000.0, 22050.0, 0.499 * 22050.0},
        {44100.0, 200.0, 22050.0, 200.0},
        {88200.0, 40000.0, 176400.0, 40000.0},
        // Outside 20 kHz..200 kHz the limit is that of 44.1 kHz...
        {400000.0, 150000.0, 400000.0, 0.499 * 44100.0},
        // ...and the coefficients then limit it to the rate actually used.
        {44100.0, 20000.0, 10000.0, 0.499 * 10000.0},
    };
    for (const auto& c : cases) {
        CBiquad filter(c.firstRate, c.hz, 0.5);
        filter.setSampleRate(c.newRate);
        EXPECT_DOUBLE_EQ(filter.sampleRate(), c.newRate);
        EXPECT_DOUBLE_EQ(filter.frequency(), c.expectedHz) << c.hz << " Hz to " << c.newRate;
        EXPECT_DOUBLE_EQ(filter.q(), 0.5);
    }
}

// The VU needle: created at 2 Hz and retuned while it moves. A retune must not restart the
// needle from rest, nor change its damping.
class CBiquadRetune : public testing::Test {
protected:
    CBiquad needle{44100.0, 2.0, 0.583};
    double lastOutput = 0.0;

    void SetUp() override { lastOutput = settledOutput(needle, 1.0, 4410); }
};

TEST_F(CBiquadRetune, SetFrequencyKeepsStateAndQ)
{
    ASSERT_GT(lastOutput, 0.05);
    for (double hz : {700.0 / 30.0, 700.0 / 3000.0}) {
        needle.setFrequency(hz);
        EXPECT_DOUBLE_EQ(needle.frequency(), hz);
        EXPECT_DOUBLE_EQ(needle.q(), 0.583);
        const double next = needle.tick(1.0);
        EXPECT_NEAR(next, lastOutput, 0.02 * lastOutput) << hz;
        lastOutput = next;
    }
}

TEST_F(CBiquadRetune, SetSampleRateKeepsStateAndQ)
{
    needle.setSampleRate(96000.0);
    EXPECT_DOUBLE_EQ(needle.sampleRate(), 96000.0);
    EXPECT_DOUBLE_EQ(needle.frequency(), 2.0);
    EXPECT_DOUBLE_EQ(needle.q(), 0.583);
    EXPECT_NEAR(needle.tick(1.0), lastOutput, 0.01 * lastOutput);
}

TEST_F(CBiquadRetune, ClearEqualsAFreshFilter)
{
    needle.clear();
    CBiquad fresh(44100.0, 2.0, 0.583);
    for (int n = 0; n < 1000; ++n) {
        const double x = std::sin(0.01 * n);
        // Only the phase of the tiny alternating offset may differ.
        ASSERT_NEAR(needle.tick(x), fresh.tick(x), 1e-12) << n;
    }
}

// Nothing but the alternating 1e-13 offset enters: the output stays at that order and
// never decays into denormal numbers.
TEST(CBiquad, SilenceStaysTinyButNormal)
{
    CBiquad filter(44100.0, 200.0, 0.5);
    for (int n = 0; n < 100000; ++n) {
        const double y = filter.tick(0.0);
        ASSERT_LT(std::abs(y), 1e-12) << n;
        ASSERT_TRUE(y == 0.0 || std::fpclassify(y) == FP_NORMAL) << n;
    }
}

TEST(CBiquad, NonFiniteSampleCountsAsSilence)
{
    CBiquad poisoned(44100.0, 200.0, 0.5);
    CBiquad reference(44100.0, 200.0, 0.5);
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (int n = 0; n < 300; ++n) {
        const double x = std::sin(0.05 * n);
        const bool isBad = n % 100 == 50;
        const double y = poisoned.tick(isBad ? bad[n / 100] : x);
        ASSERT_EQ(y, reference.tick(isBad ? 0.0 : x)) << n;
    }
}

TEST(CBiquad, UnusableArgumentsAreReplaced)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double rate, hz, q;
        double expectedRate, expectedHz, expectedQ;
    } cases[] = {
        {0.0, 100.0, 0.5, 44100.0, 100.0, 0.5},
        {-48000.0, 100.0, 0.5, 44100.0, 100.0, 0.5},
        {nan, 100.0, 0.5, 44100.0, 100.0, 0.5},
        {inf, 100.0, 0.5, 44100.0, 100.0, 0.5},
        {48000.0, 0.0, 0.5, 48000.0, CBiquad::kMinimumFrequency, 0.5},
        {48000.0, -100.0, 0.5, 48000.0, CBiquad::kMinimumFrequency, 0.5},
        {48000.0, nan, 0.5, 48000.0, CBiquad::kMinimumFrequency, 0.5},
        {48000.0, inf, 0.5, 48000.0, 0.499 * 48000.0, 0.5},
        {48000.0, 100.0, 0.0, 48000.0, 100.0, CBiquad::kMinimumQ},
        {48000.0, 100.0, nan, 48000.0, 100.0, CBiquad::kMinimumQ},
        {48000.0, 100.0, 1e9, 48000.0, 100.0, CBiquad::kMaximumQ},
    };
    for (const auto& c : cases) {
        CBiquad filter(c.rate, c.hz, c.q);
        EXPECT_DOUBLE_EQ(filter.sampleRate(), c.expectedRate);
        EXPECT_DOUBLE_EQ(filter.frequency(), c.expectedHz);
        EXPECT_DOUBLE_EQ(filter.q(), c.expectedQ);
        for (int n = 0; n < 10000; ++n)
            ASSERT_TRUE(std::isfinite(filter.tick(n % 2 ? 1.0 : -1.0))) << c.rate << " " << c.hz;
    }

    CBiquad filter(48000.0, 100.0, 0.5);
    filter.setSampleRate(nan);
    EXPECT_DOUBLE_EQ(filter.sampleRate(), 44100.0);
    filter.setFrequency(-1.0);
    EXPECT_DOUBLE_EQ(filter.frequency(), CBiquad::kMinimumFrequency);
}

} // namespace
} // namespace jrq

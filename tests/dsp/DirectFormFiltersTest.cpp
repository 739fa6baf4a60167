// The fixed second-order sections against their transfer functions: magnitude at DC, at
// the corner and far from it, measured as the RMS of a sine's response once settled.
#include "dsp/DirectFormFilters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace jrq {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// The steady-state amplitude of the filter's response to a unit sine: sqrt 2 times its RMS
// over the second after one second of settling.
template <typename Coefficients, typename State>
double gainAt(const Coefficients& c, double hz, double rate)
{
    State state;
    double energy = 0.0;
    const int second = static_cast<int>(rate);
    for (int i = 0; i < 2 * second; ++i) {
        const double y = state.tick(c, std::sin(kTwoPi * hz * i / rate), 0.0);
        if (i >= second)
            energy += y * y;
    }
    return std::sqrt(2.0 * energy / second);
}

TEST(DirectFormFilters, DcBlockerPassesAudioAndRemovesDirectCurrent)
{
    for (double rate : {22050.0, 44100.0, 192000.0}) {
        const auto c = DirectFormICoefficients::dcBlocker(rate);
        EXPECT_NEAR(c.b0 + c.b1 + c.b2, 0.0, 1e-12) << rate;
        const auto gain = gainAt<DirectFormICoefficients, DirectFormIState<double>>;
        EXPECT_NEAR(gain(c, 15.0, rate), std::sqrt(0.5), 0.01) << "corner, " << rate;
        EXPECT_NEAR(gain(c, 1000.0, rate), 1.0, 0.001) << rate;
    }
}

TEST(DirectFormFilters, CornerFiltersMeetAtHalfGain)
{
    // q = 0.5: -6 dB at the corner, no overshoot above it.
    const double rate = 44100.0;
    const auto gain = gainAt<DirectFormIICoefficients, DirectFormIIState<double>>;
    const auto high = DirectFormIICoefficients::highPass(rate, 80.0);
    EXPECT_NEAR(gain(high, 80.0, rate), 0.5, 0.01);
    EXPECT_NEAR(gain(high, 5000.0, rate), 1.0, 0.001);
    EXPECT_LT(gain(high, 10.0, rate), 0.02);
    const auto low = DirectFormIICoefficients::lowPass(rate, 12000.0);
    EXPECT_NEAR(gain(low, 12000.0, rate), 0.5, 0.02);
    EXPECT_NEAR(gain(low, 100.0, rate), 1.0, 0.001);
}

TEST(DirectFormFilters, LowPassStaysStableWithItsCornerAboveNyquist)
{
    const auto low = DirectFormIICoefficients::lowPass(22050.0, 12000.0);
    // Poles inside the unit circle: |a2| < 1 and |a1| < 1 + a2.
    EXPECT_LT(std::abs(low.a2), 1.0);
    EXPECT_LT(std::abs(low.a1), 1.0 + low.a2);
    DirectFormIIState<double> state;
    double y = 0.0;
    for (int i = 0; i < 100000; ++i)
        y = state.tick(low, i % 2 ? 1.0 : -1.0, 0.0);
    EXPECT_TRUE(std::isfinite(y));
    EXPECT_LT(std::abs(y), 2.0);
}

} // namespace
} // namespace jrq

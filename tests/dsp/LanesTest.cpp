// Two lanes side by side must compute exactly what one lane computes alone: the two-lane
// minimum and maximum against the scalar selects, on the values where instructions and
// selects part ways if their operands are the wrong way round (NaNs, zeros of both signs).
#include "dsp/Lanes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace jrq {
namespace {

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(Lanes, TwoLaneMinimumAndMaximumGiveTheScalarSelectsBitForBit)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0, -0.0, 1.0, -1.0, 1e-310, -2.5, inf, -inf, nan, -nan};
    for (double a : values) {
        for (double b : values) {
            // Each pair in both lanes, swapped in the second, so that both positions count.
            const StereoLanes x{a, b};
            const StereoLanes y{b, a};
            const StereoLanes low = minLanes(x, y);
            const StereoLanes high = maxLanes(x, y);
            EXPECT_TRUE(sameBits(low[0], minLanes(a, b))) << a << ", " << b;
            EXPECT_TRUE(sameBits(low[1], minLanes(b, a))) << b << ", " << a;
            EXPECT_TRUE(sameBits(high[0], maxLanes(a, b))) << a << ", " << b;
            EXPECT_TRUE(sameBits(high[1], maxLanes(b, a))) << b << ", " << a;
        }
    }
}

} // namespace
} // namespace jrq

#include "dsp/SlidingMaximum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

namespace jrq {
namespace {

constexpr unsigned kMask = 15; // a ring of 16

// Runs a stream through the ring with writePos leading readPos by windowLength - 1 slots,
// as the detectors do, and compares every result with the maximum of the last
// windowLength inputs (the slots not yet written count as 0, as the cleared ring does).
void expectWindowMaxima(const std::vector<double>& stream, unsigned windowLength)
{
    std::vector<double> ring(kMask + 1, 0.0);
    unsigned writePos = kMask; // any start works; this one wraps at once
    unsigned readPos = (writePos - (windowLength - 1)) & kMask;
    for (size_t n = 0; n < stream.size(); ++n) {
        const size_t first = n + 1 >= windowLength ? n + 1 - windowLength : 0;
        double expected = n + 1 >= windowLength ? stream[first] : 0.0;
        for (size_t i = first; i <= n; ++i)
            expected = std::max(expected, stream[i]);
        ASSERT_EQ(takeWindowMaximum(ring.data(), kMask, writePos, readPos, stream[n]), expected)
            << "sample " << n << ", window " << windowLength;
        writePos = (writePos + 1) & kMask;
        readPos = (readPos + 1) & kMask;
    }
}

class SlidingMaximumWindow : public testing::TestWithParam<unsigned> {};

TEST_P(SlidingMaximumWindow, MatchesBruteForceOnRandomLevels)
{
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<double> level(0.0, 2.0);
    std::vector<double> stream(1000);
    for (double& x : stream)
        x = level(random);
    expectWindowMaxima(stream, GetParam());
}

// Few distinct levels give long runs of equal values, where the walk has to stop at a
// value that is equal, not only at one that is greater.
TEST_P(SlidingMaximumWindow, MatchesBruteForceWithTies)
{
    std::mt19937 random(7u);
    std::uniform_int_distribution<int> level(0, 3);
    std::vector<double> stream(1000);
    for (double& x : stream)
        x = level(random);
    expectWindowMaxima(stream, GetParam());
}

// A falling ramp never overwrites anything; a rising one overwrites the whole window.
TEST_P(SlidingMaximumWindow, MatchesBruteForceOnRamps)
{
    std::vector<double> stream;
    for (int n = 0; n < 100; ++n)
        stream.push_back(100.0 - n);
    for (int n = 0; n < 100; ++n)
        stream.push_back(n);
    expectWindowMaxima(stream, GetParam());
}

// 1: writePos == readPos; 16: the window fills the whole ring.
INSTANTIATE_TEST_SUITE_P(WindowLengths, SlidingMaximumWindow, testing::Values(1u, 2u, 5u, 16u));

TEST(SlidingMaximum, ClearsTheSlotItReturns)
{
    std::vector<double> ring(kMask + 1, 0.0);
    EXPECT_EQ(takeWindowMaximum(ring.data(), kMask, 3, 0, 0.5), 0.5);
    EXPECT_EQ(ring[0], 0.0);
    EXPECT_EQ(ring[3], 0.5);
}

TEST(SlidingMaximum, NanLevelCountsAsZero)
{
    std::vector<double> stream = {0.3, 0.9, 0.1, 0.4, 0.2, 0.8, 0.5, 0.6, 0.7, 0.1};
    std::vector<double> withNan = stream;
    withNan[2] = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> withZero = stream;
    withZero[2] = 0.0;

    std::vector<double> ringA(kMask + 1, 0.0);
    std::vector<double> ringB(kMask + 1, 0.0);
    for (unsigned n = 0; n < stream.size(); ++n) {
        const unsigned writePos = n & kMask;
        const unsigned readPos = (n - 3) & kMask;
        EXPECT_EQ(takeWindowMaximum(ringA.data(), kMask, writePos, readPos, withNan[n]),
                  takeWindowMaximum(ringB.data(), kMask, writePos, readPos, withZero[n]))
            << n;
    }
}

} // namespace
} // namespace jrq

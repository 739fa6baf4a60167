/*
 * Checks WindowMaximum against a brute-force scan of the whole history: a long mixed run with the
 * window length changed every so often, clear keeping the length, and setLength clamping its
 * argument.
 */
#include "dsp/WindowMaximum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace jrq {
namespace {

// The maximum of the last `length` values, with zeros before the first.
double bruteForce(const std::vector<double>& seen, int length)
{
    double maximum = 0.0;
    // This is the window's first index. For example, 10 values with length 3 start at 7, and with
    // length 300 at 0, so a short history is covered whole. The 0.0 start stands in for missing
    // values only because every input here is at least 0.
    const int first = std::max(0, static_cast<int>(seen.size()) - length);
    for (std::size_t i = static_cast<std::size_t>(first); i < seen.size(); ++i)
        maximum = std::max(maximum, seen[i]);
    return maximum;
}

TEST(WindowMaximum, MatchesABruteForceMaximumAcrossLengthChanges)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> level(0.0, 1.0);
    std::uniform_int_distribution<int> length(1, 300);
    WindowMaximum window;
    std::vector<double> seen;
    int current = 1;
    for (int i = 0; i < 20000; ++i) {
        // This also fires at i = 0, so the first sample already sees a random length. The history
        // is kept whole, so a longer new length reaches back past values the old window had
        // dropped.
        if (i % 997 == 0) {
            current = length(random);
            window.setLength(current);
        }
        // Ramps and repeats as well as noise: the cases where ties and long runs matter.
        const double x =
            i % 3000 < 1000 ? level(random) : (i % 3000 < 2000 ? (i % 50) / 50.0 : 0.5);
        seen.push_back(x);
        // Exact equality holds because a window maximum is always one of the pushed values.
        ASSERT_EQ(window.push(x), bruteForce(seen, current))
            << "sample " << i << " length " << current;
    }
}

TEST(WindowMaximum, ClearForgetsTheHistory)
{
    WindowMaximum window;
    window.setLength(8);
    for (int i = 0; i < 20; ++i)
        window.push(1.0);
    window.clear();
    EXPECT_EQ(window.push(0.25), 0.25);
    EXPECT_EQ(window.windowLength(), 8);
}

TEST(WindowMaximum, LengthsAreKeptInRange)
{
    WindowMaximum window;
    window.setLength(0);
    EXPECT_EQ(window.windowLength(), 1);
    window.setLength(5000);
    EXPECT_EQ(window.windowLength(), WindowMaximum::kMaxLength);
}

} // namespace
} // namespace jrq

#include "dsp/AntiDenormal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jrq {
namespace {

TEST(AntiDenormal, AlternatesStartingNegative)
{
    AntiDenormal offset;
    EXPECT_EQ(offset.current(), 1e-16);
    const double expected[] = {-1e-16, 1e-16, -1e-16, 1e-16, -1e-16};
    for (double e : expected) {
        EXPECT_EQ(offset.next(), e);
        EXPECT_EQ(offset.current(), e);
    }
}

TEST(AntiDenormal, ResetReturnsToTheStart)
{
    AntiDenormal offset;
    offset.next();
    offset.reset();
    EXPECT_EQ(offset.next(), -1e-16);
    offset.reset();
    offset.next();
    offset.next();
    offset.reset();
    EXPECT_EQ(offset.next(), -1e-16);
}

// What the offset is for: a decaying recursion fed silence settles on the offset's own
// scale, far below any audible level, instead of sinking into denormal numbers.
TEST(AntiDenormal, KeepsADecayingRecursionOutOfTheDenormalRange)
{
    AntiDenormal offset;
    double state = 1.0;
    for (int i = 0; i < 100000; ++i) {
        state = 0.5 * state + offset.next();
        ASSERT_TRUE(state == 0.0 || std::fpclassify(state) == FP_NORMAL) << i;
    }
    EXPECT_LT(std::abs(state), 1e-15);
}

} // namespace
} // namespace jrq

#include "dsp/AntiDenormal.h"

#include <gtest/gtest.h>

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

// Kernels copy the offset into a local for their loop and write it back afterwards.
TEST(AntiDenormal, CopyContinuesThePhase)
{
    AntiDenormal offset;
    offset.next();
    AntiDenormal local = offset;
    EXPECT_EQ(local.next(), 1e-16);
    offset = local;
    EXPECT_EQ(offset.next(), -1e-16);
}

} // namespace
} // namespace jrq

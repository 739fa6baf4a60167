#include "format/FormatGainDecibels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace jrq {
namespace {

std::string formatted(float gain, int decimals)
{
    char text[16];
    std::memset(text, 'x', sizeof text);
    formatGainDecibels(gain, decimals, text);
    return text;
}

// Six decibels per doubling, as the read-outs have always shown them.
TEST(FormatGainDecibels, SixDecibelsPerDoubling)
{
    const struct {
        float gain;
        int decimals;
        const char* text;
    } cases[] = {
        {1.0f, 2, "0.00"},
        {2.0f, 2, "6.00"},
        {16.0f, 2, "24.00"},
        {0.0625f, 2, "-24.00"},
        {0.25f, 1, "-12.0"},
        {4.0f, 0, "12"},
        {1.5f, 2, "3.51"},
        {0.0f, 2, "-oo"},
        {-1.0f, 2, "-oo"},
        {std::numeric_limits<float>::quiet_NaN(), 2, "-oo"},
        {std::numeric_limits<float>::infinity(), 2, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatted(c.gain, c.decimals), c.text) << c.gain;
    formatGainDecibels(2.0f, 2, nullptr); // a null text is left alone
}

} // namespace
} // namespace jrq

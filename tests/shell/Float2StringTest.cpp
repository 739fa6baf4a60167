#include "shell/AudioEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace jrq {
namespace {

std::string format(float value, int32_t maxLength = 8)
{
    char text[32];
    std::fill(std::begin(text), std::end(text), '#');
    AudioEffect::float2string(value, text, maxLength);
    return text;
}

// Integer digits are never dropped: a value whose digits, sign and point need more than
// eight characters is cut at the length limit instead (-1234567 must not read -234567.).
TEST(Float2String, WritesEightCharactersCutNotRounded)
{
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {2.0f, "2.000000"},       {10.0f, "10.00000"},       {-3.25f, "-3.25000"},
        {0.5f, "0.500000"},       {0.0f, "0.000000"},        {0.999999f, "0.999998"},
        {1234567.0f, "1234567."}, {-1234567.0f, "-1234567"}, {123.456f, "123.4560"},
        {-0.125f, "-0.12500"},    {9999999.0f, "9999999."},  {12345678.0f, "12345678"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value), c.text) << c.value;
}

TEST(Float2String, OutOfRangeAndNonFiniteValuesAreHuge)
{
    for (float value :
         {123456789.0f, -12345678.0f, std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(format(value), "Huge!") << value;
}

TEST(Float2String, RespectsTheLengthLimit)
{
    EXPECT_EQ(format(10.0f, 4), "10.0");
    EXPECT_EQ(format(123456789.0f, 3), "Hug");
    EXPECT_EQ(format(2.5f, 0), "");
}

} // namespace
} // namespace jrq

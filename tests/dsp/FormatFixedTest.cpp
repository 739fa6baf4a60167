#include "format/FormatFixed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace jrq {
namespace {

// The text as the host would read it from a 13-byte buffer that held "unchanged".
std::string format(float value, int decimals)
{
    char text[13] = "unchanged";
    formatFixed(value, decimals, text);
    return text;
}

TEST(FormatFixed, WritesTheRoundedValue)
{
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        // Display texts of the parameter ranges.
        {24.0f, 2, "24.00"},
        {-24.0f, 2, "-24.00"},
        {3.0f, 2, "3.00"},
        {16000.0f, 0, "16000"},
        {25.0f, 1, "25.0"},
        {400.0f, 1, "400.0"},
        {13.0f, 0, "13"},
        {0.0f, 2, "0.00"},
        {0.25f, 2, "0.25"},
        {1.68f, 2, "1.68"},
        {48.0f * 0.535f - 24.0f, 2, "1.68"},
        {-3.5f, 1, "-3.5"},
        {0.0625f, 2, "0.06"},
        // Half away from zero.
        {12.5f, 0, "13"},
        {-12.5f, 0, "-13"},
        {0.125f, 2, "0.13"},
        {-0.125f, 2, "-0.13"},
        {9.996f, 2, "10.00"},
        {99.96f, 1, "100.0"},
        // A remaining fraction from 0.49999 on counts as a half.
        {2.675f, 2, "2.68"},   // held as 2.67499995
        {12.49999f, 0, "13"},  // held as 12.4999905
        {0.499995f, 0, "1"},   // held as 0.4999950
        {0.49999f, 0, "0"},    // held as 0.4999900 (just short of it)
        {12.4999f, 0, "12"},   // held as 12.4999
        {1.24499f, 2, "1.24"}, // held as 1.2449900
        {9.995f, 2, "9.99"},   // held as 9.99499989: too far below the half
        {-0.005f, 2, "-0.01"}, // held as -0.00499999989
        // A value that rounds to zero has no sign.
        {-0.001f, 2, "0.00"},
        {-0.0f, 1, "0.0"},
        {48.0f * 0.49999997f - 24.0f, 2, "0.00"}, // Drive just below the middle
        {-0.4f, 0, "0"},
        // At most 7 digits (6 when negative): fractional digits are cut, not rounded again.
        {12345.67f, 2, "12345.67"},
        {123456.78f, 2, "123456.7"},
        {-12345.678f, 3, "-12345.6"},
        {-123456.7f, 1, "-123456"},
        {1234567.5f, 1, "1234567"},
        {0.1234567f, 7, "0.123456"},
        // Integer digits are never cut.
        {12345678.0f, 0, "12345678"},
        {99999992.0f, 2, "99999992"},
        {-9999999.0f, 0, "-9999999"},
        // decimals is taken into 0..7.
        {2.5f, -3, "3"},
        {1.5f, 12, "1.500000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(FormatFixed, LeavesTheTextUnchangedOutsideItsRange)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        int decimals;
    } cases[] = {
        {100000000.0f, 0},
        {1e30f, 2},
        {-10000000.0f, 0},
        {-1e30f, 2},
        {inf, 2},
        {-inf, 0},
        {std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value, c.decimals), "unchanged") << c.value;
    formatFixed(1.0f, 2, nullptr); // a null text is left alone (the sanitizer build checks)
}

TEST(FormatFixed, NeverWritesMoreThanThirteenBytes)
{
    const float values[] = {-9999999.0f, 99999992.0f, -0.1234567f, 1234567.0f, -123456.7f};
    for (float value : values) {
        for (int decimals = -1; decimals <= 9; ++decimals) {
            char text[32];
            std::memset(text, '#', sizeof text);
            formatFixed(value, decimals, text);
            const void* end = std::memchr(text, '\0', 13);
            ASSERT_NE(end, nullptr) << value << " with " << decimals;
            EXPECT_EQ(text[13], '#');
        }
    }
}

} // namespace
} // namespace jrq

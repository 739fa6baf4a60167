// The value displays' texts, as a table of values and the texts a user reads.
#include "editor/controls/ValueFormatters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace jrq {
namespace {

using Formatter = void (*)(float, char*);

// One row: the formatter under test, a label for failure messages, the input value and the exact
// text expected.
struct Case {
    Formatter format;
    const char* name;
    float value;
    const char* text;
};

// NaN and infinity feed the rows at the end of the table, where every formatter is expected to
// print a dash.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// In percent, one decimal is shown below 20 % and none from 20 % up (0.199 gives 19.9%, 0.2 gives
// 20%). Decibels are 20·log10 of the value: 0.5 gives −6.0 and 0.1 gives −20.0, and zero, tiny or
// negative values give −oo. Integers truncate toward zero and saturate at 2147483647. Multipliers
// cut to two decimals (3.999 gives x3.99). Samples truncate and floor at 0. Milliseconds show
// fewer decimals as the value grows, and from 1000 they switch to seconds.
const Case kCases[] = {
    {formatPercent, "percent", 0.155f, "15.5%"},
    {formatPercent, "percent", 0.5f, "50%"},
    {formatPercent, "percent", 0.05f, "5.0%"},
    {formatPercent, "percent", 0.199f, "19.9%"},
    {formatPercent, "percent", 0.2f, "20%"},
    {formatPercent, "percent", 1.0f, "100%"},
    {formatPercent, "percent", 0.0f, "0.0%"},
    {formatPercent, "percent", -0.055f, "-5.5%"},

    {formatDecibel, "dB", 0.5f, "-6.0dB"},
    {formatDecibel, "dB", 0.95f, "-0.4dB"},
    {formatDecibel, "dB", 0.0f, "-oo dB"},
    {formatDecibel, "dB", 1e-8f, "-oo dB"},
    {formatDecibel, "dB", -1.0f, "-oo dB"},
    {formatDecibel, "dB", 2.0f, "6.0dB"},
    {formatDecibel, "dB", 1.0f, "0.0dB"},
    {formatDecibel, "dB", 0.1f, "-20.0dB"},
    {formatDecibel, "dB", 4.0f, "12.0dB"},
    {formatDecibel, "dB", 1.06f, "0.5dB"},

    {formatDecibelFS, "dBFS", 0.5f, "-6.0dBFS"},
    {formatDecibelFS, "dBFS", 0.25f, "-12.0dBFS"},
    {formatDecibelFS, "dBFS", 1.0f, "0.0dBFS"},
    {formatDecibelFS, "dBFS", 0.9f, "-0.9dBFS"},
    {formatDecibelFS, "dBFS", 0.0f, "-oo dBFS"},
    {formatDecibelFS, "dBFS", 2.0f, "6.0dBFS"},

    {formatInteger, "integer", 3.9f, "3"},
    {formatInteger, "integer", -2.5f, "-2"},
    {formatInteger, "integer", 0.0f, "0"},
    {formatInteger, "integer", 1e30f, "2147483647"},

    {formatMultiplier, "multiplier", 1.25f, "x1.25"},
    {formatMultiplier, "multiplier", 2.0f, "x2.00"},
    {formatMultiplier, "multiplier", 0.5f, "x0.50"},
    {formatMultiplier, "multiplier", 3.999f, "x3.99"},

    {formatSamples, "samples", 0.5f, "0smps"},
    {formatSamples, "samples", 639.0f, "639smps"},
    {formatSamples, "samples", 1.0f, "1smps"},
    {formatSamples, "samples", 2047.9f, "2047smps"},
    {formatSamples, "samples", -3.0f, "0smps"},

    {formatMilliseconds, "ms", 0.00005f, "0ms"},
    {formatMilliseconds, "ms", 12.3456f, "12.3ms"},
    {formatMilliseconds, "ms", 2500.0f, "2.500s"},
    {formatMilliseconds, "ms", 0.5f, "0.500ms"},
    {formatMilliseconds, "ms", 5.5f, "5.50ms"},
    {formatMilliseconds, "ms", 250.0f, "250ms"},
    {formatMilliseconds, "ms", 999.6f, "1000ms"},
    {formatMilliseconds, "ms", 1000.0f, "1.000s"},
    {formatMilliseconds, "ms", -5.0f, "0ms"},
    {formatMilliseconds, "ms", 1e12f, "-s"}, // too large to print: no number, no overrun

    // Values that are not numbers show a dash in every format.
    {formatPercent, "percent", kNaN, "-"},
    {formatDecibel, "dB", kNaN, "-"},
    {formatDecibelFS, "dBFS", kInf, "-"},
    {formatInteger, "integer", kNaN, "-"},
    {formatMultiplier, "multiplier", -kInf, "-"},
    {formatSamples, "samples", kNaN, "-"},
    {formatMilliseconds, "ms", kInf, "-"},
};

TEST(ValueFormatters, TextsOfTheTable)
{
    for (const Case& c : kCases) {
        // The buffer is exactly the size formatters are given, so a text that runs one byte long
        // leaves no terminator.
        char text[kValueTextSize];
        // Filling with '?' first means a terminator found later can only have been written by the
        // formatter.
        std::memset(text, '?', sizeof text);
        c.format(c.value, text);
        // ASSERT rather than EXPECT, so EXPECT_STREQ never reads an unterminated buffer past its
        // end.
        ASSERT_NE(std::memchr(text, '\0', sizeof text), nullptr) << c.name << " " << c.value;
        EXPECT_STREQ(text, c.text) << c.name << " of " << c.value;
    }
}

} // namespace
} // namespace jrq

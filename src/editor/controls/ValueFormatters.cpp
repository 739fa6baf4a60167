#include "editor/controls/ValueFormatters.h"

#include "format/FormatFixed.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace jrq {

namespace {

constexpr float kSilence = 1e-8f;

// Truncation toward zero, kept inside the range of an int so that no value, however
// large, is undefined to convert.
int truncated(float x)
{
    constexpr auto kLimit = static_cast<double>(std::numeric_limits<int>::max());
    const double t = std::trunc(static_cast<double>(x));
    if (t >= kLimit)
        return std::numeric_limits<int>::max();
    if (t <= -kLimit)
        return -std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

// The decimal digit of a truncated product, taken from its magnitude so that a negative
// value does not print a minus sign in its fraction.
int digitOf(float scaled)
{
    return std::abs(truncated(scaled) % 10);
}

bool writeNotFinite(float value, char* text)
{
    if (std::isfinite(value))
        return false;
    std::snprintf(text, kValueTextSize, "-");
    return true;
}

// Decibels with one truncated decimal; values between -1 and 0 keep their minus sign,
// which the truncated integer part (0) cannot carry.
void writeDecibels(float decibels, const char* unit, char* text)
{
    const int whole = truncated(decibels);
    const int tenths = std::abs(truncated(std::fabs(decibels - static_cast<float>(whole)) * 10.0f));
    if (decibels > -1.0f && decibels < 0.0f)
        std::snprintf(text, kValueTextSize, "-%d.%d%s", whole, tenths, unit);
    else
        std::snprintf(text, kValueTextSize, "%d.%d%s", whole, tenths, unit);
}

} // namespace

void formatPercent(float value, char* text)
{
    if (!text || writeNotFinite(value, text))
        return;
    if (value < 0.2f)
        std::snprintf(text, kValueTextSize, "%d.%d%%", truncated(100.0f * value),
                      digitOf(1000.0f * value));
    else
        std::snprintf(text, kValueTextSize, "%d%%", truncated(100.0f * value));
}

void formatDecibel(float value, char* text)
{
    if (!text || writeNotFinite(value, text))
        return;
    if (value <= kSilence) {
        std::snprintf(text, kValueTextSize, "-oo dB");
        return;
    }
    writeDecibels(static_cast<float>(20.0 * std::log10(static_cast<double>(value))), "dB", text);
}

void formatDecibelFS(float value, char* text)
{
    if (!text || writeNotFinite(value, text))
        return;
    if (value <= kSilence) {
        std::snprintf(text, kValueTextSize, "-oo dBFS");
        return;
    }
    const double decibels = 6.0 * std::log10(static_cast<double>(value)) / std::log10(2.0);
    writeDecibels(static_cast<float>(decibels), "dBFS", text);
}

void formatInteger(float value, char* text)
{
    if (!text || writeNotFinite(value, text))
        return;
    std::snprintf(text, kValueTextSize, "%d", truncated(value));
}

void formatMultiplier(float value, char* text)
{
    if (!text || writeNotFinite(value, text))
        return;
    std::snprintf(text, kValueTextSize, "x%d.%d%d", truncated(value), digitOf(10.0f * value),
                  digitOf(100.0f * value));
}

void formatSamples(float value, char* text)
{
    if (!text || writeNotFinite(value, text))
        return;
    std::snprintf(text, kValueTextSize, "%dsmps", value >= 1.0f ? truncated(value) : 0);
}

void formatMilliseconds(float value, char* text)
{
    if (!text || writeNotFinite(value, text))
        return;
    if (value < 0.0001f) {
        std::snprintf(text, kValueTextSize, "0ms");
        return;
    }
    // formatFixed leaves the text alone for magnitudes it cannot print.
    char number[kValueTextSize] = "-";
    const char* unit = "ms";
    if (value < 1.0f)
        formatFixed(value, 3, number);
    else if (value < 10.0f)
        formatFixed(value, 2, number);
    else if (value < 100.0f)
        formatFixed(value, 1, number);
    else if (value < 1000.0f)
        formatFixed(value, 0, number);
    else {
        formatFixed(value * 0.001f, 3, number);
        unit = "s";
    }
    std::snprintf(text, kValueTextSize, "%s%s", number, unit);
}

} // namespace jrq

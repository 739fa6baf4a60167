#include "editor/controls/CounterGlyphs.h"

#include <cmath>

namespace jrq {

namespace {

// Larger magnitudes do not fit six glyphs in any mode; they show blank.
constexpr double kLargestShown = 1e7;
// As the parameter texts round: a remaining fraction from 0.49999 on rounds up, so a
// float that stands for a written half (2.675 held as 2.67499995) rounds as that half.
constexpr double kHalf = 0.49999;
// A product this close below a whole number counts as that number when truncated, so
// that 12.7 held as 12.6999998 still shows its tenth as 7.
constexpr double kTruncationTolerance = 1e-4;

// |value| rounded half away from zero at `decimals` places (negative: tens, ...), as a
// whole count of units of the last place. Exact below 2^53; magnitudes are bounded above.
int64_t roundedUnits(double magnitude, int decimals)
{
    const double scaled = magnitude * std::pow(10.0, decimals);
    double whole = std::floor(scaled);
    if (scaled - whole >= kHalf)
        whole += 1.0;
    return static_cast<int64_t>(whole);
}

// A digit position: the digit, or blank when it does not fit 0..9.
int32_t digitGlyph(int64_t digit)
{
    return digit >= 0 && digit <= 9 ? static_cast<int32_t>(digit) : kGlyphBlank;
}

// Hundreds, tens and units of a count of units at `decimals` places (1 or 2) into
// positions 0 to 2, the leading zeros blank: "  1" for 1.25, " 50" for 50.0.
void writeLeadingDigits(int64_t units, int decimals, CounterGlyphs& glyphs)
{
    const int64_t whole = decimals == 1 ? units / 10 : units / 100;
    const int64_t hundreds = whole / 100;
    const int64_t tens = whole / 10 % 10;
    glyphs[0] = hundreds == 0 ? kGlyphBlank : digitGlyph(hundreds);
    glyphs[1] = hundreds == 0 && tens == 0 ? kGlyphBlank : digitGlyph(tens);
    glyphs[2] = digitGlyph(whole % 10);
    glyphs[3] = kGlyphPoint;
}

// Sign, two decimals below 10 dB; from 10 dB on, the tenth truncated from the value
// itself (not from its rounding).
void writeDecibels(float value, CounterGlyphs& glyphs)
{
    const double magnitude = std::fabs(static_cast<double>(value));
    const int64_t hundredths = roundedUnits(magnitude, 2);
    if (hundredths > 1)
        glyphs[0] = value > 0.0f ? kGlyphPlus : kGlyphMinus;
    const int64_t whole = hundredths / 100;
    if (whole >= 10) {
        const int64_t tens = whole / 10;
        glyphs[1] = tens >= 1 && tens <= 9 ? static_cast<int32_t>(tens) : kGlyphBlank;
        glyphs[2] = static_cast<int32_t>(whole % 10);
        glyphs[3] = kGlyphPoint;
        const double fraction = magnitude - static_cast<double>(whole);
        const auto tenth =
            fraction > 0.0 ? static_cast<int64_t>(fraction * 10.0 + kTruncationTolerance) : 0;
        glyphs[4] = digitGlyph(tenth);
    } else {
        glyphs[1] = static_cast<int32_t>(whole);
        glyphs[2] = kGlyphPoint;
        glyphs[3] = static_cast<int32_t>(hundredths / 10 % 10);
        glyphs[4] = static_cast<int32_t>(hundredths % 10);
    }
    glyphs[5] = kGlyphDecibel;
}

// One decimal below 1000 Hz, "12k50" (tens of hertz) from 1000 Hz on. The form follows the
// rounded value, so 999.96 Hz shows as 1k00Hz rather than as a cut-off 1000.0.
void writeHertz(float value, CounterGlyphs& glyphs)
{
    const double magnitude = std::fabs(static_cast<double>(value));
    const int64_t tenths = roundedUnits(magnitude, 1);
    if (tenths < 10000) {
        writeLeadingDigits(tenths, 1, glyphs);
        glyphs[4] = static_cast<int32_t>(tenths % 10);
    } else {
        const int64_t tensOfHertz = roundedUnits(magnitude, -1);
        const int64_t tenThousands = tensOfHertz / 1000;
        glyphs[0] = tenThousands == 0 ? kGlyphBlank : digitGlyph(tenThousands);
        glyphs[1] = static_cast<int32_t>(tensOfHertz / 100 % 10);
        glyphs[2] = kGlyphK;
        glyphs[3] = static_cast<int32_t>(tensOfHertz / 10 % 10);
        glyphs[4] = static_cast<int32_t>(tensOfHertz % 10);
    }
    glyphs[5] = kGlyphHertz;
}

void writePercent(float value, CounterGlyphs& glyphs)
{
    const int64_t tenths = roundedUnits(std::fabs(static_cast<double>(value)), 1);
    writeLeadingDigits(tenths, 1, glyphs);
    glyphs[4] = static_cast<int32_t>(tenths % 10);
    glyphs[5] = kGlyphPercent;
}

void writePlain(float value, CounterGlyphs& glyphs)
{
    const int64_t hundredths = roundedUnits(std::fabs(static_cast<double>(value)), 2);
    writeLeadingDigits(hundredths, 2, glyphs);
    glyphs[4] = static_cast<int32_t>(hundredths / 10 % 10);
    glyphs[5] = static_cast<int32_t>(hundredths % 10);
}

} // namespace

CounterGlyphs counterGlyphs(float value, int32_t mode)
{
    CounterGlyphs glyphs;
    glyphs.fill(kGlyphBlank);
    if (mode == kCounterBlank || !std::isfinite(value) ||
        std::fabs(static_cast<double>(value)) > kLargestShown)
        return glyphs;
    switch (mode) {
    case kCounterDecibel:
        writeDecibels(value, glyphs);
        break;
    case kCounterHertz:
        writeHertz(value, glyphs);
        break;
    case kCounterPercent:
        writePercent(value, glyphs);
        break;
    default:
        writePlain(value, glyphs);
        break;
    }
    return glyphs;
}

} // namespace jrq

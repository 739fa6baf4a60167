#include "format/FormatFixed.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace jrq {
namespace {

constexpr int kMaxDigits = 7;
constexpr double kMaxMagnitude = 99999999.0;
constexpr double kMaxNegativeMagnitude = 9999999.0;
// A remaining fraction from this on rounds up: float values that stand for a written half
// (2.675 held as 2.67499995) are read as the half they stand for.
constexpr double kHalf = 0.49999;
constexpr double kPowersOfTen[kMaxDigits + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// The magnitude in units of the last place, rounded; below 2^53, so exact.
uint64_t roundedUnits(double magnitude, int decimals)
{
    const double scaled = magnitude * kPowersOfTen[decimals];
    double whole = std::floor(scaled);
    if (scaled - whole >= kHalf)
        whole += 1.0;
    return static_cast<uint64_t>(whole);
}

// Writes the decimal digits of units, at least minDigits of them (leading zeros), and
// returns how many.
int writeDigits(uint64_t units, int minDigits, char* digits)
{
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0 || count < minDigits);
    for (int i = 0; i < count; ++i)
        digits[i] = reversed[count - 1 - i];
    return count;
}

} // namespace

void formatFixed(float value, int decimals, char* text)
{
    if (text == nullptr || !std::isfinite(value))
        return;
    const bool negative = value < 0.0f;
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude > (negative ? kMaxNegativeMagnitude : kMaxMagnitude))
        return;
    if (decimals < 0)
        decimals = 0;
    if (decimals > kMaxDigits)
        decimals = kMaxDigits;

    // The digits of the rounded value; the last `decimals` of them are the fraction.
    char digits[24];
    const int count = writeDigits(roundedUnits(magnitude, decimals), decimals + 1, digits);
    const int integerDigits = count - decimals;
    const int digitLimit = negative ? kMaxDigits - 1 : kMaxDigits;
    int fractionDigits = digitLimit - integerDigits;
    if (fractionDigits > decimals)
        fractionDigits = decimals;
    if (fractionDigits < 0)
        fractionDigits = 0;

    bool allZero = true;
    for (int i = 0; i < integerDigits + fractionDigits; ++i)
        allZero = allZero && digits[i] == '0';

    char result[16];
    int length = 0;
    if (negative && !allZero)
        result[length++] = '-';
    for (int i = 0; i < integerDigits; ++i)
        result[length++] = digits[i];
    if (fractionDigits > 0) {
        result[length++] = '.';
        for (int i = 0; i < fractionDigits; ++i)
            result[length++] = digits[integerDigits + i];
    }
    result[length] = '\0';
    std::memcpy(text, result, static_cast<size_t>(length) + 1);
}

} // namespace jrq

/*
 * Converts a linear gain to decibels at 6 dB per doubling and formats it, handling zero, negative
 * and infinite gains before formatFixed sees a number.
 */
#include "format/FormatGainDecibels.h"

#include "format/FormatFixed.h"

#include <cmath>
#include <cstring>

namespace jrq {

void formatGainDecibels(float value, int decimals, char* text)
{
    if (text == nullptr)
        return;
    if (!(value > 0.0f)) {
        std::memcpy(text, "-oo", 4);
        return;
    }
    // For a gain of 0.5, ln is about -0.693, times 6 gives -4.159, and dividing by ln 2 gives
    // -6.00 with two decimals.
    const float naturalLog = static_cast<float>(std::log(static_cast<double>(value)));
    const float scaled = static_cast<float>(6.0 * static_cast<double>(naturalLog));
    const float logOfTwo = static_cast<float>(std::log(2.0));
    const float decibels = static_cast<float>(static_cast<double>(scaled) / logOfTwo);
    // An infinite gain has no number to show.
    if (!std::isfinite(decibels)) {
        std::memcpy(text, "-", 2);
        return;
    }
    formatFixed(decibels, decimals, text);
}

} // namespace jrq

// Display text of a linear gain in decibels, for parameter read-outs.
#pragma once

namespace jrq {

// Writes "-oo" when value is not greater than 0 (NaN included); otherwise the gain in
// decibels as 6 ln(value) / ln 2, formatted by formatFixed with `decimals` places. The
// scale is 6 dB per doubling (a gain of 2 shows "6.00", 16 shows "24.00"), and every
// intermediate result is rounded to a 32-bit float, as the read-outs always have been.
// An infinite gain writes "-". text must hold at least 13 bytes; a null text is left alone.
void formatGainDecibels(float value, int decimals, char* text);

} // namespace jrq

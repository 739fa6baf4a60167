// Number formatting of the parameter display texts.
#pragma once

namespace jrq {

// Writes value with `decimals` fractional digits into text (at least 13 bytes), e.g.
// "24.00", "-3.50", "16000": an optional "-", the integer digits, then "." and the
// fractional digits; no point for 0 decimals, no plus sign, no padding.
//
// - The value is rounded half away from zero at the last place, where a remaining
//   fraction of at least 0.49999 of that place counts as a half: a value such as 2.675
//   that a float holds as 2.67499995 still rounds up to 2.68.
// - At most 7 digits are printed (6 for a negative value); fractional digits beyond that
//   are cut, the point too when none is left. Integer digits are never cut.
// - A value that prints as zero has no minus sign ("0.00", never "-0.00").
// - A magnitude above 99999999 (9999999 for a negative value), a value that is not finite
//   and a null text leave the text unchanged.
// - decimals is taken into 0..7: more could never be printed.
void formatFixed(float value, int decimals, char* text);

} // namespace jrq

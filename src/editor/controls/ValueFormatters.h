// The text procedures of the value displays (CParamDisplay::setStringConvert). Each writes
// a NUL-terminated text of at most kValueTextSize bytes; integer parts truncate toward
// zero. A value that is not finite writes "-".
#pragma once

#include <cstddef>

namespace jrq {

inline constexpr size_t kValueTextSize = 32;

// Below 0.2 with one decimal of the percentage ("15.5%"), otherwise whole ("50%").
void formatPercent(float value, char* text);
// 20 log10 of the value with one truncated decimal ("-6.0dB"); "-oo dB" up to 1e-8.
void formatDecibel(float value, char* text);
// 6 dB per doubling with one truncated decimal ("-6.0dBFS"); "-oo dBFS" up to 1e-8.
void formatDecibelFS(float value, char* text);
// The truncated whole number ("3").
void formatInteger(float value, char* text);
// "x" and the value with two truncated decimals ("x1.25").
void formatMultiplier(float value, char* text);
// Whole samples ("639smps"); "0smps" below one.
void formatSamples(float value, char* text);
// Milliseconds with 3, 2, 1 or 0 rounded decimals as the value grows ("12.3ms"), seconds
// with 3 decimals from 1000 on ("2.500s"); "0ms" below 0.0001.
void formatMilliseconds(float value, char* text);

} // namespace jrq

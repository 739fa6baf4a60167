// The six glyphs the numeric read-out shows for a value in one of its modes. The glyph
// strip holds digits 0 to 9, then the point, k, plus, minus, percent, dB, Hz and blank.
#pragma once

#include <array>
#include <cstdint>

namespace jrq {

enum CounterGlyph : int32_t {
    kGlyphPoint = 10,
    kGlyphK = 11,
    kGlyphPlus = 12,
    kGlyphMinus = 13,
    kGlyphPercent = 14,
    kGlyphDecibel = 15,
    kGlyphHertz = 16,
    kGlyphBlank = 17,
    kGlyphCount = 18,
};

enum CounterMode : int32_t {
    kCounterBlank = 0,
    kCounterDecibel = 1, // sign, 2 decimals below 10, 1 from 10 on, "dB"
    kCounterHertz = 2,   // 1 decimal below 1000 "Hz", from 1000 on as "12k50Hz"
    kCounterPercent = 3, // 1 decimal, "%"
    // any other mode: a plain number with 2 decimals
};

using CounterGlyphs = std::array<int32_t, 6>;

// The glyphs for value in mode; all blank for mode 0 and for values that are not finite
// or too large to show.
CounterGlyphs counterGlyphs(float value, int32_t mode);

} // namespace jrq

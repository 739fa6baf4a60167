// The read-out's glyph strip: glyphs in the style of a segment display on dark glass, drawn
// on whole pixels. Digit cells show their unlit segments faintly, as a real display does.
// Order: the digits 0 to 9, point, k, plus, minus, percent, dB, Hz, blank.
#pragma once

#include "artwork/draw/Canvas.h"

namespace jrq::artwork {

class SegmentGlyphs {
public:
    static constexpr int kGlyphCount = 18;
    enum Glyph { kPoint = 10, kKilo, kPlus, kMinus, kPercent, kDecibel, kHertz, kBlank };

    static void draw(Canvas& canvas, int glyphWidth, int glyphHeight);
};

} // namespace jrq::artwork

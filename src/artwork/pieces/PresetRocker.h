// The preset bar's previous/next rocker: one key with a left and a right arrow. Five frames:
// idle, left hovered, right hovered, left pressed, right pressed; a hovered half lights its
// arrow, a pressed half sinks and lights it fully.
#pragma once

#include "artwork/draw/Canvas.h"

namespace jrq::artwork {

class PresetRocker {
public:
    static void draw(Canvas& canvas, int frameWidth, int frameHeight);
    // Width of the left half in layout pixels; the right half takes the rest.
    static double leftWidth(int frameWidth);
};

} // namespace jrq::artwork

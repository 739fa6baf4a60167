// The material of every faceplate: anodised aluminium with a fine horizontal brushed grain
// and a faint powder of noise, drawn procedurally (a fixed seed, so every build draws the
// same plate), lit from the top left by a broad, soft gradient. It fills an area and knows
// nothing of what is printed on it.
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

namespace jrq::artwork {

class BrushedAluminium {
public:
    static void draw(Canvas& canvas, const Box& area, Rgb base, unsigned seed = 1);
};

} // namespace jrq::artwork

// The four-zone stereo selector: four lit keys around a centre boss, lettered M (up, mono),
// L (left), R (right) and S (down, stereo). Frame k lights the key of zone k in the order
// up, left, right, down.
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

namespace jrq::artwork {

class StereoSelector {
public:
    static void draw(Canvas& canvas, int frameWidth, int frameHeight, Rgb lampColour);
    // The key of zone 0..3 (up, left, right, down) in layout pixels, relative to its frame.
    static Box key(int frameWidth, int frameHeight, int zone);
};

} // namespace jrq::artwork

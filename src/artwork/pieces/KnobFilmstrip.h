// A knob's filmstrip: one cap per frame at that frame's angle, frames stacked in one column
// or laid out in columns of a fixed number of rows (a frame grid). Every frame is centred
// identically and is transparent outside the cap, so the scale printed on the background
// stays put while only the cap turns.
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/pieces/KnobCap.h"

namespace jrq::artwork {

struct FrameGrid {
    int frames;
    int frameWidth;
    int frameHeight;
    int rowsPerColumn; // frames per column; equal to frames for a single strip

    int columns() const { return (frames + rowsPerColumn - 1) / rowsPerColumn; }
    int width() const { return columns() * frameWidth; }
    int height() const { return rowsPerColumn * frameHeight; }
    int cellX(int frame) const { return frame / rowsPerColumn * frameWidth; }
    int cellY(int frame) const { return frame % rowsPerColumn * frameHeight; }
};

class KnobFilmstrip {
public:
    // Sweep angle of a frame: -135 degrees for the first, +135 for the last.
    static double sweepDegrees(int frame, int frames);
    static void draw(Canvas& canvas, const FrameGrid& grid, const KnobStyle& style);
};

} // namespace jrq::artwork

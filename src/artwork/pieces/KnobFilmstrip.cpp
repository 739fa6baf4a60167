/*
 * Renders a knob filmstrip by drawing one cap per grid cell, each centred in and clipped to its
 * cell, with one radius shared by every frame.
 */
#include "artwork/pieces/KnobFilmstrip.h"

namespace jrq::artwork {

double KnobFilmstrip::sweepDegrees(int frame, int frames)
{
    // Angles are spread evenly from -135 to +135. With 5 frames, frame 2 gives -135 + 270 * 2 / 4
    // = 0. A single frame sits at 0, which also avoids dividing by zero.
    return frames > 1 ? -135.0 + 270.0 * frame / (frames - 1) : 0.0;
}

void KnobFilmstrip::draw(Canvas& canvas, const FrameGrid& grid, const KnobStyle& style)
{
    cairo_t* cr = canvas.cr();
    const double radius = KnobCap::radiusForCell(grid.frameWidth, grid.frameHeight);
    for (int frame = 0; frame < grid.frames; ++frame) {
        const double x = grid.cellX(frame);
        const double y = grid.cellY(frame);
        cairo_save(cr);
        cairo_rectangle(cr, x, y, grid.frameWidth, grid.frameHeight);
        cairo_clip(cr);
        KnobCap::draw(cr, x + grid.frameWidth / 2.0, y + grid.frameHeight / 2.0, radius,
                      sweepDegrees(frame, grid.frames), style);
        cairo_restore(cr);
    }
}

} // namespace jrq::artwork

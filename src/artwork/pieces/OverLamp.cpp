/*
 * Draws over-lamp frames stacked vertically, one square cell per glow value. Each frame is a pilot
 * lamp centred in and clipped to its cell.
 */
#include "artwork/pieces/OverLamp.h"

#include "artwork/draw/Palette.h"
#include "artwork/pieces/PilotLamp.h"

namespace jrq::artwork {

void OverLamp::drawFrame(cairo_t* cr, double x, double y, double size, double glow)
{
    // A larger lens with a broad chrome bezel, its halo filling the frame.
    const double lens = size * 0.27;
    // The halo reach is half the cell over the lens radius, so the halo just meets the cell edge.
    // The ring fills out to 36% of the size. For example, size 40 gives a 10.8 lens, a halo ratio
    // of about 1.85 and a 3.6 ring.
    const LampLook look{palette::kLampRedBright, palette::kLampRedDark, size / 2 / lens,
                        size * 0.36 - lens};
    cairo_save(cr);
    cairo_rectangle(cr, x, y, size, size);
    cairo_clip(cr);
    PilotLamp::draw(cr, x + size / 2, y + size / 2, lens, glow, look);
    cairo_restore(cr);
}

void OverLamp::draw(Canvas& canvas, int frameSize, const std::vector<double>& glowPerFrame)
{
    for (size_t frame = 0; frame < glowPerFrame.size(); ++frame)
        drawFrame(canvas.cr(), 0, static_cast<double>(frame) * frameSize, frameSize,
                  glowPerFrame[frame]);
}

} // namespace jrq::artwork

/*
 * Paints the word button's three frames stacked in one canvas, frame k starting at y = k *
 * frameHeight, in the order normal, hovered, pressed. Each frame fills a rounded plate with a lit
 * gradient, bevels it, then centres the word in small capitals.
 */
#include "artwork/pieces/PresetLabelButton.h"

#include "artwork/draw/Legend.h"
#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

namespace jrq::artwork {

void PresetLabelButton::draw(Canvas& canvas, int frameWidth, int frameHeight,
                             const std::string& word)
{
    cairo_t* cr = canvas.cr();
    for (int frame = 0; frame < 3; ++frame) {
        const double top = frame * frameHeight;
        const bool hovered = frame == 1;
        const bool pressed = frame == 2;
        const Box plate{0, top, static_cast<double>(frameWidth), static_cast<double>(frameHeight)};
        // The clip keeps the bevel and the legend inside this frame's slice; with frameHeight 16,
        // frame 2 covers y 32 to 48.
        cairo_save(cr);
        cairo_rectangle(cr, plate.x, plate.y, plate.w, plate.h);
        cairo_clip(cr);
        shapes::roundedBox(cr, plate, 2);
        const Rgb face = pressed ? rgb8(22, 23, 25) : (hovered ? rgb8(74, 77, 82) : rgb8(52, 54, 58));
        shapes::setLitGradient(cr, plate, scaled(face, 1.15), scaled(face, 0.85));
        cairo_fill(cr);
        // Pressed swaps the bevel's light and dark edges, so the plate reads as sunk.
        if (pressed)
            shapes::bevel(cr, plate, rgb8(0, 0, 0), rgb8(110, 114, 120), 0.9);
        else
            shapes::bevel(cr, plate, rgb8(140, 144, 150), rgb8(10, 10, 12), 0.9);
        LegendStyle style;
        style.capHeight = 6;
        style.letterSpacing = 1;
        style.colour = hovered ? rgb8(255, 255, 255) : palette::kLegend;
        Legend::drawSmallCaps(cr, word, frameWidth / 2.0, top + 8 + (pressed ? 1 : 0),
                              Align::Centre, style);
        cairo_restore(cr);
    }
}

} // namespace jrq::artwork

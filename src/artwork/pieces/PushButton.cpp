/*
 * Paints the latching button's two frames, off in the upper slice and on in the lower, by calling
 * drawFrame once for each. drawFrame works inside a clipped box: a bevelled bezel, a dark well
 * inset 2, then a cap inset 3. The cap glows in the lamp colour when on, or shows a dimmed
 * gradient of it when off, and gets a translucent sheen on top.
 */
#include "artwork/pieces/PushButton.h"

#include "artwork/draw/Shapes.h"

#include <cmath>

namespace jrq::artwork {

void PushButton::drawFrame(cairo_t* cr, double x, double y, double w, double h, bool on,
                           Rgb lampColour)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The bezel the button sits in.
    const Box bezel{x + 1, y + 1, w - 4, h - 4};
    shapes::softShadow(cr, bezel, 3, 1.2, 0.5);
    shapes::roundedBox(cr, bezel, 3);
    shapes::setLitGradient(cr, bezel, rgb8(120, 123, 128), rgb8(34, 35, 38));
    cairo_fill(cr);
    shapes::roundedBox(cr, bezel.inset(2), 2);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_fill(cr);
    // The cap, pressed in by a pixel when on.
    const double press = on ? 1 : 0;
    const Box cap = bezel.inset(3).offset(press * 0.5, press);
    shapes::roundedBox(cr, cap, 2);
    if (on) {
        shapes::setGlow(cr, cap, lampColour);
        cairo_fill(cr);
    } else {
        // Off shows the lamp colour at 36 % brightness at the lit end and 16 % at the other.
        shapes::setLitGradient(cr, cap, scaled(lampColour, 0.36), scaled(lampColour, 0.16));
        cairo_fill(cr);
    }
    // Glass sheen across the upper half of the cap.
    const Box sheen{cap.x + 1, cap.y + 1, cap.w - 2, std::floor(cap.h * 0.45)};
    shapes::roundedBox(cr, sheen, 1.5);
    // The gradient runs vertically over the sheen alone; it is destroyed after the fill because
    // cairo_set_source holds its own reference.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, sheen.y, 0, sheen.bottom());
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, on ? 0.45 : 0.28);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.02);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

void PushButton::draw(Canvas& canvas, int frameWidth, int frameHeight, Rgb lampColour)
{
    drawFrame(canvas.cr(), 0, 0, frameWidth, frameHeight, false, lampColour);
    drawFrame(canvas.cr(), 0, frameHeight, frameWidth, frameHeight, true, lampColour);
}

} // namespace jrq::artwork

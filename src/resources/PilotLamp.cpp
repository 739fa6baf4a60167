/*
 * Draws one pilot lamp centred on a point: a halo when lit, a chrome ring, a lens whose colour
 * follows glow, and a white glint.
 */
#include "resources/PilotLamp.h"

#include "resources/Shapes.h"

#include <numbers>

namespace jrq::artwork {

void PilotLamp::draw(cairo_t* cr, double cx, double cy, double radius, double glow, Rgb colour)
{
    constexpr double kFull = 2 * std::numbers::pi;
    cairo_save(cr);
    // Nothing is clipped here, so the halo, reaching 2.6 radii, spreads over whatever surrounds
    // the lamp.
    if (glow > 0) {
        cairo_pattern_t* halo =
            cairo_pattern_create_radial(cx, cy, radius * 0.5, cx, cy, radius * 2.6);
        cairo_pattern_add_color_stop_rgba(halo, 0, colour.r, colour.g, colour.b, 0.55 * glow);
        cairo_pattern_add_color_stop_rgba(halo, 1, colour.r, colour.g, colour.b, 0);
        cairo_arc(cr, cx, cy, radius * 2.6, 0, kFull);
        cairo_set_source(cr, halo);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
    }
    // Ring.
    cairo_arc(cr, cx, cy, radius + 1.2, 0, kFull);
    // The ring path is a disc 1.2 pixels wider than the lens; the lens painted over it leaves that
    // rim showing.
    shapes::setLitGradient(cr, {cx - radius, cy - radius, 2 * radius, 2 * radius},
                           palette::kAluminiumLight, rgb8(40, 41, 44));
    cairo_fill(cr);
    // Lens: unlit glass is the colour darkened, lit glass glows to near white at its heart.
    const Rgb dark = scaled(colour, 0.22);
    // Body and heart move linearly with glow; at glow 0 both equal the colour at 22 % brightness,
    // so an unlit lens is flat dark glass with a slightly darker edge.
    const Rgb body = mix(dark, colour, glow);
    const Rgb heart = mix(dark, mix(colour, rgb8(255, 255, 240), 0.6), glow);
    cairo_pattern_t* lens = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(lens, 0, heart.r, heart.g, heart.b);
    cairo_pattern_add_color_stop_rgb(lens, 1, body.r * 0.8, body.g * 0.8, body.b * 0.8);
    cairo_arc(cr, cx, cy, radius, 0, kFull);
    cairo_set_source(cr, lens);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    // Specular glint at the top left.
    cairo_arc(cr, cx - radius * 0.35, cy - radius * 0.38, radius * 0.32, 0, kFull);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace jrq::artwork
